// The goods-item form's own behaviour (its lists of sub-lines, the document
// codes cut to their fields, a date that is none refused), the document-code
// picker and the contact-person dialog.

#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "Atlasformular.h"
#include "atlas/AE_Sachbearbeiter.h"
#include "atlas/AtlasAuswahlen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "atlas/Unterlagen.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Positionsformular.h"
#include "common/Programmordner.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AtlasWaren : public Atlasformular
{
protected:
    AtlasWaren()
        : Atlasformular({{u"IdMandantenNr"_s, u"M1"_s}, {u"Art1"_s, u"a"_s}, {u"Art2"_s, u"EX"_s},
                         {u"Bezugsnummer"_s, u"R1"_s}})
    {
    }
    // The goods-item form of item 1 opened from the entry form; `arbeit`
    // acts in it, then it and the entry form close.
    void wareBearbeiten(const std::function<void(Positionsformular &)> &arbeit, ModalForms &formulare)
    {
        auto form = eingabeOeffnen(*regie, 1, u"BelegNr: 1"_s);
        formulare.whenShown<Positionsformular>([&](Positionsformular &ware) {
            arbeit(ware);
            ware.setModalResult(ui::ModalResult::Cancel);
        });
        namens<ui::SpeedButton>(*form, u"sbWarenBearbeiten"_s)->click();
        form->setModalResult(ui::ModalResult::Cancel);
    }
};

// The item's four lists stand on their pages, each on its table under the
// item; a container is typed into its grid.
TEST_P(AtlasWaren, TheItemsListsStandOnTheirPages)
{
    daten->waren(1, 1, 2);
    regie->kopf().refresh();
    ModalForms formulare;
    wareBearbeiten(
        [](Positionsformular &ware) {
            EXPECT_EQ(ware.windowTitle(), u"Packstücke und Warenbezeichnung"_s);
            struct Liste
            {
                const char *grid;
                const char *tabelle;
                int seite;
            };
            for (const Liste &liste : {Liste{"DBGrid1", "AtlasVorpapier", 1}, Liste{"DBGrid2", "AtlasPackst", 2},
                                       Liste{"DBGrid3", "AtlasContainer", 3}, Liste{"DBGrid4", "AtlasUnterlage", 4}}) {
                SCOPED_TRACE(liste.grid);
                auto *grid = namens<TSR_dbGrid>(ware, QLatin1String(liste.grid));
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->dataSource()->dataSet()->tableName(), QLatin1String(liste.tabelle));
                EXPECT_EQ(grid->model()->rowCount(), 2);
                EXPECT_EQ(ware.seiten()->seiteVon(grid), liste.seite);
                EXPECT_EQ(grid->isReadOnly(), liste.seite != 3);
            }
        },
        formulare);
    EXPECT_TRUE(formulare.allShown());
}

// A document code and qualifier of five characters are kept as four and
// three; a date typed that is none is refused with a message and not stored.
TEST_P(AtlasWaren, ADocumentsCodeIsCutAndAWrongDateRefused)
{
    daten->waren(1, 1, 0);
    regie->kopf().refresh();
    auswahlRegistrieren(u"AuswahlUnterlage"_s, [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{u"Code"_s, u"ABCDE"_s}, {u"Quali"_s, u"QUALI"_s}};
    });
    ModalForms formulare;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(u"kein gültiges Datum"_s, ui::ModalResult::Ok);
    wareBearbeiten(
        [&](Positionsformular &ware) {
            ware.seiten()->zeigen(4);
            formulare.whenShown<Positionsformular>([](Positionsformular &unterlage) {
                EXPECT_EQ(unterlage.windowTitle(), u"Unterlagen"_s);
                namens<ui::SpeedButton>(unterlage, u"SpeedButton2"_s)->click();
                auto *datum = namens<QLineEdit>(unterlage, u"DBEdit5"_s);
                QApplication::setActiveWindow(&unterlage);
                datum->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                for (const QChar zeichen : u"20241340"_s)
                    tasteDruecken(0, zeichen);
                namens<QLineEdit>(unterlage, u"DBEdit6"_s)->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                datum->clear();
                unterlage.setModalResult(ui::ModalResult::Cancel);
            });
            namens<ui::SpeedButton>(ware, u"sbUnterlageNeu"_s)->click();
        },
        formulare);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->zeilen(u"AtlasUnterlage"_s, 1), QStringList{u"1|1|QUA|ABCD||||"_s});
}

SPEICHER_TESTS(AtlasWaren);

// The document-code picker hands over the row taken with "Übernehmen";
// "Schließen" answers false though a row is current.
TEST(AtlasUnterlagen, ThePickerTakesOnlyWithUebernehmen)
{
    Atlasdaten daten(Speicher::SQLite);
    daten.datenbank.createTable(Tabelle_S_Unterlagen());
    daten.zeileEinfuegen(u"S_Unterlagen"_s, {{u"LfdNr"_s, 1}, {u"Code"_s, u"N935"_s}, {u"Quali"_s, u"EORI"_s}});
    for (const bool uebernehmen : {false, true}) {
        ModalForms formulare;
        formulare.whenShown<TfrmUnterlagen>([uebernehmen](TfrmUnterlagen &form) {
            EXPECT_TRUE(form.uebernehmenKnopf()->isVisible());
            if (uebernehmen)
                form.uebernehmenKnopf()->click();
            else
                form.findChild<QAction *>(u"mnuSchliessen"_s)->trigger();
        });
        TUnterlageRec unterlage{u"alt"_s, u"alt"_s};
        EXPECT_EQ(TfrmUnterlagen::WaehleUnterlage(unterlage), uebernehmen);
        EXPECT_EQ(unterlage.Code, uebernehmen ? u"N935"_s : u"alt"_s);
        EXPECT_EQ(unterlage.Quali, uebernehmen ? u"EORI"_s : u"alt"_s);
    }
}

// The contact person of each party kind edits that party's five fields
// (the subcontractor's fax as spelt), and what was typed stays in the
// header when the dialog is closed by its window.
TEST(AtlasSachbearbeiter, EachKindEditsItsPartysFields)
{
    EXPECT_EQ(SachbearbeiterFelder(0), (QStringList{u"ANM_Stellung"_s, u"ANM_Bearbeiter"_s, u"ANM_EMail"_s,
                                                    u"ANM_Telefax"_s, u"ANM_Telefon"_s}));
    EXPECT_EQ(SachbearbeiterFelder(1).value(3), u"EXP_Telefax"_s);
    EXPECT_EQ(SachbearbeiterFelder(2).value(0), u"VER_Stellung"_s);
    EXPECT_EQ(SachbearbeiterFelder(3).value(3), u"SUB_Felefax"_s);
    Atlasdaten daten(Speicher::SQLite);
    daten.zeileEinfuegen(u"AtlasKopf"_s, {{u"BelegNr"_s, 1}});
    db::Table kopf(daten.datenbank, u"AtlasKopf"_s);
    kopf.open();
    db::DataSource quelle(&kopf);
    ModalForms formulare;
    formulare.whenShown<TAE_SachbearbeiterFrm>([](TAE_SachbearbeiterFrm &dialog) {
        // Typed keys go to the focused control, which an inactive window has not.
        eingabeZeigen(dialog);
        dialog.felder[1]->setFocus(Qt::OtherFocusReason);
        for (const QChar zeichen : u"Frau Muster"_s)
            tasteDruecken(0, zeichen);
        dialog.close();
    });
    EXPECT_EQ(ZeigeSachbearbeiter(1, quelle), 1);
    kopf.checkBrowseMode();
    EXPECT_EQ(daten.kopffeld(1, u"EXP_Bearbeiter"_s), u"Frau Muster"_s);
}

} // namespace
