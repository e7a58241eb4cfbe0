// The order's lookups on a desktop with real keys: cancelled (by "Abbrechen"
// or Esc in the picker, opened by F9 or by the "..." beside the box), the
// keyboard stays in the box the clerk was in, cursor where he left it, and
// the next keys go on there; a row taken moves on as it did.
#include "Auftragsspeicher.h"
#include "Auftragsstamm.h"
#include "support/AktivesFenster.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/WindowManager.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "masterdata/Auswahldialog.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Stammformular.h"
#include "masterdata/TfrmData1.h"
#include "orders/Auftragsformular.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// F9 goes to the box that has the keyboard; Knopf is a mouse click on the button the case names.
enum class Oeffnen { F9, Knopf };
enum class Schliessen { Abbrechen, Esc, Uebernehmen };

// Gives each test order 5 with a line, and the data module and lookups its forms work with. The
// keys and clicks go through the desktop, which is why the tests are skipped without a window
// manager.
class AuswahlAmDesktop : public SpeicherTest<Auftragsspeicher>
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        SpeicherTest::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be checked
        // here before daten is used.
        if (IsSkipped())
            return;
        auftragsstammAnlegen(daten->datenbank);
        daten->datenbank.execute(u"INSERT INTO \"S_ARTIST\" (\"artikel\", \"bez1\") VALUES ('1', 'Schraube')"_s);
        daten->datenbank.execute(
            u"INSERT INTO \"S_VERSAN\" (\"nummer\", \"name1\", \"name2\") VALUES (1, 'Lager Nord', 'Tor 3')"_s);
        daten->auftrag(5, u"Kunde 5"_s);
        daten->zeilen(u"ARTIKE"_s, 5, {1});
        masterdata::datenmodulErzeugen();
        masterdata::eingabeauswahlenAnmelden();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. Without a store the data module was never
        // created, so there is nothing to release.
        if (daten)
            masterdata::datenmodulFreigeben();
        SpeicherTest::TearDown();
    }

    // The picker answered as the clerk answers it: its button clicked, or
    // Esc typed.
    static void antworten(ui::Form &picker, Schliessen wie)
    {
        // Keys typed on the desktop go to the active window, so the picker must be that window
        // first. A failed ASSERT leaves only this function, not the test.
        ASSERT_TRUE(QTest::qWaitFor([&picker] { return windowmanager::active(picker); }, 10000));
        if (wie == Schliessen::Esc) {
            EXPECT_TRUE(windowmanager::keys({u"Escape"_s}));
        } else {
            const QString text = wie == Schliessen::Abbrechen ? u"Abbrechen"_s : u"Übernehmen"_s;
            QAbstractButton *knopf = nullptr;
            for (QAbstractButton *kandidat : picker.findChildren<QAbstractButton *>()) {
                // The button is found by its caption, so the same code serves master forms and
                // pickers. Hidden buttons with that caption are passed over.
                if (kandidat->isVisible() && kandidat->text() == text)
                    knopf = kandidat;
            }
            ASSERT_NE(knopf, nullptr) << text.toStdString();
            EXPECT_TRUE(windowmanager::click(*knopf, knopf->rect().center()));
        }
        // Closing is handled by the event loop, which this wait keeps running.
        EXPECT_TRUE(QTest::qWaitFor([&picker] { return !picker.isVisible(); }, 10000));
    }
};

// One row a way: the box clicked into and typed into, the cursor moved
// back so many characters, the lookup opened and answered (a master form or
// a picker), then more keys. The master forms take no Esc; the pickers do.
TEST_P(AuswahlAmDesktop, ACancelledLookupLeavesTheKeyboardWhereItWas)
{
    struct Fall
    {
        const char *name;
        bool zeile;            // in the line form; else in the header
        const char *box;
        // Empty for the header cases, which do not read the store afterwards.
        const char *feld;      // the line's field the box stores
        const char *getippt;
        int zurueck;           // Left presses after the text
        Oeffnen oeffnen;
        const char *knopf;     // the "..." clicked
        Schliessen schliessen;
        bool stamm;            // the lookup is a master form; else a picker
        const char *danach;    // typed after the picker
        const char *text;      // the box's text then
        const char *fokus;     // the box with the keyboard then
    };
    // In the "Hanstr" cases three Left presses move the cursor from 6 to 3, after "Han"; typing
    // "sa" there gives "Hansastr". Had the lookup moved the cursor to the end, the text would be
    // "Hanstrsa". With no Left presses the new keys simply follow, as "Karto" and "n" give
    // "Karton".
    const Fall faelle[] = {
        {"line form, F9, Abbrechen", true, "dbedBez1", "bez1", "Ventile-Messing Ro", 0, Oeffnen::F9, "",
         Schliessen::Abbrechen, true, "hr", "Ventile-Messing Rohr", "dbedBez1"},
        {"line form, ..., Abbrechen", true, "dbedBez1", "bez1", "Ventile-Messing Ro", 0, Oeffnen::Knopf, "sbArtikel",
         Schliessen::Abbrechen, true, "hr", "Ventile-Messing Rohr", "dbedBez1"},
        {"line form, F9, Esc", true, "dbedVerpackung", "Verpackung", "Karto", 0, Oeffnen::F9, "", Schliessen::Esc,
         false, "n", "Karton", "dbedVerpackung"},
        {"header, the shipping address's ..., Abbrechen", false, "dbedKunde2", "", "Hanstr", 3, Oeffnen::Knopf,
         "sbVersandanschrift", Schliessen::Abbrechen, true, "sa", "Hansastr", "dbedKunde2"},
        {"header, the country's ..., Esc", false, "dbedKunde2", "", "Hanstr", 3, Oeffnen::Knopf, "sbLand",
         Schliessen::Esc, false, "sa", "Hansastr", "dbedKunde2"},
        {"header, F9 in the shipping address, Abbrechen", false, "dbedVean2", "", "Hanstr", 3, Oeffnen::F9, "",
         Schliessen::Abbrechen, true, "sa", "Hansastr", "dbedVean2"},
        {"header, the shipping address's ..., taken", false, "dbedKunde2", "", "Hanstr", 3, Oeffnen::Knopf,
         "sbVersandanschrift", Schliessen::Uebernehmen, true, "", "Hanstr", "dbedVean2"},
    };
    // The cases share one store but build their own register and forms.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Serves the header form and the line form alike. A failed ASSERT leaves only this lambda,
        // so the caller still closes its form.
        const auto handeln = [&](Eingabeformular &form) {
            ASSERT_TRUE(QTest::qWaitFor([&form] { return windowmanager::active(form); }, 10000));
            auto *box = qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(fall.box)));
            ASSERT_NE(box, nullptr);
            form.fokusAuf(box);
            ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, 3000));
            // The typed text replaces the selection, so whatever the box held before, earlier
            // cases' text included, does not matter.
            box->selectAll();
            ASSERT_TRUE(windowmanager::type(QString::fromLatin1(fall.getippt)));
            for (int i = 0; i < fall.zurueck; ++i)
                ASSERT_TRUE(windowmanager::keys({u"Left"_s}));
            // The keys arrive through the event loop, so the lookup must wait until all are
            // handled. The texts are plain ASCII, so strlen counts characters: 6 - 3 = 3 for
            // "Hanstr".
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return box->cursorPosition() == int(strlen(fall.getippt)) - fall.zurueck; }, 5000));
            ModalForms picker;
            // The answer has to be queued before the lookup opens, and under the type of form that
            // will appear.
            if (fall.stamm)
                picker.whenShown<masterdata::Stammformular>(
                    [&](masterdata::Stammformular &p) { antworten(p, fall.schliessen); });
            else
                picker.whenShown<masterdata::Auswahldialog>(
                    [&](masterdata::Auswahldialog &p) { antworten(p, fall.schliessen); });
            if (fall.oeffnen == Oeffnen::F9) {
                ASSERT_TRUE(windowmanager::keys({u"F9"_s}));
            } else {
                auto *knopf = namens<ui::SpeedButton>(form, QString::fromLatin1(fall.knopf));
                ASSERT_TRUE(windowmanager::click(*knopf, knopf->rect().center()));
            }
            EXPECT_TRUE(QTest::qWaitFor([&picker] { return picker.allShown(); }, 15000));
            // The next keys go to the active window, so the form must be that again before the
            // focus is checked.
            wiederAktiv(form);
            QWidget *fokus = form.steuerelement(QString::fromLatin1(fall.fokus));
            // When a row is taken, the expected box differs from the one typed into: dbedVean2
            // instead of dbedKunde2.
            EXPECT_TRUE(QTest::qWaitFor([fokus] { return QApplication::focusWidget() == fokus; }, 3000))
                << "the keyboard in " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
            // The case that takes a row types nothing more, as the keyboard has moved on to
            // another box by then.
            if (*fall.danach) {
                ASSERT_TRUE(windowmanager::type(QString::fromLatin1(fall.danach)));
                EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == QString::fromLatin1(fall.text); }, 5000));
            }
            // Also checks the case without further keys: its box must still hold what was typed
            // before the lookup.
            EXPECT_EQ(box->text().toStdString(), fall.text);
        };
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        // The register has to stand on order 5 before the form is built on it.
        ASSERT_TRUE(regie.kopf().findKey({5}));
        Belegformular form(regie, u"BelegNr.: 5"_s);
        aktivZeigen(form);
        if (!fall.zeile) {
            handeln(form);
            form.setModalResult(ui::ModalResult::Cancel);
            continue;
        }
        ModalForms zeilenform;
        // Queued before the button is clicked, because the line form is answered while it is open,
        // with the lookup nested inside it.
        zeilenform.whenShown<Positionsformular>([&](Positionsformular &zeile) {
            handeln(zeile);
            zeile.setModalResult(ui::ModalResult::Cancel);
        });
        // The edit button belongs to the positions page, so that page is shown and pending events
        // are handled before the click aims at the button's centre.
        auftrag::positionsseiteZeigen(form);
        QApplication::processEvents();
        auto *bearbeiten = namens<ui::SpeedButton>(form, u"sbArtikelBearbeiten"_s);
        ASSERT_TRUE(windowmanager::click(*bearbeiten, bearbeiten->rect().center()));
        // The nested lookup can run within this wait, whose limit lies above the 15 seconds
        // allowed for the lookup itself.
        EXPECT_TRUE(QTest::qWaitFor([&zeilenform] { return zeilenform.allShown(); }, 30000));
        wiederAktiv(form);
        form.setModalResult(ui::ModalResult::Cancel);
        // Both forms end with Cancel, yet the line's text is expected in ARTIKE. Blanks around the
        // stored value are trimmed, so padding does not count as a difference.
        EXPECT_EQ(daten->wert(u"SELECT \"%1\" FROM \"ARTIKE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 1"_s.arg(
                                  QLatin1String(fall.feld)))
                      .toString()
                      .trimmed()
                      .toStdString(),
                  fall.text);
    }
}

// TEST_P cases run only for the parameter values instantiated for their fixture.
SPEICHER_TESTS(AuswahlAmDesktop);

} // namespace
