// A text a master form's box refuses, and the form closed as the clerk
// closes it: one rule for every master form the main window opens. Under a
// window manager (the _desktop run) with real message boxes and the window
// manager's close button; elsewhere as Qt hands them on.
#include "StartUmgebung.h"
#include "support/EchteMeldungen.h"
#include "support/RefusedBox.h"

#include "app/Formulare.h"
#include "app/Main.h"
#include "masterdata/Stammformular.h"

#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/ui/SpeedButton.h"

#include <QMenuBar>

namespace {

using namespace Qt::StringLiterals;

class Stammformulare : public StartUmgebung
{
protected:
    void SetUp() override
    {
        StartUmgebung::SetUp();
        einrichten();
        automatischAnmelden(u"Systemverwalter"_s);
    }

    // A row in every field, where the table holds none, for the form to
    // show: "1" in a text, 1 in a number, a date; nothing in a memo.
    static void zeileSicherstellen(db::Database &datenbank, const QString &tabelle)
    {
        if (db::Query::scalar(datenbank, u"SELECT COUNT(*) FROM "_s + datenbank.quote(datenbank.storeTableName(tabelle)))
                .toInt()
            > 0)
            return;
        const db::TableDef def = datenbank.tableDef(tabelle);
        QStringList felder;
        QStringList stellen;
        QVariantList werte;
        for (const db::FieldDef &feld : def.fields) {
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

    // Every value of a field in the table, in order.
    static QStringList spalte(db::Database &datenbank, const QString &tabelle, const QString &feld)
    {
        QStringList werte;
        db::Query abfrage(datenbank, u"SELECT %1 FROM %2 ORDER BY 1"_s.arg(
                                         datenbank.quote(feld), datenbank.quote(datenbank.storeTableName(tabelle))));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            werte << abfrage.value(0).toString();
        return werte;
    }
};

enum class Schluss { Fensterknopf, Schliessen };

// Every master form, on its first record opened for editing: a text the
// record takes typed into one box, a text another box refuses typed into
// that one and the box left (its refusal said), then the form closed by
// the window's close button or "&Schließen". It closes at once without a
// word; the refused text alone goes: the text taken is stored, the refusing
// box's field as it was.
TEST_F(Stammformulare, EveryMasterFormClosesAtOnceAndDropsOnlyARefusedText)
{
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    if (windowmanager::present())
        ASSERT_TRUE(windowmanager::showActive(main));
    db::Database &datenbank = main.Database1;
    const QString marke = u"Zq7"_s;
    int versucht = 0;
    for (const FormularArt &art : alleFormulare()) {
        if (art.formular < Formular::Artikel || !FormularAngemeldet(art.formular))
            continue;
        for (const Schluss schluss : {Schluss::Fensterknopf, Schluss::Schliessen}) {
            SCOPED_TRACE(std::string(art.klasse) + (schluss == Schluss::Fensterknopf ? ", the window's close button"
                                                                                     : ", Schließen"));
            QString tabelle;
            QString genommenesFeld;
            QString verweigertesFeld;
            QStringList vorher;
            bool offen = true;
            QStringList gesagt;
            ModalForms formulare;
            formulare.whenShown<ui::Form>([&](ui::Form &geoeffnet) {
                auto *stamm = qobject_cast<masterdata::Stammformular *>(&geoeffnet);
                if (!stamm) {
                    geoeffnet.setModalResult(ui::ModalResult::Cancel);
                    return;
                }
                masterdata::Stammformular &form = *stamm;
                if (windowmanager::present())
                    EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
                tabelle = form.Table1->tableName().section(u'.', 0, 0);
                zeileSicherstellen(datenbank, tabelle);
                form.Table1->refresh();
                form.Table1->first();
                // What the boxes' rules say while they are typed into is not this test's.
                std::optional<EchteMeldungen> nebenbei(std::in_place);
                form.SpeedButton19->click();
                ui::DataEdit *genommen = nullptr;
                ui::DataEdit *box = nullptr;
                for (QWidget *eingabe : form.eingaben()) {
                    auto *edit = qobject_cast<ui::DataEdit *>(eingabe);
                    if (!edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled() || !edit->isVisible())
                        continue;
                    if (!box && !refusedText(edit).isEmpty())
                        box = edit;
                    else if (!genommen && edit->field()->type() == db::FieldType::Alpha && edit->inputMask().isEmpty()
                             && edit->maxLength() >= marke.size() && edit->refusal(marke).isEmpty())
                        genommen = edit;
                }
                if (!box || !genommen) {
                    form.setModalResult(ui::ModalResult::Cancel);
                    return;
                }
                ++versucht;
                genommenesFeld = genommen->dataField();
                verweigertesFeld = box->dataField();
                vorher = spalte(datenbank, tabelle, verweigertesFeld);
                typeIntoBox(genommen, marke);
                typeIntoBox(box, refusedText(box));
                windowsystem::key(box, Qt::Key_Tab);
                settleOn(form);
                nebenbei.reset();
                ASSERT_TRUE(box->hasPendingInput());
                EchteMeldungen meldungen;
                if (schluss == Schluss::Fensterknopf)
                    closeWindow(form);
                else
                    clickMenuItem(*form.menuBar(), form.findChild<QAction *>(u"mnuSchliessen"_s));
                (void)QTest::qWaitFor([&] { return !form.isVisible() || !meldungen.texte.isEmpty(); }, 10000);
                offen = form.isVisible();
                gesagt = meldungen.texte;
                if (offen) {
                    box->reset();
                    form.setModalResult(ui::ModalResult::Cancel);
                }
            });
            FormularOeffnen(art.formular, &main, main.StatusBar1);
            EXPECT_TRUE(formulare.allShown());
            if (genommenesFeld.isEmpty())
                continue;
            EXPECT_FALSE(offen) << "the form keeps the clerk";
            EXPECT_TRUE(gesagt.isEmpty()) << gesagt.join(u'|').toStdString();
            EXPECT_TRUE(spalte(datenbank, tabelle, genommenesFeld).contains(marke))
                << "the text " << genommenesFeld.toStdString() << " took is lost";
            EXPECT_EQ(spalte(datenbank, tabelle, verweigertesFeld), vorher) << verweigertesFeld.toStdString();
        }
    }
    EXPECT_GT(versucht, 0) << "no master form with a box that refuses a text";
}

} // namespace
