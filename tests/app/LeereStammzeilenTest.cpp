// A row added to a code or master-data table and left empty is stored by no
// way of leaving it, however it came to be empty; a row given a choice, a
// tick or a looked-up value is stored. One rule for every form the main
// window opens over such a table, tried as the clerk does: under a window
// manager (the _desktop run) with the X server's keys, elsewhere as the
// window system hands them on; on both stores.
#include "support/EchteMeldungen.h"
#include "support/ModalForms.h"
#include "support/RefusedBox.h"
#include "support/Testspeicher.h"

#include "app/Formulare.h"
#include "app/Tabellen.h"
#include "masterdata/Auswahldialog.h"
#include "masterdata/Stammformular.h"
#include "sad_export/TfrmEinh_Verfahren.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>

#include <functional>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

class LeereStammzeilenAmDesktop : public testing::TestWithParam<Speicher>
{
protected:
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        alleTabellenAnmelden();
        FormulareAnmelden();
        speicher = std::make_unique<Testspeicher>(GetParam());
        speicher->datenbank.createMissingTables();
    }
    void TearDown() override { speicher.reset(); }

    int anzahl(const QString &tabelle)
    {
        db::Database &datenbank = speicher->datenbank;
        return db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM "_s + datenbank.quote(datenbank.storeTableName(tabelle)))
            .toInt();
    }

    // One row of the table for a move to have somewhere to go: "1" in a
    // text, 1 in a number, a date; nothing in a memo.
    void zeileSicherstellen(const QString &tabelle)
    {
        if (anzahl(tabelle) > 0)
            return;
        db::Database &datenbank = speicher->datenbank;
        QStringList felder;
        QStringList stellen;
        QVariantList werte;
        for (const db::FieldDef &feld : datenbank.tableDef(tabelle).fields) {
            QVariant wert;
            switch (feld.type) {
            case db::FieldType::Alpha: wert = u"1"_s; break;
            case db::FieldType::Date: wert = QDate(2024, 1, 31); break;
            case db::FieldType::Time: wert = QTime(12, 0); break;
            case db::FieldType::Timestamp: wert = QDateTime(QDate(2024, 1, 31), QTime(12, 0)); break;
            case db::FieldType::Logical: wert = false; break;
            case db::FieldType::Memo:
            case db::FieldType::Graphic:
            case db::FieldType::Blob: continue;
            default: wert = 1; break;
            }
            felder << datenbank.quote(feld.name);
            stellen << u"?"_s;
            werte << wert;
        }
        datenbank.execute(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                                                  felder.join(u", "_s), stellen.join(u", "_s)),
                          werte);
    }

    std::unique_ptr<Testspeicher> speicher;
};

// The form's navigator button with this glyph ("+", "|<").
QAbstractButton *knopf(QWidget &form, const QString &glyphe)
{
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (button->text() == glyphe && button->isVisible())
            return button;
    }
    return nullptr;
}

void klicken(QAbstractButton *button)
{
    if (windowmanager::present())
        windowmanager::click(*button, button->rect().center());
    else
        windowsystem::click(button, button->rect().center());
    QApplication::processEvents();
}

// A key typed into the box the keyboard is in (a digit into a number's
// box, else a letter), then taken back with Backspace.
void tippenUndZuruecknehmen(QWidget &form, db::Table &tabelle)
{
    QWidget *box = QApplication::focusWidget();
    ASSERT_NE(box, nullptr);
    auto *edit = qobject_cast<ui::DataEdit *>(box);
    const bool zahl = edit && edit->field() && edit->field()->type() != db::FieldType::Alpha
                      && edit->field()->type() != db::FieldType::Memo;
    const QString zeichen = zahl ? u"5"_s : u"x"_s;
    if (windowmanager::present())
        EXPECT_TRUE(windowmanager::keys({zeichen}));
    else
        windowsystem::key(box, zahl ? Qt::Key_5 : Qt::Key_X, Qt::NoModifier, zeichen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabelle.modified(); }, 10000)) << "the key reached the row";
    if (windowmanager::present()) {
        EXPECT_TRUE(windowmanager::keys({u"BackSpace"_s}));
        settleOn(form);
    } else {
        windowsystem::key(box, Qt::Key_Backspace);
    }
}

// Every form over a code or master-data table, "+", a key typed into the
// box the keyboard goes to and taken back with Backspace, then the form
// left: by "Schließen", by the window's close button, by a move to the
// first row, by "+" once more. Nothing is stored. (The customers' "+"
// stores its numbered row at once, as that number is taken: not here.)
TEST_P(LeereStammzeilenAmDesktop, ARowTypedIntoAndEmptiedAgainIsStoredByNoWayOfLeaving)
{
    struct Weg
    {
        const char *name;
        std::function<void(ui::Form &)> verlassen;
    };
    const auto schliessen = [](ui::Form &form) {
        clickMenuItem(*form.menuBar(), form.findChild<QAction *>(u"mnuSchliessen"_s));
    };
    const QList<Weg> wege{
        {"\"Schließen\"", schliessen},
        {"the window's close button", [](ui::Form &form) { closeWindow(form); }},
        {"\"|<\", \"Schließen\"",
         [&](ui::Form &form) {
             klicken(knopf(form, u"|<"_s));
             schliessen(form);
         }},
        {"\"+\" again, \"Schließen\"",
         [&](ui::Form &form) {
             klicken(knopf(form, u"+"_s));
             schliessen(form);
         }},
    };
    int versucht = 0;
    for (const FormularArt &art : alleFormulare()) {
        if (art.formular < Formular::Artikel || !FormularAngemeldet(art.formular))
            continue;
        for (const Weg &weg : wege) {
            SCOPED_TRACE(std::string(art.klasse) + ", " + weg.name);
            QString tabelle;
            int nachPlus = -1;
            bool offen = true;
            ModalForms formulare;
            formulare.whenShown<ui::Form>([&](ui::Form &form) {
                if (windowmanager::present()) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
                }
                auto *tabelle1 = form.findChild<db::Table *>(u"Table1"_s);
                QAbstractButton *plus = knopf(form, u"+"_s);
                ASSERT_TRUE(tabelle1 && plus);
                tabelle = tabelle1->tableName().section(u'.', 0, 0);
                zeileSicherstellen(tabelle);
                tabelle1->refresh();
                klicken(plus);
                if (tabelle1->state() != db::DatasetState::Insert) {
                    form.setModalResult(ui::ModalResult::Cancel);
                    return;
                }
                ++versucht;
                nachPlus = anzahl(tabelle);
                tippenUndZuruecknehmen(form, *tabelle1);
                weg.verlassen(form);
                (void)QTest::qWaitFor([&] { return !form.isVisible(); }, 10000);
                offen = form.isVisible();
                if (offen) {
                    tabelle1->cancel();
                    form.setModalResult(ui::ModalResult::Cancel);
                }
            });
            {
                EchteMeldungen meldungen;
                FormularOeffnen(art.formular, nullptr, nullptr);
                EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(u'|').toStdString();
            }
            EXPECT_TRUE(formulare.allShown());
            if (nachPlus < 0)
                continue;
            EXPECT_FALSE(offen) << "the form keeps the clerk";
            EXPECT_EQ(anzahl(tabelle), nachPlus) << tabelle.toStdString();
        }
    }
    EXPECT_GE(versucht, 21 * int(wege.size()));
}

// A new row given only a choice, a tick or a looked-up value, nothing
// typed, is stored when the form closes.
TEST_P(LeereStammzeilenAmDesktop, ARowGivenOnlyAChoiceATickOrALookedUpValueIsStored)
{
    speicher->datenbank.execute(u"INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\") VALUES ('004', 'Deutschland', 'DE')"_s);
    speicher->datenbank.execute(u"INSERT INTO \"S_Einheit37_1\" (\"Code\", \"Bezeichnung\") VALUES ('1000', 'Ausfuhr')"_s);
    struct Fall
    {
        const char *name;
        Formular formular;
        QString tabelle;
        QString feld;
        QString wert;
        std::function<void(ui::Form &)> geben;
    };
    const QList<Fall> faelle{
        {"a country chosen in the certificate texts", Formular::UrsprungszeugnisTabelle, u"S_URZEUG"_s, u"land"_s,
         u"004"_s,
         [](ui::Form &form) {
             auto *land = form.findChild<QComboBox *>(u"DBLookupComboBox1"_s);
             ASSERT_NE(land, nullptr);
             land->setFocus();
             windowsystem::key(land, Qt::Key_D, Qt::NoModifier, u"d"_s);
         }},
        {"a tick in the countries", Formular::Laender, u"S_LANDBZ"_s, QString(), QString(),
         [](ui::Form &form) {
             auto *haken = form.findChild<QCheckBox *>(u"DBCheckBox1"_s);
             ASSERT_NE(haken, nullptr);
             klicken(haken);
         }},
        {"a box-37 code looked up for a country", Formular::Laender, u"S_LANDBZ"_s, u"Verfahren1"_s, u"1000"_s,
         [](ui::Form &form) {
             ModalForms auswahl;
             auswahl.whenShown<TfrmEinh_Verfahren1>([](TfrmEinh_Verfahren1 &codes) { codes.btnUebernehmen->click(); });
             klicken(form.findChild<QAbstractButton *>(u"SpeedButton1"_s));
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int vorher = anzahl(fall.tabelle);
        ModalForms formulare;
        formulare.whenShown<ui::Form>([&](ui::Form &form) {
            if (windowmanager::present()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
            }
            klicken(knopf(form, u"+"_s));
            fall.geben(form);
            clickMenuItem(*form.menuBar(), form.findChild<QAction *>(u"mnuSchliessen"_s));
            (void)QTest::qWaitFor([&] { return !form.isVisible(); }, 10000);
            if (form.isVisible())
                form.setModalResult(ui::ModalResult::Cancel);
        });
        FormularOeffnen(fall.formular, nullptr, nullptr);
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(anzahl(fall.tabelle), vorher + 1);
        db::Database &datenbank = speicher->datenbank;
        const QString gespeichert = datenbank.quote(datenbank.storeTableName(fall.tabelle));
        if (!fall.feld.isEmpty()) {
            EXPECT_EQ(db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(
                                                       gespeichert, datenbank.quote(fall.feld)),
                                        {fall.wert})
                          .toInt(),
                      1);
        }
        // Its key left empty: the next case's row takes it.
        const QString schluessel = datenbank.quote(datenbank.tableDef(fall.tabelle).fields.value(0).name);
        datenbank.execute(u"DELETE FROM %1 WHERE %2 IS NULL OR %2 = ''"_s.arg(gespeichert, schluessel));
    }
}

// The rows of the table, each its fields as the store gives them.
QStringList alleZeilen(db::Database &datenbank, const QString &tabelle)
{
    QStringList zeilen;
    db::Query abfrage(datenbank, u"SELECT * FROM "_s + datenbank.quote(datenbank.storeTableName(tabelle)));
    const db::TableDef def = datenbank.tableDef(tabelle);
    for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
        QStringList werte;
        for (const db::FieldDef &feld : def.fields)
            werte << abfrage.value(feld.name).toString();
        zeilen << werte.join(u'|');
    }
    return zeilen;
}

// A picker of that kind answered by its button of that caption, once it is up.
template<typename Auswahl>
std::function<void(ModalForms &)> auswahlAntwort(const QString &beschriftung)
{
    return [beschriftung](ModalForms &auswahl) {
        auswahl.whenShown<Auswahl>([beschriftung](Auswahl &dialog) {
            if (windowmanager::present()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(dialog); }, 10000));
            }
            QAbstractButton *antwort = knopf(dialog, beschriftung);
            ASSERT_NE(antwort, nullptr) << beschriftung.toStdString();
            klicken(antwort);
        });
    };
}

// A master form's own post on a row just added and given nothing (around
// a picker beside a box, before another language rebinds the boxes) leaves
// the clerk on that row: "+", the button, the picker cancelled or a value
// taken, a text typed into a box, "Schließen": the new row is stored with
// the text (and the value taken); no record there before changes.
TEST_P(LeereStammzeilenAmDesktop, KeysAfterTheFormsOwnPostReachTheRowJustAdded)
{
    db::Database &datenbank = speicher->datenbank;
    datenbank.execute(u"INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\", \"Lkz\") VALUES ('004', 'Deutschland', 'DE')"_s);
    datenbank.execute(u"INSERT INTO \"S_ARTIST\" (\"artikel\", \"bez1\") VALUES ('2', 'Welle')"_s);
    datenbank.execute(u"INSERT INTO \"S_Einheit37_1\" (\"Code\", \"Bezeichnung\") VALUES ('1000', 'Ausfuhr')"_s);
    datenbank.execute(u"INSERT INTO \"S_Einheit37_2\" (\"Code\", \"Bezeichnung\") VALUES ('100', 'Vorgang')"_s);
    datenbank.execute(u"INSERT INTO \"S_WARENN\" (\"waren\", \"bez1\") VALUES ('84314980', 'Teile')"_s);
    struct Fall
    {
        const char *name;
        Formular formular;
        QString tabelle;
        QString knopf;                                   // the button the form posts around
        std::function<void(ModalForms &)> antwort;       // the picker's; none: no picker
        QString box;                                     // the box typed into, by its declared field
        QString text;
        QString gespeichertIn;                           // where the text is stored
        QString wertFeld = {};                           // the value taken, where one is
        QString wert = {};
    };
    const QList<Fall> faelle{
        {"countries, box 37 first sub-field cancelled", Formular::Laender, u"S_LANDBZ"_s, u"SpeedButton1"_s,
         auswahlAntwort<TfrmEinh_Verfahren>(u"Abbrechen"_s), u"Bez"_s, u"Neuland"_s, u"Bez"_s},
        {"countries, box 37 second sub-field cancelled", Formular::Laender, u"S_LANDBZ"_s, u"SpeedButton2"_s,
         auswahlAntwort<TfrmEinh_Verfahren>(u"Abbrechen"_s), u"Bez"_s, u"Neuland"_s, u"Bez"_s},
        {"countries, box 37 first sub-field taken", Formular::Laender, u"S_LANDBZ"_s, u"SpeedButton1"_s,
         auswahlAntwort<TfrmEinh_Verfahren>(u"Übernehmen"_s), u"Bez"_s, u"Neuland"_s, u"Bez"_s, u"Verfahren1"_s, u"1000"_s},
        {"articles, goods number cancelled", Formular::Artikel, u"S_ARTIST"_s, u"btnWarenNr"_s,
         auswahlAntwort<masterdata::Auswahldialog>(u"Abbrechen"_s), u"bez1"_s, u"Bolzen"_s, u"bez1"_s},
        {"articles, goods number taken", Formular::Artikel, u"S_ARTIST"_s, u"btnWarenNr"_s,
         auswahlAntwort<masterdata::Auswahldialog>(u"Übernehmen"_s), u"bez1"_s, u"Bolzen"_s, u"bez1"_s, u"waren"_s, u"84314980"_s},
        {"articles, the second language", Formular::Artikel, u"S_ARTIST"_s, u"sbSprache2"_s, {}, u"bez1"_s,
         u"Bolzen"_s, u"E1"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QStringList vorher = alleZeilen(datenbank, fall.tabelle);
        ModalForms formulare;
        formulare.whenShown<ui::Form>([&](ui::Form &form) {
            if (windowmanager::present()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
            }
            auto *stamm = qobject_cast<masterdata::Stammformular *>(&form);
            ASSERT_NE(stamm, nullptr);
            const auto schliessen = qScopeGuard([&] {
                clickMenuItem(*form.menuBar(), form.findChild<QAction *>(u"mnuSchliessen"_s));
                (void)QTest::qWaitFor([&] { return !form.isVisible(); }, 10000);
                EXPECT_FALSE(form.isVisible()) << "the form keeps the clerk";
                if (form.isVisible()) {
                    stamm->Table1->cancel();
                    form.setModalResult(ui::ModalResult::Cancel);
                }
            });
            klicken(knopf(form, u"+"_s));
            ASSERT_TRUE(QTest::qWaitFor([&] { return stamm->Table1->state() == db::DatasetState::Insert; }, 10000));
            {
                ModalForms auswahl;
                if (fall.antwort)
                    fall.antwort(auswahl);
                auto *button = form.findChild<QAbstractButton *>(fall.knopf);
                ASSERT_NE(button, nullptr);
                klicken(button);
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return fall.antwort ? auswahl.allShown() && QApplication::activeModalWidget() == &form : button->isChecked(); },
                    10000));
                if (windowmanager::present())
                    settleOn(form);
            }
            auto *box = qobject_cast<QLineEdit *>(stamm->eingabe(fall.box));
            ASSERT_NE(box, nullptr);
            if (windowmanager::present()) {
                ASSERT_TRUE(windowmanager::click(*box, box->rect().center()));
                ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 10000));
                QStringList tasten;
                for (const QChar zeichen : fall.text)
                    tasten << QString(zeichen);
                EXPECT_TRUE(windowmanager::keys(tasten));
            } else {
                windowsystem::click(box, box->rect().center());
                windowsystem::type(box, fall.text);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == fall.text; }, 10000)) << box->text().toStdString();
        });
        {
            EchteMeldungen meldungen;
            FormularOeffnen(fall.formular, nullptr, nullptr);
            EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.join(u'|').toStdString();
        }
        EXPECT_TRUE(formulare.allShown());
        const QStringList nachher = alleZeilen(datenbank, fall.tabelle);
        for (const QString &zeile : vorher)
            EXPECT_TRUE(nachher.contains(zeile)) << "changed: " << zeile.toStdString();
        EXPECT_EQ(nachher.size(), vorher.size() + 1);
        const QString gespeichert = datenbank.quote(datenbank.storeTableName(fall.tabelle));
        QString bedingung = datenbank.quote(fall.gespeichertIn) + u" = ?"_s;
        QVariantList werte{fall.text};
        if (!fall.wertFeld.isEmpty()) {
            bedingung += u" AND "_s + datenbank.quote(fall.wertFeld) + u" = ?"_s;
            werte << fall.wert;
        }
        EXPECT_EQ(db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(gespeichert, bedingung), werte)
                      .toInt(),
                  1);
        // The next case adds its own row.
        datenbank.execute(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(gespeichert, datenbank.quote(fall.gespeichertIn)),
                          {fall.text});
    }
}

INSTANTIATE_TEST_SUITE_P(Speicher, LeereStammzeilenAmDesktop, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace
