#include "RegisterTestbasis.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Eingabeformulare.h"
#include "common/eingabe/Feldart.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

Eingabefeld testfeld(const QString &auswahl)
{
    return {.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Empfaenger"),
            .kasten = QStringLiteral("1 Empfänger"), .hilfe = QStringLiteral("1 Empfänger"), .auswahl = auswahl};
}

// A lookup bound to F9 on press runs on the press alone; its columns are put
// together by the pattern in one pass (a value holding "%2" stays as it is).
// The form's own take-over then gets the row and the control the clerk was
// in, before the post.
TEST(Eingabeformular, F9OnPressAndPatternedTakeOver)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Alt"));
    familie.oeffnen();
    int gefragt = 0;
    auswahlRegistrieren(QStringLiteral("TestAuswahl"), [&](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        ++gefragt;
        EXPECT_EQ(anfrage.start, "Alt");
        return QHash<QString, QString>{{QStringLiteral("Name"), QStringLiteral("A%2")},
                                       {QStringLiteral("Ort"), QStringLiteral("B")}};
    });
    Eingabeformular form(QStringLiteral("frmTest"), {testfeld(QStringLiteral("sbTest"))},
                         {{.knopf = QStringLiteral("sbTest"), .auswahl = QStringLiteral("TestAuswahl"),
                           .nebenSteuerelement = QStringLiteral("DBEdit1"),
                           .zuordnungen = {{QStringLiteral("DBEdit1"), {QStringLiteral("Name"), QStringLiteral("Ort")},
                                            QStringLiteral("%1 (%2)")}},
                           .fokus = FokusDanach::Unveraendert, .tasteBeimDruecken = true}},
                         {familie.kopfQuelle.get(), nullptr, nullptr});
    QWidget *fokus = nullptr;
    QString ort;
    QString geschrieben;
    form.uebernahmeSetzen(QStringLiteral("sbTest"), [&](QWidget *warIn, const QHash<QString, QString> &zeile) {
        fokus = warIn;
        ort = zeile.value(QStringLiteral("Ort"));
        EXPECT_EQ(familie.kopf->state(), db::DatasetState::Edit);
        geschrieben = familie.kopf->fieldByName(QStringLiteral("Empfaenger")).asString();
    });
    form.show();
    QApplication::setActiveWindow(&form);
    form.steuerelement(QStringLiteral("DBEdit1"))->setFocus();
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &druck);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(familie.kopf->fieldByName(QStringLiteral("Empfaenger")).asString(), "A%2 (B)");
    EXPECT_EQ(familie.kopf->state(), db::DatasetState::Browse);
    EXPECT_EQ(fokus, form.steuerelement(QStringLiteral("DBEdit1")));
    EXPECT_EQ(ort, "B");
    EXPECT_EQ(geschrieben, "A%2 (B)");
    auswahlRegistrieren(QStringLiteral("TestAuswahl"), {});

    // A lookup nobody registered says so and changes nothing.
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("noch nicht zur Verfügung"), ui::ModalResult::Ok);
    form.auswahlAusfuehren(QStringLiteral("sbTest"));
    EXPECT_EQ(gefragt, 1);
    form.setModalResult(ui::ModalResult::Cancel);
}

// Pickers write by form and control name while the form is open, and
// nowhere once it has gone.
TEST(Eingabeformular, OpenFormsAreFoundByName)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Alt"));
    familie.oeffnen();
    {
        Eingabeformular form(QStringLiteral("frmTest"), {testfeld({})}, {}, {familie.kopfQuelle.get(), nullptr, nullptr});
        EXPECT_EQ(offenesEingabeformular(QStringLiteral("frmTest")), &form);
        EXPECT_TRUE(inEingabefeldSchreiben(QStringLiteral("frmTest"), QStringLiteral("DBEdit1"), QStringLiteral("Neu")));
        EXPECT_FALSE(inEingabefeldSchreiben(QStringLiteral("frmTest"), QStringLiteral("DBEdit9"), QStringLiteral("x")));
        EXPECT_EQ(eingabefeldText(QStringLiteral("frmTest"), QStringLiteral("DBEdit1")), "Neu");
        EXPECT_EQ(familie.kopf->fieldByName(QStringLiteral("Empfaenger")).asString(), "Neu") << "as if typed";
        familie.kopf->cancel();
    }
    EXPECT_EQ(offenesEingabeformular(QStringLiteral("frmTest")), nullptr);
    EXPECT_FALSE(inEingabefeldSchreiben(QStringLiteral("frmTest"), QStringLiteral("DBEdit1"), QStringLiteral("x")));
}

// F6 in the master record stores the fixed-field list at once, read as the
// store holds it now, and leaves S_PARAME free for other workstations while
// the form stays open; F6 again takes the name out.
TEST(Eingabeformular, F6StoresTheFixedFieldListAtOnce)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Master"));
    familie.oeffnen();
    db::TableDef def;
    def.name = QStringLiteral("PARAM");
    def.fields = {{QStringLiteral("ID"), db::FieldType::Long}, {QStringLiteral("Memo_9"), db::FieldType::Memo}};
    def.primaryKey = {QStringLiteral("ID")};
    familie.datenbank.createTable(def);
    familie.datenbank.execute(QStringLiteral("INSERT INTO \"PARAM\" VALUES (1, NULL)"));
    db::Table parameter(familie.datenbank, QStringLiteral("PARAM"));
    parameter.open();
    db::DataSource parameterQuelle(&parameter);
    auto liste = [&] { return familie.wert(QStringLiteral("SELECT \"Memo_9\" FROM \"PARAM\"")).toString(); };

    Eingabeformular form(QStringLiteral("frmTest"), {testfeld({})}, {},
                         {familie.kopfQuelle.get(), nullptr, &parameterQuelle});
    form.festeFelderEinrichten(QStringLiteral("Memo_9"), true);
    form.show();
    QApplication::setActiveWindow(&form);
    auto f6 = [&] {
        form.steuerelement(QStringLiteral("DBEdit1"))->setFocus();
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &druck);
    };
    // Another workstation marks a box of its own after this form has read the list.
    db::Database andere(familie.datenbank.aliasName());
    andere.setPath(familie.datenbank.path());
    andere.open();
    andere.execute(QStringLiteral("UPDATE \"PARAM\" SET \"Memo_9\" = 'DBEdit7'"));

    f6();
    EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
    EXPECT_EQ(liste(), "DBEdit7\nDBEdit1");
    EXPECT_TRUE(form.istFestesFeld(QStringLiteral("DBEdit1")));
    db::Table ihre(andere, QStringLiteral("PARAM"));
    ihre.open();
    EXPECT_NO_THROW(ihre.edit()) << "S_PARAME is not held while the form is open";
    ihre.cancel();

    f6();
    EXPECT_EQ(parameter.state(), db::DatasetState::Browse);
    EXPECT_EQ(liste(), "DBEdit7");
    EXPECT_FALSE(form.istFestesFeld(QStringLiteral("DBEdit1")));
    form.setModalResult(ui::ModalResult::Cancel);
}

// Rows declaring the control Tab comes from are typed in that order, a run
// followed from its first row whatever order the rows are declared in; the
// other rows keep the declared order.
TEST(Eingabeformular, RowsTakeTheFocusFromTheControlTheyDeclare)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Alt"));
    familie.positionAnlegen(1, 1, QStringLiteral("Eins"), 5);
    familie.oeffnen();
    db::DataSource positionsQuelle(familie.positionen.get());
    const auto zeile = [](const char *steuerelement, const char *feld, const char *tabNach) {
        return Eingabefeld{.steuerelement = QString::fromLatin1(steuerelement), .feld = QString::fromLatin1(feld),
                           .kasten = QStringLiteral("1"), .quelle = Datenquelle::Positionen,
                           .tabNach = QString::fromLatin1(tabNach)};
    };
    // On the paper: Pos, Text, Menge, Notiz, then Empfaenger; typed: Pos,
    // Menge, Notiz, Text, then Empfaenger.
    QList<Eingabefeld> felder{zeile("DBEdit1", "Pos", ""), zeile("DBEdit2", "Text", "DBEdit4"),
                              zeile("DBEdit3", "Menge", "DBEdit1"), zeile("DBEdit4", "Notiz", "DBEdit3"),
                              zeile("DBEdit5", "Empfaenger", "")};
    felder.last().quelle = Datenquelle::Kopf;
    Eingabeformular form(QStringLiteral("frmTest"), felder, {},
                         {familie.kopfQuelle.get(), &positionsQuelle, nullptr});
    form.show();
    QApplication::setActiveWindow(&form);
    tabulatorfolgePruefen(form, QStringLiteral("Pos Menge Notiz Text Empfaenger").split(u' '), {});
    form.setModalResult(ui::ModalResult::Cancel);
}

// A declared width holds in every state of the record: shown, being edited,
// posted, and on the next record; for a number field, which has no size of
// its own, as for a text field wider than declared.
TEST(Eingabeformular, TheDeclaredWidthHoldsInEveryState)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Alt"));
    familie.positionAnlegen(1, 1, QStringLiteral("Eins"), 5);
    familie.positionAnlegen(1, 2, QStringLiteral("Zwei"), 7);
    familie.oeffnen();
    db::DataSource positionsQuelle(familie.positionen.get());
    const QList<Eingabefeld> felder{
        {.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Empfaenger"),
         .kasten = QStringLiteral("1"), .maxZeichen = 4},
        {.steuerelement = QStringLiteral("DBEdit2"), .feld = QStringLiteral("Menge"), .kasten = QStringLiteral("1"),
         .quelle = Datenquelle::Positionen, .maxZeichen = 4}};
    Eingabeformular form(QStringLiteral("frmTest"), felder, {},
                         {familie.kopfQuelle.get(), &positionsQuelle, nullptr});
    form.show();
    QApplication::setActiveWindow(&form);
    struct Fall
    {
        const char *steuerelement;
        db::Table *tabelle;
        const char *feld;
    };
    for (const Fall &fall : {Fall{"DBEdit1", familie.kopf.get(), "Empfaenger"},
                             Fall{"DBEdit2", familie.positionen.get(), "Menge"}}) {
        SCOPED_TRACE(fall.steuerelement);
        auto *edit = qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(fall.steuerelement)));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), 4) << "shown";
        edit->setFocus();
        edit->selectAll();
        for (const QChar ziffer : QStringLiteral("123456")) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_0 + (ziffer.unicode() - u'0'), Qt::NoModifier, QString(ziffer));
            QApplication::sendEvent(edit, &taste);
            EXPECT_EQ(edit->maxLength(), 4) << "being edited";
        }
        EXPECT_EQ(edit->text(), "1234");
        fall.tabelle->post();
        EXPECT_EQ(fall.tabelle->fieldByName(QString::fromLatin1(fall.feld)).asString(), "1234");
        EXPECT_EQ(edit->maxLength(), 4) << "posted";
        fall.tabelle->next();
        EXPECT_EQ(edit->maxLength(), 4) << "another record";
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

// A number the engine would enter (a computed sum) that is longer than its
// box takes is not cut: the source typed is refused with it. The clerk is
// told as he leaves the source and stays in it; the source, the box and
// their fields keep what they had; once the sum fits, both are entered and
// stored.
TEST(Eingabeformular, ANumberTooLongForItsBoxIsRefusedNotCut)
{
    Testfamilie familie;
    familie.kopfAnlegen(1, QStringLiteral("Alt"));
    familie.positionAnlegen(1, 1, QStringLiteral("5,00"), 5);
    familie.oeffnen();
    db::DataSource positionsQuelle(familie.positionen.get());
    const QList<Eingabefeld> felder{
        {.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Menge"), .kasten = QStringLiteral("1"),
         .quelle = Datenquelle::Positionen},
        {.steuerelement = QStringLiteral("DBEdit2"), .feld = QStringLiteral("Text"), .kasten = QStringLiteral("1"),
         .art = summe({QStringLiteral("Menge")}), .quelle = Datenquelle::Positionen, .maxZeichen = 6}};
    Eingabeformular form(QStringLiteral("frmTest"), felder, {},
                         {familie.kopfQuelle.get(), &positionsQuelle, nullptr});
    form.show();
    QApplication::setActiveWindow(&form);
    auto *menge = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit1")));
    auto *summeBox = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit2")));
    ASSERT_TRUE(menge && summeBox);
    const auto tippen = [menge](const QString &text) {
        menge->setFocus();
        menge->setText(text);
        emit menge->textEdited(text);
    };
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("\u201E1234567,00\u201C passt nicht in das Feld '1': es nimmt höchstens 6 "
                                             "Zeichen."),
                              ui::ModalResult::Ok);
        // The line as its form holds it: being edited.
        familie.positionen->edit();
        tippen(QStringLiteral("1234567"));
        summeBox->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(QApplication::focusWidget(), menge);
    EXPECT_EQ(summeBox->text(), "5,00");
    {
        // A post meanwhile is refused quietly; the box says why once it is over.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("passt nicht in das Feld '1'"), ui::ModalResult::Ok);
        EXPECT_THROW(familie.positionen->post(), db::Abort) << "the source still refused";
        QApplication::processEvents();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(familie.wert(QStringLiteral("SELECT \"Text\" FROM \"TESTPOS\"")).toString(), "5,00");
    EXPECT_EQ(familie.wert(QStringLiteral("SELECT \"Menge\" FROM \"TESTPOS\"")).toInt(), 5);
    tippen(QStringLiteral("12"));
    EXPECT_EQ(summeBox->text(), "12,00");
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(familie.wert(QStringLiteral("SELECT \"Text\" FROM \"TESTPOS\"")).toString(), "12,00");
}

} // namespace
