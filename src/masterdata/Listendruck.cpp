/*
 * Prints a table record by record as a Listenlayout lays it out. The constructor opens the printed
 * table and its look-up tables and keeps them open until the destructor. Button1Click has the
 * paper confirmed, rewinds Table1 and calls SeiteDrucken until the table is at its end; the cursor
 * of Table1 is what carries the position from one sheet to the next. SeiteDrucken asks wert for
 * the values, and wert may move the cursors of the look-up tables on the way.
 */
#include "Listendruck.h"
#include "Stammdatenbank.h"

#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Programmzustand.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Appearance.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace masterdata {

namespace {

// Every text of a list is drawn in these: the heading, and the captions and
// values of the records.
const QString ueberschriftSchrift = QStringLiteral("Arial");
const QString listenSchrift = QStringLiteral("Courier New");
constexpr int ueberschriftHoehe = 60;
constexpr int zeilenHoehe = 40;
constexpr int kopfY = 50;
constexpr int mitteX = 1050;

print::CanvasFont schrift(const QString &name, int hoehe, print::FontStyles stil = {})
{
    print::CanvasFont font;
    font.name = name;
    font.height = hoehe;
    font.style = stil;
    return font;
}

// A table whose record is printed with each record, read only.
db::Table *listenNachschlagOeffnen(const Nachschlag &nachschlag, const QString &name, QObject *eltern)
{
    auto *tabelle = new db::Table(datenbank(), nachschlag.tabelle, eltern);
    tabelle->setObjectName(name);
    tabelle->setReadOnly(true);
    if (!nachschlag.index.isEmpty())
        tabelle->setIndexName(nachschlag.index);
    tabelle->open();
    return tabelle;
}

// The looked-up table on the record the printed one names; nullptr for an
// empty or unknown key.
db::Table *listenNachschlagFinden(db::Table &satz, const Nachschlag &nachschlag, db::Table *tabelle)
{
    const QVariant schluessel = satz.fieldByName(nachschlag.verknuepfung).value();
    // The empty key is sorted out before the search. A hit moves the look-up table's cursor, so
    // the returned record holds only until the next search in the same table.
    if (!tabelle || schluessel.toString().isEmpty() || !tabelle->findKey({schluessel}))
        return nullptr;
    return tabelle;
}

} // namespace

Listendruck::Listendruck(Listenlayout layout, QWidget *parent) : ui::Form(parent), layout_(std::move(layout))
{
    // From here on the member layout_ is read: the constructor's parameter has been moved from.
    setObjectName(layout_.name);
    setWindowTitle(QStringLiteral("Druck \"%1\"").arg(layout_.titel));

    QAction *einrichten =
        ui::addMenuItem(menuBar(), QStringLiteral("mnuDruckerEinrichten"), QStringLiteral("&Drucker einrichten"));
    connect(einrichten, &QAction::triggered, this, ui::guarded([this] { DruckerEinrichten(); }));

    Label1 = new QLabel(layout_.fortschritt, body());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setVisible(false);
    ProgressBar1 = new QProgressBar(body());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Drucken"), body());
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Abbrechen"), body());
    for (ui::SpeedButton *knopf : {SpeedButton1, SpeedButton2})
        knopf->setFlat(!Erscheinungsbild().framedSpeedButtons);
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    auto *layoutBox = new QVBoxLayout(body());
    layoutBox->addWidget(Label1);
    layoutBox->addWidget(ProgressBar1);
    layoutBox->addLayout(knoepfe);
    resize(360, 160);

    connect(SpeedButton1, &QAbstractButton::clicked, this, ui::guarded([this] { Button1Click(); }));
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { Button2Click(); });
    ui::markAsCancel(SpeedButton2);

    Table1 = new db::Table(datenbank(), layout_.tabelle, this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setReadOnly(true);
    if (!layout_.ordnung.isEmpty())
        Table1->setIndexName(layout_.ordnung);
    Table1->open();
    if (!layout_.nachschlag.tabelle.isEmpty())
        nachschlag_ = listenNachschlagOeffnen(layout_.nachschlag, QStringLiteral("Table2"), this);
    // Appended in the order of the layout, since wert uses one index for both lists. The first of
    // these is Table3 (size 0 + 3); the name Table2 stays reserved for the single look-up, even
    // when there is none.
    for (const Nachschlag &weiterer : std::as_const(layout_.nachschlaege)) {
        nachschlaege_.append(listenNachschlagOeffnen(
            weiterer, QStringLiteral("Table%1").arg(nachschlaege_.size() + 3), this));
    }
    druckerAnzeigen();
}

Listendruck::~Listendruck()
{
    // The tables are children of the form and still exist here; Qt deletes them after this body
    // has run.
    Table1->close();
    if (nachschlag_)
        nachschlag_->close();
    for (db::Table *tabelle : std::as_const(nachschlaege_))
        tabelle->close();
}

void Listendruck::druckerAnzeigen()
{
    StatusBar1->setPanelText(0, QStringLiteral("Drucker: ") + aktuellerDrucker());
}

void Listendruck::DruckerEinrichten()
{
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(aktuellerDrucker());
    if (gewaehlt)
        setAktuellerDrucker(*gewaehlt);
    druckerAnzeigen();
}

int Listendruck::proBlatt() const
{
    if (layout_.proBlatt > 0)
        return layout_.proBlatt;
    // Only the lowest line of a record counts. With y 200, a frame down to 2800 and a pitch of 60
    // this gives (2800 - 200 - 40) / 60 + 1 = 43. The pitch must not be zero here. At least 1 is
    // returned, or SeiteDrucken would print no record and the loop in Button1Click would never
    // end.
    int unten = 0;
    for (const Listenfeld &feld : layout_.felder)
        unten = std::max({unten, feld.y, feld.wertY});
    return std::max(1, (layout_.rahmenUnten - unten - zeilenHoehe) / layout_.abstand + 1);
}

int Listendruck::blaetter(int datensaetze) const
{
    const int n = proBlatt();
    // Rounds up: with 40 per sheet, 41 records give 80 / 40 = 2 sheets, and 0 records give 39 / 40
    // = 0.
    return (datensaetze + n - 1) / n;
}

QString Listendruck::einlegeText(int blaetter)
{
    if (blaetter == 1)
        return QStringLiteral("Bitte legen Sie 1 leeres Blatt \nin den Drucker ein! ");
    return QStringLiteral("Bitte legen Sie %1 leere Blätter \nin den Drucker ein! ").arg(blaetter);
}

void Listendruck::Button1Click()
{
    const int datensaetze = Table1->recordCount();
    if (ui::messageDlg(einlegeText(blaetter(datensaetze)), ui::MessageType::Information, ui::Buttons::OkCancel)
        != ui::ModalResult::Ok)
        return;
    // A second run of the same form would otherwise start at the end of the table and with the old
    // sheet number.
    SeitenNr = 1;
    Table1->first();
    Label1->setVisible(true);
    ProgressBar1->setVisible(true);
    // The upper bound stays at 1 or more because a QProgressBar with the range 0 to 0 shows a busy
    // indicator.
    ProgressBar1->setRange(0, std::max(1, datensaetze * layout_.fortschrittJeSatz));
    ProgressBar1->setValue(0);
    const std::unique_ptr<print::PrintBackend> geraet = druckerGeraet(aktuellerDrucker());
    print::Canvas canvas(*geraet);
    while (!Table1->eof()) {
        SeiteDrucken(canvas);
        ++SeitenNr;
    }
    setModalResult(ui::ModalResult::Ok);
}

void Listendruck::Button2Click()
{
    setModalResult(ui::ModalResult::Cancel);
}

QString Listendruck::wert(const Listenfeld &feld)
{
    if (feld.text)
        return feld.text(*Table1);
    db::Table *quelle = Table1;
    if (feld.nachgeschlagen) {
        quelle = listenNachschlagFinden(*Table1, layout_.nachschlag, nachschlag_);
    } else if (!feld.nachschlagTabelle.isEmpty()) {
        // Stays null when no look-up has this table name, which ends in an empty value. Of two
        // entries with the same table the first is taken.
        quelle = nullptr;
        for (int i = 0; i < layout_.nachschlaege.size(); ++i) {
            if (layout_.nachschlaege[i].tabelle == feld.nachschlagTabelle) {
                quelle = listenNachschlagFinden(*Table1, layout_.nachschlaege[i], nachschlaege_[i]);
                break;
            }
        }
    }
    if (!quelle)
        return {};
    QStringList werte;
    for (const QString &name : feld.felder)
        werte << quelle->fieldByName(name).asString();
    return werte.join(QLatin1Char(' '));
}

void Listendruck::SeiteDrucken(print::Canvas &canvas)
{
    print::PrintJob job(canvas, print::jobTitle(layout_.auftrag));
    canvas.setPageShift(0, 0);

    // The font has to be set before textWidth, which measures in the current font. A heading 300
    // wide is centred by starting at 1050 - 150 = 900.
    canvas.setFont(schrift(ueberschriftSchrift, ueberschriftHoehe, print::FontStyle::Bold));
    const int ueberschriftX = layout_.ueberschriftX == Listenlayout::mittig
        ? mitteX - canvas.textWidth(layout_.ueberschrift) / 2
        : layout_.ueberschriftX;
    canvas.textOut(ueberschriftX, kopfY, layout_.ueberschrift);
    canvas.setFont(schrift(listenSchrift, zeilenHoehe));
    canvas.textOut(1700, kopfY, QStringLiteral("Seite : %1").arg(SeitenNr));
    canvas.textOut(150, kopfY, heutigesDatum().toString(QStringLiteral("dd.MM.yyyy")));
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.rectangle(100, 150, layout_.rahmenRechts, layout_.rahmenUnten);
    canvas.setBrushStyle(print::BrushStyle::Solid);

    const int n = proBlatt();
    // Stops at a full sheet or at the end of the table, and leaves the cursor on the first record
    // the next sheet has to print.
    for (int satz = 0; satz < n && !Table1->eof(); ++satz) {
        const int versatz = satz * layout_.abstand;
        // The condition is asked once per record, so captions and values agree on which fields
        // appear. The pointers refer into layout_, which does not change during the print.
        QList<const Listenfeld *> felder;
        for (const Listenfeld &feld : layout_.felder) {
            if (!feld.nurWenn || feld.nurWenn(*Table1))
                felder.append(&feld);
        }
        for (const Listenfeld *feld : std::as_const(felder)) {
            if (feld->beschriftung.isEmpty())
                continue;
            canvas.setFont(schrift(listenSchrift, zeilenHoehe,
                                   feld->unterstrichen ? print::FontStyles(print::FontStyle::Underline) : print::FontStyles()));
            canvas.textOut(feld->x, feld->y + versatz, feld->beschriftung);
        }
        // The bold font is set before the values because breiteText below is measured in it.
        canvas.setFont(schrift(listenSchrift, zeilenHoehe, print::FontStyle::Bold));
        for (const Listenfeld *zeiger : std::as_const(felder)) {
            const Listenfeld &feld = *zeiger;
            if (feld.felder.isEmpty() && !feld.text)
                continue;
            const int y = (feld.wertY >= 0 ? feld.wertY : feld.y) + versatz;
            const int x = (feld.wertX >= 0 ? feld.wertX : feld.x)
                + (feld.breiteText.isEmpty() ? 0 : canvas.textWidth(feld.breiteText));
            canvas.textOut(x, y, wert(feld));
        }
        // With trennlinieAmBlattende false and 17 records per sheet, the record with satz 16 gets
        // no line. The last record of a sheet that is not full still gets one.
        if (layout_.trennlinie > 0 && (layout_.trennlinieAmBlattende || satz + 1 < n))
            canvas.line(100, layout_.trennlinie + versatz, layout_.rahmenRechts, layout_.trennlinie + versatz);
        for (const int linie : layout_.linien)
            canvas.line(100, linie + versatz, layout_.rahmenRechts, linie + versatz);
        ProgressBar1->setValue(ProgressBar1->value() + layout_.fortschrittJeSatz);
        // Moves on only after everything of this record has been read, as wert and the conditions
        // work on the current record.
        Table1->next();
    }
    job.end();
}

} // namespace masterdata
