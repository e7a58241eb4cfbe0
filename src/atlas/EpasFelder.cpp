/*
 * Builds the record of the clerk's entries for the EPAS print and lets the clerk edit it.
 * EpasDruckFelderVorbereiten fills it from the header row; ZeigeEpasFelder puts it into
 * TEPAS_FelderFrm and writes it back only after "OK". The form keeps the record it was opened
 * with, so what has no edit passes through unchanged. The stamp preview reads the stamp line's
 * edit at each paint and repaints when its text changes.
 */
#include "atlas/EpasFelder.h"

#include "common/dienste/Programmzustand.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"
#include "platform/ui/ModalResult.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Widths in characters: breit for the lines of box 54, schmal for the emergency entries and the
// stamp line. The edits and parameter() both cut to them, so a change here affects both.
constexpr int breit = 35;
constexpr int schmal = 20;

// Goes through findField so that a table without the field gives an empty text.
QString epasKopfwert(db::Table &kopf, const QString &feld)
{
    const db::Field *f = kopf.findField(feld);
    return f ? f->asString() : QString();
}

QString heute()
{
    return heutigesDatum().toString(QStringLiteral("dd.MM.yyyy"));
}

QLineEdit *epasEdit(const char *name, const QString &text, int laenge, QWidget *parent)
{
    // The text is set first; setMaxLength below then cuts it too if it is too long.
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    // What the clerk types beyond the width is cut on "OK" as well.
    edit->setMaxLength(laenge);
    // Room for that many average characters plus a margin; a text of wide letters may still
    // scroll.
    edit->setMinimumWidth(laenge * edit->fontMetrics().averageCharWidth() + 12);
    return edit;
}

// The special stamp as it will print: "DE" and the office above, the date
// in the middle, the stamp line and the authorisation number below.
class EpasStempelVorschau : public QWidget
{
public:
    // zeile is only borrowed and read again at each paint, so it has to outlive the painting; in
    // the dialog both widgets belong to the same group box.
    EpasStempelVorschau(QString amt, QString bewilligung, QLineEdit *zeile, QWidget *parent)
        : QWidget(parent), amt_(std::move(amt)), bewilligung_(std::move(bewilligung)), zeile_(zeile)
    {
        setObjectName(QStringLiteral("Sonderstempel"));
        setMinimumSize(280, 130);
        connect(zeile, &QLineEdit::textChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The stamp's cells (1450..2000 by 30..270 on the sheet) scaled to the widget.
        const double sx = (width() - 10) / 550.0;
        // Five pixels stay free on each side, hence the 10 here and the 5 in punkt. At the minimum
        // size of 280 by 130, sy is 120 / 240 = 0.5, so sheet y 110 lands at 5 + 80 * 0.5 = 45.
        const double sy = (height() - 10) / 240.0;
        const auto punkt = [&](int x, int y) { return QPointF(5 + (x - 1450) * sx, 5 + (y - 30) * sy); };
        const auto zelle = [&](int x1, int y1, int x2, int y2) { return QRectF(punkt(x1, y1), punkt(x2, y2)); };
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(zelle(1450, 30, 2000, 270));
        // Three rows of 80 units, each split at its own x: 1575, 1750 and 1785. The text cells
        // below repeat these numbers, so both have to change together.
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(punkt(1450, 110), punkt(2000, 110));
        p.drawLine(punkt(1450, 190), punkt(2000, 190));
        p.drawLine(punkt(1575, 30), punkt(1575, 110));
        p.drawLine(punkt(1750, 110), punkt(1750, 190));
        p.drawLine(punkt(1785, 190), punkt(1785, 270));
        QFont schrift = font();
        schrift.setBold(true);
        p.setFont(schrift);
        p.drawText(zelle(1450, 30, 1575, 110), Qt::AlignCenter, QStringLiteral("DE"));
        p.drawText(zelle(1575, 30, 2000, 110), Qt::AlignCenter, amt_);
        p.drawText(zelle(1750, 110, 2000, 190), Qt::AlignCenter, heute());
        p.drawText(zelle(1450, 190, 1785, 270), Qt::AlignCenter, zeile_->text());
        p.drawText(zelle(1785, 190, 2000, 270), Qt::AlignCenter, bewilligung_);
    }

private:
    QString amt_;
    QString bewilligung_;
    QLineEdit *zeile_;
};

} // namespace

TEpasDruckParameter EpasDruckFelderVorbereiten(db::Table &kopf)
{
    TEpasDruckParameter p;
    p.afZst = sys::leftCharacters(epasKopfwert(kopf, QStringLiteral("AusfuhrZollstelle")), 10);
    p.bewilligung = sys::leftCharacters(epasKopfwert(kopf, QStringLiteral("BewilligungsNummer")), 17);
    p.ortDatum = QStringLiteral(", ") + heute();
    // The order decides: the first party with a Bearbeiter wins and the later ones are not looked
    // at. With ANM_Bearbeiter empty and EXP_Bearbeiter filled, the three lines come from
    // EXP_Stellung, EXP_Bearbeiter and EXP_Telefon. If no party has one, all stay empty; the
    // fourth line is empty in either case.
    for (const char *partei : {"ANM", "EXP", "VER", "SUB"}) {
        const QString vor = QString::fromLatin1(partei) + QLatin1Char('_');
        if (epasKopfwert(kopf, vor + QStringLiteral("Bearbeiter")).isEmpty())
            continue;
        p.ansprechpartner[0] = sys::leftCharacters(epasKopfwert(kopf, vor + QStringLiteral("Stellung")), breit);
        p.ansprechpartner[1] = sys::leftCharacters(epasKopfwert(kopf, vor + QStringLiteral("Bearbeiter")), breit);
        p.ansprechpartner[2] = sys::leftCharacters(epasKopfwert(kopf, vor + QStringLiteral("Telefon")), breit);
        break;
    }
    return p;
}

TEPAS_FelderFrm::TEPAS_FelderFrm(const TEpasDruckParameter &parameter, QWidget *parent)
    : ui::Form(parent), anfang_(parameter)
{
    setObjectName(QStringLiteral("TEPAS_FelderFrm"));
    setWindowTitle(QStringLiteral("Druck EPAS-Ausfuhr/Sicherheit"));
    QWidget *koerper = body();

    auto *feld54 = new QGroupBox(QStringLiteral("Feld 54 - Ansprechpartner"), koerper);
    Edit1 = epasEdit("Edit1", parameter.ortDatum, breit, feld54);
    Edit2 = epasEdit("Edit2", parameter.ansprechpartner[0], breit, feld54);
    Edit3 = epasEdit("Edit3", parameter.ansprechpartner[1], breit, feld54);
    Edit4 = epasEdit("Edit4", parameter.ansprechpartner[2], breit, feld54);
    Edit5 = epasEdit("Edit5", parameter.ansprechpartner[3], breit, feld54);
    auto *g54 = new QGridLayout(feld54);
    g54->addWidget(new QLabel(QStringLiteral("Ort und Datum:"), feld54), 0, 0);
    g54->addWidget(Edit1, 0, 1);
    g54->addWidget(new QLabel(QStringLiteral("Ansprechpartner:"), feld54), 1, 0);
    g54->addWidget(Edit2, 1, 1);
    g54->addWidget(Edit3, 2, 1);
    g54->addWidget(Edit4, 3, 1);
    g54->addWidget(Edit5, 4, 1);

    auto *notfall = new QGroupBox(QStringLiteral("ECS/AES Notfallverfahren"), koerper);
    Edit6 = epasEdit("Edit6", parameter.notfallBeginn, schmal, notfall);
    Edit7 = epasEdit("Edit7", parameter.ticket, schmal, notfall);
    auto *gn = new QGridLayout(notfall);
    gn->addWidget(new QLabel(QStringLiteral("Keine Daten im System verfügbar."), notfall), 0, 0, 1, 2);
    gn->addWidget(new QLabel(QStringLiteral("Begonnan am: Datum /Uhrzeit"), notfall), 1, 0);
    gn->addWidget(Edit6, 1, 1);
    gn->addWidget(new QLabel(QStringLiteral("Ticketnummer:"), notfall), 2, 0);
    gn->addWidget(Edit7, 2, 1);

    auto *stempel = new QGroupBox(QStringLiteral("Sonderstempel"), koerper);
    // The bracketed texts stand only in the label. The preview gets the empty value, and
    // parameter() answers from anfang_, so they do not reach the print.
    Label7 = new QLabel(parameter.afZst.isEmpty() ? QStringLiteral("[AfZst]") : parameter.afZst, stempel);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label9 = new QLabel(parameter.bewilligung.isEmpty() ? QStringLiteral("[Bewilligung]") : parameter.bewilligung,
                        stempel);
    Label9->setObjectName(QStringLiteral("Label9"));
    // Has to exist before the preview below, which connects to it in its constructor.
    Edit8 = epasEdit("Edit8", parameter.stempelzeile, schmal, stempel);
    auto *gs = new QGridLayout(stempel);
    gs->addWidget(new EpasStempelVorschau(parameter.afZst, parameter.bewilligung, Edit8, stempel), 0, 0, 1, 2);
    gs->addWidget(new QLabel(QStringLiteral("Zollstelle:"), stempel), 1, 0);
    gs->addWidget(Label7, 1, 1);
    gs->addWidget(new QLabel(QStringLiteral("Stempelzeile:"), stempel), 2, 0);
    gs->addWidget(Edit8, 2, 1);
    gs->addWidget(new QLabel(QStringLiteral("Bewilligung:"), stempel), 3, 0);
    gs->addWidget(Label9, 3, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"), koerper);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), koerper);
    abbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    // The result set here is what ZeigeEpasFelder compares after showModal; only Ok takes the
    // edits over.
    setButtonResult(ok, ui::ModalResult::Ok);
    setButtonResult(abbrechen, ui::ModalResult::Cancel);
    setEscapeCloses(true);

    // Created without a parent: addLayout below gives these layouts their owner.
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(notfall);
    rechts->addWidget(stempel);
    auto *oben = new QHBoxLayout;
    oben->addWidget(feld54, 0, Qt::AlignTop);
    oben->addLayout(rechts);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto *spalte = new QVBoxLayout(koerper);
    spalte->addLayout(oben);
    spalte->addLayout(knoepfe);
}

// Starts from the opening record because office and authorisation have no edit; built from an
// empty one, they would be lost on "OK".
TEpasDruckParameter TEPAS_FelderFrm::parameter() const
{
    TEpasDruckParameter p = anfang_;
    p.ortDatum = sys::leftCharacters(Edit1->text(), breit);
    p.ansprechpartner[0] = sys::leftCharacters(Edit2->text(), breit);
    p.ansprechpartner[1] = sys::leftCharacters(Edit3->text(), breit);
    p.ansprechpartner[2] = sys::leftCharacters(Edit4->text(), breit);
    p.ansprechpartner[3] = sys::leftCharacters(Edit5->text(), breit);
    p.notfallBeginn = sys::leftCharacters(Edit6->text(), schmal);
    p.ticket = sys::leftCharacters(Edit7->text(), schmal);
    p.stempelzeile = sys::leftCharacters(Edit8->text(), schmal);
    return p;
}

bool ZeigeEpasFelder(TEpasDruckParameter &parameter, QWidget *parent)
{
    TEPAS_FelderFrm dialog(parameter, parent);
    // Any result but Ok returns before the assignment, so the caller's record stays untouched.
    if (dialog.showModal() != ui::ModalResult::Ok)
        return false;
    parameter = dialog.parameter();
    return true;
}
