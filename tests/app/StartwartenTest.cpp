// Workstations starting while another widens the store: a start that meets
// a table held exclusively waits for the hold, showing the wait, and opens
// the table when it ends; a hold that does not end is reported and the
// lookups open the table when the clerk first needs them.

#include "AlleRegister.h"
#include "Fremdhaltung.h"

#include "app/Datenmodul.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/TfrmData1.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace startwarten {

using namespace Qt::StringLiterals;

const QString gehalten = u"Die Tabelle S_KUNDEN wird von einem anderen Arbeitsplatz exklusiv benutzt."_s;

class Startwarten : public SpeicherTest<Programmspeicher>
{
protected:
    void TearDown() override
    {
        masterdata::datenmodulFreigeben();
        SpeicherTest::TearDown();
    }
    static QStringList geoeffnet()
    {
        QStringList tabellen;
        TfrmData1 *modul = masterdata::frmData1();
        for (db::Table *tabelle : {modul->tbKunden, modul->tbPackst, modul->tbWare, modul->tbSpedit, modul->tbVersand,
                                   modul->tbLand}) {
            if (tabelle->isOpen())
                tabellen << tabelle->objectName();
        }
        return tabellen;
    }
    static QString kunde(const QString &nummer)
    {
        const Auswahlergebnis zeile = tippquelleNamens(u"Kunde"_s).aufloesen(
            {.schluessel = u"nummer"_s, .text = nummer, .keinTreffer = u"Es wurde kein Kunde gefunden!"_s});
        return zeile ? zeile->value(u"name1"_s) : QString();
    }
};

// The other workstation's widening of the customers ends while the start
// waits: no message, every lookup table open, the note gone afterwards.
TEST_P(Startwarten, TheDataModuleWaitsForAnotherWorkstationsHoldAndOpensWhenItEnds)
{
    ScriptedDialogs dialoge;
    Fremdhaltung anderer(daten->datenbank.path(), u"S_KUNDEN"_s);
    Testwartezeit warten([&] { anderer.beenden(); });

    DatenmodulEinrichten();

    EXPECT_EQ(warten.hinweise, QStringList{gehalten + u"\nBitte warten..."_s});
    EXPECT_EQ(warten.sanduhr, QList<bool>{true});
    EXPECT_EQ(warteHinweis(), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_NE(masterdata::frmData1(), nullptr);
    EXPECT_EQ(geoeffnet(), (QStringList{u"tbKunden"_s, u"tbPackst"_s, u"tbWare"_s, u"tbSpedit"_s, u"tbVersand"_s,
                                        u"tbLand"_s}));
}

// Holds that outlast the wait give the first table's message once; the
// other lookups work, the customer lookup opens its table when it is first
// used after the hold has ended, and a table never opened is no obstacle to
// freeing the module.
TEST_P(Startwarten, AHoldThatDoesNotEndIsReportedAndTheLookupOpensTheTableLater)
{
    daten->zeileEinfuegen(u"S_KUNDEN"_s, {{u"nummer"_s, 12}, {u"name1"_s, u"Müller"_s}});
    masterdata::eingabeauswahlenAnmelden();
    ScriptedDialogs dialoge;
    Fremdhaltung kunden(daten->datenbank.path(), u"S_KUNDEN"_s);
    Fremdhaltung laender(daten->datenbank.path(), u"S_LANDBZ"_s);
    Testwartezeit warten;
    dialoge.answerMessage(gehalten, ui::ModalResult::Ok);

    DatenmodulEinrichten();

    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_FALSE(warten.hinweise.isEmpty());
    EXPECT_EQ(warteHinweis(), QString());
    ASSERT_NE(masterdata::frmData1(), nullptr);
    EXPECT_EQ(geoeffnet(), (QStringList{u"tbPackst"_s, u"tbWare"_s, u"tbSpedit"_s, u"tbVersand"_s}));

    // Typed while still held: nothing to filter yet, and no message; the
    // field left meanwhile says what holds it.
    tippquelleNamens(u"Kunde"_s).filtern(u"nummer"_s, u"12"_s);
    EXPECT_THROW(kunde(u"12"_s), db::TableHeldError);
    kunden.beenden();
    EXPECT_EQ(kunde(u"12"_s), u"Müller"_s);
    EXPECT_TRUE(masterdata::frmData1()->tbKunden->isOpen());

    DatenmodulFreigeben();
    EXPECT_EQ(masterdata::frmData1(), nullptr);
}

SPEICHER_TESTS(Startwarten);

} // namespace startwarten
