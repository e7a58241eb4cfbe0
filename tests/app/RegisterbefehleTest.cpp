// The register's commands over every family the main window opens: each
// starts on the document the list stands on, and none but "&Master-Form"
// touches the master record.

#include "AlleRegister.h"

#include "common/dienste/RadioGroup.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace registerbefehle {

constexpr qint64 master = Belegart::MasterFormularNr;

// Documents 2, 3, 4 and 5 in the family's register, made by the register
// itself as "&Neu" makes them, and a master record that reads a date of its
// own (a clerk filled it in through "&Master-Form").
class Registerbefehle : public SpeicherTest<Programmspeicher>
{
protected:
    void belegeAnlegen(const Registerart &art)
    {
        std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
        for (int nummer = 2; nummer <= 5; ++nummer)
            regie->regie().neuerBeleg(nummer);
        if (!regie->art().regie.ohneMaster) {
            db::Table &kopf = regie->kopf();
            regie->regie().masterZeigen();
            ASSERT_TRUE(kopf.findKey({master}));
            kopf.edit();
            db::Field &datum = kopf.field(1);
            if (datum.type() == db::FieldType::Date)
                datum.setValue(QDate(2026, 12, 12));
            else
                datum.setAsString(QStringLiteral("12.12.2026"));
            kopf.post();
        }
    }
};

// With the list on document 3, "&Löschen" proposes 3 to 3 and a clerk who
// only changes "bis" to 4 deletes 3 and 4; "&Kopieren" copies from 3 and
// "&Drucken" prints 3.
TEST_P(Registerbefehle, CommandsStartOnTheDocumentTheListStandsOn)
{
    for (const Registerart &art : alleRegister()) {
        SCOPED_TRACE(art.name);
        belegeAnlegen(art);
        std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
        regie->show();
        RecordingDialogs dialoge(RecordingDialogs::Inputs::TakeProposal);
        Gesehen gesehen;
        Schliesser schliesser(gesehen);

        ASSERT_TRUE(regie->kopf().findKey({3}));
        regie->Kopieren();
        ASSERT_EQ(gesehen.nummern.size(), 1);
        EXPECT_TRUE(gesehen.nummern.last().startsWith(QStringLiteral("3/"))) << gesehen.nummern.last().toStdString();

        // A family whose print is still to come shows no print dialog.
        if (!art.art().druck.seitenarten.isEmpty() || !art.art().druck.dialogName.isEmpty()) {
            ASSERT_TRUE(regie->kopf().findKey({3}));
            regie->Drucken();
            // A family whose registers set no caption shows the dialog's own.
            if (art.art().regie.druckTitel.isEmpty())
                EXPECT_EQ(gesehen.druckTitel.value(0), art.art().druck.dialogTitel);
            else
                EXPECT_TRUE(gesehen.druckTitel.value(0).endsWith(QStringLiteral(" 3")))
                    << gesehen.druckTitel.value(0).toStdString();
        }

        ASSERT_TRUE(regie->kopf().findKey({3}));
        regie->Loeschen();
        EXPECT_EQ(gesehen.nummern.value(1), QStringLiteral("3/3"));
        EXPECT_EQ(regie->kopf().field(0).asInteger(), 3) << "the list stays where it stood";

        ASSERT_TRUE(regie->kopf().findKey({3}));
        schliesser.nummernAnnehmen = std::pair{QString(), QStringLiteral("4")};
        regie->Loeschen();
        EXPECT_EQ(gesehen.nummern.value(2), QStringLiteral("3/3"));
        const QList<int> belege = daten->belege(regie->art());
        EXPECT_TRUE(belege.contains(2) && belege.contains(5));
        EXPECT_FALSE(belege.contains(3) || belege.contains(4));
        regie->setModalResult(ui::ModalResult::Cancel);
    }
}

// Every command but "&Master-Form" leaves the master record as it is stored,
// header and lines: navigation, "&Neu", "&Bearbeiten", "&Kopieren",
// "&Löschen" (cancelled and carried out), "&Suchen", "&Drucken" and
// "&Parameter", and closing the register.
TEST_P(Registerbefehle, NoCommandButTheMasterFormTouchesTheMasterRecord)
{
    for (const Registerart &art : alleRegister()) {
        SCOPED_TRACE(art.name);
        belegeAnlegen(art);
        std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
        const Belegart familie = regie->art();
        if (familie.regie.ohneMaster)
            continue;
        const QStringList gespeichert = daten->belegImSpeicher(familie, master);
        ASSERT_FALSE(gespeichert.isEmpty());
        regie->show();
        RecordingDialogs dialoge(RecordingDialogs::Inputs::TakeProposal);
        Gesehen gesehen;
        Schliesser schliesser(gesehen);
        const QList<std::pair<const char *, std::function<void()>>> befehle{
            {"Erste", [&] { regie->Erste(); }},
            {"Nächste", [&] { regie->Naechste(); }},
            {"Letzte", [&] { regie->Letzte(); }},
            {"Vorherige", [&] { regie->Vorherige(); }},
            {"Drucken", [&] { regie->Drucken(); }},
            {"Kopieren", [&] { regie->Kopieren(); }},
            {"Neu", [&] { regie->Neu(); }},
            {"Bearbeiten", [&] {
                 // On the master record that is the master form, whose job it is.
                 if (!regie->regie().aufMaster())
                     regie->Bearbeiten();
             }},
            {"Suchen", [&] { regie->Suchen(); }},
            {"Löschen abgebrochen", [&] { regie->Loeschen(); }},
            {"Löschen", [&] {
                 regie->kopf().findKey({2});
                 schliesser.nummernAnnehmen = std::pair{QString(), QString()};
                 regie->Loeschen();
             }},
            {"Parameter", [&] { regie->Parameter(); }},
            {"Drucken", [&] { regie->Drucken(); }},
        };
        schliesser.drucken = true;
        // A search for number 3, taken over where the dialog filters.
        schliesser.suchen = [](TfrmSuche &suche) {
            suche.RadioGroup1->setItemIndex(0);
            suche.Edit1->setText(QStringLiteral("3"));
            suche.SpeedButton3->click();
            suche.SpeedButton1->click();
        };
        // On a document, and where the list shows it, on the master record.
        for (const bool aufMaster : {false, true}) {
            for (const auto &[name, befehl] : befehle) {
                SCOPED_TRACE(std::string(name) + (aufMaster ? " on the master" : ""));
                if (aufMaster) {
                    regie->regie().masterZeigen();
                    regie->kopf().findKey({master});
                } else if (regie->kopf().field(0).asLargeInt() >= master) {
                    regie->kopf().first();
                }
                befehl();
                EXPECT_EQ(abweichungen(gespeichert, daten->belegImSpeicher(familie, master)), "");
            }
        }
        regie->setModalResult(ui::ModalResult::Cancel);
        regie.reset();
        EXPECT_EQ(abweichungen(gespeichert, daten->belegImSpeicher(familie, master)), "") << "after closing";
    }
}

SPEICHER_TESTS(Registerbefehle);

} // namespace registerbefehle

