// The seals of an ATLAS declaration typed one after the other: "+", a seal,
// Tab, a seal, Tab, a seal, with few seals and with more than the grid
// shows. Every seal goes into the seals, none into the header's boxes, and
// a line added and left empty is not stored.

#include "support/Eingabehilfen.h"
#include "support/PointingWays.h"

#include "Atlasformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Belegformular.h"
#include "platform/ui/SpeedButton.h"

#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QList<std::pair<QString, QVariant>> kopfwerte = {
    {u"IdMandantenNr"_s, u"M1"_s}, {u"Partner_TIN"_s, u"KP-1"_s}, {u"Beteiligten"_s, u"1"_s},
    {u"AdressKonstellation"_s, u"2"_s}, {u"Art1"_s, u"a"_s}, {u"Art2"_s, u"EX"_s}, {u"Bezugsnummer"_s, u"REF-1"_s}};

class AtlasVerschluesse : public Atlasformular
{
protected:
    AtlasVerschluesse() : Atlasformular(kopfwerte) {}

    QStringList verschluesse()
    {
        QStringList zeilen;
        db::Query abfrage(daten->datenbank, u"SELECT \"Pos\", \"Zeichen\" FROM %1 WHERE \"BelegNr\" = 1 ORDER BY \"Pos\""_s
                                                .arg(daten->name(u"AtlasVerschluss"_s)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString() + u' ' + abfrage.value(1).toString();
        return zeilen;
    }

    // The seals set to these, the register's list read anew.
    QStringList verschluesseSetzen(int anzahl)
    {
        daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasVerschluss"_s)));
        QStringList gesetzt;
        for (int pos = 1; pos <= anzahl; ++pos) {
            daten->zeileEinfuegen(u"AtlasVerschluss"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, pos}, {u"Zeichen"_s, u"Alt %1"_s.arg(pos)}});
            gesetzt << u"%1 Alt %1"_s.arg(pos);
        }
        regie->regie().zeilen(u"AtlasVerschluss"_s)->refresh();
        return gesetzt;
    }

    // The declaration's form open, the clerk in "Zeichen" of the seal shown,
    // and "+" clicked.
    std::unique_ptr<Belegformular> formularMitNeuemVerschluss(ui::DataGrid *&liste)
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        liste = qobject_cast<ui::DataGrid *>(form->steuerelement(u"DBGrid3"_s));
        if (!liste)
            return form;
        form->fokusAuf(liste);
        QApplication::processEvents();
        windowsystem::click(liste->viewport(), pointing::cellPoint(*liste, liste->currentRecordRow(), 1));
        if (auto *plus = form->findChild<ui::SpeedButton *>(u"sbVerschlussNeu"_s))
            plus->click();
        else
            liste = nullptr;
        return form;
    }
};

TEST_P(AtlasVerschluesse, SealsTypedWithTabGoIntoTheSealsAndTheHeaderKeepsItsBoxes)
{
    for (const int vorher : {1, 8, 20}) {
        SCOPED_TRACE(vorher);
        QStringList erwartet = verschluesseSetzen(vorher);
        {
            // The clerk is in "Zeichen" of the seal shown; "+" adds one.
            ui::DataGrid *liste = nullptr;
            auto form = formularMitNeuemVerschluss(liste);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->currentIndex().column(), 1);
            for (const QString &zeichen : {u"PL-A"_s, u"PL-B"_s, u"PL-C"_s}) {
                windowsystem::type(form.get(), zeichen);
                windowsystem::key(form.get(), Qt::Key_Tab);
                erwartet << u"%1 %2"_s.arg(erwartet.size() + 1).arg(zeichen);
            }
            // Tab after the third added a line: left empty by Tab, it goes.
            EXPECT_TRUE(liste->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == liste);
            windowsystem::key(form.get(), Qt::Key_Tab);
            form->setModalResult(ui::ModalResult::Cancel);
        }
        EXPECT_EQ(verschluesse(), erwartet);
        for (const auto &[feld, wert] : kopfwerte)
            EXPECT_EQ(daten->kopffeld(1, feld), wert.toString()) << feld.toStdString();
    }
}

// A line "+" added is the clerk's once he typed into it: closed straight
// away, the form takes the empty one back and stores the typed one, however
// it closes.
TEST_P(AtlasVerschluesse, ALineAddedAndLeftEmptyGoesWithTheFormsClose)
{
    const QList<std::pair<const char *, std::function<void(Belegformular &)>>> schliessen = {
        {"Schließen", [](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); }},
        {"the window's button", [](Belegformular &form) { form.close(); }},
    };
    for (const auto &[weg, schliesse] : schliessen) {
        for (const QString &getippt : {QString(), u"PL-A"_s}) {
            SCOPED_TRACE(testing::Message() << weg << ", typed: " << getippt.toStdString());
            QStringList erwartet = verschluesseSetzen(1);
            {
                ui::DataGrid *liste = nullptr;
                auto form = formularMitNeuemVerschluss(liste);
                ASSERT_NE(liste, nullptr);
                if (!getippt.isEmpty())
                    windowsystem::type(form.get(), getippt);
                schliesse(*form);
                QApplication::processEvents();
                EXPECT_FALSE(form->isVisible());
            }
            if (!getippt.isEmpty())
                erwartet << u"2 "_s + getippt;
            EXPECT_EQ(verschluesse(), erwartet);
            for (const auto &[feld, wert] : kopfwerte)
                EXPECT_EQ(daten->kopffeld(1, feld), wert.toString()) << feld.toStdString();
        }
    }
}

} // namespace

SPEICHER_TESTS(AtlasVerschluesse);
