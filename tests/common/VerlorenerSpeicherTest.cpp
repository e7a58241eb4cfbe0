// A store lost for the rest of the run (SQLite's file replaced while the
// program runs, the server ending the session) under what the clerk typed
// into an entry form or a line form: each way of closing that form says once
// that nothing was stored and the program must be started anew, and lets him
// leave: the form closes storing nothing, the forms behind it close without
// a word, and nothing goes to the error report.
#include "Auftragsart.h"
#include "support/Eingabehilfen.h"
#include "support/Fehlerberichte.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/Testspeicher.h"
#include "support/VerlorenerSpeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>

// A namespace of its own: the unity build puts it beside the other tests.
namespace verlorenerspeichertest {

using auftragsart::auftrag;

struct Auftragsdaten : Testspeicher
{
    explicit Auftragsdaten(Speicher speicher) : Testspeicher(speicher)
    {
        for (const db::TableDef &tabelle : auftragsart::tabellen())
            datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\") VALUES (1, 1)"));
        datenbank.execute(QStringLiteral("INSERT INTO \"AKOPF\" (\"BelegNr\", \"Name\") VALUES (4, 'Kunde')"));
        datenbank.execute(QStringLiteral("INSERT INTO \"APACK\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (4, 1, 'Kiste')"));
    }
    // Document 4 as the store holds it.
    QStringList beleg() { return belegText(QStringLiteral("AKOPF"), {QStringLiteral("APACK")}, 4); }
};

using VerlorenerSpeicher = SpeicherTest<Auftragsdaten>;

const QString neuStarten = QStringLiteral("Bitte das Programm beenden und neu starten.");

// By its "Schließen" (the register's button) or the window's close button.
void schliessen(ui::Form &form, bool fensterknopf)
{
    if (fensterknopf)
        form.close();
    else if (auto *menue = form.findChild<QAction *>(QStringLiteral("Schliessen1")))
        menue->trigger();
    else
        namens<ui::SpeedButton>(form, QStringLiteral("bbtSchliessen"))->click();
    QApplication::processEvents();
}

// What the clerk is told while the form closes that way.
QStringList gesagtBeim(ui::Form &form, bool fensterknopf)
{
    RecordingDialogs dialoge;
    schliessen(form, fensterknopf);
    return dialoge.messages;
}

TEST_P(VerlorenerSpeicher, AnEntryFormOrALineFormSaysItOnceAndLetsTheClerkLeave)
{
    struct Fall
    {
        const char *name;
        bool zeilenform;    // typed into a new package's line form, else the entry form's box
        bool fensterknopf;
    };
    const Fall faelle[] = {
        {"the entry form, Schließen", false, false},
        {"the entry form, the window's close", false, true},
        {"the line form, Schließen", true, false},
        {"the line form, the window's close", true, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QStringList vorher = daten->beleg();
        Fehlerberichte berichte;
        {
            TfrmRegie regie(auftrag(), daten->datenbank);
            regie.show();
            auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr: 4"));
            if (fall.zeilenform) {
                bool gezeigt = false;
                ModalForms formulare;
                formulare.whenShown<Positionsformular>([&](Positionsformular &pack) {
                    gezeigt = true;
                    pack.schreiben(QStringLiteral("DBEdit1"), QStringLiteral("Palette"));
                    ASSERT_NO_FATAL_FAILURE(speicherVerlieren(daten->datenbank));
                    const QStringList gesagt = gesagtBeim(pack, fall.fensterknopf);
                    EXPECT_EQ(gesagt.size(), 1) << gesagt.join(u'|').toStdString();
                    EXPECT_TRUE(gesagt.value(0).contains(neuStarten)) << gesagt.value(0).toStdString();
                    EXPECT_FALSE(pack.isVisible());
                    if (pack.isVisible())
                        pack.QDialog::done(ui::ModalResult::Cancel);
                });
                namens<ui::SpeedButton>(*form, QStringLiteral("packNeu"))->click();
                EXPECT_TRUE(gezeigt);
                const QStringList danach = gesagtBeim(*form, fall.fensterknopf);
                EXPECT_TRUE(danach.isEmpty()) << danach.join(u'|').toStdString();
            } else {
                eintippen(steuerelementVon(*form, "DBEdit1"), QStringLiteral("Neuer Kunde"));
                ASSERT_NO_FATAL_FAILURE(speicherVerlieren(daten->datenbank));
                const QStringList gesagt = gesagtBeim(*form, fall.fensterknopf);
                EXPECT_EQ(gesagt.size(), 1) << gesagt.join(u'|').toStdString();
                EXPECT_TRUE(gesagt.value(0).contains(neuStarten)) << gesagt.value(0).toStdString();
            }
            EXPECT_FALSE(form->isVisible());
            const QStringList amEnde = gesagtBeim(regie, fall.fensterknopf);
            EXPECT_TRUE(amEnde.isEmpty()) << amEnde.join(u'|').toStdString();
            EXPECT_FALSE(regie.isVisible());
            form.reset();
        }
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        wiederVerbinden(daten->datenbank);
        EXPECT_EQ(daten->beleg(), vorher);
    }
}

SPEICHER_TESTS(VerlorenerSpeicher);

} // namespace verlorenerspeichertest
