/*
 * Lets the clerk view and change the program's options in a dialog of six tabs: logon and closing,
 * fonts and colours, customs forms, export form, Intrastat and Atlas. The constructor builds the
 * controls, connects their rules and then fills them from the program state, which TfrmMain
 * exposes through reference members. Fonts and colours go into that state as soon as they are
 * chosen, while the other values wait in the controls until OK copies them back. The Atlas
 * customer number is not part of the state: it is read from and written to the ini file directly.
 * Two pickers fill the Intrastat fields from tables.
 */
#include "Optionen.h"

#include "Main.h"

#include "common/dienste/Ini.h"
#include "common/dienste/Tabellenordnung.h"
#include "common/dienste/Util.h"
#include "masterdata/Auswahldialoge.h"
#include "masterdata/Stammformular.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both helpers give the control its object name and its parent in one step. The parent owns the
// control; placing it in a layout is left to the caller.
QCheckBox *kontrollkaestchen(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QLineEdit *eingabe(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The look is chosen by the manifest beside the executable: a parked one
// carries a leading underscore. A move that cannot be made (nothing to move,
// the target there already) changes nothing; the next start shows the look.
void ManifestUmschalten(bool an)
{
    // The file names are appended without a separator, so ProgrammVerzeichnis() has to return a
    // path that ends with one.
    const QString aktiv = ProgrammVerzeichnis() + QStringLiteral("Z_Tavero.exe.manifest");
    const QString geparkt = ProgrammVerzeichnis() + QStringLiteral("_Z_Tavero.exe.manifest");
    if (an)
        sys::moveFile(geparkt, aktiv);
    else
        sys::moveFile(aktiv, geparkt);
}

} // namespace

// The order of the stages matters: controls first, then the connections, then the initial hiding,
// then the stored values, and the selection in the colour list last. The later stages rely on
// signals raised by the earlier ones' controls. `main` is kept as a reference and must outlive the
// dialog.
TfrmOptionen::TfrmOptionen(TfrmMain &main, QWidget *parent) : ui::Form(parent), main_(main)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    PageControl1 = new QTabWidget(body());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // --- "Allgemein"
    auto *allgemein = new QWidget;
    cbAutomatischAnmelden = kontrollkaestchen(QStringLiteral("cbAutomatischAnmelden"), QStringLiteral("Automatisch Anmelden"), allgemein);
    cbbxAnmeldeNamen = new QComboBox(allgemein);
    cbbxAnmeldeNamen->setObjectName(QStringLiteral("cbbxAnmeldeNamen"));
    // The name may be typed as well as picked. One that no user has does no harm at the next
    // start: TfrmMain::Anmelden() looks it up and shows the logon dialog when it is not found.
    cbbxAnmeldeNamen->setEditable(true);
    cbBestaetigung = kontrollkaestchen(QStringLiteral("cbBestaetigung"), QStringLiteral("Bestätigung beim Beenden"), allgemein);
    cbXPThemes = kontrollkaestchen(QStringLiteral("cbXPThemes"),
                                   QStringLiteral("WindowsXP Themes verwenden (Programm neustart erforderlich)"), allgemein);
    auto *anmelden = new QHBoxLayout;
    anmelden->addWidget(cbAutomatischAnmelden);
    anmelden->addWidget(cbbxAnmeldeNamen, 1);
    auto *allgemeinLayout = new QVBoxLayout(allgemein);
    allgemeinLayout->addLayout(anmelden);
    allgemeinLayout->addWidget(cbBestaetigung);
    allgemeinLayout->addWidget(cbXPThemes);
    allgemeinLayout->addStretch();
    // The page was created without a parent; addTab() hands it to the tab widget, which from then
    // on deletes it together with its controls. The other pages follow the same pattern.
    PageControl1->addTab(allgemein, QStringLiteral("Allgemein"));

    // --- "Farben"
    auto *farben = new QWidget;
    lbFarben = new QListWidget(farben);
    lbFarben->setObjectName(QStringLiteral("lbFarben"));
    lbFarben->setMaximumWidth(160);
    // The row number of an entry is compared with the constants EingabeFelder, FormularAnzeige,
    // StammdatenAnzeige, Hintergrund and Ausdruck. A new or moved entry therefore needs the
    // matching change in those constants.
    lbFarben->addItems({QStringLiteral("Eingabe-Felder"), QStringLiteral("Formular-Anzeige"),
                        QStringLiteral("Stammdaten-Anzeige"), QStringLiteral("Hintergrund"), QStringLiteral("Ausdruck")});
    gbBeispiel = new QGroupBox(QStringLiteral("Beispiel:"), farben);
    gbBeispiel->setObjectName(QStringLiteral("gbBeispiel"));
    edBeispiel = eingabe(QStringLiteral("edBeispiel"), gbBeispiel);
    edBeispiel->setText(QStringLiteral("Beispiel für die EingabeFelder"));
    edBeispiel->setCursorPosition(0);
    lblFormularAnzeige = new QLabel(QStringLiteral("Beispiel für die Formular-Anzeige"), gbBeispiel);
    lblFormularAnzeige->setObjectName(QStringLiteral("lblFormularAnzeige"));
    lblStammdatenAnzeige = new QLabel(QStringLiteral("Beispiel für die Stammdaten-Anzeige"), gbBeispiel);
    lblStammdatenAnzeige->setObjectName(QStringLiteral("lblStammdatenAnzeige"));
    // All samples share one column, and BeispielZeigen() shows at most one of them. A hidden
    // widget takes no room in a Qt layout, so the visible one moves to the top.
    auto *beispielLayout = new QVBoxLayout(gbBeispiel);
    beispielLayout->addWidget(edBeispiel);
    beispielLayout->addWidget(lblFormularAnzeige);
    beispielLayout->addWidget(lblStammdatenAnzeige);
    beispielLayout->addStretch();
    btnSchriftart = new QPushButton(QStringLiteral("Schriftart ändern"), farben);
    btnSchriftart->setObjectName(QStringLiteral("btnSchriftart"));
    btnFarbe = new QPushButton(QStringLiteral("Farbe ändern"), farben);
    btnFarbe->setObjectName(QStringLiteral("btnFarbe"));
    auto *farbKnoepfe = new QVBoxLayout;
    farbKnoepfe->addWidget(btnSchriftart);
    farbKnoepfe->addWidget(btnFarbe);
    farbKnoepfe->addStretch();
    auto *farbenLayout = new QHBoxLayout(farben);
    farbenLayout->addWidget(lbFarben);
    farbenLayout->addWidget(gbBeispiel, 1);
    farbenLayout->addLayout(farbKnoepfe);
    PageControl1->addTab(farben, QStringLiteral("Farben"));

    // --- "Zollanmeldung"
    auto *zoll = new QWidget;
    auto *sammel = new QGroupBox(QStringLiteral("Sammelzollanmeldung 0512/0514 - 0516"), zoll);
    cbAbgabensatz = kontrollkaestchen(QStringLiteral("cbAbgabensatz"),
                                      QStringLiteral("Spalten Abgabensatz bei Formular 0516 berechenen"), sammel);
    cbStatistischerWert = kontrollkaestchen(QStringLiteral("cbStatistischerWert"),
                                            QStringLiteral("Gesamtsumme für stat. Wert bei Formular 0512 berechenen"), sammel);
    cbRechnungsWert = kontrollkaestchen(QStringLiteral("cbRechnungsWert"),
                                        QStringLiteral("Gesamtsumme für Rechnungswert bei Formular 0512 berechenen"), sammel);
    auto *sammelLayout = new QVBoxLayout(sammel);
    sammelLayout->addWidget(cbAbgabensatz);
    sammelLayout->addWidget(cbStatistischerWert);
    sammelLayout->addWidget(cbRechnungsWert);
    auto *zollLayout = new QVBoxLayout(zoll);
    zollLayout->addWidget(sammel);
    zollLayout->addStretch();
    PageControl1->addTab(zoll, QStringLiteral("Zollanmeldung"));

    // --- "Ausfuhranmeldung"
    auto *ausfuhr = new QWidget;
    auto *stempel = new QGroupBox(QStringLiteral("Sonderstempel"), ausfuhr);
    auto *hinweis = new QLabel(QStringLiteral("Wenn alle Felder ausgefüllt sind wird der Sonderstempel mit ausgedruckt!!"), stempel);
    hinweis->setWordWrap(true);
    // The dialog does not check whether the stamp's five fields are complete; it takes them over
    // as typed, empty ones included.
    edZollamt1 = eingabe(QStringLiteral("edZollamt1"), stempel);
    edZollamt2 = eingabe(QStringLiteral("edZollamt2"), stempel);
    edZollamtAn1 = eingabe(QStringLiteral("edZollamtAn1"), stempel);
    edZollamtAn2 = eingabe(QStringLiteral("edZollamtAn2"), stempel);
    edZollamtNr = eingabe(QStringLiteral("edZollamtNr"), stempel);
    auto *stempelLayout = new QVBoxLayout(stempel);
    stempelLayout->addWidget(hinweis);
    stempelLayout->addWidget(new QLabel(QStringLiteral("Zollstelle"), stempel));
    stempelLayout->addWidget(edZollamt1);
    stempelLayout->addWidget(edZollamt2);
    stempelLayout->addWidget(new QLabel(QStringLiteral("Anschrift"), stempel));
    stempelLayout->addWidget(edZollamtAn1);
    stempelLayout->addWidget(edZollamtAn2);
    stempelLayout->addWidget(new QLabel(QStringLiteral("Nummer"), stempel));
    stempelLayout->addWidget(edZollamtNr);
    cbAEFeld33Focus = kontrollkaestchen(QStringLiteral("cbAEFeld33Focus"),
                                        QStringLiteral("Feld 34 Nach Übernahme von Feld 31 Markieren?"), ausfuhr);
    auto *ausfuhrLayout = new QVBoxLayout(ausfuhr);
    ausfuhrLayout->addWidget(stempel);
    ausfuhrLayout->addWidget(cbAEFeld33Focus);
    ausfuhrLayout->addStretch();
    PageControl1->addTab(ausfuhr, QStringLiteral("Ausfuhranmeldung"));

    // --- "Intrastat"
    auto *intrastat = new QWidget;
    cbIntraUebernahme = kontrollkaestchen(QStringLiteral("cbIntraUebernahme"),
                                          QStringLiteral("Verfahren bei Übernahme übernehmen?"), intrastat);
    edIntraVerfahren = eingabe(QStringLiteral("edIntraVerfahren"), intrastat);
    btnIntraVerfahren = new QPushButton(QStringLiteral("..."), intrastat);
    btnIntraVerfahren->setObjectName(QStringLiteral("btnIntraVerfahren"));
    cbIntraArtUebernahme = kontrollkaestchen(QStringLiteral("cbIntraArtUebernahme"),
                                             QStringLiteral("Art bei Übernahme übernehmen?"), intrastat);
    edIntraArt = eingabe(QStringLiteral("edIntraArt"), intrastat);
    btnIntraArt = new QPushButton(QStringLiteral("..."), intrastat);
    btnIntraArt->setObjectName(QStringLiteral("btnIntraArt"));
    for (QPushButton *picker : {btnIntraVerfahren, btnIntraArt})
        picker->setMaximumWidth(30);
    auto *intraLayout = new QGridLayout(intrastat);
    intraLayout->addWidget(cbIntraUebernahme, 0, 0);
    intraLayout->addWidget(edIntraVerfahren, 0, 1);
    intraLayout->addWidget(btnIntraVerfahren, 0, 2);
    intraLayout->addWidget(cbIntraArtUebernahme, 1, 0);
    intraLayout->addWidget(edIntraArt, 1, 1);
    intraLayout->addWidget(btnIntraArt, 1, 2);
    // Row 2 holds nothing and takes the spare height, which keeps the two option rows together at
    // the top.
    intraLayout->setRowStretch(2, 1);
    PageControl1->addTab(intrastat, QStringLiteral("Intrastat"));

    // --- "Atlas"
    auto *atlas = new QWidget;
    auto *kundenNummer = new QLabel(QStringLiteral("KundenNummer"), atlas);
    auto *bemerkung = new QLabel(QStringLiteral("Die KundenNummer wird Ihnen vom Hersteller des Programms zugeteilt."), atlas);
    bemerkung->setWordWrap(true);
    edAtlasKundenNr = eingabe(QStringLiteral("edAtlasKundenNr"), atlas);
    auto *atlasLayout = new QVBoxLayout(atlas);
    atlasLayout->addWidget(kundenNummer);
    atlasLayout->addWidget(edAtlasKundenNr);
    atlasLayout->addWidget(bemerkung);
    atlasLayout->addStretch();
    PageControl1->addTab(atlas, QStringLiteral("Atlas"));

    btnOK = new QPushButton(QStringLiteral("&OK"), body());
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(PageControl1, 1);
    layout->addLayout(knoepfe);
    resize(560, 380);

    // Click rules: they run for every change of a box, also while the values
    // are being shown.
    connect(cbAutomatischAnmelden, &QCheckBox::toggled, cbbxAnmeldeNamen, &QWidget::setVisible);
    // The two totals for form 0512 exclude each other: checking one clears and locks the other,
    // and clearing it unlocks the other again. The lock comes after setChecked(false), because
    // clearing the other box runs that box's own rule in between, which only touches this one.
    connect(cbStatistischerWert, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            cbRechnungsWert->setChecked(false);
        cbRechnungsWert->setEnabled(!an);
    });
    connect(cbRechnungsWert, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            cbStatistischerWert->setChecked(false);
        cbStatistischerWert->setEnabled(!an);
    });
    // The file is moved on the change of the box, not on OK; only the option XP_Themes waits for
    // OK. A stored "on" also raises this signal while the dialog fills, and with the manifest
    // already active that move changes nothing.
    connect(cbXPThemes, &QCheckBox::toggled, this, [](bool an) { ManifestUmschalten(an); });
    connect(cbIntraUebernahme, &QCheckBox::toggled, this, [this](bool an) {
        edIntraVerfahren->setVisible(an);
        btnIntraVerfahren->setVisible(an);
    });
    connect(cbIntraArtUebernahme, &QCheckBox::toggled, this, [this](bool an) {
        edIntraArt->setVisible(an);
        btnIntraArt->setVisible(an);
    });
    // The pickers write only into the edit fields. The program state gets their result with OK,
    // like typed text.
    connect(btnIntraVerfahren, &QPushButton::clicked, this, ui::guarded([this] { IntraVerfahrenWaehlen(); }));
    connect(btnIntraArt, &QPushButton::clicked, this, ui::guarded([this] { IntraArtWaehlen(); }));
    connect(lbFarben, &QListWidget::currentRowChanged, this, [this](int row) { EintragGewaehlt(row); });
    connect(btnSchriftart, &QPushButton::clicked, this, ui::guarded([this] { SchriftartAendern(); }));
    connect(btnFarbe, &QPushButton::clicked, this, ui::guarded([this] { FarbeAendern(); }));
    // The values are taken over before the result is set. If that throws, setModalResult() is not
    // reached and the dialog does not end with OK.
    connect(btnOK, &QPushButton::clicked, this, ui::guarded([this] {
        OptionenUebernehmen();
        setModalResult(ui::ModalResult::Ok);
    }));
    setDefaultButton(btnOK);

    // A new checkbox is unchecked, and toggled() comes only with a change, so a stored "off" would
    // never hide these controls. They start hidden, and a stored "on" shows them. This has to
    // stand before OptionenAnzeigen(), or it would hide again what was just shown.
    for (QWidget *unsichtbar : {static_cast<QWidget *>(cbbxAnmeldeNamen), static_cast<QWidget *>(edIntraVerfahren),
                                static_cast<QWidget *>(btnIntraVerfahren), static_cast<QWidget *>(edIntraArt),
                                static_cast<QWidget *>(btnIntraArt)})
        unsichtbar->setVisible(false);
    OptionenAnzeigen();
    // The list has no current row until now. Selecting the first entry raises currentRowChanged,
    // and EintragGewaehlt() then sets the two buttons and shows the sample.
    lbFarben->setCurrentRow(EingabeFelder);
    PageControl1->setCurrentIndex(0);
}

// Opens the list of procedures on the row the field names and puts the chosen row's code back into
// the field. The clerk's choice is read from the picker's own table, whose current row is the
// selection, so `auswahl` must still exist then.
void TfrmOptionen::IntraVerfahrenWaehlen()
{
    TfrmVerf_e auswahl(this);
    db::Table &tabelle = *auswahl.Table1;
    masterdata::ordnungSetzen(tabelle, QStringLiteral("Einh37"));
    // The field holds both parts: four characters of the first, one of the
    // second. Without such a row the list stands on its last row.
    const QString verfahren = edIntraVerfahren->text();
    // The text "12345" is looked up as "1234" and "5". A text of four characters or fewer gives an
    // empty second part, since mid() past the end returns an empty string.
    aufGleicheZeileStellen(tabelle, {{QStringLiteral("Verfnr1"), verfahren.left(4)},
                                     {QStringLiteral("Verfnr2"), verfahren.mid(4, 1)}});
    // OK on an empty list has no row to read, so the field keeps its text. Joining the parts gives
    // back what the split above expects only while Verfnr1 is four characters long.
    if (auswahl.showModal() == ui::ModalResult::Ok && !tabelle.isEmpty())
        edIntraVerfahren->setText(tabelle.fieldByName(QStringLiteral("Verfnr1")).asString()
                                  + tabelle.fieldByName(QStringLiteral("Verfnr2")).asString());
}

// Works like IntraVerfahrenWaehlen(), but with a code of one part.
void TfrmOptionen::IntraArtWaehlen()
{
    TfrmGesch_e auswahl(this);
    db::Table &tabelle = *auswahl.Table1;
    masterdata::ordnungSetzen(tabelle, QStringLiteral("Geart"));
    // The order is set before the search, because the text is looked up as a key in that order.
    tabelle.findNearest({edIntraArt->text()});
    if (auswahl.showModal() == ui::ModalResult::Ok && !tabelle.isEmpty())
        edIntraArt->setText(tabelle.fieldByName(QStringLiteral("Geart")).asString());
}

// Fills the controls from the program state. Each setChecked() that changes a box also runs its
// connected rule, so visibility and locks follow from the values and are not set here. The
// constructor must have made the connections before.
void TfrmOptionen::OptionenAnzeigen()
{
    cbAutomatischAnmelden->setChecked(main_.AutomatischAnmelden);

    // The table is a local, read-only one over the store that TfrmMain opened at start-up,
    // separate from the tables of other forms.
    db::Table benutzer(db::Database::alias(QStringLiteral("Z_Tavero")), QStringLiteral("S_BEARB.DB"));
    benutzer.setReadOnly(true);
    benutzer.open();
    for (benutzer.first(); !benutzer.eof(); benutzer.next())
        cbbxAnmeldeNamen->addItem(benutzer.fieldByName(QStringLiteral("Kurzname")).asString());
    // An empty combo box selects the first item added to it. Without this reset the first user's
    // name would stand in the field, and OK would store it as the logon name.
    cbbxAnmeldeNamen->setCurrentIndex(-1);
    // The text is set directly and not searched in the list, so a stored name that no longer has a
    // user still appears.
    if (main_.AutomatischAnmelden)
        cbbxAnmeldeNamen->setEditText(main_.AnmeldeNamen);

    // The box asks the opposite of what is stored: AutomatischAbmelden true means closing without
    // a question, which shows as an unchecked box. OptionenUebernehmen() inverts it back.
    cbBestaetigung->setChecked(!main_.AutomatischAbmelden);
    cbXPThemes->setChecked(main_.XP_Themes);
    // SpeedButtonsMitRahmen comes from IsNT5OrLater() at start-up. Where it is false the option is
    // cleared and locked, and OK then stores XP_Themes as false.
    if (!SpeedButtonsMitRahmen) {
        cbXPThemes->setChecked(false);
        cbXPThemes->setEnabled(false);
    }

    ui::applyBackground(gbBeispiel, sys::toQColor(main_.HinterGrundFarbe));
    // No list row is selected yet at this point, so this sets the samples' fonts but leaves all
    // samples hidden.
    BeispielZeigen();

    cbAbgabensatz->setChecked(main_.Abgabensatz);
    cbStatistischerWert->setChecked(main_.StatistischerWert);
    // If both totals are stored as true, this later one wins: checking it clears
    // cbStatistischerWert, whose rule unlocks this box, and then locks that one. setChecked()
    // works on a locked box too; the lock only stops the clerk.
    cbRechnungsWert->setChecked(main_.RechnungsWert);
    edZollamt1->setText(main_.Zollamt1);
    edZollamt2->setText(main_.Zollamt2);
    edZollamtAn1->setText(main_.ZollamtAn1);
    edZollamtAn2->setText(main_.ZollamtAn2);
    edZollamtNr->setText(main_.ZollamtNr);
    cbAEFeld33Focus->setChecked(main_.AEFeld33Focus);
    cbIntraUebernahme->setChecked(main_.IntraUebernahme);
    // The text is set even while the field is hidden, so that OK writes the stored value back
    // unchanged.
    edIntraVerfahren->setText(main_.IntraVerfahren);
    cbIntraArtUebernahme->setChecked(main_.IntraArtUebernahme);
    edIntraArt->setText(main_.IntraArt);

    edAtlasKundenNr->setText(
        IniWertLesen(IniDateiName(), IniAbschnitt(), QStringLiteral("Atlas_KundenNr"), QString()).toString());
}

// Copies the controls into the program state. The members of main_ written here are references
// into programmzustand(), so the whole program sees the new values at once. Fonts and colours are
// missing because their buttons have already stored them. A new option needs a line both here and
// in OptionenAnzeigen().
void TfrmOptionen::OptionenUebernehmen()
{
    main_.XP_Themes = cbXPThemes->isChecked();
    main_.AutomatischAnmelden = cbAutomatischAnmelden->isChecked();
    main_.AnmeldeNamen = cbbxAnmeldeNamen->currentText();
    main_.AutomatischAbmelden = !cbBestaetigung->isChecked();
    main_.Abgabensatz = cbAbgabensatz->isChecked();
    // The exclusion rule of the boxes ensures that at most one of these two is true.
    main_.StatistischerWert = cbStatistischerWert->isChecked();
    main_.RechnungsWert = cbRechnungsWert->isChecked();
    main_.Zollamt1 = edZollamt1->text();
    main_.Zollamt2 = edZollamt2->text();
    main_.ZollamtAn1 = edZollamtAn1->text();
    main_.ZollamtAn2 = edZollamtAn2->text();
    main_.ZollamtNr = edZollamtNr->text();
    main_.AEFeld33Focus = cbAEFeld33Focus->isChecked();
    main_.IntraUebernahme = cbIntraUebernahme->isChecked();
    main_.IntraVerfahren = edIntraVerfahren->text();
    main_.IntraArtUebernahme = cbIntraArtUebernahme->isChecked();
    main_.IntraArt = edIntraArt->text();
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("Atlas_KundenNr"), edAtlasKundenNr->text());
}

// Brings the samples in line with the selected entry and the current fonts. It must run after
// every change of either, as nothing else refreshes them.
void TfrmOptionen::BeispielZeigen()
{
    const int eintrag = lbFarben->currentRow();
    // One edit field serves as the sample for two entries, input fields and printing, and changes
    // its font accordingly.
    const TFont &eingabeFont = eintrag == Ausdruck ? main_.AusdruckFont : main_.EingabeFelderFont;
    ui::applyUserFont(edBeispiel, eingabeFont.benutzerSchrift());
    ui::applyUserFont(lblFormularAnzeige, main_.FormularAnzeigeFont.benutzerSchrift());
    ui::applyUserFont(lblStammdatenAnzeige, main_.StammdatenAnzeigeFont.benutzerSchrift());
    // With "Hintergrund" selected all three samples are hidden and the group box shows its colour
    // alone.
    edBeispiel->setVisible(eintrag == EingabeFelder || eintrag == Ausdruck);
    lblFormularAnzeige->setVisible(eintrag == FormularAnzeige);
    lblStammdatenAnzeige->setVisible(eintrag == StammdatenAnzeige);
}

// The background has no font and the print font's colour is not offered, so the button that does
// not apply is locked. SchriftartAendern() and FarbeAendern() return without effect for the same
// entries.
void TfrmOptionen::EintragGewaehlt(int eintrag)
{
    btnSchriftart->setEnabled(eintrag != Hintergrund);
    btnFarbe->setEnabled(eintrag != Ausdruck);
    BeispielZeigen();
}

void TfrmOptionen::SchriftartAendern()
{
    const int eintrag = lbFarben->currentRow();
    // The change is made on a copy and stored through the setter only after a choice, so
    // cancelling the font dialog leaves the state as it was.
    TFont font;
    switch (eintrag) {
    case EingabeFelder: font = main_.EingabeFelderFont; break;
    case FormularAnzeige: font = main_.FormularAnzeigeFont; break;
    case StammdatenAnzeige: font = main_.StammdatenAnzeigeFont; break;
    case Ausdruck: font = main_.AusdruckFont; break;
    default: return;
    }
    const std::optional<QFont> gewaehlt = ui::dialogs().chooseFont(font.font());
    if (!gewaehlt)
        return;
    // The choice is taken into the copy of the entry's TFont, not into a new one: a QFont carries
    // no colour, whereas TFont has a Color of its own.
    font.uebernehmen(*gewaehlt);
    // No default is needed here: every other row has already returned in the first switch.
    switch (eintrag) {
    case EingabeFelder: main_.SetEingabeFont(font); break;
    case FormularAnzeige: main_.SetFormularFont(font); break;
    case StammdatenAnzeige: main_.SetStammdatenFont(font); break;
    case Ausdruck: main_.SetAusdruckFont(font); break;
    }
    BeispielZeigen();
}

void TfrmOptionen::FarbeAendern()
{
    const int eintrag = lbFarben->currentRow();
    // Points straight at the font in the program state, not at a copy. It stays null for the
    // background, whose colour is a value of its own, and the code below tells the two cases apart
    // by that.
    TFont *font = nullptr;
    switch (eintrag) {
    case EingabeFelder: font = &main_.EingabeFelderFont; break;
    case FormularAnzeige: font = &main_.FormularAnzeigeFont; break;
    case StammdatenAnzeige: font = &main_.StammdatenAnzeigeFont; break;
    case Hintergrund: break;
    // Catches "Ausdruck" and a list without a selection.
    default: return;
    }
    const sys::ColorValue bisher = font ? font->Color : main_.HinterGrundFarbe;
    const std::optional<QColor> gewaehlt = ui::dialogs().chooseColor(sys::toQColor(bisher));
    if (!gewaehlt)
        return;
    const sys::ColorValue farbe = sys::fromQColor(*gewaehlt);
    if (font) {
        // Writing through the pointer changes the program state immediately, without waiting for
        // OK. Only the colour is touched; the rest of the font stays.
        font->Color = farbe;
    } else {
        main_.HinterGrundFarbe = farbe;
        // BeispielZeigen() does not handle the background, so the group box has to be recoloured
        // here.
        ui::applyBackground(gbBeispiel, *gewaehlt);
    }
    BeispielZeigen();
}
