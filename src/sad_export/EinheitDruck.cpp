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

// The export declaration's own in the shared sheet run: its lists, the
// number kept with the declaration, the master's question before each
// continuation sheet.
Einheitspapierlauf einheitLauf()
{
    return {
        .vorab = {.unbedruckt = VorabUnbedrucktAE,
                  .bedruckt = VorabBedrucktAE,
                  .vorgabe = QStringLiteral("MemoVorabAE"),
                  .weitere = {QStringLiteral("44_1"), QStringLiteral("44_2"), QStringLiteral("44_3")}},
        .vorabImmerLesen = true,
        .nummerTitel = QStringLiteral("Nummer - Einheitspapier:!"),
        .nummerAufforderung = QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"),
        .nummerFeld = QStringLiteral("AENR"),
        .masterFolgeFrage = QStringLiteral("Die Ergänzungsseite zum VorabStempler drucken !"),
        .alteSeitennamen = {{QStringLiteral("EINHEITSPAPIER"), seiteErste},
                            {QStringLiteral("ERGÄNZUNGSBLATT"), seiteFolge}},
    };
}

} // namespace

Belegart::Druck AusfuhranmeldungDruck()
{
    Belegart::Druck druck = einheitspapierDruck(seiteErste, seiteFolge, auftragsName);
    druck.ohneDruckerEditor = true;
    druck.dialogName = QStringLiteral("frmEinheit_d");
    druck.blattwahl = Blattwahl::Verweigern;
    druck.blattarten[0].kopf = ersteSeitePositionen();
    druck.blattarten[1].kopf = folgeseiteKopf();
    druck.blattarten[1].posten = folgeseitePosition();
    druck.aufforderungen = {{.text = QStringLiteral("Bitte Formular Ausfuhranmeldung in den Drucker einlegen!"),
                             .medium = EinheitMedium::Formular,
                             .blaetter = Aufforderung::Blaetter::Erstes,
                             .druckerWahl = true}};
    druck.haken = [] { return std::make_unique<EinheitDruck>(); };
    return druck;
}

EinheitDruck::EinheitDruck()
    : EinheitspapierDruck(einheitLauf())
{
}

void EinheitDruck::dialogGebaut(TfrmBelegdruck &dialog)
{
    EinheitspapierDruck::dialogGebaut(dialog);
    menuesBauen(dialog);
    QWidget *flaeche = dialog.body();
    Button1 = new QPushButton(QStringLiteral("Drucke Rückseite für Seite 1"), flaeche);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Drucke Rückseite für Seite 4"), flaeche);
    Button2->setObjectName(QStringLiteral("Button2"));
    QGridLayout *raster = dialog.inhalt();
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
        EinheitspapierDruck::auswahlAngewandt(dialog);
        return;
    }
    // Blank paper prints the whole set, numbered as the clerk types it; a
    // pre-stamped set gets a number of its own.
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
    const QList<bool> gelesen = vorablisteLesen(dateiName, einheitLauf().vorab);
    std::array<bool, VorabTore> tore{};
    for (int tor = 0; tor < VorabTore && tor < gelesen.size(); ++tor)
        tore[size_t(tor)] = gelesen[tor];
    return tore;
}

bool EinheitDruck::eigenerLauf(TfrmBelegdruck &dialog)
{
    if (!dialog.weissesPapier())
        return false;
    weissDrucken(dialog, dialog.auftraege());
    return true;
}

QString EinheitDruck::wert(TfrmBelegdruck &dialog, const QString &name, const Druckkontext &kontext)
{
    if (name.startsWith(QLatin1String("44_")))
        return kasten44(dialog, name.mid(3).toInt());
    return EinheitspapierDruck::wert(dialog, name, kontext);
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
