/*
 * Prints a table of form entries onto a canvas: each entry is checked, its text resolved, its
 * place worked out and the result drawn. positionenDrucken runs that path: druckpositionGilt tests
 * paper, gate, copy and both conditions, positionsWert fetches and formats the text, and
 * druckpositionZeichnen sets the font and picks the drawing routine, while lines branch off before
 * a value is fetched. The Druckkontext supplies tables, sheet and copy numbers, offsets and
 * callbacks and is only read here. No record pointer is moved, so the caller must stand on the
 * right line first. The last functions build common entries.
 */
#include "common/belegart/Druckpositionen.h"

#include "common/dienste/Markup.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/Util.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/sys/GermanFormat.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QColor positionsGrau(128, 128, 128);

// Fetches the raw text behind a condition, flag or value. A source that is not there (no header
// table, no callback) gives an empty string, so entries can be evaluated against a partly filled
// context.
QString positionsFeldText(Quelle quelle, const QString &feld, const Druckkontext &kontext)
{
    switch (quelle) {
    case Quelle::Text:
        return feld;
    case Quelle::Wert:
        return kontext.wert ? kontext.wert(feld) : QString();
    case Quelle::Beschriftung:
        // Captions are ranked from 1, so "1" reads entry 0. A text that is no number becomes 0 and
        // thus index -1, and value() answers an empty string for that as for a rank beyond the
        // list.
        return kontext.beschriftungen.value(feld.toInt() - 1);
    case Quelle::Kopf:
        return kontext.kopf ? kontext.kopf->fieldByName(feld).asString() : QString();
    case Quelle::Position:
        // Past the last line (or with none) the boxes print empty.
        if (!kontext.position || kontext.position->isEmpty() || kontext.position->eof())
            return {};
        return kontext.position->fieldByName(feld).asString();
    }
    return {};
}

std::optional<double> positionsZahl(const QString &text)
{
    // The order matters for a text both parsers accept: the German reading wins, and the foreign
    // one is tried only after it fails.
    if (auto zahl = sys::german::parseNumber(text))
        return zahl;
    return sys::german::parseForeignNumber(text.trimmed());
}

// A flag of the document: a Boolean field as the store keeps it, any
// other text when it is not empty, "0" or "False".
bool positionsFlagge(Quelle quelle, const QString &feld, const Druckkontext &kontext)
{
    db::Table *tabelle = quelle == Quelle::Kopf ? kontext.kopf : quelle == Quelle::Position ? kontext.position : nullptr;
    // A line table that is empty or at its end must not be asked for a field. It falls through to
    // the text path, where positionsFeldText answers empty, and the flag counts as not set.
    if (tabelle && (quelle == Quelle::Kopf || (!tabelle->isEmpty() && !tabelle->eof())))
        return tabelle->fieldByName(feld).asBoolean();
    const QString text = positionsFeldText(quelle, feld, kontext).trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

// Text conditions compare the raw field text, before any format of the entry. A missing table or
// value reads as empty text, so Ungleich holds then for any `wert` that is not empty.
bool bedingungErfuellt(const Bedingung &bedingung, const Druckkontext &kontext)
{
    using Art = Bedingung::Art;
    switch (bedingung.art) {
    case Art::Immer:
        return true;
    case Art::Gleich:
        return positionsFeldText(bedingung.quelle, bedingung.feld, kontext).compare(bedingung.wert, Qt::CaseInsensitive) == 0;
    case Art::Ungleich:
        return positionsFeldText(bedingung.quelle, bedingung.feld, kontext).compare(bedingung.wert, Qt::CaseInsensitive) != 0;
    case Art::UeberNull:
        // A text that cannot be read as a number counts as 0 and so does not hold.
        return positionsZahl(positionsFeldText(bedingung.quelle, bedingung.feld, kontext)).value_or(0) > 0;
    case Art::ErstesBlatt:
        return kontext.blatt == 1;
    case Art::LetztesBlatt:
        return kontext.blatt == kontext.blaetter;
    case Art::MehrerePositionen:
        return kontext.positionen >= 2;
    case Art::WeissesPapier:
        return kontext.weissesPapier;
    case Art::Genau:
        return positionsFeldText(bedingung.quelle, bedingung.feld, kontext) == bedingung.wert;
    case Art::WeitereBlaetter:
        return kontext.blatt < kontext.blaetter;
    case Art::ErstesGesetzt:
        // The loop ends at the first flag that is set, and only the entry naming that flag holds.
        // With the list DM, EURO and both set, the entry for DM holds and the one for EURO does
        // not; with none set, neither does.
        for (const QString &flagge : bedingung.liste) {
            if (positionsFlagge(bedingung.quelle, flagge, kontext))
                return flagge.compare(bedingung.feld, Qt::CaseInsensitive) == 0;
        }
        return false;
    case Art::FolgeBlatt:
        return kontext.blatt > 1;
    }
    return false;
}

QString zahlGerundet(double zahl, int nachkomma, int stellen)
{
    // Infinity and NaN have no printable digits and would also upset the logarithm below, so they
    // give an empty text.
    if (!std::isfinite(zahl))
        return {};
    stellen = std::max(1, stellen);
    // Rounded to its significant digits first: 99999,96 is 100.000 then. A
    // whole part of more digits keeps them all, rounded to a whole number.
    double gerundet = QString::number(zahl, 'g', stellen).toDouble();
    // log10 of the magnitude gives the count of whole digits; 0 is left out because its logarithm
    // is not finite. 123456,7 at 4 digits first becomes 123500, which has 6 whole digits, more
    // than 4, so the unrounded input is rounded instead: 123457. 1234,56 at 5 digits becomes
    // 1234,6 and stays so.
    if (gerundet != 0 && int(std::floor(std::log10(std::fabs(gerundet)))) + 1 > stellen)
        gerundet = std::round(zahl);
    return sys::german::formatNumber(gerundet, std::max(0, nachkomma), true);
}

namespace {

// Decides which formats go through positionsZahlText. A new number format has to be added here as
// well as to the switch there, or its text prints unformatted.
bool positionsZahlformat(Format format)
{
    return format == Format::Ganzzahl || format == Format::Zahl || format == Format::Betrag
           || format == Format::BetragOhneTausender || format == Format::VorKomma || format == Format::NachKomma
           || format == Format::Gerundet;
}

// A number box: empty stays empty unless it counts as 0, a text that is no
// number prints as it stands, and a suppressed value leaves the box empty.
QString positionsZahlText(const Druckposition &position, const QString &text)
{
    std::optional<double> zahl;
    if (text.trimmed().isEmpty()) {
        if (!position.leerAlsNull)
            return {};
        zahl = 0.0;
    } else {
        zahl = positionsZahl(text);
        if (!zahl)
            return text;
    }
    // The test takes the value as read, before the format rounds it: under Null, 0,004 is not 0
    // and goes on to be formatted. An empty text turned into 0 by leerAlsNull is suppressed here
    // like a written 0.
    if ((position.unterdrueckt == Unterdrueckt::Null && *zahl == 0)
        || (position.unterdrueckt == Unterdrueckt::NullUndNegativ && *zahl <= 0))
        return {};
    switch (position.format) {
    case Format::Ganzzahl:
        // llround takes halves away from zero: 2,5 gives 3 and -2,5 gives -3.
        return QString::number(std::llround(*zahl));
    case Format::Zahl:
        return sys::german::formatNumber(*zahl);
    case Format::Betrag:
        return sys::german::formatNumber(*zahl, 2, true);
    case Format::Gerundet:
        return zahlGerundet(*zahl, position.nachkomma, position.stellen);
    case Format::VorKomma:
    case Format::NachKomma: {
        // Both halves are cut from the same formatted text, so the two boxes always belong
        // together: 12,5 gives "12" and "5", while 12 has no comma and gives "12" and an empty
        // box.
        const QString zahlText = sys::german::formatNumber(*zahl);
        const qsizetype komma = zahlText.indexOf(u',');
        if (position.format == Format::VorKomma)
            return komma < 0 ? zahlText : zahlText.left(komma);
        return komma < 0 ? QString() : zahlText.mid(komma + 1);
    }
    // Of the formats positionsZahlformat lets in, only BetragOhneTausender is left for this
    // branch.
    default:
        return sys::german::formatNumber(*zahl, 2, false);
    }
}

QString positionsFormatiert(const Druckposition &position, const QString &text)
{
    if (positionsZahlformat(position.format))
        return positionsZahlText(position, text);
    switch (position.format) {
    case Format::Kreuz:
        // Only blankness counts here: a stored "0" prints the X too, whereas positionsFlagge takes
        // it as not set.
        return text.trimmed().isEmpty() ? QString() : QStringLiteral("X");
    case Format::Zeichen:
        // The index counts from 0: "12345" with von 2 and anzahl 2 gives "34". A start beyond the
        // end gives an empty text.
        return text.mid(position.von, position.anzahl);
    case Format::Datum: {
        // A date that cannot be read leaves its boxes empty rather than
        // printing pieces of the text in the day, month and year boxes.
        std::optional<QDate> datum = sys::german::parseDate(text.trimmed());
        // A value stored with a time of day is accepted as well, but only when the plain date
        // reading failed; its time is dropped.
        if (const auto zeitpunkt = sys::german::parseDateTime(text.trimmed()); !datum && zeitpunkt)
            datum = zeitpunkt->date();
        return datum ? sys::german::formatPattern(position.muster, QDateTime(*datum, QTime())) : QString();
    }
    default:
        return text;
    }
}

// Sums the offsets that apply to an entry. With versatz (5, 0), dy 900 and a group offset of (-2,
// 3), the entry moves by (3, 903). Groups count from 1, so group 3 reads entry 2; a group beyond
// the list and a gate without a box offset add nothing.
QPoint positionsVersatz(const Druckposition &position, const Druckkontext &kontext)
{
    QPoint versatz = kontext.versatz + QPoint(0, kontext.dy);
    if (position.gruppe >= 1 && position.gruppe <= kontext.gruppenVersaetze.size())
        versatz += kontext.gruppenVersaetze.at(position.gruppe - 1);
    return versatz + kontext.kastenVersaetze.value(position.tor);
}

// Starts from a copy of the canvas's current font and overwrites what an entry governs, so it has
// to run before anything is measured or drawn for that entry.
void positionsSchriftSetzen(print::Canvas &canvas, const Druckposition &position, const Druckkontext &kontext)
{
    print::CanvasFont schrift = canvas.font();
    schrift.name = position.schrift.isEmpty() ? kontext.schriftName : position.schrift;
    // Points take precedence over millimetres. The height is negative and in 0.1 mm: hoehe 4 gives
    // -40, and 10 points at a vertical resolution of 600 give 83,3, rounded to -83.
    if (position.punkte > 0)
        schrift.height = -int(std::lround(position.punkte * canvas.verticalResolution() / 72.0));
    else
        schrift.height = -int(std::lround((position.hoehe > 0 ? position.hoehe : kontext.hoehe) * 10));
    // Grey marks ignore both the print font's style and the entry's own. An entry with its own
    // face takes only its own style, since the context's belongs to the print font.
    if (position.grau)
        schrift.style = {};
    else
        schrift.style = (position.schrift.isEmpty() ? kontext.schriftStil : print::FontStyles()) | position.stil;
    // These would otherwise carry over from the copied font, leaving this entry with the weight,
    // width or turn of whatever was drawn before.
    schrift.weight = 0;
    schrift.width = 0;
    schrift.escapement = 0;
    schrift.color = position.grau ? positionsGrau : position.farbe.isValid() ? position.farbe : QColor(Qt::black);
    canvas.setFont(schrift);
}

// The previous pen is put back at the end, so a wide line does not affect later drawing. The brush
// is left alone: positionenDrucken sets it to Clear beforehand, while callers of
// druckpositionLinie draw a rectangle with the brush they left on the canvas.
void positionsLinieZeichnen(print::Canvas &canvas, const Druckposition &position, QPoint von, QPoint bis)
{
    const print::Pen vorher = canvas.pen();
    canvas.setPen(position.stift > 0 ? position.stift : 1);
    if (position.eintrag == Eintrag::Streichkreuz) {
        canvas.line(von.x(), von.y(), bis.x(), bis.y());
        canvas.line(von.x(), bis.y(), bis.x(), von.y());
    } else if (position.eintrag == Eintrag::Rechteck) {
        canvas.rectangle(von.x(), von.y(), bis.x(), bis.y());
    } else {
        canvas.line(von.x(), von.y(), bis.x(), bis.y());
    }
    canvas.setPen(vorher);
}

// Only the lines whose whole cell fits above the box's bottom are printed.
void positionsUmbrechen(print::Canvas &canvas, QPoint links, int rechts, int unten, const QString &text)
{
    // Measured in the current font, so the entry's font must already be set.
    const int zeilenhoehe = canvas.textHeight();
    int y = links.y();
    for (const QString &zeile : canvas.wrapText(rechts - links.x(), text)) {
        // A line ending exactly on the bottom still fits. In a box 100 high with lines of 40,
        // lines start at 0 and 40; a third would end at 120 and is dropped with all after it.
        if (y + zeilenhoehe > unten)
            break;
        canvas.textOut(links.x(), y, zeile);
        y += zeilenhoehe;
    }
}

// A memo's lines as stored (CR LF or LF); a line break at the very end
// starts no line of its own.
void positionsZeilenDrucken(print::Canvas &canvas, QPoint an, int schritt, QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Only one closing line break is removed; further ones remain as empty lines.
    if (text.endsWith(u'\n'))
        text.chop(1);
    int y = an.y();
    for (const QString &zeile : text.split(u'\n')) {
        // Empty lines draw nothing but still advance: "A", an empty line and "B" with a pitch of
        // 40 put B 80 below A.
        if (!zeile.isEmpty())
            canvas.textOut(an.x(), y, zeile);
        y += schritt;
    }
}

// Answers the end point: behind the text on its line, below the last line
// of markup.
QPoint positionsTextZeichnen(print::Canvas &canvas, const Druckposition &position, QPoint an, const QString &text)
{
    // Markup is drawn from its left end, so centred and right-aligned text is measured first and x
    // moved back by half or all of its width. Other alignments start at x.
    if (position.eintrag == Eintrag::Auszeichnung) {
        const CanvasMarkupflaeche flaeche(canvas);
        int x = an.x();
        if (position.ausrichtung == Ausrichtung::Zentriert)
            x -= markupBreite(flaeche, text) / 2;
        else if (position.ausrichtung == Ausrichtung::Rechts)
            x -= markupBreite(flaeche, text);
        return markupDrucken(canvas, x, an.y(), text);
    }
    switch (position.ausrichtung) {
    case Ausrichtung::Links:
        canvas.textOut(an.x(), an.y(), text);
        break;
    case Ausrichtung::Rechts:
        canvas.textOutRight(an.x(), an.y(), text);
        // The text ends at its right edge, which is the anchor itself, so the pen is not
        // consulted.
        return an;
    case Ausrichtung::Zentriert:
        canvas.textOutCentred(an.x(), an.y(), text);
        // Half the text stands to the right of the anchor: centred at x 500 with a width of 120,
        // it ends at 560.
        return {an.x() + canvas.textWidth(text) / 2, an.y()};
    case Ausrichtung::Gesperrt:
        canvas.textOutPitched(an.x(), an.y(), text, position.schritt);
        break;
    case Ausrichtung::GesperrtNachSchritt:
        canvas.textOutPitched(an.x() + position.schritt, an.y(), text, position.schritt);
        break;
    }
    // Left-aligned and pitched text ends where the canvas left its pen. The y is that of the
    // anchor, so a follower stays on the same line.
    return {canvas.penPos().x(), an.y()};
}

// A picture stretched into its box; a name without a folder lies in the
// program folder.
QString positionsBilddatei(const QString &name)
{
    // Names starting with a colon are Qt resources and pass unchanged, as absolute paths do. A
    // relative path with folders in it is also taken from the program folder; the two parts are
    // joined without adding a separator.
    return name.startsWith(u':') || QDir::isAbsolutePath(name) ? name : ProgrammVerzeichnis() + name;
}

void positionsBildZeichnen(print::Canvas &canvas, const Druckposition &position, QPoint an, QPoint bis,
                           const QString &name)
{
    const QString datei = positionsBilddatei(name);
    // The file is loaded once as a trial, so an unreadable optional picture is skipped before
    // drawImage sees it. Other pictures go straight to drawImage.
    if (position.bildOptional && QImage(datei).isNull())
        return;
    canvas.drawImage(an.x(), an.y(), bis.x(), bis.y(), datei);
}

} // namespace

// Whether the entry is drawn on this sheet and copy: its gate, copies and
// condition, the value aside.
bool druckpositionGilt(const Druckposition &position, const Druckkontext &kontext)
{
    if (position.grau && !kontext.weissesPapier)
        return false;
    // Entries with keinTor never ask the callback, and without a callback every gate counts as
    // open.
    if (position.tor != Druckposition::keinTor && kontext.torOffen && !kontext.torOffen(position.tor))
        return false;
    if (!position.kopien.isEmpty() && !position.kopien.contains(kontext.kopie))
        return false;
    // Both conditions must hold. An entry that sets neither passes, because a default Bedingung is
    // Immer.
    return bedingungErfuellt(position.bedingung, kontext) && bedingungErfuellt(position.zudem, kontext);
}

bool druckpositionIstLinie(const Druckposition &position)
{
    return position.eintrag == Eintrag::Linie || position.eintrag == Eintrag::Streichkreuz
           || position.eintrag == Eintrag::Rechteck;
}

void druckpositionLinie(print::Canvas &canvas, const Druckposition &position, QPoint von, QPoint bis)
{
    positionsLinieZeichnen(canvas, position, von, bis);
}

QPoint druckpositionOrt(const Druckposition &position, const Druckkontext &kontext)
{
    const QList<QPoint> &orte = position.jeWahl.orte;
    // Without a value callback the choice cannot be read, so the entry falls back to its fixed
    // place even if it lists others.
    if (orte.isEmpty() || !kontext.wert)
        return {position.x, position.y};
    const int gewaehlt = kontext.wert(position.jeWahl.wahl).toInt();
    // The choice is clamped to the list: with three places, 5 takes the last one, and a negative
    // number or a text that is no number takes the first.
    return orte.value(std::clamp(gewaehlt, 0, int(orte.size()) - 1));
}

// Also contains the box offset looked up by the entry's gate. Callers drawing single entries add
// this to druckpositionOrt themselves, because druckpositionZeichnen and druckpositionLinie use
// their points as given.
QPoint druckpositionVersatz(const Druckposition &position, const Druckkontext &kontext)
{
    return positionsVersatz(position, kontext);
}

void druckpositionSchrift(print::Canvas &canvas, const Druckposition &position, const Druckkontext &kontext)
{
    positionsSchriftSetzen(canvas, position, kontext);
}

// The order of the branches sets which settings count: a picture needs no font, wrapped text and
// line lists ignore angle and alignment, and turned text ignores alignment and is not read as
// markup.
QPoint druckpositionZeichnen(print::Canvas &canvas, const Druckposition &position, QPoint an, QPoint bis,
                             const QString &text, const Druckkontext &kontext)
{
    if (position.eintrag == Eintrag::Bild) {
        positionsBildZeichnen(canvas, position, an, bis, text);
        return an;
    }
    positionsSchriftSetzen(canvas, position, kontext);
    if (position.eintrag == Eintrag::Umbruch) {
        positionsUmbrechen(canvas, an, bis.x(), bis.y(), text);
        return an;
    }
    if (position.eintrag == Eintrag::Zeilen) {
        positionsZeilenDrucken(canvas, an, position.schritt, text);
        return an;
    }
    if (position.winkel != 0) {
        canvas.textOutRotated(an.x(), an.y(), position.winkel, text);
        return an;
    }
    // Narrowing works on the font just set and must come before drawing. The room is measured from
    // the actual start, and the next entry with text gets its width back through
    // positionsSchriftSetzen.
    if (position.eintrag == Eintrag::Text && position.ausrichtung == Ausrichtung::Links && position.x2 > 0)
        canvas.narrowFontToFit(text, bis.x() - an.x());
    return positionsTextZeichnen(canvas, position, an, text);
}

namespace {

// The sources are tried in a fixed order: a caption per copy replaces everything else, then a list
// of fields, then the single field. Only the single field goes through the entry's format; the
// list and davor are taken as stored.
QString positionsWert(const Druckposition &position, const Druckkontext &kontext)
{
    // Copies count from 1, so copy 2 reads entry 1; a copy beyond the list gives an empty text.
    if (!position.jeKopie.isEmpty())
        return position.jeKopie.value(kontext.kopie - 1);
    if (!position.felder.isEmpty()) {
        QStringList gefuellt;
        for (const QString &feld : position.felder) {
            // Blank fields are left out rather than kept as empty lines, so the rest closes up:
            // "A", a blank and "B" become two lines for Eintrag::Zeilen.
            if (const QString wert = positionsFeldText(position.quelle, feld, kontext); !wert.trimmed().isEmpty())
                gefuellt << wert;
        }
        return gefuellt.join(u'\n');
    }
    const QString wert = positionsFormatiert(position, positionsFeldText(position.quelle, position.feld, kontext));
    if (position.davor.isEmpty())
        return wert;
    const QString davor = positionsFeldText(position.quelle, position.davor, kontext);
    // With the place "Bonn" and the date "01.02.2024" this gives "Bonn 01.02.2024"; without a date
    // only "Bonn".
    return wert.isEmpty() ? davor : davor + u' ' + wert;
}

} // namespace

QString druckText(const Druckposition &position, const Druckkontext &kontext)
{
    if (!druckpositionGilt(position, kontext))
        return {};
    return positionsWert(position, kontext);
}

void druckbilderPruefen(const QList<Druckposition> &positionen, const Druckkontext &kontext)
{
    for (const Druckposition &position : positionen) {
        if (position.eintrag != Eintrag::Bild || position.bildOptional)
            continue;
        // Going through druckText means a picture whose gate, copy or condition is closed cannot
        // stop the print. The image read is discarded; the call is made for the error it raises.
        if (const QString name = druckText(position, kontext); !name.isEmpty())
            print::readImageFile(positionsBilddatei(name));
    }
}

Druckkontext druckkontextInAusdruckschrift()
{
    const TFont &schrift = programmzustand().AusdruckFont;
    // Only name, bold and italic come from the options. Tables, callbacks, offsets and sheet
    // numbers keep their defaults and are for the caller to fill in.
    Druckkontext k;
    k.schriftName = schrift.Name;
    if (schrift.Bold)
        k.schriftStil |= print::FontStyle::Bold;
    if (schrift.Italic)
        k.schriftStil |= print::FontStyle::Italic;
    return k;
}

QPoint positionenDrucken(print::Canvas &canvas, const QList<Druckposition> &positionen, const Druckkontext &kontext)
{
    // Set once for the whole table and not put back afterwards, so the caller's brush style is
    // lost.
    canvas.setBrushStyle(print::BrushStyle::Clear);
    QPoint ende;
    for (const Druckposition &position : positionen) {
        if (!druckpositionGilt(position, kontext))
            continue;
        const QPoint versatz = positionsVersatz(position, kontext);
        const QPoint ort = druckpositionOrt(position, kontext);
        const QPoint an = QPoint(position.folgt ? ende.x() + ort.x() : ort.x(), ort.y()) + versatz;
        const QPoint bis = QPoint(position.x2, position.y2) + versatz;
        // Lines depend only on their conditions; they fetch no value and leave the recorded end
        // point as it was.
        if (druckpositionIstLinie(position)) {
            positionsLinieZeichnen(canvas, position, an, bis);
            continue;
        }
        const QString text = positionsWert(position, kontext);
        if (text.isEmpty()) {
            // An empty text leaves the pen where it would have started.
            ende = an;
            continue;
        }
        const QPoint gezeichnet = druckpositionZeichnen(canvas, position, an, bis, text, kontext);
        // Wrapped text and line lists have no single end on a line, so the end point of the entry
        // before them is kept.
        if (position.eintrag != Eintrag::Umbruch && position.eintrag != Eintrag::Zeilen)
            ende = gezeichnet;
    }
    // Grey marks or coloured notices may have come last; without this their colour would stay for
    // whatever the caller draws next.
    canvas.setFontColor(Qt::black);
    return ende;
}

Druckposition kreuz(const Bedingung &bedingung, int x, int y, double hoehe, const QString &zeichen)
{
    // The mark is literal text, so only the condition reads the document. Designated initialisers
    // must follow the order of declaration, so reordering the fields of Druckposition breaks the
    // builders here.
    return {.quelle = Quelle::Text, .feld = zeichen, .x = x, .y = y, .hoehe = hoehe, .bedingung = bedingung};
}

Druckposition kreuzBei(const QString &feld, const QString &wert, int x, int y, const QString &zeichen)
{
    // The condition's source is not named and stays at its default, Quelle::Kopf, which makes this
    // a test on the header. A height of 0 leaves the size to the context.
    return kreuz({.art = Bedingung::Art::Gleich, .feld = feld, .wert = wert}, x, y, 0, zeichen);
}

// Rows are counted from `erste`, so y is the place of the first field whatever its number: "f2_%1"
// from 3 to 5 at y 200 with a distance of 50 puts f2_3 at 200, f2_4 at 250 and f2_5 at 300. If
// `letzte` is below `erste`, the list is empty.
QList<Druckposition> untereinander(int tor, Quelle quelle, const QString &muster, int erste, int letzte, int x, int y,
                                   int abstand, double hoehe)
{
    QList<Druckposition> positionen;
    for (int n = erste; n <= letzte; ++n)
        positionen << Druckposition{.tor = tor,
                                    .quelle = quelle,
                                    .feld = muster.arg(n),
                                    .x = x,
                                    .y = y + (n - erste) * abstand,
                                    .hoehe = hoehe};
    return positionen;
}

QList<Druckposition> textDerErstenFlagge(int tor, Quelle quelle, const QList<std::pair<QString, QString>> &flaggen,
                                         int x, int y)
{
    // The complete list has to exist before the entries are built, since each carries all the
    // flags in its condition. That is how entries at the same place keep out of each other's way:
    // each finds the same first set flag and compares it with its own.
    QStringList liste;
    for (const auto &[flagge, text] : flaggen)
        liste << flagge;
    QList<Druckposition> positionen;
    for (const auto &[flagge, text] : flaggen)
        positionen << Druckposition{
            .tor = tor,
            .quelle = Quelle::Text,
            .feld = text,
            .x = x,
            .y = y,
            .bedingung = {.art = Bedingung::Art::ErstesGesetzt, .quelle = quelle, .feld = flagge, .liste = liste}};
    return positionen;
}

