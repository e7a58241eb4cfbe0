// A store lost for the rest of the run (the PostgreSQL session ended by the
// server, SQLite's file replaced) over every family the main window opens.
// Under an entry form holding a change, each way of closing it lets the
// clerk leave, the register after it too, and the whole program says the
// loss once, in plain words: the form's own checks, its store, the
// register's reading after it and the register's close. The first register
// opened after the session ended while the program sat idle says it in the
// same plain words. Nothing is stored, nothing goes to the error report.

#include "AlleRegister.h"

#include "national_forms/TfrmFormular.h"
#include "platform/ui/Guard.h"
#include "support/Fehlerberichte.h"
#include "support/ModalForms.h"
#include "support/VerlorenerSpeicher.h"

#include <QAction>

#include <gtest/gtest.h>

namespace speicherverlust {

const QString neuStarten = QStringLiteral("Bitte das Programm beenden und neu starten.");

using Speicherverlust = SpeicherTest<Programmspeicher>;

// By "Schließen" (the form's menu item, or the register's button) or by the
// window's close button.
void schliessen(ui::Form &form, bool fensterknopf)
{
    if (fensterknopf)
        form.close();
    else if (auto *menue = form.findChild<QAction *>(QStringLiteral("Schliessen1")))
        menue->trigger();
    else if (auto *knopf = form.findChild<QAbstractButton *>(QStringLiteral("bbtSchliessen")))
        knopf->click();
    QApplication::processEvents();
}

// The first text of the header changed, as a box would change it.
void kopfAendern(db::Table &kopf)
{
    kopf.edit();
    for (int i = 1; i < kopf.fieldCount(); ++i) {
        db::Field &feld = kopf.field(i);
        if (feld.type() == db::FieldType::Alpha && !feld.readOnly()) {
            feld.setAsString(feld.asString() == u"Z" ? QStringLiteral("Y") : QStringLiteral("Z"));
            return;
        }
    }
}

std::string gesagt(const QStringList &meldungen)
{
    return meldungen.join(QStringLiteral(" | ")).toStdString();
}

TEST_P(Speicherverlust, UnderEveryFamilysEntryFormSaidOnceAndEveryFormLeft)
{
    for (const Registerart &art : alleRegister()) {
        for (const bool fensterknopf : {false, true}) {
            SCOPED_TRACE(std::string(art.name) + (fensterknopf ? ", the window's close" : ", Schließen"));
            Fehlerberichte berichte;
            RecordingDialogs dialoge;
            QStringList vorher;
            {
                std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
                if (!regie->regie().vorhanden(2))
                    regie->regie().neuerBeleg(2);
                regie->show();
                ASSERT_TRUE(regie->kopf().findKey({2}));
                ModalForms formulare;
                // The customs declaration asks for its paper form first.
                if (std::string_view(art.name) == "Ergänzende Zollanmeldung")
                    formulare.whenShown<TfrmFormular>([](TfrmFormular &wahl) {
                        wahl.waehlen(QStringLiteral("0512"));
                        wahl.setModalResult(ui::ModalResult::Ok);
                    });
                bool verlassen = false;
                formulare.whenShown<Belegformular>([&](Belegformular &form) {
                    vorher = daten->belegImSpeicher(art.art(), 2);
                    kopfAendern(form.regie().kopf());
                    ASSERT_NO_FATAL_FAILURE(speicherVerlieren(daten->datenbank));
                    schliessen(form, fensterknopf);
                    verlassen = !form.isVisible();
                    if (form.isVisible())
                        form.QDialog::done(ui::ModalResult::Cancel);
                });
                regie->bbtAendern->click();
                EXPECT_TRUE(verlassen);
                schliessen(*regie, fensterknopf);
                EXPECT_FALSE(regie->isVisible());
                if (regie->isVisible())
                    regie->QDialog::done(ui::ModalResult::Cancel);
            }
            // Beside it only what the family asks at a close on any store
            // (ATLAS: the required boxes left empty).
            EXPECT_EQ(dialoge.messages.filter(neuStarten).size(), 1) << gesagt(dialoge.messages);
            for (const QString &meldung : std::as_const(dialoge.messages))
                EXPECT_TRUE(meldung.contains(neuStarten) || !meldung.contains(u"Datenbank"))
                    << meldung.toStdString();
            EXPECT_TRUE(berichte.berichte.isEmpty()) << gesagt(berichte.berichte);
            wiederVerbinden(daten->datenbank);
            EXPECT_EQ(abweichungen(vorher, daten->belegImSpeicher(art.art(), 2)), "");
        }
    }
}

// The session ended while the program sat idle (as a server's restart ends
// it): the first register opened, as the main window opens it, says so in
// plain words, never through the error report, and the next says nothing.
// On SQLite the register reads the file it opened; whatever it says of the
// loss, it says once.
TEST_P(Speicherverlust, TheFirstRegisterOpenedAfterwardsSaysItPlainly)
{
    for (const Registerart &art : alleRegister()) {
        SCOPED_TRACE(art.name);
        wiederVerbinden(daten->datenbank);
        Fehlerberichte berichte;
        RecordingDialogs dialoge;
        const auto oeffnen = [&] {
            ui::guard([&] {
                std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
                regie->show();
                QApplication::processEvents();
                schliessen(*regie, false);
            });
        };
        // Opened and closed once before: the connection has statements of
        // the register's to free with its next command.
        oeffnen();
        ASSERT_TRUE(dialoge.messages.isEmpty()) << gesagt(dialoge.messages);
        ASSERT_NO_FATAL_FAILURE(speicherVerlieren(daten->datenbank));
        for (int versuch = 0; versuch < 2; ++versuch)
            oeffnen();
        if (GetParam() == Speicher::PostgreSQL) {
            EXPECT_EQ(dialoge.messages.size(), 1) << gesagt(dialoge.messages);
        }
        EXPECT_LE(dialoge.messages.size(), 1) << gesagt(dialoge.messages);
        for (const QString &meldung : std::as_const(dialoge.messages))
            EXPECT_TRUE(meldung.contains(neuStarten)) << meldung.toStdString();
        EXPECT_TRUE(berichte.berichte.isEmpty()) << gesagt(berichte.berichte);
    }
}

SPEICHER_TESTS(Speicherverlust);

} // namespace speicherverlust
