// What a box takes of what the clerk types or pastes, whatever kind of box
// it is: no more than its text field holds, no control character, and a
// message that quotes a long text by its beginning.
#include "DataFixture.h"
#include "Interaction.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"
#include "support/RecordingDialogs.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>

using namespace interaction;

namespace {

// A card with a box of every kind bound to a text field of a size: the
// name edit (20), the country combo box that takes typed text (3), the
// appointment memo (10) and the grid of customers with its cell of the
// blocked flag (1).
class SizedBoxesCard : public ui::Form
{
public:
    explicit SizedBoxesCard(db::Table &table) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        name = new ui::DataEdit(QStringLiteral("DBEdit2"), &source, QStringLiteral("Name"), body());
        country = new ui::DataComboBox(QStringLiteral("DBComboBox1"), &source, QStringLiteral("Land"),
                                       {QString(), QStringLiteral("EUR"), QStringLiteral("Schweizer Franken")}, body());
        country->setEditableText(true);
        memo = new ui::DataMemo(QStringLiteral("DBMemo1"), &source, QStringLiteral("Termin"), body());
        for (const auto &[caption, box] : {std::pair<const char *, QWidget *>{"&Name:", name},
                                           {"&Land:", country}, {"&Termin:", memo}}) {
            auto *label = new QLabel(QString::fromUtf8(caption), body());
            label->setBuddy(box);
            layout->addWidget(label);
            layout->addWidget(box);
        }
        grid = new ui::DataGrid(body());
        grid->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Kunden-Nr."), 80},
                          {QStringLiteral("Gesperrt"), QStringLiteral("Gesperrt"), 80}});
        grid->setDataSource(&source);
        grid->setReadOnly(false);
        layout->addWidget(grid);
    }

    db::DataSource source;
    ui::DataEdit *name;
    ui::DataComboBox *country;
    ui::DataMemo *memo;
    ui::DataGrid *grid;
};

enum class Box { Edit, Combo, Memo, Cell };

// What a box says of a text too long for it, quoting the text so.
QString tooLong(const QString &quoted, const char *caption, int most)
{
    return QStringLiteral("\u201E%1\u201C passt nicht in das Feld '%2': es nimmt höchstens %3 Zeichen.")
        .arg(quoted, QString::fromUtf8(caption))
        .arg(most);
}

class BoxInput : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(2);
        customers = open(QStringLiteral("Kunden"));
        card = std::make_unique<SizedBoxesCard>(*customers);
        showActive(*card);
    }

    // The focus in the box, its text selected: in the cell, its editor.
    QWidget *enter(Box box)
    {
        switch (box) {
        case Box::Edit:
            card->name->setFocus(Qt::OtherFocusReason);
            card->name->selectAll();
            break;
        case Box::Combo:
            card->country->setFocus(Qt::OtherFocusReason);
            card->country->lineEdit()->selectAll();
            break;
        case Box::Memo:
            card->memo->setFocus(Qt::OtherFocusReason);
            card->memo->selectAll();
            break;
        case Box::Cell:
            card->grid->setFocus(Qt::OtherFocusReason);
            card->grid->setCurrentIndex(card->grid->model()->index(card->grid->currentRecordRow(), 1));
            press(Qt::Key_F2);
            // Once the grid has shown its rows anew.
            QApplication::processEvents();
            if (auto *editor = qobject_cast<QLineEdit *>(focused()))
                editor->selectAll();
            break;
        }
        QApplication::processEvents();
        return focused();
    }

    // What the box shows; the cell while its editor is open.
    QString shown(Box box)
    {
        switch (box) {
        case Box::Edit:
            return card->name->text();
        case Box::Combo:
            return card->country->currentText();
        case Box::Memo:
            return card->memo->toPlainText();
        case Box::Cell:
            break;
        }
        auto *editor = qobject_cast<QLineEdit *>(focused());
        return editor ? editor->text() : card->grid->cellText(card->grid->currentRecordRow(), 1);
    }

    // Each character a key; a line break is Enter.
    static void typeKeys(const QString &text)
    {
        for (const QChar c : text) {
            if (c == u'\n')
                click(Qt::Key_Return);
            else
                typeText(QString(c));
        }
    }

    // As an input method commits it (dead keys, compose, an emoji picker):
    // never a key.
    static void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(focused(), &event);
        QApplication::processEvents();
    }

    static void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // What each text field of customer 1 holds now.
    QStringList fields() const
    {
        QStringList values;
        for (const char *name : {"Name", "Land", "Termin", "Gesperrt"})
            values << customers->fieldByName(QString::fromLatin1(name)).asString();
        return values;
    }

    static int fieldIndex(const char *field)
    {
        return int(QStringList{QStringLiteral("Name"), QStringLiteral("Land"), QStringLiteral("Termin"),
                               QStringLiteral("Gesperrt")}
                       .indexOf(QString::fromLatin1(field)));
    }

    std::unique_ptr<db::Table> customers;
    std::unique_ptr<SizedBoxesCard> card;
};

// Every kind of box bound to a text field of n characters takes n typed
// characters and no more, the store keeping what the box shows; a longer
// paste is refused whole with the box's message naming it, the box and its
// field keeping what they had. The other boxes' fields keep their values.
TEST_F(BoxInput, EveryBoxOfASizedTextFieldTakesNoMoreThanItsFieldHolds)
{
    struct Case
    {
        const char *name;
        Box box;
        const char *field;
        const char *typed;
        const char *shown;    // and stored, a line break as CR LF
        const char *pasted;   // longer than the box takes
        const char *caption;
        int most;
    };
    const Case cases[] = {
        {"edit", Box::Edit, "Name", "Müller Söhne GmbH & Co. KG", "Müller Söhne GmbH & ",
         "Müller Söhne GmbH & Co. KG", "Name", 20},
        {"combo box", Box::Combo, "Land", "Schweizer Franken", "Sch", "US-DOLLAR", "Land", 3},
        {"memo", Box::Memo, "Termin", "ABCDEFGHIJKLM", "ABCDEFGHIJ", "Mo 10 Uhr, Di 12 Uhr", "Termin", 10},
        {"memo of two lines", Box::Memo, "Termin", "1234\n567890", "1234\n5678", "Zeile 1\nZeile 2", "Termin", 10},
        {"grid cell", Box::Cell, "Gesperrt", "jn", "j", "ja", "Gesperrt", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        customers->first();
        QStringList before = fields();
        const QString shownTyped = QString::fromUtf8(c.shown);
        {
            RecordingDialogs dialogs;
            ASSERT_NE(enter(c.box), nullptr);
            typeKeys(QString::fromUtf8(c.typed));
            EXPECT_EQ(shown(c.box), shownTyped);
            if (c.box == Box::Cell)
                click(Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(dialogs.messages, QStringList());
        }
        customers->post();
        QString storedText = shownTyped;
        storedText.replace(u'\n', QStringLiteral("\r\n"));
        EXPECT_EQ(stored(QString::fromLatin1(c.field), 1).toString(), storedText);
        before[fieldIndex(c.field)] = storedText;
        EXPECT_EQ(fields(), before);

        ASSERT_NE(enter(c.box), nullptr);
        RecordingDialogs dialogs;
        paste(QString::fromUtf8(c.pasted));
        EXPECT_EQ(dialogs.messages, QStringList(tooLong(QString::fromUtf8(c.pasted), c.caption, c.most)));
        EXPECT_EQ(shown(c.box), shownTyped);
        if (c.box == Box::Cell)
            press(Qt::Key_Escape);
        EXPECT_EQ(fields(), before);
        customers->cancel();
    }
}

// An item of a combo box longer than its text field is refused when chosen,
// with the box's message, not cut by the store: the field keeps its value.
TEST_F(BoxInput, AComboBoxItemLongerThanItsFieldIsRefusedWhenChosen)
{
    const QStringList before = fields();
    RecordingDialogs dialogs;
    card->country->setCurrentIndex(2);
    Q_EMIT card->country->activated(2);
    EXPECT_EQ(dialogs.messages, QStringList(tooLong(QStringLiteral("Schweizer Franken"), "Land", 3)));
    EXPECT_EQ(card->country->currentText(), QString());
    EXPECT_EQ(fields(), before);
    Q_EMIT card->country->activated(1);
    EXPECT_EQ(customers->fieldByName(QStringLiteral("Land")).asString(), QStringLiteral("EUR"));
}

// Pasted or dropped text loses every control character on its way into a
// box: in a one-line box a line or paragraph separator of any kind becomes a
// blank, in a memo a line break; a tab becomes a blank in either (the cells
// of a spreadsheet row stay apart), whatever else goes. The box shows what
// the store then keeps, without a word; the other fields keep their values.
TEST_F(BoxInput, NoControlCharacterPastedReachesTheField)
{
    struct Case
    {
        const char *name;
        QString pasted;
        const char *oneLine;
        const char *memo;
    };
    const auto inside = [](char16_t c) { return QStringLiteral("AB") + QChar(c) + QStringLiteral("CD"); };
    const Case cases[] = {
        {"escape", inside(0x1B), "ABCD", "ABCD"},
        {"bell", inside(0x07), "ABCD", "ABCD"},
        {"delete", inside(0x7F), "ABCD", "ABCD"},
        {"next line", inside(0x85), "AB CD", "AB\nCD"},
        {"line separator", inside(0x2028), "AB CD", "AB\nCD"},
        {"paragraph separator", inside(0x2029), "AB CD", "AB\nCD"},
        {"nul", inside(0), "ABCD", "ABCD"},
        {"tab", inside(u'\t'), "AB CD", "AB CD"},
        {"CR LF inside", QStringLiteral("AB\r\nCD"), "AB CD", "AB\nCD"},
        {"several", QStringLiteral("A\x1B") + QChar(0) + QStringLiteral("B\rC\x7F\nD\n"), "AB C D", "AB\nC\nD\n"},
    };
    enum class Way { Keys, Drop };
    for (const Case &c : cases) {
        for (const Box box : {Box::Edit, Box::Memo}) {
            for (const Way way : {Way::Keys, Way::Drop}) {
                SCOPED_TRACE(std::string(c.name) + (box == Box::Memo ? " into the memo" : " into the edit")
                             + (way == Way::Drop ? ", dropped" : ", pasted"));
                customers->first();
                QStringList before = fields();
                QWidget *target = enter(box);
                ASSERT_NE(target, nullptr);
                RecordingDialogs dialogs;
                if (way == Way::Keys) {
                    paste(c.pasted);
                } else {
                    // Dropped into the box emptied.
                    if (box == Box::Edit)
                        card->name->clear();
                    else
                        card->memo->clear();
                    QMimeData data;
                    data.setText(c.pasted);
                    QWidget *onto = box == Box::Memo ? card->memo->viewport() : target;
                    const QPoint at(4, 4);
                    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(onto, &enter);
                    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(onto, &move);
                    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(onto, &drop);
                    QApplication::processEvents();
                }
                const QString expected = QString::fromUtf8(box == Box::Memo ? c.memo : c.oneLine);
                EXPECT_EQ(dialogs.messages, QStringList());
                EXPECT_EQ(shown(box), expected);
                customers->post();
                const char *field = box == Box::Memo ? "Termin" : "Name";
                QString storedText = expected;
                storedText.replace(u'\n', QStringLiteral("\r\n"));
                EXPECT_EQ(stored(QString::fromLatin1(field), 1).toString(), storedText);
                before[fieldIndex(field)] = storedText;
                EXPECT_EQ(fields(), before);
            }
        }
    }
}

// Whatever a key types or an input method commits goes by the rule a paste
// does: in a one-line box a line or paragraph separator becomes a blank, in
// a memo a line break, a tab a blank in either, any other control character
// goes. The field and the store hold what the box shows.
TEST_F(BoxInput, NoControlCharacterTypedOrCommittedReachesTheField)
{
    struct Case
    {
        const char *name;
        char16_t character;
        const char *oneLine;   // what it becomes
        const char *memo;
    };
    const Case cases[] = {
        {"line separator", 0x2028, " ", "\n"},
        {"paragraph separator", 0x2029, " ", "\n"},
        {"next line", 0x85, " ", "\n"},
        {"tab", u'\t', " ", " "},
        {"escape", 0x1B, "", ""},
        {"nul", 0, "", ""},
    };
    for (const Case &c : cases) {
        for (const Box box : {Box::Edit, Box::Combo, Box::Memo}) {
            // A key types only what is no control character: the separators.
            for (const bool typed : {false, c.character >= 0x2028}) {
                SCOPED_TRACE(std::string(c.name) + (typed ? " typed into " : " committed into ")
                             + std::to_string(int(box)));
                customers->first();
                QStringList before = fields();
                ASSERT_NE(enter(box), nullptr);
                click(Qt::Key_Backspace);
                // The combo box takes three characters.
                const QString left = box == Box::Combo ? QStringLiteral("A") : QStringLiteral("AB");
                const QString right = box == Box::Combo ? QStringLiteral("B") : QStringLiteral("CD");
                RecordingDialogs dialogs;
                if (typed) {
                    typeKeys(left);
                    press(0, Qt::NoModifier, QString(QChar(c.character)));
                    release(0);
                    typeKeys(right);
                } else {
                    commit(left + QChar(c.character) + right);
                }
                const QString expected = left + QString::fromUtf8(box == Box::Memo ? c.memo : c.oneLine) + right;
                EXPECT_EQ(dialogs.messages, QStringList());
                EXPECT_EQ(shown(box), expected);
                customers->post();
                const char *field = box == Box::Memo ? "Termin" : box == Box::Combo ? "Land" : "Name";
                QString storedText = expected;
                storedText.replace(u'\n', QStringLiteral("\r\n"));
                EXPECT_EQ(stored(QString::fromLatin1(field), 1).toString(), storedText);
                before[fieldIndex(field)] = storedText;
                EXPECT_EQ(fields(), before);
            }
        }
    }
}

// Every kind of box takes a character whole or not at all, however it
// comes: typed as one key, committed by an input method or pasted. A pair
// of surrogates (an emoji) is one character, at the box's last place as
// anywhere; a letter and its combining mark are two and do not fit one
// place, where the letter precomposed does. The box never shows half a
// character, its field and the store hold what it shows, and what it held
// stays. A paste that does not fit is refused with the box's message.
TEST_F(BoxInput, EveryBoxTakesACharacterWholeOrNotAtAll)
{
    struct Place
    {
        Box box;
        const char *field;
        int most;
    };
    const Place places[] = {
        {Box::Edit, "Name", 20}, {Box::Combo, "Land", 3}, {Box::Memo, "Termin", 10}, {Box::Cell, "Gesperrt", 1}};
    struct Case
    {
        const char *name;
        QString text;
        int free;   // places left in the box
        bool fits;
    };
    const Case cases[] = {
        {"a pair at the last place", QStringLiteral("\U0001F4E6"), 1, true},
        {"a pair with no place left", QStringLiteral("\U0001F4E6"), 0, false},
        {"a letter and its mark at the last place", QStringLiteral("e\u0301"), 1, false},
        {"the letter precomposed at the last place", QStringLiteral("\u00E9"), 1, true},
    };
    enum class Way { Typed, Committed, Pasted };
    for (const Place &place : places) {
        for (const Case &c : cases) {
            for (const Way way : {Way::Typed, Way::Committed, Way::Pasted}) {
                SCOPED_TRACE(std::string(place.field) + ", " + c.name + ", way " + std::to_string(int(way)));
                customers->first();
                QStringList before = fields();
                ASSERT_NE(enter(place.box), nullptr);
                click(Qt::Key_Backspace);
                const QString held(place.most - c.free, u'A');
                typeKeys(held);
                RecordingDialogs dialogs;
                switch (way) {
                case Way::Typed:
                    press(0, Qt::NoModifier, c.text);
                    release(0);
                    break;
                case Way::Committed:
                    commit(c.text);
                    break;
                case Way::Pasted:
                    paste(c.text);
                    break;
                }
                QApplication::processEvents();
                const QString expected = c.fits ? held + c.text : held;
                EXPECT_EQ(shown(place.box), expected);
                EXPECT_EQ(dialogs.messages, way == Way::Pasted && !c.fits
                                                ? QStringList(tooLong(held + c.text, place.field, place.most))
                                                : QStringList());
                if (place.box == Box::Cell)
                    click(Qt::Key_Return);
                QApplication::processEvents();
                customers->post();
                EXPECT_EQ(stored(QString::fromLatin1(place.field), 1).toString(), expected);
                before[fieldIndex(place.field)] = expected;
                EXPECT_EQ(fields(), before);
            }
        }
    }
}

// A message quotes at most the first few dozen characters of what was typed
// or pasted, followed by "…": a whole file pasted into a box is refused with
// a message of a line or two, whichever box refuses it and for whatever
// reason. The box keeps its text.
TEST_F(BoxInput, AMessageQuotesALongTextByItsBeginning)
{
    const QString huge = QStringLiteral("Anfang ") + QString(1 << 20, u'x');
    const QString quoted = huge.left(40) + QChar(0x2026);
    struct Case
    {
        Box box;
        const char *caption;
        int most;
    };
    for (const Case &c : {Case{Box::Edit, "Name", 20}, Case{Box::Combo, "Land", 3}, Case{Box::Memo, "Termin", 10},
                          Case{Box::Cell, "Gesperrt", 1}}) {
        SCOPED_TRACE(c.caption);
        ASSERT_NE(enter(c.box), nullptr);
        const QString before = shown(c.box);
        RecordingDialogs dialogs;
        paste(huge);
        EXPECT_EQ(dialogs.messages, QStringList(tooLong(quoted, c.caption, c.most)));
        EXPECT_EQ(shown(c.box), before);
        if (c.box == Box::Cell)
            press(Qt::Key_Escape);
    }

    // Every other message that quotes what was typed.
    const QString digits(1000, u'1');
    const QString quotedDigits = digits.left(40) + QChar(0x2026);
    EXPECT_EQ(ui::invalidValueMessage(huge, QStringLiteral("Preis")),
              QStringLiteral("'%1' ist kein gültiger Wert für das Feld 'Preis'.").arg(quoted));
    EXPECT_TRUE(ui::numberEntryRefusal(db::FieldType::Long, digits, QStringLiteral("Anzahl"))
                    .startsWith(QStringLiteral("'%1' ").arg(quotedDigits)));
    EXPECT_TRUE(ui::numberEntryRefusal(db::FieldType::Money, digits + QStringLiteral("a"), QStringLiteral("Betrag"))
                    .startsWith(QStringLiteral("'%1' ").arg(quotedDigits)));
    try {
        customers->fieldByName(QStringLiteral("Datum")).setAsString(huge);
        ADD_FAILURE() << "the date field took the text";
    } catch (const db::ConversionError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'%1' ist kein gültiger Wert für das Feld Datum.").arg(quoted));
    }
    customers->cancel();
}

} // namespace
