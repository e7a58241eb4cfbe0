/*
 * Prints the export declaration, on the pre-printed form or on blank paper where the form itself
 * is drawn too. AusfuhranmeldungDruck() describes sheets, sets and backs, and its hook creates an
 * EinheitDruck, which refines the shared EinheitspapierDruck. dialogGebaut() has to come before
 * auswahlAngewandt(), which uses the buttons and menu it makes. During a run vorLauf() settles the
 * copies, vorBlatt() the confirmations, wert() and zeichnen() supply text and stamps, and
 * nachLauf() stores the number. The flag testdruck_ links testdruck() to the drawing and keeps a
 * test out of the record.
 */
#include "sad_export/EinheitDruck.h"

#include "common/druck/Belegdruck.h"
#include "common/dienste/Ini.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/Satzmenue.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/dienste/Util.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Application.h"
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

// Aliases of the class's own page names, so printer choice, single backs and the print description
// all use the same strings.
const QString &seiteErste = EinheitDruck::seiteErste;
const QString &seiteFolge = EinheitDruck::seiteFolge;
const QString auftragsName = QStringLiteral("Ausfuhrmeldung");

// The fewest dots after the text with which the whole is at least 59 mm wide.
QString einheitPunktiert(const print::Canvas &canvas, const QString &text)
{
    // Measured in the font set on the canvas at that moment, so the caller sets the font first. A
    // text already 590 units wide comes back without dots.
    QString zeile = text;
    while (canvas.textWidth(zeile) < 590)
        zeile += u'.';
    return zeile;
}

void notfallStempelZeichnen(print::Canvas &canvas, db::Table &kopf, const Druckkontext &k)
{
    // With a clear background the values written over the dotted lines further down leave the dots
    // visible.
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setFont(QStringLiteral("Arial"), 3, print::FontStyle::Bold);
    canvas.textOut(1540, 2140, QStringLiteral("ECS/AES NOTFALLVERFAHREN"));
    canvas.setFont(QStringLiteral("Arial"), 3);
    canvas.textOut(1460, 2210, QStringLiteral("KEINE DATEN IM SYSTEM VERFÜGBAR"));
    canvas.textOut(1460, 2270, einheitPunktiert(canvas, QStringLiteral("Begonnen am ")));
    canvas.textOut(1460, 2300, QStringLiteral("(Datum/Uhrzeit)"));
    canvas.textOut(1460, 2360, einheitPunktiert(canvas, QStringLiteral("Ticket-Nr.: ")));
    // Both offsets are measured while the label font is still set; after the change to the
    // declaration's font they would no longer fit the labels. The second space in each string
    // leaves a gap between label and value.
    const int amX = 1460 + canvas.textWidth(QStringLiteral("Begonnen am  "));
    const int ticketX = 1460 + canvas.textWidth(QStringLiteral("Ticket-Nr.:  "));
    canvas.setFont(k.schriftName, 4, k.schriftStil);
    canvas.textOut(amX, 2250, kopf.fieldByName(QStringLiteral("NV_AM")).asString());
    canvas.textOut(ticketX, 2340, kopf.fieldByName(QStringLiteral("NV_TicketNr")).asString());
}

// The frame is 550 by 240 units in three rows of 80, with edges at y 30, 110, 190 and 270. The
// dividers at x 1575, 1750 and 1845 split each row at a different place, so the cell widths used
// below follow from them: 2000 - 1575 = 425, 1845 - 1450 = 395 and 2000 - 1845 = 155.
void zollstellenStempelZeichnen(print::Canvas &canvas)
{
    const Programmzustand &optionen = programmzustand();
    canvas.setPen(6);
    canvas.rectangle(1450, 30, 2000, 270);
    canvas.setPen(3);
    canvas.line(1450, 110, 2000, 110);
    canvas.line(1450, 190, 2000, 190);
    canvas.line(1575, 30, 1575, 110);
    canvas.line(1750, 110, 1750, 190);
    canvas.line(1845, 190, 1845, 270);
    canvas.setPen(1);
    canvas.setFont(QStringLiteral("Arial"), 5, print::FontStyle::Bold);
    // Centred both ways in the left cell of the first row: x 1513 is the rounded middle of 1450
    // and 1575, y 70 the middle of 30 and 110.
    canvas.textOut(1513 - canvas.textWidth(QStringLiteral("DE")) / 2, 70 - canvas.textHeight() / 2, QStringLiteral("DE"));
    // Centres a text in a cell: one 225 units wide in the cell at 1575 with width 425 starts at
    // 1575 + 200 / 2 = 1675. A text wider than its cell isn't cut but sticks out on both sides.
    // The font must be set before the call.
    const auto mittig = [&canvas](int links, int breite, int y, const QString &text) {
        canvas.textOut(links + (breite - canvas.textWidth(text)) / 2, y, text);
    };
    canvas.setFont(QStringLiteral("Arial"), 2.5, print::FontStyle::Bold);
    mittig(1575, 425, 40, optionen.Zollamt1);
    mittig(1575, 425, 75, optionen.Zollamt2);
    mittig(1450, 395, 200, optionen.ZollamtAn1);
    mittig(1450, 395, 235, optionen.ZollamtAn2);
    canvas.setFont(QStringLiteral("Arial"), 3.5, print::FontStyle::Bold);
    mittig(1845, 155, 210, optionen.ZollamtNr);
}

bool zollstellenStempelGesetzt()
{
    // All five texts are needed; one empty option leaves out the whole stamp rather than printing
    // a frame with gaps.
    const Programmzustand &optionen = programmzustand();
    return !optionen.Zollamt1.isEmpty() && !optionen.Zollamt2.isEmpty() && !optionen.ZollamtAn1.isEmpty()
        && !optionen.ZollamtAn2.isEmpty() && !optionen.ZollamtNr.isEmpty();
}

// The export declaration's own in the shared sheet run: its lists, the
// number kept with the declaration, the master's question before each
// continuation sheet.
Einheitspapierlauf einheitLauf()
{
    // Built anew on each call, for the base class in the constructor and for vorabLesen(), so both
    // work with the same list of gates. The additional names 44_1 to 44_3 are the ones wert()
    // resolves through kasten44().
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
    // Starts from the shared description and changes what differs here. The code below relies on
    // its first two sheet kinds being sheet 1 and the continuation sheet, in that order.
    Belegart::Druck druck = einheitspapierDruck(seiteErste, seiteFolge, auftragsName);
    druck.ohneDruckerEditor = true;
    druck.dialogName = QStringLiteral("frmEinheit_d");
    druck.blattwahl = Blattwahl::Verweigern;
    // Blank paper: every copy of the set its own job, sheet 1 in copies 1
    // to n, then sheet 2 in copies 1 to n, and the whole again per copy of
    // sheet 1's row; with a duplex printer the backs join the jobs of sheet
    // 1 in copies 1 and 4.
    druck.kopienfolgeWeiss = Kopienfolge::JeBeleg;
    druck.duplexFrage = QStringLiteral("Verfügt Ihr Drucker über eine Dupplex-Funktion?");
    for (Blattart &blatt : druck.blattarten) {
        // The key is the one the menu of set sizes is built with in menuesBauen(); a different key
        // here would cut the clerk's choice off from the print.
        blatt.satz = 3;
        blatt.satzSchluessel = QStringLiteral("AeSet");
        blatt.satzJeAuftrag = true;
    }
    Blattart &erste = druck.blattarten[0];
    erste.kopf = ersteSeitePositionen();
    erste.auftrag.satzKopie = QStringLiteral(" Seite:");
    erste.satzFormular = ersteSeiteFormular;
    erste.vorgedrucktHaekchen = EinheitspapierDruck::vorabStemplerName;
    // The same two functions draw the backs printed singly by Button1 and Button2, so a change to
    // either shows in both ways of printing.
    erste.rueckseiten = {Blattrueckseite{.formular = rueckseiteFormular, .duplex = true, .kopien = {1}},
                         Blattrueckseite{.formular = anleitungFormular, .duplex = true, .kopien = {4}}};
    Blattart &folge = druck.blattarten[1];
    folge.kopf = folgeseiteKopf();
    folge.posten = folgeseitePosition();
    folge.satzFormular = folgeseiteFormular;
    druck.aufforderungen = {{.text = QStringLiteral("Bitte Formular Ausfuhranmeldung in den Drucker einlegen!"),
                             .medium = EinheitMedium::Formular,
                             .blaetter = Aufforderung::Blaetter::Erstes,
                             .druckerWahl = true}};
    // Each call makes a new object, so testdruck_ and the control pointers aren't shared between
    // users of the description.
    druck.haken = [] { return std::make_unique<EinheitDruck>(); };
    return druck;
}

EinheitDruck::EinheitDruck()
    : EinheitspapierDruck(einheitLauf())
{
}

void EinheitDruck::dialogGebaut(TfrmBelegdruck &dialog)
{
    // The base goes first: CheckBox1 is used below without being created here. The buttons belong
    // to the dialog's body as their Qt parent, so they aren't deleted by this class.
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
        // On blank paper the selection is applied again, because the tick decides there whether
        // auswahlAngewandt() empties the number.
        if (dialog.weissesPapier())
            dialog.auswahlAnwenden();
    });
    // Each back on its own, as many as the clerk asks for.
    for (const auto &[knopf, seite] : {std::pair{Button1, &rueckseiteFormular}, std::pair{Button2, &anleitungFormular}}) {
        // The function pointer is captured by value, as the pairs exist only for the loop. The
        // dialog is the connection's context, so the connection ends with it; this object must
        // live as long. A refused question or missing count yields no value, and nothing is
        // printed.
        QObject::connect(knopf, &QPushButton::clicked, &dialog, ui::guarded([this, &dialog, seite] {
            if (const std::optional<int> anzahl = rueckseiteAbfragen())
                formularseiteDrucken(dialog.einstellungen(), seiteErste, print::jobTitle(auftragsName), seite(),
                                     *anzahl);
        }));
    }
}

void EinheitDruck::menuesBauen(TfrmBelegdruck &dialog)
{
    QMenu *dienste = ui::addSubMenu(dialog.menuBar(), QStringLiteral("mnuDienste"), QStringLiteral("D&ienste"));
    QAction *parameter = ui::addMenuItem(dienste, QStringLiteral("VorabstemplerParameter1"),
                                         QStringLiteral("&Parameter für Vorabstempler"));
    QAction *testdruckMenue = ui::addMenuItem(dienste, QStringLiteral("TestdruckaufweiemPapier1"),
                                              QStringLiteral("&Testdruck auf weißem Papier"));
    // Kept in a member because auswahlAngewandt() shows the menu for blank paper and hides it
    // otherwise.
    mnuAESaetze = satzMenueBauen(dienste, {.name = QStringLiteral("AESaetze1"),
                                           .titel = QStringLiteral("&AE-Sätze"),
                                           .schluessel = QStringLiteral("AeSet"),
                                           .eintragsname = QStringLiteral("N%1fach1"),
                                           .eintragstitel = QStringLiteral("&%1-fach")});
    QObject::connect(parameter, &QAction::triggered, &dialog,
                     ui::guarded([this, &dialog] { vorabstemplerParameter(dialog); }));
    QObject::connect(testdruckMenue, &QAction::triggered, &dialog, ui::guarded([this, &dialog] { testdruck(dialog); }));
}

void EinheitDruck::auswahlAngewandt(TfrmBelegdruck &dialog)
{
    // Set ahead of the branch on the paper, so the tick is hidden from the master on forms and on
    // blank paper alike.
    CheckBox1->setVisible(!dialog.istMaster());
    const bool weiss = dialog.weissesPapier();
    mnuAESaetze->menuAction()->setVisible(weiss);
    Button1->setEnabled(weiss);
    Button2->setEnabled(weiss);
    // Only the form set is left to the base class. The blank-paper branch doesn't call it and
    // therefore sets visibility and access of the number controls itself.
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
    // Happens each time the selection is applied, not just when the tick is set: a number typed
    // while it stays ticked is lost at the next change that applies the selection.
    if (CheckBox1->isChecked())
        Edit1->clear();
}

std::array<bool, EinheitDruck::VorabTore> EinheitDruck::vorabLesen(const QString &dateiName)
{
    const QList<bool> gelesen = vorablisteLesen(dateiName, einheitLauf().vorab);
    // Starts with every gate false, so a list shorter than VorabTore leaves the remaining gates
    // unset, and entries beyond VorabTore are ignored. With three entries read, gates 0 to 2 are
    // filled.
    std::array<bool, VorabTore> tore{};
    for (int tor = 0; tor < VorabTore && tor < gelesen.size(); ++tor)
        tore[size_t(tor)] = gelesen[tor];
    return tore;
}

bool EinheitDruck::vorLauf(Drucklauf &lauf)
{
    EinheitspapierDruck::vorLauf(lauf);
    // The question is for the master on blank paper, and is skipped when the job already has its
    // copies. testdruck() depends on this: it sets one copy beforehand and so isn't asked.
    if (!lauf.weissesPapier() || !lauf.istMaster() || lauf.job().kopien)
        return true;
    const std::optional<int> anzahl =
        anzahlAbfragen(ui::programTitle(), QStringLiteral("Bitte Anzahl Formularsätze eingeben!"));
    Druckjob &job = lauf.job();
    // No answer becomes 0 copies, and the method still returns true, so cancelling acts through
    // the count and not through the return value. The range is narrowed to page 1, which keeps
    // continuation sheets out of these sets.
    job.kopien = anzahl.value_or(0);
    job.bereich = Druckjob::EineSeite;
    job.von = QStringLiteral("1");
    return true;
}

bool EinheitDruck::vorBlatt(Drucklauf &lauf, int blatt)
{
    // Blank sets of sheet 1 need no confirmation, the master's neither.
    if (lauf.weissesPapier() && blatt == 1)
        return true;
    // Continuation sheets on blank paper and all sheets on forms go through the base class's
    // confirmation, which has the master's question from einheitLauf().
    return EinheitspapierDruck::vorBlatt(lauf, blatt);
}

void EinheitDruck::nachLauf(Drucklauf &lauf)
{
    // Leaves the record alone for forms, and for a test print, whose job would otherwise overwrite
    // the declaration's number.
    if (!lauf.weissesPapier() || testdruck_)
        return;
    db::Table &kopf = lauf.kopf();
    // A table already being edited or inserted into is written to as it stands; only from browsing
    // must it be switched to editing before the field is set.
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    // The number is taken from the job as entered, so an empty entry replaces an earlier AENR too.
    kopf.fieldByName(QStringLiteral("AENR")).setAsString(lauf.job().eingaben.value(nummerName));
    kopf.post();
}

QString EinheitDruck::wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext)
{
    if (name.startsWith(QLatin1String("44_")))
        return kasten44(lauf, name.mid(3).toInt());
    return EinheitspapierDruck::wert(lauf, name, kontext);
}

// Box 44 of a continuation item: the two declarations the item's flags ask
// for take the place of its first free-text lines.
QString EinheitDruck::kasten44(Drucklauf &lauf, int zeile) const
{
    // Without an item table, or past its last item, the box stays blank instead of reading fields
    // of no record.
    db::Table *posten = lauf.positionen();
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
    // Fills up to exactly five lines, starting after the declarations. With one flag set, two
    // lines are taken and f44_3 to f44_5 follow; with both, only f44_5 does; with none, all five.
    // The free text in the replaced lines isn't moved down, it is left off the print.
    for (int n = int(zeilen.size()) + 1; n <= 5; ++n)
        zeilen << feld(QStringLiteral("f44_%1").arg(n));
    // The list always has five entries here, so this range check is enough to keep at() within
    // bounds.
    return zeile >= 1 && zeile <= 5 ? zeilen.at(zeile - 1) : QString();
}

// On blank sheet 1 the test print's number and the customs office's stamp
// where the options name it; the emergency-procedure stamp in box C of
// sheet 1, when the start and the ticket are both known.
void EinheitDruck::zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &kontext, Teil teil)
{
    // Belongs to the drawing of the form itself, hence only blank paper, and not when the sheet is
    // pre-stamped. A test print gets the customs stamp as well, so it shows the sheet as it will
    // look.
    if (teil == Teil::Formular && kontext.blatt == 1 && lauf.weissesPapier() && !vorabStemplerGesetzt(lauf)) {
        if (testdruck_) {
            canvas.setFont(QStringLiteral("Arial"), 3.7);
            canvas.textOutPitched(762, 50, QStringLiteral("AE"), 26);
            canvas.textOutPitched(889, 50, QStringLiteral("TEST123"), 26);
        }
        if (zollstellenStempelGesetzt())
            zollstellenStempelZeichnen(canvas);
        return;
    }
    // The emergency stamp goes with the header data instead, so it appears on forms and on blank
    // paper, once on sheet 1. A pre-stamped blank sheet also reaches this point while its form is
    // drawn and ends here.
    if (teil != Teil::Kopf || kontext.blatt != 1)
        return;
    db::Table &kopf = lauf.kopf();
    if (kopf.fieldByName(QStringLiteral("NV_AM")).asString().isEmpty()
        || kopf.fieldByName(QStringLiteral("NV_TicketNr")).asString().isEmpty())
        return;
    notfallStempelZeichnen(canvas, kopf, kontext);
}

std::optional<int> EinheitDruck::rueckseiteAbfragen()
{
    // Declining gives nullopt at once, without asking for a number; the caller treats that as
    // nothing to print.
    if (!ui::confirm(QStringLiteral("Wenn Sie über einen Dupplex-Drucker verfügen, brauchen Sie die Rückseiten "
                                    "nicht mehr einzeln drucken!\r\nDennoch fortsetzen?")))
        return std::nullopt;
    return anzahlAbfragen(ui::programTitle(), QStringLiteral("Bitte geben Sie die Anzahl ein!"));
}

// One form set of sheet 1 on blank paper on the printer the clerk chooses,
// with "AE" and "TEST123" after "Nr", without backs; the dialog stays open
// as it was and the declaration is left alone.
void EinheitDruck::testdruck(TfrmBelegdruck &dialog)
{
    Druckauftraege auftraege(dialog.einstellungen());
    // Comes before any change, so leaving the printer choice has no effect on the dialog or the
    // flag.
    if (!auftraege.druckerWaehlen(seiteErste))
        return;
    // A copy of the dialog's job: the settings below hold for the test alone. The one copy also
    // answers the question in vorLauf() in advance.
    Druckjob job = dialog.job();
    job.medium = EinheitMedium::WeissesPapier;
    job.bereich = Druckjob::EineSeite;
    job.von = QStringLiteral("1");
    job.kopien = 1;
    job.duplex = false;
    // With the pre-stamper tick on, zeichnen() would skip the test number and the customs stamp.
    job.haekchen.insert(vorabStemplerName, false);
    job.drucker = auftraege.drucker(seiteErste);
    testdruck_ = true;
    // Resets the flag on every way out, an exception included. If it stayed set, the next real
    // print would carry TEST123 and nachLauf() wouldn't store its number.
    struct Zurueck
    {
        bool &testdruck;
        ~Zurueck() { testdruck = false; }
    } zurueck{testdruck_};
    // The flag covers just this call, so the run has to be finished when it returns. The job is
    // moved from and not usable afterwards.
    dialog.jobDrucken(std::move(job));
}
