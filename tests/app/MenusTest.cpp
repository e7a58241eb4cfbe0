/*
 * Checks the main window's menus, speed buttons, pop-ups and status bar against written-out
 * tables, and then the registers and dialogs these entries open. The tests build a window through
 * the fixture, find entries by object name and trigger them as a click would. What happened is
 * read from static counters in TestRegister, so a test that goes several ways resets them before
 * each one. A modal dialog holds up the triggering call, so whatever answers or closes it has to
 * be prepared before the trigger.
 */
#include "Hauptfenster.h"

#include "app/About.h"
#include "app/Benutzer.h"
#include "app/Optionen.h"
#include "app/TfrmAuftr_de.h"
#include "app/Tfrmsprachen.h"
#include "app/Tfrmuebersetzungen.h"

#include "common/dienste/ExceptionDlg.h"
#include "common/dienste/Parameter.h"
#include "masterdata/Stammformular.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <type_traits>

namespace {

using Menues = Hauptfenster;

// One expected menu item. The texts are compared exactly as written, so ampersands and trailing
// blanks count: "&Formulare   " with its three blanks is not the same as "&Formulare".
struct Zeile
{
    // Object name of the action. It is read as Latin-1, unlike the two texts below, which are read
    // as UTF-8 because they hold umlauts.
    const char *name;
    const char *caption;
    // Expected status tip; an empty string demands that the item has none, it does not switch the
    // check off.
    const char *hint;
};

// One level of a menu. Submenus are not nested here: an item with a submenu stands as a plain line
// in its parent, and a further Menu of the same name lists its contents, as with
// "mnuPaketdienste". This works because the submenu's QMenu and its action carry the same object
// name and are told apart by type.
struct Menu
{
    const char *name;   // of the menu (or the menu bar)
    std::vector<Zeile> punkte;   // in menu order, separators left out
};

// The menu bar and the drop-down menus below it. The order of the lines inside a menu is checked,
// the order of the menus in this list is not. Hidden items such as "mnuTransportauftrag" have to
// be listed too, because the comparison leaves out separators but not invisible actions. The test
// of the enabled states walks the same table, so a new item here is also checked there.
const std::vector<Menu> hauptmenue = {
    {"MainMenu1",
     {{"mnuFormulare", "&Formulare   ", "Formular - Bearbeitung"},
      {"mnuZahlungsauftrag", "&Zahlungsauftrag   ", ""},
      {"mnuStammdaten", "&Stammdaten   ", "Stammdaten Bearbeitung"},
      {"mnuTabellen", "&Tabellen   ", "Tabellen Bearbeitung"},
      {"mnuDienste", "&Dienste   ", "Dienste "},
      {"mnuEnde1", "&Ende   ", ""},
      {"mnuHilfe", "&Hilfe   ", ""}}},
    {"mnuFormulare",
     {{"mnuVersandPapiere", "&Versand - Papiere", ""},
      {"mnuRazazuPapiere", "&Razazu - Papiere", ""},
      {"mnuImportPapiere", "&Import - Papiere", ""}}},
    {"mnuVersandPapiere",
     {{"mnuAuftragsdaten", "&Auftragsdaten", "Rechnung und Auftragsdaten erfassen"},
      {"mnuLogistik", "Lo&gistik-Daten", "Logistik-Daten erfassen"},
      {"mnuCMR", "&CMR - Frachtbrief", "CMR - Frachtbrief erfassen"},
      {"mnuSpeditionsauftrag", "Spe&ditionsauftrag", "Speditions- / Versandauftrag erfassen"},
      {"mnuPackliste", "Pack&liste", "Packliste erfassen"},
      {"mnuPaketkarte", "&Paketkarte", "Paketkarte erfassen"},
      {"mnuPaketdienste", "Paket&dienste", ""},
      {"mnuIMO", "I&MO-Erklärung", "Gefahrgut IMO-Erklärung erfassen"},
      {"mnuShippers", "&Shipper`s Declaration", "Gefahrgut Shipper`s declaration erfassen"},
      {"mnuLieferschein", "&Lieferschein", "Lieferschein erfassen"},
      {"mnuLangzeitlieferantenerklaerung", "Langzeitlieferantenerklärung", "Langzeitlieferantenerklärung erfassen"},
      {"mnuGueterfrachtverkehr", "Güterfrachtverkehr", "Güterfrachtverkehr erfassen"},
      {"mnuTransportauftrag", "&Transportauftrag", ""}}},
    {"mnuPaketdienste",
     {{"mnuDHL", "DHL - Frachtbrief", "DHL - Frachtbrief erfassen"},
      {"mnuDPD", "DPD", "DPD erfassen"},
      {"mnuFedEx", "FedEx", "FedEx erfassen"},
      {"mnuGermanParcel", "German Parcel", "German Parcel erfassen"},
      {"mnuTNTInland", "TNT - Express Inland", "TNT - Inland erfassen"},
      {"mnuTNTWorldWide", "TNT WorldWide", "TNT - Weltweit erfassen"},
      {"mnuUPS", "UPS - Frachtbrief", "UPS - Frachtbrief erfassen"}}},
    {"mnuRazazuPapiere",
     {{"mnuAtlas", "Atlas Ausfuhr", "Ausfuhrmeldung für Atlas erfassen"},
      {"mnuAusfuhrmeldung", "&Ausfuhrmeldung", "Ausfuhrmeldung erfassen"},
      {"mnuIntrastat", "&Intrastat", "Intrastatmeldung erfassen"},
      {"mnuEUR1", "EUR. &1", "EUR 1 erfassen"},
      {"mnuEurMed", "EUR-MED", "EUR-MED erfassen"},
      {"mnuEUR2", "EUR. &2", "EUR 2 erfassen"},
      {"mnuUrsprungszeugnis", "&Ursprungszeugnis", "Ursprungszeugnis erfassen"},
      {"mnuATA", "A.&T.A. Carnet", "A.T.A. - Carnet erfassen"},
      {"mnuVersandmeldung", "&Versandmeldung", "Versandmeldung erfassen"},
      {"mnuATR", "A.T&R.", "A.TR. erfassen"},
      {"mnuEinheitZusatz", "Zusatzblatt Einheitspapier", ""},
      {"mnuT2L", "Einheitspapier T2L", ""},
      {"mnuAbmeldung", "Abmeldung aus der aktiven Veredelung", ""},
      {"mnuT5", "Einheitspapier T5", ""},
      {"mnuGestellungAusfuhr", "Gestellung Ausfuhrsendung", ""}}},
    {"mnuImportPapiere",
     {{"mnuEinfuhrmeldung", "&Einfuhrmeldung", "Einfuhrmeldung erfassen"},
      {"mnuStatAnmeldung", "&Statistische Zollanmeldung", "Statistische Zollanmeldung erfassen"},
      {"mnuDV1", "&DV1", "DV 1 erfassen"},
      {"mnuErgaenzendeAnmeldung", "&Ergänzende - Anmeldung", "Ergänzende Zollanmeldung erfassen"},
      {"mnuSumAnmeldung", "Summarische &Anmeldung", "Summarische Anmeldung"},
      {"mnuRueckwareneigenschaft", "&Rückwareneigenschaft", "Angaben zum Nachweis der Rückwareneigenschaft"},
      {"mnuAnschreibeverfahren", "Anschreibe&verfahren", "Anschreibungsmitteilung beim Anschreibeverfahren"},
      {"mnuBVD", "Begleitendes Verwaltungsdokument", ""}}},
    {"mnuStammdaten",
     {{"mnuArtikel", "&Artikel", "Artikel - Stammdaten"},
      {"mnuKlausel", "&Klausel", "Rechnungsklausel - Stammdaten"},
      {"mnuKunden", "&Kunden", "Kunden - Stammdaten"},
      {"mnuPackstuecke", "&Packstücke", "Packstücke - Stammdaten"},
      {"mnuSpediteure", "&Spediteure", "Spediteure - Stammdaten"},
      {"mnuWarennummer", "Stat. &Warennummer", "Statistische Warennummer - Stammdaten"},
      {"mnuVersandanschrift", "&Versandanschrift", "Versender - Stammdaten"},
      {"mnuZahlungsbedingungen", "&Zahlungsbedingungen", "Zahlungsbedingung - Stammdaten"}}},
    {"mnuTabellen",
     {{"mnuBundeslaender", "&Bundesländer", "Bundesländer - Tabelle"},
      {"mnuEinheitspapiere", "Einheitspapiere", ""},
      {"mnuHaefen", "&Häfen", "Hafen - Tabelle"},
      {"mnuGeschaeftsart", "&Geschäftsart", "Geschäftsarten - Tabelle"},
      {"mnuLaender", "&Länder", "Länder - Tabelle"},
      {"mnuLieferbedingungen", "L&ieferbedingungen", "Lieferbedingung - Tabelle"},
      {"mnuPraeferenzklausel", "&Präferenzklausel", "Präferenzklauseln - Tabelle"},
      {"mnuUnterlagen", "Unterlagen", ""},
      {"mnuUrsprungszeugnisTabelle", "&Ursprungszeugnis", "Ursprungszeugnis - Tabelle"},
      {"mnuVerkehrszweige", "&Verkehrszweige", "Verkehrszweige - Tabelle"},
      {"mnuVerfahren", "&Verfahren", "Verfahren - Tabelle"},
      {"mnuVerfahrenAnmeldung", "Verf./&Anmeldung", "Verfahren / Anmeldung - Tabelle"},
      {"mnuZollstellen", "&Zollstellen", "Zollstellen - Tabelle"}}},
    {"mnuEinheitspapiere",
     {{"mnuEinhVerfahren1", "Verfahren 1. Unterfeld", ""}, {"mnuEinhVerfahren2", "Verfahren 2. Unterfeld", ""}}},
    {"mnuDienste",
     {{"mnuBenutzer", "&Benutzer", "Benutzer - Verwaltung"},
      {"mnuParameter", "&Parameter", "Parameter - Verwaltung"},
      {"mnuReorganisation", "&Reorganisation", "Wiederherstellung von defekten Datenbanken"},
      {"mnuFirmendaten", "&Firmendaten", "Firmendaten erfassung"},
      {"mnuSprachen", "&Sprachen", "Sprachen - Verwaltung"},
      {"mnuUebersetzungen", "&Übersetzungen", "Übersetzungen der Rechnung in 5 Sprachen"},
      {"mnuOptionen", "&Optionen", ""},
      {"mnuOnlineUpdate", "Tabellen Online aktualisieren", ""}}},
    {"mnuEnde1", {{"mnuEnde", "&Ende", "Beendet das Programm"}}},
    {"mnuHilfe",
     {{"mnuHandbuch", "&Handbuch", ""},
      {"mnuInhalt", "&Inhalt", "Ruft die Hilfe auf"},
      {"mnuInfo", "I&nfo", "Info von Kandrel Razazu / Versand"}}},
};

// The right-click menu with its submenus. It is written out separately because captions, hints and
// order differ from the main menu for the same document: "A.TR." here is "A.T&R." there, and
// "pmAbmeldung" comes first here but near the end there.
const std::vector<Menu> kontextmenue = {
    {"PopupMenu1",
     {{"pmVersandPapiere", "Versand - Papiere", "Versand-Papiere erfassen"},
      {"pmRazazuPapiere", "Razazu - Papiere", "Razazu - Papiere erfassen"},
      {"pmImportPapiere", "Import - Papiere", "Import - Papiere erfassen"},
      {"pmBeenden", "Beenden", "Programm beenden"},
      {"pmAbbrechen", "Abbrechen", "Schließt dieses Menü"}}},
    {"pmVersandPapiere",
     {{"pmAuftragsdaten", "&Auftragsdaten", "Rechnung und Auftragsdaten erfassen"},
      {"pmLogistik", "Logistik-Daten", "Logistik-Daten erfassen"},
      {"pmCMR", "&CMR - Frachtbrief", "CMR - Frachtbrief erfassen"},
      {"pmSpeditionsauftrag", "&Speditionsauftrag", "Versand-/ Speditionsauftrag erfassen"},
      {"pmPackliste", "Pack&liste", "Packliste erfassen"},
      {"pmPaketkarte", "&Paketkarte", "Packetkarte erfassen"},
      {"pmPaketdienste", "Paket&dienste", "Paketdienste erfassen"},
      {"pmIMO", "I&MO-Erklärung", "Gefahrgut IMO-Erklärung erfassen"},
      {"pmShippers", "&Shipper`s Declaration", "Gefahrgut Shipper`s declaration erfassen"},
      {"pmLieferschein", "&Lieferschein", "Lieferschein erfassen"},
      {"pmTransportauftrag", "Transportauftrag", ""}}},
    {"pmPaketdienste",
     {{"pmDHL", "DHL - Frachtbrief", "DHL - Frachtbrief erfassen"},
      {"pmDPD", "DPD", "Deutscher Paketdienst (DPD) erfassen"},
      {"pmFedEx", "FedEx", "FedEx erfassen"},
      {"pmGermanParcel", "German Parcel", "German Parcel erfassen"},
      {"pmTNTInland", "TNT - Express Inland", "TNT - Inland erfassen"},
      {"pmTNTWorldWide", "TNT WorldWide", "TNT - Weltweit erfassen"},
      {"pmUPS", "UPS - Frachtbrief", "UPS - Frachtbrief erfassen"}}},
    {"pmRazazuPapiere",
     {{"pmAbmeldung", "Abmeldung aus der aktiven Veredelung", ""},
      {"pmATA", "A.&T.A. Carnet", "A.T.A. - Carnet erfassen"},
      {"pmATR", "A.TR.", "A.TR. erfassen"},
      {"pmAusfuhrmeldung", "Ausfuhrmeldung", "Ausfuhrmeldung erfassen"},
      {"pmVersandmeldung", "Versandmeldung", "Versandmeldung erfassen"},
      {"pmEUR1", "EUR. &1", "EUR 1 erfassen"},
      {"pmEUR2", "EUR. &2", "EUR 2 erfassen"},
      {"pmIntrastat", "&Intrastat", "Intrastatmeldung erfassen"},
      {"pmUrsprungszeugnis", "&Ursprungszeugnis", "Ursprungszeugniss erfassen"},
      {"pmEinheitZusatz", "Zusatzblatt Einheitspapier", ""},
      {"pmT5", "Einheitspapier T5", "Einheitspapier T5 erfassen"},
      {"pmGestellungAusfuhr", "Gestellung Ausfuhrsendung", ""}}},
    {"pmImportPapiere",
     {{"pmEinfuhrmeldung", "Einfuhrmeldung", "Einfuhrmeldung erfassen"},
      {"pmDV1", "&DV1", "DV1 erfassen"},
      {"pmZollAnmeldung", "Zoll - A&nmeldung", "Ergänzende Zollanmeldung (0512 / 0514 und 0516) erfassen"},
      {"pmStatAnmeldung", "Stat. Anmeldung", "Stat. Zollanmeldung (0415 und 0416) erfassen"},
      {"pmSumAnmeldung", "Summarische &Anmeldung", "Summarische Anmeldung"},
      {"pmRueckwareneigenschaft", "&Rückwareneigenschaft", "Angaben zum Nachweis der Rückwareneigenschaft"},
      {"pmAnschreibeverfahren", "Anschreibe&verfahren", "Anschreibemitteilung beim Anschreibeverfahren"}}},
};

// Returns the actions of a menu in their order, without separators, so that positions match the
// tables above. A name that belongs to no menu gives an empty list, which the caller's size check
// then reports.
QList<QAction *> punkteVon(const TfrmMain &main, const QString &name)
{
    QList<QAction *> punkte;
    QList<QAction *> alle;
    // The bar is a QMenuBar and not a QMenu, so the lookup in the other branch would not find it.
    // It has to exist, as the pointer is used at once.
    if (name == QLatin1String("MainMenu1"))
        alle = main.findChild<QMenuBar *>(name)->actions();
    else if (auto *menu = main.findChild<QMenu *>(name))
        alle = menu->actions();
    for (QAction *action : alle) {
        if (!action->isSeparator())
            punkte << action;
    }
    return punkte;
}

// Compares each listed menu with the window, item by item. The function returns void because the
// ASSERT macros leave it with a plain return; a wrong item count therefore ends the comparison of
// all the menus that follow as well.
void pruefeMenues(const TfrmMain &main, const std::vector<Menu> &menues)
{
    for (const Menu &menu : menues) {
        SCOPED_TRACE(menu.name);
        const QList<QAction *> punkte = punkteVon(main, QString::fromLatin1(menu.name));
        // Fatal on purpose: the loop below runs over the actions found and uses the same index in
        // the expected list, so both must have the same length. It also catches an extra item,
        // which comparing names alone could miss at the end of a menu.
        ASSERT_EQ(punkte.size(), qsizetype(menu.punkte.size()));
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            const Zeile &erwartet = menu.punkte.at(std::size_t(i));
            EXPECT_EQ(punkte.at(i)->objectName(), QString::fromLatin1(erwartet.name));
            EXPECT_EQ(punkte.at(i)->text(), QString::fromUtf8(erwartet.caption)) << erwartet.name;
            EXPECT_EQ(punkte.at(i)->statusTip(), QString::fromUtf8(erwartet.hint)) << erwartet.name;
        }
    }
}

TEST_F(Menues, EveryMainMenuItemStandsInItsPlaceWithCaptionAndHint)
{
    // The window is not shown here: captions and hints have to be in place once it is built.
    const auto main = starten();
    pruefeMenues(*main, hauptmenue);
}

TEST_F(Menues, EveryContextMenuItemStandsInItsPlaceWithCaptionAndHint)
{
    const auto main = starten();
    pruefeMenues(*main, kontextmenue);
}

// One expected speed button on the main window, looked up by object name.
struct Knopf
{
    const char *name;
    const char *caption;
    const char *tooltip;
    // Text for the status bar while the mouse is over the button; it is separate from the tooltip
    // and often worded differently.
    const char *status;
    // True unless stated otherwise, so only the buttons that must stay hidden spell out false:
    // SpeedButton24 and SpeedButton7.
    bool sichtbar = true;
};

// All speed buttons of the main window, the hidden ones included. The number of rows is itself an
// expected value, so a button added to the window needs a row here. The order of the rows does not
// matter, since each button is found by its name.
const Knopf knoepfe[] = {
    {"SpeedButton1", "Auftragsdaten", "Auftragsdaten erfassen", "Auftrags-Daten"},
    {"SpeedButton19", "Logistik-Daten", "Logistik-Daten erfassen", "Zentrale Datenerfassung"},
    {"SpeedButton3", "CMR-Frachtbrief", "CMR-Frachtbrief erfassen", "Cmr - FrachtBrief"},
    {"SpeedButton2", "Speditionsauftrag", "Versandauftrag erfassen", "Speditionsauftrag"},
    {"SpeedButton16", "Packliste", "Packliste erfassen", "Packliste"},
    {"SpeedButton9", "Paketkarte", "Paketkarte erfassen", "Paketkarte"},
    {"SpeedButton17", "Paket-Dienste", "Paket-Dienste erfassen", "Paket-Díenste"},
    {"SpeedButton18", "IMO - Erklärung", "IMO - Erklärung erfassen", "IMO - Erklärung"},
    {"SpeedButton23", "Shipper`s ", "Shipper´s Declaration erfassen", "Shipper´s declaration"},
    {"SpeedButton15", "Lieferschein", "Lieferschein erfassen", "Lieferschein"},
    {"SpeedButton29", "Langzeitlieferantenerklärung", "Langzeitlieferantenerklärung erfassen",
     "Langzeitlieferantenerklärung"},
    {"SpeedButton30", "Güterfrachtverkehr", "Güterfrachtverkehr erfassen", "Güterfrachtverkehr"},
    {"SpeedButton24", "Transportauftrag", "Transportauftrag erfassen", "Transportauftrag", false},
    {"LbSpeedButton5", "Atlas Ausfuhr", "Einheitspapier Razazu erfassen", "Ausfuhrmeldung für Atlas erfassen"},
    {"SpeedButton4", "Ausfuhranmeldung", "Einheitspapier Razazu erfassen", "Ausfuhranmelung - (0733 und 0734)"},
    {"SpeedButton5", "Intrastat", "Intrastat erfassen", "Intrastat (Eingang und Versand)"},
    {"SpeedButton6", "EUR. 1", "EUR. 1 erfassen", "EUR 1"},
    {"SpeedButton7", "EUR. 2", "EUR. 2 erfassen", "EUR 2", false},
    {"LbSpeedButton3", "EUR - MED", "EUR-MED erfassen", "EUR - MED"},
    {"SpeedButton8", "Ursprungszeugnis", "Ursprungszeugnis erfassen", "Ursprungszeugnis"},
    {"SpeedButton12", "A.TR.", "A. TR. erfassen", "A. TR."},
    {"SpeedButton13", "A.T.A. Carnet", "A.T.A. Carnet erfassen", "A.T.A. - Carnet"},
    {"SpeedButton20", "Versandanmeldung", "Einheitspapier T1, T2 erfassen",
     "Versandanmeldung T1 / T2 - (0769 und 0770) / (0735 und 0736)"},
    {"SpeedButtonEinheitZusatz", "Zusatzblatt Einheitspapier ", "Zusatzblatt zum Einheitspapier erfassen",
     "Zusatzblatt zum Einheitspapier"},
    {"LbSpeedButton2", "Einheitspapier T2L", "Einheitspapier T2L erfassen", "Einheitspapier T2L"},
    {"SpeedButton21", "Abmeldung aktiven Veredelung", "Abmeldung aus der aktiven Veredelung erfassen",
     "Abmeldung aus der aktiven Veredelung"},
    {"SpeedButton25", "Einheitspapier T5", "Einheitspapier T5 erfassen", "T5"},
    {"LbSpeedButton1", "Gestellung Ausfuhrsendung", "Gestellung Ausfuhrsendung erfassen", ""},
    {"LbSpeedButton4", "Begl. Verwaltungsdokument", "Begleitendes Verwaltungsdokument",
     "Begleitendes Verwaltungsdokument"},
    {"SpeedButton11", "Einfuhranmeldung", "Einheitspapier Import erfassen", "Einfuhranmelung - (0737 und 0738)"},
    {"SpeedButton14", "Zoll - Anmeldung", "Zollanmeldung erfassen", "Ergänzende Zollanmelung - (0514, 0512 / 0516)"},
    {"SpeedButton22", "DV 1", "DV 1 erfassen", "DV. 1 - (0464 und 0465)"},
    {"SpeedButton10", "Stat. Anmeldung", "Statistische Zoll-Anmeldung  erfassen",
     "Zusammenfassende-, Statistische Anmeldung - (0415 / 0416)"},
    {"SpeedButton26", "Sum. Anmeldung", "Summarische Anmeldung erfassen", "Summarische Anmeldung"},
    {"SpeedButton27", "Rückwareneigenschaft", "Angaben zum Nachweis der Rückwareneigenschaft erfassen",
     "Angaben zum Nachweis der Rückwareneigenschaft"},
    {"SpeedButton28", "Anschreibeverfahren", "Anschreibungsmitteilung beim Anschreibeverfahren erfassen",
     "Anschreibungsmitteilung beim anschreibverfahren"},
};

TEST_F(Menues, EverySpeedButtonHasItsCaptionTooltipAndStatusText)
{
    const auto main = starten();
    // A child of a window that was never shown reports itself as not visible, so without this call
    // the visibility check below would fail for nearly every row.
    main->show();
    const auto alle = main->findChildren<ui::SpeedButton *>(QString(), Qt::FindChildrenRecursively);
    int aufDemFenster = 0;
    // The recursive search also returns buttons in dialogs that are children of the main window.
    // Their window() is the dialog, so they are left out of the count.
    for (ui::SpeedButton *knopf : alle)
        aufDemFenster += knopf->window() == main.get() ? 1 : 0;
    EXPECT_EQ(aufDemFenster, int(std::size(knoepfe)));
    for (const Knopf &erwartet : knoepfe) {
        SCOPED_TRACE(erwartet.name);
        auto *knopf = main->findChild<ui::SpeedButton *>(QString::fromLatin1(erwartet.name));
        // Stops the test here, as the lines below use the pointer.
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->text(), QString::fromUtf8(erwartet.caption));
        EXPECT_EQ(knopf->toolTip(), QString::fromUtf8(erwartet.tooltip));
        EXPECT_EQ(knopf->statusTip(), QString::fromUtf8(erwartet.status));
        EXPECT_EQ(knopf->isVisible(), erwartet.sichtbar);
        EXPECT_EQ(knopf->height(), 21);
    }
}

// Only what is built is enabled: every other form entry stands disabled, and
// so do the choices that would lead only to such entries.
TEST_F(Menues, WithoutRegistersNothingPretendsToOpen)
{
    // The families and code tables built so far; every other document and
    // master-data entry stands disabled.
    const QStringList gebaut{QStringLiteral("mnuAusfuhrmeldung"), QStringLiteral("pmAusfuhrmeldung"),
                             QStringLiteral("mnuCMR"), QStringLiteral("pmCMR"), QStringLiteral("SpeedButton3"),
                             QStringLiteral("mnuAuftragsdaten"), QStringLiteral("pmAuftragsdaten"),
                             QStringLiteral("SpeedButton1"),
                             QStringLiteral("mnuVersandmeldung"), QStringLiteral("pmVersandmeldung"),
                             QStringLiteral("SpeedButton20"),
                             QStringLiteral("mnuUrsprungszeugnis"), QStringLiteral("pmUrsprungszeugnis"),
                             QStringLiteral("SpeedButton8"),
                             QStringLiteral("mnuEUR1"), QStringLiteral("pmEUR1"), QStringLiteral("SpeedButton6"),
                             QStringLiteral("SpeedButton4"), QStringLiteral("mnuBundeslaender"),
                             QStringLiteral("mnuHaefen"), QStringLiteral("mnuGeschaeftsart"),
                             QStringLiteral("mnuLieferbedingungen"), QStringLiteral("mnuUrsprungszeugnisTabelle"),
                             QStringLiteral("mnuVerkehrszweige"), QStringLiteral("mnuVerfahren"),
                             QStringLiteral("mnuVerfahrenAnmeldung"), QStringLiteral("mnuZollstellen"),
                             QStringLiteral("mnuArtikel"), QStringLiteral("mnuPackstuecke"),
                             QStringLiteral("mnuWarennummer"), QStringLiteral("mnuPraeferenzklausel"),
                             QStringLiteral("mnuKunden"), QStringLiteral("mnuSpediteure"),
                             QStringLiteral("mnuVersandanschrift"), QStringLiteral("mnuKlausel"),
                             QStringLiteral("mnuZahlungsbedingungen"), QStringLiteral("mnuLaender"),
                             QStringLiteral("mnuEinhVerfahren1"), QStringLiteral("mnuEinhVerfahren2"),
                             QStringLiteral("mnuUnterlagen"),
                             QStringLiteral("mnuLangzeitlieferantenerklaerung"), QStringLiteral("SpeedButton29"),
                             QStringLiteral("mnuATR"), QStringLiteral("pmATR"), QStringLiteral("SpeedButton12"),
                             QStringLiteral("mnuEUR2"), QStringLiteral("pmEUR2"), QStringLiteral("SpeedButton7"),
                             QStringLiteral("mnuEurMed"), QStringLiteral("LbSpeedButton3"),
                             QStringLiteral("mnuEinfuhrmeldung"), QStringLiteral("pmEinfuhrmeldung"),
                             QStringLiteral("SpeedButton11"),
                             QStringLiteral("mnuEinheitZusatz"), QStringLiteral("pmEinheitZusatz"),
                             QStringLiteral("SpeedButtonEinheitZusatz"), QStringLiteral("mnuAbmeldung"),
                             QStringLiteral("pmAbmeldung"), QStringLiteral("SpeedButton21"),
                             QStringLiteral("mnuUPS"), QStringLiteral("pmUPS"), QStringLiteral("SpeedButton17"),
                             QStringLiteral("mnuDPD"), QStringLiteral("pmDPD"),
                             QStringLiteral("mnuDHL"), QStringLiteral("pmDHL"),
                             QStringLiteral("mnuFedEx"), QStringLiteral("pmFedEx"),
                             QStringLiteral("mnuGermanParcel"), QStringLiteral("pmGermanParcel"),
                             QStringLiteral("mnuTNTWorldWide"), QStringLiteral("pmTNTWorldWide"),
                             QStringLiteral("mnuTNTInland"), QStringLiteral("pmTNTInland"),
                             QStringLiteral("mnuPaketkarte"), QStringLiteral("pmPaketkarte"),
                             QStringLiteral("SpeedButton9"), QStringLiteral("mnuBVD"),
                             QStringLiteral("LbSpeedButton4"), QStringLiteral("mnuT2L"),
                             QStringLiteral("LbSpeedButton2"), QStringLiteral("mnuT5"),
                             QStringLiteral("pmT5"), QStringLiteral("SpeedButton25"),
                             QStringLiteral("mnuErgaenzendeAnmeldung"), QStringLiteral("pmZollAnmeldung"),
                             QStringLiteral("SpeedButton14"), QStringLiteral("mnuATA"),
                             QStringLiteral("pmATA"), QStringLiteral("SpeedButton13"),
                             QStringLiteral("mnuIMO"), QStringLiteral("pmIMO"),
                             QStringLiteral("SpeedButton18"), QStringLiteral("mnuShippers"),
                             QStringLiteral("pmShippers"), QStringLiteral("SpeedButton23"),
                             QStringLiteral("mnuDV1"), QStringLiteral("pmDV1"),
                             QStringLiteral("SpeedButton22"), QStringLiteral("mnuIntrastat"),
                             QStringLiteral("pmIntrastat"), QStringLiteral("SpeedButton5"),
                             QStringLiteral("mnuSumAnmeldung"),
                             QStringLiteral("pmSumAnmeldung"), QStringLiteral("SpeedButton26"),
                             QStringLiteral("mnuRueckwareneigenschaft"), QStringLiteral("pmRueckwareneigenschaft"),
                             QStringLiteral("SpeedButton27"), QStringLiteral("mnuAnschreibeverfahren"),
                             QStringLiteral("pmAnschreibeverfahren"), QStringLiteral("SpeedButton28"),
                             QStringLiteral("mnuGestellungAusfuhr"), QStringLiteral("pmGestellungAusfuhr"),
                             QStringLiteral("LbSpeedButton1"),
                             QStringLiteral("mnuStatAnmeldung"),
                             QStringLiteral("pmStatAnmeldung"), QStringLiteral("SpeedButton10"),
                             QStringLiteral("mnuAtlas"), QStringLiteral("LbSpeedButton5"),
                             QStringLiteral("mnuSpeditionsauftrag"), QStringLiteral("pmSpeditionsauftrag"),
                             QStringLiteral("SpeedButton2"), QStringLiteral("mnuLieferschein"),
                             QStringLiteral("pmLieferschein"), QStringLiteral("SpeedButton15"),
                             QStringLiteral("mnuPackliste"), QStringLiteral("pmPackliste"),
                             QStringLiteral("SpeedButton16"),
                             QStringLiteral("mnuLogistik"), QStringLiteral("pmLogistik"),
                             QStringLiteral("SpeedButton19")};
    const auto main = starten();
    for (const auto &menues : {hauptmenue, kontextmenue}) {
        for (const Menu &menu : menues) {
            for (const Zeile &zeile : menu.punkte) {
                // Looked up by name in the window rather than by position; the order is the
                // business of the two table tests above.
                QAction *action = punkt(*main, QString::fromLatin1(zeile.name));
                // An item that opens a submenu is passed over. The entries inside it are checked
                // when the loop reaches the Menu of the same name.
                if (action->menu())
                    continue;
                // Decides whether an item depends on the list above. The two name searches cover
                // both menus, since "mnuVersandPapiere" and "pmVersandPapiere" both contain
                // "Papiere"; the other three exist in the main menu only. Items elsewhere, such as
                // "mnuOptionen" under "mnuDienste", are expected to be enabled without being
                // listed. The comparisons go through std::string because comparing two char
                // pointers would compare addresses.
                const bool dokument = QString::fromLatin1(menu.name).contains(QLatin1String("Papiere"))
                    || QString::fromLatin1(menu.name).contains(QLatin1String("Paketdienste"))
                    || menu.name == std::string("mnuStammdaten") || menu.name == std::string("mnuTabellen")
                    || menu.name == std::string("mnuEinheitspapiere");
                // The direct entries of the context menu that open no submenu, and the hidden
                // items, do not follow the rule below. They are checked one by one after the loop.
                if (menu.name == std::string("PopupMenu1") || !action->isVisible())
                    continue;
                // Three cases: "mnuOptionen" is no document, so it must be enabled; "mnuCMR" is a
                // document and listed, so it must be enabled; "mnuGueterfrachtverkehr" is a
                // document but not listed, so it must be disabled. Adding a form to the program
                // means adding its entries to the list, or this line fails.
                EXPECT_EQ(action->isEnabled(), !dokument || gebaut.contains(QString::fromLatin1(zeile.name)))
                    << zeile.name;
            }
        }
    }
    // Opening the context menu makes its items take over the state of their buttons, so the state
    // is checked once more while the menu is open.
    main->PopupMenu1->popup(QPoint(10, 10));
    for (const char *name : {"pmPackliste"})
        EXPECT_TRUE(punkt(*main, QString::fromLatin1(name))->isEnabled()) << name;
    main->PopupMenu1->hide();
    // Both parcel cards are built.
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmiInland"))->isEnabled());
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmiAusland"))->isEnabled());
    // Hidden buttons are included, since being enabled does not depend on being visible:
    // SpeedButton7 is hidden but listed, so it must be enabled, while SpeedButton24 is hidden and
    // not listed, so it must be disabled.
    for (ui::SpeedButton *knopf : main->findChildren<ui::SpeedButton *>())
        EXPECT_EQ(knopf->isEnabled(), gebaut.contains(knopf->objectName())) << knopf->objectName().toStdString();
    // These three are skipped in the loop because they are invisible; here that invisibility is
    // itself the expectation.
    EXPECT_FALSE(punkt(*main, QStringLiteral("mnuTransportauftrag"))->isVisible());
    EXPECT_FALSE(punkt(*main, QStringLiteral("pmTransportauftrag"))->isVisible());
    EXPECT_FALSE(punkt(*main, QStringLiteral("mnuZahlungsauftrag"))->isVisible());
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmBeenden"))->isEnabled());
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmAbbrechen"))->isEnabled());
}

// The main-menu item, the speed button and the context-menu item of a
// family all open its register, once each, and free it again.
TEST_F(Menues, ARegisteredRegisterOpensFromEachOfItsEntriesAndIsFreed)
{
    // One form with the names of the entries that lead to it.
    struct Fall
    {
        Formular formular;
        const char *menuPunkt;
        const char *knopf;          // a speed button, or the entry of the carrier list
        const char *kontextPunkt;   // nullptr: the family has none
    };
    // A selection of the forms, not all of them. Five have no entry in the context menu and are
    // opened two ways, the others three ways.
    const Fall faelle[] = {
        {Formular::CMR, "mnuCMR", "SpeedButton3", "pmCMR"},
        {Formular::Ausfuhranmeldung, "mnuAusfuhrmeldung", "SpeedButton4", "pmAusfuhrmeldung"},
        {Formular::Versandanmeldung, "mnuVersandmeldung", "SpeedButton20", "pmVersandmeldung"},
        {Formular::EUR2, "mnuEUR2", "SpeedButton7", "pmEUR2"},
        {Formular::Anmeldung0512_0514, "mnuErgaenzendeAnmeldung", "SpeedButton14", "pmZollAnmeldung"},
        {Formular::ATA, "mnuATA", "SpeedButton13", "pmATA"},
        {Formular::Anmeldung0415, "mnuStatAnmeldung", "SpeedButton10", "pmStatAnmeldung"},
        {Formular::Atlas, "mnuAtlas", "LbSpeedButton5", nullptr},
        {Formular::EurMed, "mnuEurMed", "LbSpeedButton3", nullptr},
        {Formular::Langzeitlieferantenerklaerung, "mnuLangzeitlieferantenerklaerung", "SpeedButton29", nullptr},
        {Formular::BVD, "mnuBVD", "LbSpeedButton4", nullptr},
        {Formular::DHL, "mnuDHL", "pmiDHL", "pmDHL"},
        {Formular::T5, "mnuT5", "SpeedButton25", "pmT5"},
        {Formular::DV1, "mnuDV1", "SpeedButton22", "pmDV1"},
        {Formular::T2L, "mnuT2L", "LbSpeedButton2", nullptr},
        {Formular::Auftragsdaten, "mnuAuftragsdaten", "SpeedButton1", "pmAuftragsdaten"},
        {Formular::ATR, "mnuATR", "SpeedButton12", "pmATR"},
        {Formular::Einfuhranmeldung, "mnuEinfuhrmeldung", "SpeedButton11", "pmEinfuhrmeldung"},
        {Formular::EinheitZusatz, "mnuEinheitZusatz", "SpeedButtonEinheitZusatz", "pmEinheitZusatz"},
        {Formular::Abmeldung, "mnuAbmeldung", "SpeedButton21", "pmAbmeldung"},
        {Formular::TNTInland, "mnuTNTInland", "pmiTNTInland", "pmTNTInland"},
        {Formular::IMO, "mnuIMO", "SpeedButton18", "pmIMO"},
        {Formular::Shippers, "mnuShippers", "SpeedButton23", "pmShippers"},
        {Formular::Intrastat, "mnuIntrastat", "SpeedButton5", "pmIntrastat"},
        {Formular::SumAnmeldung, "mnuSumAnmeldung", "SpeedButton26", "pmSumAnmeldung"},
        {Formular::Rueckwareneigenschaft, "mnuRueckwareneigenschaft", "SpeedButton27", "pmRueckwareneigenschaft"},
        {Formular::Anschreibeverfahren, "mnuAnschreibeverfahren", "SpeedButton28", "pmAnschreibeverfahren"},
        {Formular::GestellungAusfuhr, "mnuGestellungAusfuhr", "LbSpeedButton1", "pmGestellungAusfuhr"},
        {Formular::Packliste, "mnuPackliste", "SpeedButton16", "pmPackliste"},
    };
    // The test registers stand in for the real forms before the window is built. The counts below
    // can only come out right if these registrations stay in force once the window exists.
    for (const Fall &fall : faelle)
        anmeldungen.anmelden(fall.formular);
    const auto main = gezeigt();

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.menuPunkt);
        // The ways to open the form, kept as functions so that one loop can check them all. They
        // refer to the current case and the window by reference and must not outlive this pass of
        // the loop.
        std::vector<std::function<void()>> wege = {
            [&] { punkt(*main, QString::fromLatin1(fall.menuPunkt))->trigger(); },
            [&] {
                // For most rows the name belongs to a speed button. "pmiDHL" and "pmiTNTInland"
                // are menu actions, so the search by button type finds nothing and the action is
                // triggered instead. click() also works on a hidden button as long as it is
                // enabled, which the EUR2 row with SpeedButton7 relies on.
                if (auto *knopf = main->findChild<ui::SpeedButton *>(QString::fromLatin1(fall.knopf)))
                    knopf->click();
                else
                    punkt(*main, QString::fromLatin1(fall.knopf))->trigger();
            },
        };
        if (fall.kontextPunkt)
            wege.push_back([&] { punkt(*main, QString::fromLatin1(fall.kontextPunkt))->trigger(); });
        for (const auto &weg : wege) {
            // The counters are static and add up over all openings. Without the reset the second
            // way would read 2 where 1 is expected.
            TestRegister::zuruecksetzen();
            weg();
            // Exactly one register was created, it was shown once, and none is left alive when the
            // trigger returns. A figure of 2 would mean that an entry is connected twice, a
            // remaining live one that the opener does not free it.
            EXPECT_EQ(TestRegister::erzeugt, 1);
            EXPECT_EQ(TestRegister::gezeigt, 1);
            EXPECT_EQ(TestRegister::lebend, 0);
        }
    }
}

// Each code table opens from its item of "&Tabellen" as its master form,
// modally, and is freed afterwards.
TEST_F(Menues, TheCodeTablesOpenFromTheTabellenMenu)
{
    // Menu item and the form expected behind it. The expected class name is not written here but
    // taken from the table of form kinds, so the two have to agree.
    const std::pair<const char *, Formular> faelle[] = {
        {"mnuBundeslaender", Formular::Bundeslaender},
        {"mnuZollstellen", Formular::Zollstellen},
        {"mnuHaefen", Formular::Haefen},
        {"mnuGeschaeftsart", Formular::Geschaeftsart},
        {"mnuVerfahren", Formular::Verfahren},
        {"mnuVerfahrenAnmeldung", Formular::VerfahrenAnmeldung},
        {"mnuLieferbedingungen", Formular::Lieferbedingungen},
        {"mnuVerkehrszweige", Formular::Verkehrszweige},
        {"mnuUrsprungszeugnisTabelle", Formular::UrsprungszeugnisTabelle},
    };
    const auto main = gezeigt();
    for (const auto &[name, formular] : faelle) {
        SCOPED_TRACE(name);
        // Starts empty and is filled only when a form was seen, so an item that opens nothing
        // fails the comparison below.
        QString klasse;
        QTimer warten;
        // The trigger returns only after the modal form has closed, so the form has to be closed
        // from inside its own event loop, where this timer keeps firing. It notes the class name
        // first, because the form is gone afterwards. It takes whichever dialog is modal, so an
        // unexpected one is closed as well and shows up as a wrong class name.
        QObject::connect(&warten, &QTimer::timeout, [&] {
            if (auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                klasse = QString::fromLatin1(form->metaObject()->className());
                form->reject();
            }
        });
        // Has to run before the trigger, since the next line blocks. The short interval only sets
        // how soon the form is noticed; a tick that finds no modal dialog does nothing.
        warten.start(5);
        punkt(*main, QString::fromLatin1(name))->trigger();
        warten.stop();
        EXPECT_EQ(klasse, QLatin1String(formularArt(formular).klasse));
        // The form must not stay behind as a child of the main window, otherwise every opening
        // would leave another one.
        EXPECT_TRUE(main->findChildren<masterdata::Stammformular *>().isEmpty());
    }
}

// The dispatcher's families get the hourglass while the register is
// created, a normal cursor while it is shown, and no automatic hints while
// it is open; the carriers turn the hints off, DPD and German Parcel also
// show the hourglass; the plain handlers (T2L) touch neither, the
// parcel-card entries only the cursor; master-data forms turn the hints
// off, the procedure tables of the single document leave them on.
TEST_F(Menues, CursorAndHintsFollowTheKindOfOpening)
{
    // One way of opening a form and how cursor and hints must stand meanwhile.
    struct Fall
    {
        Formular formular;
        const char *punkt;
        // Hourglass expected while the register is being created. While it is shown there must be
        // none in any of the cases, so that needs no field.
        bool sanduhr;
        // Whether the automatic hints are expected to stay on while the register is shown.
        bool hinweise;
    };
    // The two settings are independent and all four combinations occur: both changed (Packliste),
    // neither (T2L), only the hints (FedEx), only the cursor (PaketInland). The entries come from
    // the main menu, the context menu and the pop-up lists.
    const Fall faelle[] = {
        {Formular::Packliste, "mnuPackliste", true, false},
        {Formular::EurMed, "mnuEurMed", true, false},
        {Formular::T2L, "mnuT2L", false, true},
        {Formular::DPD, "mnuDPD", true, false},
        {Formular::GermanParcel, "pmGermanParcel", true, false},
        {Formular::FedEx, "mnuFedEx", false, false},
        {Formular::UPS, "pmiUPS", false, false},
        {Formular::PaketInland, "pmiInland", true, true},
        {Formular::BVD, "mnuBVD", false, true},
        {Formular::Artikel, "mnuArtikel", false, false},
        {Formular::Zollstellen, "mnuZollstellen", false, false},
        {Formular::EinhVerfahren1, "mnuEinhVerfahren1", false, true},
        {Formular::Unterlagen, "mnuUnterlagen", false, true},
    };
    // The main window registers the forms that exist; the test's own take
    // their place afterwards.
    const auto main = gezeigt();
    for (const Fall &fall : faelle)
        anmeldungen.anmelden(fall.formular);
    // Follows registrations that changed after the window was built, before any entry is
    // triggered; the parcel-card test does the same.
    main->FreigabenAktualisieren();

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.punkt);
        TestRegister::zuruecksetzen();
        punkt(*main, QString::fromLatin1(fall.punkt))->trigger();
        // TestRegister noted cursor and hints at the moment it was created and shown. They cannot
        // be read here any more, because both are back to normal once the trigger has returned.
        EXPECT_EQ(TestRegister::sanduhrBeimErzeugen, fall.sanduhr);
        EXPECT_FALSE(TestRegister::sanduhrBeimZeigen);
        EXPECT_EQ(TestRegister::hinweiseBeimZeigen, fall.hinweise);
        // No override cursor may be left on the stack and the hints must be on again, whichever of
        // them the opening had changed. This also gives the next case a known starting point.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(main->StatusBar1->autoHint());
    }
}

// A family that asks first (Intrastat: arrivals or dispatches) and is
// cancelled there shows nothing; cursor and hints come back.
TEST_F(Menues, AnOpeningCancelledBeforeTheRegisterExistsShowsNothing)
{
    int gefragt = 0;
    // A null pointer from the factory stands for the cancelled question. It arrives after the
    // opening has begun but before there is a register, so the opener must cope with having
    // nothing to show.
    anmeldungen.anmelden(Formular::Intrastat, [&](QWidget *) -> std::unique_ptr<QDialog> {
        ++gefragt;
        return nullptr;
    });
    const auto main = gezeigt();

    for (const char *name : {"mnuIntrastat", "pmIntrastat"}) {
        SCOPED_TRACE(name);
        punkt(*main, QString::fromLatin1(name))->trigger();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(main->StatusBar1->autoHint());
    }
    main->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton5"))->click();
    // Two menu items and one button make 3. The count shows that each way really reached the
    // question; without it, entries that do nothing at all would pass as well.
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(TestRegister::erzeugt, 0);
}

// A register that fails while it is created: the error goes on to the
// error dialog, and the clerk gets his cursor and hints back.
TEST_F(Menues, AFailingRegisterLeavesNoHourglassAndNoHintsOff)
{
    // The factory throws in place of returning a register, so the failure falls in the time when
    // the hourglass is on and the hints are off.
    anmeldungen.anmelden(Formular::Lieferschein,
                         [](QWidget *) -> std::unique_ptr<QDialog> { throw std::runtime_error("kaputt"); });
    const auto main = starten();
    // Called directly, without a menu, to see that the exception leaves the opener unchanged and
    // is not swallowed there. Cursor and hints must already be restored when it reaches the
    // caller.
    EXPECT_THROW(FormularOeffnen(Formular::Lieferschein, main.get(), main->StatusBar1), std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main->StatusBar1->autoHint());

    // From the menu the error dialog tells the clerk, and the window goes on.
    const sys::ExceptionHandler vorher = sys::setExceptionHandler({});
    // The handler in force before was taken out and kept just above, so that the error dialog can
    // be set up in its place and the old one put back afterwards.
    FehlerDialogEinrichten();
    QString meldung;
    // Prepared before the trigger, because the error dialog is modal and the trigger returns only
    // after OK. The text is copied out while the dialog still exists.
    formulare.whenShown<TExceptionDlg>([&](TExceptionDlg &dialog) {
        meldung = dialog.findChild<QLabel *>(QStringLiteral("lblMeldung"))->text();
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    main->show();
    punkt(*main, QStringLiteral("mnuLieferschein"))->trigger();
    // The handler is a setting outside this window, so it is put back before the checks; otherwise
    // later tests would run with the error dialog.
    sys::setExceptionHandler(vorher);
    EXPECT_EQ(meldung, QStringLiteral("kaputt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main->StatusBar1->autoHint());
    EXPECT_TRUE(main->isVisible());
}

// The state is copied from the button at the moment of opening and not kept in step in between.
// The test therefore opens the menu twice and changes the button while it is closed.
TEST_F(Menues, ContextMenuItemsTakeTheEnabledStateOfTheirButtonWhenTheMenuOpens)
{
    anmeldungen.anmelden(Formular::CMR);
    anmeldungen.anmelden(Formular::DPD);
    const auto main = starten();
    main->show();
    auto *knopf = main->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton3"));
    knopf->setEnabled(false);
    // A right click anywhere on the window opens it.
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), main->centralWidget()->mapToGlobal(QPoint(5, 5)));
    // The event goes to the widget around the button, not to the button itself, and is delivered
    // at once, so the menu must be open when the call returns. An unhandled context menu event
    // travels up through the parent widgets.
    QApplication::sendEvent(knopf->parentWidget(), &klick);
    ASSERT_TRUE(main->PopupMenu1->isVisible());
    // Only the item whose button was disabled is off. The other two show that opening the menu
    // does not disable items across the board.
    EXPECT_FALSE(punkt(*main, QStringLiteral("pmCMR"))->isEnabled());
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmDPD"))->isEnabled());
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmPackliste"))->isEnabled());
    main->PopupMenu1->hide();

    // Enabled again with the menu closed. The second opening must pick this up, so a state taken
    // over once must not stick to the item.
    knopf->setEnabled(true);
    main->PopupMenu1->popup(QPoint(10, 10));
    EXPECT_TRUE(punkt(*main, QStringLiteral("pmCMR"))->isEnabled());
    main->PopupMenu1->hide();
}

// The kinds are looked up by position: the table must follow the enumeration.
TEST(Formulare, EveryFormHasItsKindInTheOrderOfTheEnumeration)
{
    const std::vector<FormularArt> &alle = alleFormulare();
    // Zollstellen is taken as the last value of the enumeration, so its number plus one is the
    // number of forms. A value added behind it needs this line changed as well as a row in the
    // table.
    ASSERT_EQ(alle.size(), std::size_t(Formular::Zollstellen) + 1);
    for (std::size_t i = 0; i < alle.size(); ++i)
        EXPECT_EQ(std::size_t(alle[i].formular), i);
}

TEST_F(Menues, BeendenInTheContextMenuAsksBeforeTheProgramCloses)
{
    const auto main = starten();
    main->show();
    // The answer is laid down before the trigger because the question is modal. With No the window
    // has to stay open, which is what the check looks for.
    dialoge.answerMessage(QStringLiteral("Möchten Sie das Programm wirklich beenden ?"), ui::ModalResult::No);
    punkt(*main, QStringLiteral("pmBeenden"))->trigger();
    EXPECT_TRUE(main->isVisible());
}

// With the option "XP_Themes" the buttons are drawn with a frame.
TEST_F(Menues, TheThemesOptionFramesTheSpeedButtons)
{
    // The option is written first and a new window is built for each value, so that the window
    // finds it when it starts. The frame is the opposite of flat: with the option off isFlat()
    // must be true, with it on false.
    for (const bool themes : {false, true}) {
        ini().writeBool(QStringLiteral("XP_Themes"), themes);
        const auto main = starten();
        for (ui::SpeedButton *knopf : main->centralWidget()->findChildren<ui::SpeedButton *>())
            EXPECT_EQ(knopf->isFlat(), !themes) << knopf->objectName().toStdString();
    }
}

// The captions of a menu in their order. Unlike punkteVon this keeps separators, which appear as
// empty texts, so a separator added to one of these pop-ups would break the comparison.
QStringList eintraegeVon(const QMenu *menu)
{
    QStringList texte;
    for (const QAction *action : menu->actions())
        texte << action->text();
    return texte;
}

TEST_F(Menues, ThePopUpsOfferTheirEntries)
{
    const auto main = starten();
    EXPECT_EQ(eintraegeVon(main->pmPaketkarte), (QStringList{QStringLiteral("Inland"), QStringLiteral("Ausland")}));
    QStringList dienste;
    // Each caption of the carrier list ends in a blank, and that is checked before the text is
    // trimmed for the comparison below.
    for (const QString &text : eintraegeVon(main->pmPaketDienste)) {
        EXPECT_TRUE(text.endsWith(QLatin1Char(' '))) << text.toStdString();
        dienste << text.trimmed();
    }
    // This list is a menu of its own and not the submenu "pmPaketdienste" of the context menu. The
    // two differ in one capital letter, and the entries here are named with "pmi" in place of
    // "pm".
    EXPECT_EQ(dienste, (QStringList{QStringLiteral("DHL - Frachtbrief"), QStringLiteral("DPD"),
                                    QStringLiteral("FedEx"), QStringLiteral("German Parcel"),
                                    QStringLiteral("TNT - Express Inland"), QStringLiteral("TNT WorldWide"),
                                    QStringLiteral("UPS - Frachtbrief")}));
}

// "&Paketkarte" from the main menu, the button or the context menu: the
// choice opens at the mouse pointer, not under the menu, and each of its
// entries opens its own register.
TEST_F(Menues, TheParcelCardChoiceOpensAtTheMousePointer)
{
    anmeldungen.anmelden(Formular::PaketInland);
    const auto main = gezeigt();

    // Only the menu item, the button and the context-menu item are tried here; the entries of the
    // choice itself are triggered further down.
    const std::vector<std::pair<const char *, std::function<void()>>> wege = {
        {"mnuPaketkarte", [&] { punkt(*main, QStringLiteral("mnuPaketkarte"))->trigger(); }},
        {"SpeedButton9", [&] { main->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton9"))->click(); }},
        {"pmPaketkarte", [&] { punkt(*main, QStringLiteral("pmPaketkarte"))->trigger(); }},
    };
    QPoint zeiger(300, 200);
    for (const auto &[name, weg] : wege) {
        SCOPED_TRACE(name);
        // The pointer moves before every round, to (315, 210), (330, 220) and (345, 230). A menu
        // that stayed at its former place would be 15 + 10 = 25 away and fail the check, which
        // allows 2.
        zeiger += QPoint(15, 10);
        QCursor::setPos(zeiger);
        // Read back rather than taken from the variable, because the desktop may place the pointer
        // slightly differently from what was asked.
        const QPoint gesetzt = QCursor::pos();

        weg();

        // The call above has returned although the menu is still open, so the choice opens without
        // waiting for an answer. The check is fatal because the position of a closed menu says
        // nothing.
        ASSERT_TRUE(main->pmPaketkarte->isVisible());
        EXPECT_LE((main->pmPaketkarte->pos() - gesetzt).manhattanLength(), 2);
        EXPECT_TRUE(punkt(*main, QStringLiteral("pmiInland"))->isEnabled());
        EXPECT_TRUE(punkt(*main, QStringLiteral("pmiAusland"))->isEnabled());
        // Closed again so that the next round cannot find the menu still open from this one.
        main->pmPaketkarte->hide();
    }

    punkt(*main, QStringLiteral("pmiInland"))->trigger();
    // No reset was needed before this: the three rounds above only opened the choice and closed it
    // without creating a register.
    EXPECT_EQ(TestRegister::erzeugt, 1);
    EXPECT_EQ(TestRegister::lebend, 0);

    // "Ausland" opens the foreign register, not the domestic one.
    int ausland = 0;
    // This factory counts its own calls and then returns an ordinary test register, so it can be
    // told apart from the domestic one, which raises only the shared counter.
    anmeldungen.anmelden(Formular::PaketAusland, [&](QWidget *parent) -> std::unique_ptr<QDialog> {
        ++ausland;
        return std::make_unique<TestRegister>(parent);
    });
    main->FreigabenAktualisieren();
    TestRegister::zuruecksetzen();
    punkt(*main, QStringLiteral("pmiAusland"))->trigger();
    // The two counts belong together: the foreign factory ran once, and just one register was
    // created overall. If the domestic one had opened as well, the second figure would be 2.
    EXPECT_EQ(ausland, 1);
    EXPECT_EQ(TestRegister::erzeugt, 1);
    EXPECT_EQ(TestRegister::lebend, 0);
}

TEST_F(Menues, TheCarrierButtonTurnsTheHintsOnAndPopsUpTheCarrierList)
{
    anmeldungen.anmelden(Formular::UPS);
    const auto main = starten();
    main->show();
    // Switched off by hand first, since the hints are normally on and the check after the click
    // would otherwise prove nothing.
    main->StatusBar1->setAutoHint(false);

    main->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton17"))->click();

    EXPECT_TRUE(main->StatusBar1->autoHint());
    // The list stays open after the click without blocking, so the test can close it and then
    // trigger one of its entries directly.
    ASSERT_TRUE(main->pmPaketDienste->isVisible());
    main->pmPaketDienste->hide();
    punkt(*main, QStringLiteral("pmiUPS"))->trigger();
    EXPECT_EQ(TestRegister::erzeugt, 1);
    // Every carrier's register is built: each entry of the list is on.
    for (const char *dienst : {"pmiDHL", "pmiDPD", "pmiFedEx", "pmiGermanParcel", "pmiTNTInland", "pmiTNTWorldWide"})
        EXPECT_TRUE(punkt(*main, QString::fromLatin1(dienst))->isEnabled()) << dienst;
}

// Sends a widget the event that the mouse would cause, without moving the real pointer, so the
// result does not depend on the desktop. Any type other than Enter is sent as Leave.
void maus(QWidget *widget, QEvent::Type art)
{
    if (art == QEvent::Enter) {
        // Qt hands an Enter event to the widget as a QEnterEvent with positions, so a plain QEvent
        // of that type would not do. The three points are the position in the widget, in its
        // window and on the screen.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

TEST_F(Menues, TheStatusBarShowsWhatTheMouseIsOver)
{
    anmeldungen.anmelden(Formular::T5);
    const auto main = starten();
    main->show();
    auto *knopf = main->findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton20"));

    maus(knopf, QEvent::Enter);
    EXPECT_EQ(main->StatusBar1->panelText(0),
              QStringLiteral("Versandanmeldung T1 / T2 - (0769 und 0770) / (0735 und 0736)"));
    maus(knopf, QEvent::Leave);
    // Leaving must blank the panel, otherwise the text of the last button would stay although the
    // mouse is elsewhere.
    EXPECT_EQ(main->StatusBar1->panelText(0), QString());

    // For this label the text is put together from the caption of the label itself, so the test
    // follows a changed address. The underline marks it as a link and must go again when the mouse
    // leaves.
    maus(main->Label5, QEvent::Enter);
    EXPECT_EQ(main->StatusBar1->panelText(0),
              QStringLiteral("auf die Internetseite \"%1\" gehen").arg(main->Label5->text()));
    EXPECT_TRUE(main->Label5->font().underline());
    maus(main->Label5, QEvent::Leave);
    EXPECT_EQ(main->StatusBar1->panelText(0), QString());
    EXPECT_FALSE(main->Label5->font().underline());

    maus(main->Label1, QEvent::Enter);
    // Only the beginning and the at sign are checked, so the address itself is not repeated here.
    EXPECT_TRUE(main->StatusBar1->panelText(0).startsWith(QStringLiteral("E-Mail an ")));
    EXPECT_TRUE(main->StatusBar1->panelText(0).contains(QLatin1Char('@')));
    maus(main->Label1, QEvent::Leave);

    main->PopupMenu1->popup(QPoint(10, 10));
    // Making an action the active one is what moving the mouse or the arrow keys over it does, and
    // it is enough to bring up the hint.
    main->PopupMenu1->setActiveAction(punkt(*main, QStringLiteral("pmBeenden")));
    EXPECT_EQ(main->StatusBar1->panelText(0), QStringLiteral("Programm beenden"));
    auto *razazu = main->findChild<QMenu *>(QStringLiteral("pmRazazuPapiere"));
    // The submenu is opened through its item in the parent first, then an item inside it is made
    // active, as a user would get there. Hints must also work one level down.
    main->PopupMenu1->setActiveAction(razazu->menuAction());
    razazu->setActiveAction(punkt(*main, QStringLiteral("pmT5")));
    EXPECT_EQ(main->StatusBar1->panelText(0), QStringLiteral("Einheitspapier T5 erfassen"));
    razazu->hide();
    main->PopupMenu1->hide();

    // Menu-bar items show their hints without help.
    auto *dienste = main->findChild<QMenu *>(QStringLiteral("mnuDienste"));
    // Making an item of the bar active opens its menu, which is why it is hidden again at the end.
    main->menuBar()->setActiveAction(dienste->menuAction());
    dienste->setActiveAction(punkt(*main, QStringLiteral("mnuReorganisation")));
    EXPECT_EQ(main->StatusBar1->panelText(0), QStringLiteral("Wiederherstellung von defekten Datenbanken"));
    dienste->hide();
}

// "&Sprachen": after OK the five names go into the language table in its
// order; a dialog closed otherwise changes nothing.
TEST_F(Menues, TheLanguageNamesAreCopiedOnlyAfterOk)
{
    const auto main = starten();
    // Opens the table afresh on every call, so it sees what has been stored and not what some open
    // record holds. The names come in the order of the table, and that order is part of the
    // comparison below.
    const auto sprachenLesen = [&] {
        db::Table sprachen(main->Database1, QStringLiteral("S_SPRACH"));
        sprachen.open();
        QStringList namen;
        for (sprachen.first(); !sprachen.eof(); sprachen.next())
            namen << sprachen.fieldByName(QStringLiteral("Sprache")).asString();
        return namen;
    };
    // The names before the test are the yardstick for the cancelled round, so no fixed contents
    // are assumed.
    const QStringList vorher = sprachenLesen();
    const QStringList neu = {QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Französisch"),
                             QStringLiteral("Portugiesisch"), QStringLiteral("Spanisch")};
    // What typing into the five edits does to the parameter record.
    const auto eintippen = [&](Tfrmsprachen &) {
        // The record is left in edit state, as it would be with the dialog open and text typed in.
        // Nothing in the test posts or cancels it; that is up to what happens when the dialog
        // closes.
        main->tbParameter->edit();
        // The fields count from 1, the list from 0: the third name, "Französisch", goes into
        // "Sprache3".
        for (int i = 0; i < 5; ++i)
            main->tbParameter->fieldByName(QStringLiteral("Sprache%1").arg(i + 1)).setAsString(neu.at(i));
    };

    formulare.whenShown<Tfrmsprachen>([&](Tfrmsprachen &dialog) {
        eintippen(dialog);
        // Closed without the OK button. The table must be unchanged and the parameter record out
        // of its edit state again, so that the next opening can start cleanly.
        dialog.close();
    });
    punkt(*main, QStringLiteral("mnuSprachen"))->trigger();
    EXPECT_EQ(sprachenLesen(), vorher);
    EXPECT_EQ(main->tbParameter->state(), db::DatasetState::Browse);

    formulare.whenShown<Tfrmsprachen>([&](Tfrmsprachen &dialog) {
        eintippen(dialog);
        dialog.SpeedButton1->click();
    });
    // Same typing, but ended with SpeedButton1 of the dialog. Now the names must stand in the
    // language table and also remain in the parameter record.
    punkt(*main, QStringLiteral("mnuSprachen"))->trigger();
    EXPECT_EQ(sprachenLesen(), neu);
    EXPECT_EQ(main->tbParameter->fieldByName(QStringLiteral("Sprache3")).asString(), QStringLiteral("Französisch"));
}

// The names go to the rows in the order of the language letter, one name
// per row: a short table gets only as many names as it has rows (its last
// row keeps the name of its own language), rows after the fifth keep theirs.
TEST_F(Menues, TheLanguageCopyGivesEachRowTheNameOfItsOwnLanguage)
{
    struct Fall
    {
        QStringList buchstaben;   // the rows of S_SPRACH
        QStringList erwartet;     // their names after the copy
    };
    const QStringList neu = {QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Französisch"),
                             QStringLiteral("Portugiesisch"), QStringLiteral("Spanisch")};
    // In the first case three rows take the first three names and the other two have no row to go
    // to. In the second case there are six rows, so the sixth, "x", keeps the "Sonstige" it was
    // given below.
    const Fall faelle[] = {
        {{QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}, neu.mid(0, 3)},
        {{QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("p"), QStringLiteral("s"),
          QStringLiteral("x")},
         neu + QStringList{QStringLiteral("Sonstige")}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.buchstaben.join(QLatin1Char(',')).toStdString());
        const auto main = starten();
        {
            // The inner block ends the life of this table object before the dialog opens, so that
            // it does not hold the table open during the copy.
            db::Table sprachen(main->Database1, QStringLiteral("S_SPRACH"));
            sprachen.open();
            // Empties the table by going to the first row and removing it until none is left, so
            // each case starts without the rows of the one before.
            while (!sprachen.isEmpty()) {
                sprachen.first();
                sprachen.remove();
            }
            for (const QString &buchstabe : fall.buchstaben) {
                sprachen.append();
                sprachen.fieldByName(QStringLiteral("Skz")).setAsString(buchstabe);
                // Every row gets the same name to begin with, one that is not among the five, so a
                // row the copy did not touch can be recognised afterwards.
                sprachen.fieldByName(QStringLiteral("Sprache")).setAsString(QStringLiteral("Sonstige"));
                sprachen.post();
            }
        }
        formulare.whenShown<Tfrmsprachen>([&](Tfrmsprachen &dialog) {
            main->tbParameter->edit();
            for (int i = 0; i < 5; ++i)
                main->tbParameter->fieldByName(QStringLiteral("Sprache%1").arg(i + 1)).setAsString(neu.at(i));
            dialog.SpeedButton1->click();
        });
        punkt(*main, QStringLiteral("mnuSprachen"))->trigger();

        // A new table object reads the stored rows. Comparing the whole list also checks that no
        // row was added or lost in the copy.
        db::Table sprachen(main->Database1, QStringLiteral("S_SPRACH"));
        sprachen.open();
        QStringList namen;
        for (sprachen.first(); !sprachen.eof(); sprachen.next())
            namen << sprachen.fieldByName(QStringLiteral("Sprache")).asString();
        EXPECT_EQ(namen, fall.erwartet);
    }
}

// Each service item and "I&nfo" opens its dialog modally over the main
// window and frees it; only the users form turns the automatic hints off.
TEST_F(Menues, EveryServiceItemOpensItsDialogAndFreesIt)
{
    const auto main = starten();
    main->show();
    // One menu item with the dialog expected behind it.
    struct Fall
    {
        const char *punkt;
        // Waits for the dialog of the right class and hands it on as a plain ui::Form. This hides
        // the class of the dialog, so that one loop can serve all rows of the table.
        std::function<void(const std::function<void(ui::Form &)> &)> erwarten;
        // Whether the automatic hints are expected to be on while the dialog is shown.
        bool hinweise;
    };
    // Makes the function for a given dialog class. The class is passed as an empty type_identity
    // object, because naming a template argument when calling a lambda is awkward. The action is
    // copied into the inner callback, which runs later, when the dialog appears.
    const auto dialog = [this]<typename Form>(std::type_identity<Form>) {
        return [this](const std::function<void(ui::Form &)> &aktion) {
            formulare.whenShown<Form>([aktion](Form &form) { aktion(form); });
        };
    };
    const Fall faelle[] = {
        {"mnuBenutzer", dialog(std::type_identity<TfrmBenutzer>()), false},
        {"mnuParameter", dialog(std::type_identity<TfrmParameter>()), true},
        {"mnuFirmendaten", dialog(std::type_identity<TfrmAuftr_de>()), true},
        {"mnuSprachen", dialog(std::type_identity<Tfrmsprachen>()), true},
        {"mnuUebersetzungen", dialog(std::type_identity<Tfrmuebersetzungen>()), true},
        {"mnuOptionen", dialog(std::type_identity<TfrmOptionen>()), true},
        {"mnuInfo", dialog(std::type_identity<TAboutBox>()), true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.punkt);
        // Turns null by itself when the dialog is deleted, so it can be asked safely after the
        // trigger has returned.
        QPointer<ui::Form> gezeigt;
        bool modal = false;
        // Starts with the opposite of what is expected, just as the modal flag starts with false.
        // If the dialog never appears, these checks fail instead of passing by chance.
        bool hinweise = !fall.hinweise;
        fall.erwarten([&](ui::Form &form) {
            gezeigt = &form;
            modal = form.isModal();
            hinweise = main->StatusBar1->autoHint();
            // Setting a result ends the modal dialog, which lets the trigger below return. Cancel
            // is used so that no dialog stores anything.
            form.setModalResult(ui::ModalResult::Cancel);
        });
        punkt(*main, QString::fromLatin1(fall.punkt))->trigger();
        EXPECT_TRUE(modal);
        EXPECT_EQ(hinweise, fall.hinweise);
        // A null pointer would also be found if no dialog had appeared, so this counts only
        // together with the modal flag above.
        EXPECT_TRUE(gezeigt.isNull());
        EXPECT_TRUE(main->StatusBar1->autoHint());
        EXPECT_EQ(main->tbParameter->state(), db::DatasetState::Browse);
    }
}

TEST_F(Menues, TheButtonShadowLiesBehindSpeedButtonsOnly)
{
    QWidget form;
    form.resize(200, 100);
    ui::SpeedButton knopf(QStringLiteral("SpeedButton1"), QStringLiteral("OK"), &form);
    // The numbers matter below: the button covers x 10 to 59 and y 20 to 40.
    knopf.setGeometry(10, 20, 50, 21);
    QLabel label(QStringLiteral("Text"), &form);
    label.setGeometry(100, 20, 50, 21);

    QImage leinwand(200, 100, QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    QPainter painter(&leinwand);
    // An odd brush colour, neither that of the shadow nor that of the canvas, to show afterwards
    // that drawing the shadow left the painter's brush as it was.
    painter.setBrush(Qt::red);
    TfrmMain::ButtonSchatten(painter, &knopf, Qt::black, 3);
    // The same call for a label must draw nothing. A shadow here would cover x 103 to 152 and y 23
    // to 43.
    TfrmMain::ButtonSchatten(painter, &label, Qt::black, 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::red));
    // Drawing has to be finished before the pixels of the image are read.
    painter.end();

    // Moved by 3 to the right and down, the shadow covers x 13 to 62 and y 23 to 43. The first two
    // points are its opposite corners; the next three lie one pixel outside on the left, right and
    // lower side and must stay white. The button itself is not drawn on the canvas, so it hides
    // nothing.
    EXPECT_EQ(leinwand.pixelColor(13, 23), QColor(Qt::black));
    EXPECT_EQ(leinwand.pixelColor(62, 43), QColor(Qt::black));
    EXPECT_EQ(leinwand.pixelColor(12, 23), QColor(Qt::white));
    EXPECT_EQ(leinwand.pixelColor(63, 43), QColor(Qt::white));
    EXPECT_EQ(leinwand.pixelColor(13, 44), QColor(Qt::white));
    // Lies inside the area where a shadow of the label would fall.
    EXPECT_EQ(leinwand.pixelColor(110, 30), QColor(Qt::white));
}

} // namespace
