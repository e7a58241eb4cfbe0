#include "sad_export/EinheitDruck.h"

#include "common/Ini.h"
#include "common/RadioGroup.h"
#include "common/TfrmBelegdruck.h"
#include "common/Util.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "private/Einheit_dTabellen.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString &seiteErste = EinheitDruck::seiteErste;
const QString &seiteFolge = EinheitDruck::seiteFolge;
const QString auftragsName = QStringLiteral("Ausfuhrmeldung");

// The page kinds' older names in the user's print settings.
void einheitSeitenUmbenennen(db::Table &benutzer)
{
    const std::pair<QString, QString> namen[] = {{QStringLiteral("EINHEITSPAPIER"), seiteErste},
                                                 {QStringLiteral("ERGÄNZUNGSBLATT"), seiteFolge}};
    for (const auto &[alt, neu] : namen) {
        if (benutzer.findKey({neu}) || !benutzer.findKey({alt}))
            continue;
        benutzer.edit();
        benutzer.fieldByName(QStringLiteral("name")).setAsString(neu);
        benutzer.post();
    }
}

// The fewest dots after the text with which the whole is at least 59 mm wide.
QString einheitPunktiert(const print::Canvas &canvas, const QString &text)
{
    QString zeile = text;
    while (canvas.textWidth(zeile) < 590)
        zeile += u'.';
    return zeile;
}

void notfallStempelZeichnen(print::Canvas &canvas, db::Table &kopf, const Druckkontext &k)
{
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setFont(QStringLiteral("Arial"), 3, print::FontStyle::Bold);
    canvas.textOut(1540, 2140, QStringLiteral("ECS/AES NOTFALLVERFAHREN"));
    canvas.setFont(QStringLiteral("Arial"), 3);
    canvas.textOut(1460, 2210, QStringLiteral("KEINE DATEN IM SYSTEM VERFÜGBAR"));
    canvas.textOut(1460, 2270, einheitPunktiert(canvas, QStringLiteral("Begonnen am ")));
    canvas.textOut(1460, 2300, QStringLiteral("(Datum/Uhrzeit)"));
    canvas.textOut(1460, 2360, einheitPunktiert(canvas, QStringLiteral("Ticket-Nr.: ")));
    const int amX = 1460 + canvas.textWidth(QStringLiteral("Begonnen am  "));
    const int ticketX = 1460 + canvas.textWidth(QStringLiteral("Ticket-Nr.:  "));
    canvas.setFont(k.schriftName, 4, k.schriftStil);
    canvas.textOut(amX, 2250, kopf.fieldByName(QStringLiteral("NV_AM")).asString());
    canvas.textOut(ticketX, 2340, kopf.fieldByName(QStringLiteral("NV_TicketNr")).asString());
}

} // namespace

Belegart::Druck AusfuhranmeldungDruck()
{
    const Auftragstitel auftrag{auftragsName};
    return {
        .seitenarten = {Seitenart{seiteErste}, Seitenart{seiteFolge}},
        .ohneDruckerEditor = true,
        .dialogName = QStringLiteral("frmEinheit_d"),
        .dialogTitel = QStringLiteral("EINHEITSPAPIER - DRUCK"),
        .medien = {QStringLiteral("Formular"), QStringLiteral("Weißem Papier")},
        .medium = EinheitMedium::Formular,
        .weissesPapier = EinheitMedium::WeissesPapier,
        .blattwahl = Blattwahl::Verweigern,
        .aufteilung = {1, 3},
        .abstand = {590},
        .blattarten = {Blattart{.seitenart = seiteErste, .auftrag = auftrag, .kopf = ersteSeitePositionen()},
                       Blattart{.seitenart = seiteFolge,
                                .auftrag = auftrag,
                                .kopf = folgeseiteKopf(),
                                .posten = folgeseitePosition()}},
        .kopienfolge = Kopienfolge::JeBlatt,
        .aufforderungen = {{.text = QStringLiteral("Bitte Formular Ausfuhranmeldung in den Drucker einlegen!"),
                            .medium = EinheitMedium::Formular,
                            .blaetter = Aufforderung::Blaetter::Erstes,
                            .druckerWahl = true}},
        .haken = [] { return std::make_unique<EinheitDruck>(); },
    };
}

void EinheitDruck::dialogGebaut(TfrmBelegdruck &dialog)
{
    menuesBauen(dialog);
    QWidget *flaeche = dialog.body();
    CheckBox1 = new QCheckBox(QStringLiteral("VorabStempler"), flaeche);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Bei Masterform wird vorgedruckt"));
    Label5 = new QLabel(QStringLiteral("Nummmer - Einheitspapier:"), flaeche);
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit1 = new QLineEdit(flaeche);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = new QPushButton(QStringLiteral("Drucke Rückseite für Seite 1"), flaeche);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Drucke Rückseite für Seite 4"), flaeche);
    Button2->setObjectName(QStringLiteral("Button2"));

    QGridLayout *raster = dialog.inhalt();
    raster->addWidget(CheckBox1, 0, 0);
    raster->addWidget(Label5, 1, 0);
    raster->addWidget(Edit1, 1, 1, 1, 2);
    raster->addWidget(Button1, 2, 0);
    raster->addWidget(Button2, 2, 1, 1, 2);

    // On the form set the tick leaves the typed number alone.
    QObject::connect(CheckBox1, &QCheckBox::clicked, &dialog, [&dialog] {
        if (dialog.weissesPapier())
            dialog.auswahlAnwenden();
    });
    QObject::connect(Button1, &QPushButton::clicked, &dialog, ui::guarded([this, &dialog] {
        if (const std::optional<int> anzahl = rueckseiteAbfragen())
            rueckseiteEinzeln(dialog, rueckseiteFormular(), *anzahl);
    }));
    QObject::connect(Button2, &QPushButton::clicked, &dialog, ui::guarded([this, &dialog] {
        if (const std::optional<int> anzahl = rueckseiteAbfragen())
            rueckseiteEinzeln(dialog, anleitungFormular(), *anzahl);
    }));
    einheitSeitenUmbenennen(dialog.einstellungen().tabelle());
}

void EinheitDruck::menuesBauen(TfrmBelegdruck &dialog)
{
    QMenu *dienste = ui::addSubMenu(dialog.menuBar(), QStringLiteral("mnuDienste"), QStringLiteral("D&ienste"));
    QAction *parameter = ui::addMenuItem(dienste, QStringLiteral("VorabstemplerParameter1"),
                                         QStringLiteral("&Parameter für Vorabstempler"));
    QAction *testdruckMenue = ui::addMenuItem(dienste, QStringLiteral("TestdruckaufweiemPapier1"),
                                              QStringLiteral("&Testdruck auf weißem Papier"));
    mnuAESaetze = ui::addSubMenu(dienste, QStringLiteral("AESaetze1"), QStringLiteral("&AE-Sätze"));
    N3fach1 = ui::addMenuItem(mnuAESaetze, QStringLiteral("N3fach1"), QStringLiteral("&3-fach"));
    N4fach1 = ui::addMenuItem(mnuAESaetze, QStringLiteral("N4fach1"), QStringLiteral("&4-fach"));
    for (QAction *eintrag : {N3fach1, N4fach1})
        eintrag->setCheckable(true);
    N3fach1->setChecked(aeSet() == 3);
    N4fach1->setChecked(aeSet() == 4);
    const auto saetze = [this](int anzahl) {
        N3fach1->setChecked(anzahl == 3);
        N4fach1->setChecked(anzahl == 4);
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), anzahl);
    };
    QObject::connect(N3fach1, &QAction::triggered, &dialog, [saetze] { saetze(3); });
    QObject::connect(N4fach1, &QAction::triggered, &dialog, [saetze] { saetze(4); });
    QObject::connect(parameter, &QAction::triggered, &dialog,
                     ui::guarded([this, &dialog] { vorabstemplerParameter(dialog); }));
    QObject::connect(testdruckMenue, &QAction::triggered, &dialog, ui::guarded([this, &dialog] { testdruck(dialog); }));
}

int EinheitDruck::aeSet() const
{
    return IniWertLesen(IniDateiName(), IniAbschnitt(), QStringLiteral("AeSet"), 3).toInt();
}

void EinheitDruck::auswahlAngewandt(TfrmBelegdruck &dialog)
{
    CheckBox1->setVisible(!dialog.istMaster());
    const bool weiss = dialog.weissesPapier();
    mnuAESaetze->menuAction()->setVisible(weiss);
    Button1->setEnabled(weiss);
    Button2->setEnabled(weiss);
    if (!weiss) {
        const bool nummer = dialog.anzahlPositionen() >= 2;
        Edit1->setVisible(nummer);
        Label5->setVisible(nummer);
        Edit1->setEnabled(nummer);
        Edit1->setText(dialog.kopf().fieldByName(QStringLiteral("AENR")).asString());
        return;
    }
    // Blank paper prints the whole set: no choice of sheets.
    for (QWidget *bereich : {static_cast<QWidget *>(dialog.RadioGroup1), static_cast<QWidget *>(dialog.Edit2), static_cast<QWidget *>(dialog.Edit3), static_cast<QWidget *>(dialog.Edit4)})
        bereich->setVisible(false);
    Edit1->setVisible(true);
    Label5->setVisible(true);
    Edit1->setEnabled(true);
    if (CheckBox1->isChecked())
        Edit1->clear();
}

std::array<bool, EinheitDruck::VorabTore> EinheitDruck::vorabLesen(const QString &dateiName)
{
    std::array<bool, VorabTore> tore{};
    for (const QString &zeile : sys::readTextLines(dateiName, sys::CodePage::Windows1252)) {
        const QString eintrag = zeile.trimmed();
        if (eintrag == QLatin1String("44_1"))
            tore[Tor44_1] = true;
        else if (eintrag == QLatin1String("44_2"))
            tore[Tor44_2] = true;
        else if (eintrag == QLatin1String("44_3"))
            tore[Tor44_3] = true;
        else {
            bool zahl = false;
            const int feld = eintrag.toInt(&zahl);
            if (zahl && feld >= 0 && feld < VorabTore)
                tore[size_t(feld)] = true;
        }
    }
    return tore;
}

bool EinheitDruck::vorLauf(TfrmBelegdruck &)
{
    vorab_ = vorabLesen(ProgrammVerzeichnis() + VorabBedrucktAE);
    nummerGefragt_ = false;
    return true;
}

bool EinheitDruck::eigenerLauf(TfrmBelegdruck &dialog)
{
    if (!dialog.weissesPapier())
        return false;
    weissDrucken(dialog, dialog.auftraege());
    return true;
}

// The master record pre-stamps sets sheet by sheet, as the clerk confirms
// each; a declaration asks once per run for the number of its form set.
bool EinheitDruck::vorBlatt(TfrmBelegdruck &dialog, int blatt)
{
    if (dialog.istMaster()) {
        const QString frage = blatt == 1 ? QStringLiteral("Die 1. Seite zum VorabStempler drucken !")
                                         : QStringLiteral("Die Ergänzungsseite zum VorabStempler drucken !");
        return ui::messageDlg(frage, ui::MessageType::Information, ui::Buttons::OkCancel) == ui::ModalResult::Ok;
    }
    if (blatt > 1 && !std::exchange(nummerGefragt_, true)) {
        QString nummer = Edit1->text();
        if (ui::inputQuery(QStringLiteral("Nummer - Einheitspapier:!"),
                           QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"), nummer))
            Edit1->setText(nummer);
    }
    return true;
}

// Sheet 1's gates: the master record fills a pre-stamped set with exactly
// the boxes listed as printed in advance, a declaration printed onto such a
// set fills in the rest.
void EinheitDruck::kontext(TfrmBelegdruck &dialog, Druckkontext &kontext)
{
    if (kontext.blatt != 1)
        return;
    const bool master = dialog.istMaster();
    const bool vorab = !master && CheckBox1->isChecked();
    kontext.torOffen = [this, master, vorab](int tor) {
        if (master)
            return vorab_[size_t(tor)];
        return !vorab || !vorab_[size_t(tor)];
    };
}

QString EinheitDruck::wert(TfrmBelegdruck &dialog, const QString &name, const Druckkontext &)
{
    if (name == QLatin1String("Nummer"))
        return Edit1->text();
    if (name.startsWith(QLatin1String("44_")))
        return kasten44(dialog, name.mid(3).toInt());
    return {};
}

// Box 44 of a continuation item: the two declarations the item's flags ask
// for take the place of its first free-text lines.
QString EinheitDruck::kasten44(TfrmBelegdruck &dialog, int zeile) const
{
    db::Table *posten = dialog.positionen();
    if (!posten || posten->eof())
        return {};
    const auto feld = [posten](const QString &name) { return posten->fieldByName(name).asString(); };
    QStringList zeilen;
    if (feld(QStringLiteral("F44_10")) == QLatin1String("i"))
        zeilen << QStringLiteral("Ich habe keine Kenntnis über eine rüstungs-")
               << QStringLiteral("technische Verwendung im Sinne von §5c AWV.");
    if (feld(QStringLiteral("F44_11")) == QLatin1String("i"))
        zeilen << QStringLiteral("Ich habe keine Kenntnis einer kerntechnischen")
               << QStringLiteral("Verwendung im Sinne vom §5d AWV.");
    for (int n = int(zeilen.size()) + 1; n <= 5; ++n)
        zeilen << feld(QStringLiteral("f44_%1").arg(n));
    return zeile >= 1 && zeile <= 5 ? zeilen.at(zeile - 1) : QString();
}

// The emergency-procedure stamp in box C of sheet 1, when the start and
// the ticket are both known.
void EinheitDruck::zeichnen(TfrmBelegdruck &dialog, print::Canvas &canvas, const Druckkontext &kontext, Teil teil)
{
    if (teil != Teil::Kopf || kontext.blatt != 1)
        return;
    db::Table &kopf = dialog.kopf();
    if (kopf.fieldByName(QStringLiteral("NV_AM")).asString().isEmpty()
        || kopf.fieldByName(QStringLiteral("NV_TicketNr")).asString().isEmpty())
        return;
    notfallStempelZeichnen(canvas, kopf, kontext);
}
