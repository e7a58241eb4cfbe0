/*
 * Carries a source document into a newly made target document by following a declared map. The
 * work has two halves that share Daten: the Uebertragungsquelle constructor reads header, master
 * lookups and lines out of the source, and fuellen later writes them from the callback handed to
 * FolgebelegErstellen. Header values go field by field through datensatzFuellen, table lines in
 * one batch move through zeilenSchreiben. The number conversions refuse with Uebertragungsfehler,
 * and mitZeile puts the line number in front of such a refusal on its way out.
 */
#include "common/register/Uebertragung.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/belegart/Familien.h"
#include "common/eingabe/Feldbezeichnung.h"
#include "common/dienste/Tabellenordnung.h"
#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"
#include "platform/sys/Characters.h"
#include "platform/sys/GermanFormat.h"

#include <QSet>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// True for a plain one-to-one row. Such a row can hand over the stored value with its type; all
// others have to go through text. Master lookups are not tested here because stammwerteEinsetzen
// has turned the header's into constants beforehand.
bool einfach(const Feldzuordnung &zuordnung)
{
    return zuordnung.quellen.size() == 1 && zuordnung.muster.isEmpty() && !zuordnung.umwandlung;
}

QString zieltext(const Feldzuordnung &zuordnung, const Datensatzwerte &quelle)
{
    // The order of the tests decides which part of a row counts: without sources the constant,
    // then the converter, then the pattern. With neither converter nor pattern the first source
    // alone goes over.
    if (zuordnung.quellen.isEmpty())
        return zuordnung.wert;
    QStringList texte;
    for (const QString &feld : zuordnung.quellen)
        texte << quelle.text(feld);
    if (zuordnung.umwandlung)
        return zuordnung.umwandlung(texte);
    if (zuordnung.muster.isEmpty())
        return texte.first();
    QString text = zuordnung.muster;
    // Each arg() call fills the lowest place number still left. Sources A and B in "%1 %2" give "A
    // B"; where fuellen has already put the row count into %1, the same loop starts at %2.
    for (const QString &teil : std::as_const(texte))
        text = text.arg(teil);
    return text;
}

// Decides in setzen and spaltentext whether a number has to be turned into text under the width
// rules, and in datensatzFuellen whether blank text may be stored as it is.
bool textfeld(db::FieldType typ)
{
    return typ == db::FieldType::Alpha || typ == db::FieldType::Memo;
}

bool istZahl(const QVariant &wert)
{
    // Only these types take the checked number conversion. Truth values and dates bound for a text
    // field use the source's own text instead.
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The field as a message of the family names it: "Feld '35 Rohmasse'" by
// the first of its forms (entry form, line form, the forms of further
// lines) that shows it; "Feld f35_1" for a field no form shows.
QString feldInMeldung(const Belegart &art, const QString &feld)
{
    // The order of this list settles which label wins when several forms show the same field:
    // entry form first, then the line form, then the line groups in their declared order.
    QList<const QList<Eingabefeld> *> formen{&art.eingabe.felder, &art.position.felder};
    for (const Belegart::Zeilengruppe &gruppe : art.eingabe.zeilengruppen)
        formen << &gruppe.formular.felder;
    for (const QList<Eingabefeld> *felder : std::as_const(formen)) {
        for (qsizetype i = 0; i < felder->size(); ++i) {
            if ((*felder)[i].feld.compare(feld, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Feld '%1'").arg(feldbezeichnung(*felder, i));
        }
    }
    return QStringLiteral("Feld %1").arg(feld);
}

// How a message names a target field: as its family's forms show it.
using Zielnamen = std::function<QString(const QString &feld)>;

// A number of the source as a text field of the target keeps it: whole
// (a whole number) or in plain digits, never cut before the comma.
QString zahlAlsTextfeld(const db::FieldDef &ziel, const QVariant &wert, const Zielnamen &namen)
{
    // Width 0 means unlimited in the text functions below, so a memo field never refuses a number
    // for its length.
    const int breite = ziel.type == db::FieldType::Alpha ? ziel.size : 0;
    const auto text = [&](const QString &name) {
        // Floating values may lose decimals to fit the width, whole numbers may lose nothing,
        // hence the two functions.
        if (wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Float)
            return zahlAlsText(wert.toDouble(), breite, name);
        return ganzzahlText(wert.toLongLong(), breite, name);
    };
    // The box's name is looked up only for a refusal's message.
    try {
        return text(ziel.name);
    } catch (const Uebertragungsfehler &) {
        // The same value and width are refused again here, so this call throws too, now with the
        // label the clerk sees. The cheap first attempt spares the search through the forms for
        // each number that fits.
        return text(namen(ziel.name));
    }
}

// A value as stored keeps its type where the target is no text field (a
// date into a date); otherwise its text goes, a number's never cut.
void setzen(db::Field &ziel, const Datensatzwerte &quelle, const QString &feld, const Zielnamen &namen)
{
    const QVariant wert = quelle.wert(feld);
    // The number test has to come first, since the next branch takes every text field. Null and
    // invalid values go as text even into a date or number field; only a real value keeps its
    // type.
    if (textfeld(ziel.type()) && istZahl(wert))
        ziel.setAsString(zahlAlsTextfeld(ziel.def(), wert, namen));
    else if (textfeld(ziel.type()) || !wert.isValid() || wert.isNull())
        ziel.setAsString(quelle.text(feld));
    else
        ziel.setValue(wert);
}

// Same-name fields of the record from `ab` on, then the map.
void datensatzFuellen(db::Table &ziel, const Datensatzwerte &quelle, int ab, bool gleichnamig,
                      const QStringList &ausser, const QList<Feldzuordnung> &felder, const Zielnamen &namen)
{
    if (gleichnamig) {
        // Both sides are lowered before comparing, so the exclusions work whatever the case of the
        // declared names.
        QSet<QString> ausgenommen;
        for (const QString &feld : ausser)
            ausgenommen.insert(feld.toLower());
        // Starting at `ab` keeps the leading fields out of the copy: fuellen passes 1, so field 0,
        // the document number, stays what the new document was given. Fields the source does not
        // have keep their present value.
        for (int i = ab; i < ziel.fieldCount(); ++i) {
            db::Field &feld = ziel.field(i);
            if (!ausgenommen.contains(feld.name().toLower()) && quelle.hat(feld.name()))
                setzen(feld, quelle, feld.name(), namen);
        }
    }
    // The map runs after the same-name copy and in its own order, so a row overwrites a copied
    // value, and a later row an earlier one with the same target.
    for (const Feldzuordnung &zuordnung : felder) {
        db::Field &feld = ziel.fieldByName(zuordnung.ziel);
        if (einfach(zuordnung)) {
            setzen(feld, quelle, zuordnung.quellen.first(), namen);
            continue;
        }
        const QString text = zieltext(zuordnung, quelle);
        // Blank is no number or date: the field goes empty.
        if (!textfeld(feld.type()) && text.trimmed().isEmpty())
            feld.clear();
        else
            feld.setAsString(text);
    }
}

// The source fields a line transfer reads; none: every field.
QStringList gelesen(const Zeilenuebertragung &art)
{
    // The further values may be named after no field of the source.
    if (art.gleichnamig || art.zusatz)
        return {};
    // Collects each source field once, regardless of case, so that a field used by several rows is
    // requested only once. Fields named in `ausKopf` are left out, as they are read from the
    // header.
    QStringList felder;
    for (const Feldzuordnung &zuordnung : art.felder) {
        for (const QString &feld : zuordnung.quellen) {
            if (!felder.contains(feld, Qt::CaseInsensitive))
                felder << feld;
        }
    }
    return felder;
}

// The text as the target field stores it: cut to a text field's size,
// read as a number, a date or a truth value otherwise; empty is null.
QVariant gespeichert(const db::FieldDef &ziel, const QString &text)
{
    using enum db::FieldType;
    // Text fields are dealt with before the blank test, so blanks survive in them; in the other
    // types blank text becomes null.
    switch (ziel.type) {
    case Alpha:
        return ziel.size > 0 ? sys::leftCharacters(text, ziel.size) : text;
    case Memo:
        return text;
    default:
        break;
    }
    if (text.trimmed().isEmpty())
        return {};
    switch (ziel.type) {
    case Date:
        if (auto datum = db::parseDate(text))
            return *datum;
        break;
    case Logical:
        if (auto wahr = db::parseBoolean(text))
            return *wahr;
        break;
    case Short:
    case Long:
    case AutoInc:
        if (auto zahl = db::parseInteger(text))
            return *zahl;
        break;
    default:
        if (auto zahl = db::parseNumber(text))
            return *zahl;
        break;
    }
    // Text that could not be read as the field's type is handed on unchanged and not turned into
    // null, so the value does not vanish silently.
    return text;
}

// One target column of the lines: its layout, and where its text comes
// from: the map's row over these places of the source, or the source's
// field of the same name.
struct Zielspalte
{
    db::FieldDef def;
    // nullptr marks a same-name column. Otherwise it points into the local `felder` list of
    // zeilenSchreiben, which must not grow or be moved while the columns are in use.
    const Feldzuordnung *zuordnung;
    // Places instead of names save a search per line and field. They are taken from the first
    // line, so all lines of one transfer must have the same field layout.
    QList<int> quellen;
};

QString spaltentext(const Zielspalte &spalte, const Datensatzwerte &quelle, const Zielnamen &namen)
{
    // The counterpart of zieltext for lines, working by place. Same-name columns and plain rows
    // have exactly one place, and only they take the checked number conversion; patterns and
    // converters receive the source's texts.
    if (!spalte.zuordnung || einfach(*spalte.zuordnung)) {
        const int stelle = spalte.quellen.value(0, -1);
        if (const QVariant wert = quelle.wert(stelle); textfeld(spalte.def.type) && istZahl(wert))
            return zahlAlsTextfeld(spalte.def, wert, namen);
        return quelle.text(stelle);
    }
    if (spalte.zuordnung->quellen.isEmpty())
        return spalte.zuordnung->wert;
    QStringList texte;
    for (int stelle : spalte.quellen)
        texte << quelle.text(stelle);
    if (spalte.zuordnung->umwandlung)
        return spalte.zuordnung->umwandlung(texte);
    if (spalte.zuordnung->muster.isEmpty())
        return texte.first();
    QString text = spalte.zuordnung->muster;
    for (const QString &teil : std::as_const(texte))
        text = text.arg(teil);
    return text;
}

// A converter's refusal on line `zeile` names the line in front.
void mitZeile(int zeile, const std::function<void()> &fuellen)
{
    // Only Uebertragungsfehler is caught; other exceptions pass through unchanged. A refusal on
    // the second line starts with "Position 2, " followed by its own message.
    try {
        fuellen();
    } catch (const Uebertragungsfehler &fehler) {
        throw Uebertragungsfehler(QStringLiteral("Position %1, %2").arg(zeile).arg(fehler.message()));
    }
}

// The lines appended in one move (the register's line list is read anew
// afterwards): numbered 1..n, the same-name fields, the map.
void zeilenSchreiben(Belegregister &ziel, const Zeilenuebertragung &art, const QList<Datensatzwerte> &zeilen,
                     const Datensatzwerte &kopfwerte)
{
    // Besides saving the work, this guards zeilen.first() below, which needs at least one line.
    if (zeilen.isEmpty())
        return;
    const Zielnamen namen = [&art = ziel.art()](const QString &feld) { return feldInMeldung(art, feld); };
    db::Database &datenbank = ziel.datenbank();
    const QString name = art.ziel.isEmpty() ? ziel.art().tabellen.positionen : art.ziel;
    db::Table *liste = ziel.zeilen(name);
    if (!liste)
        throw std::logic_error("the target family has no such line table");
    const db::TableDef def = datenbank.tableDef(name);
    const Datensatzwerte &erste = zeilen.first();
    QSet<QString> ausgenommen;
    for (const QString &feld : art.ausser)
        ausgenommen.insert(feld.toLower());
    // The header's values stand as constants of every line.
    QList<Feldzuordnung> felder = art.felder;
    // Worked out once, since the header is the same for all lines. As constants they need no place
    // in the line's own fields.
    for (const Feldzuordnung &zuordnung : art.ausKopf)
        felder << fest(zuordnung.ziel, zieltext(zuordnung, kopfwerte));
    // Targets the map fills are taken out of the same-name copy; otherwise such a column would
    // stand twice in the layout.
    for (const Feldzuordnung &zuordnung : std::as_const(felder))
        ausgenommen.insert(zuordnung.ziel.toLower());
    QList<Zielspalte> spalten;
    // The map may number the lines itself (by the source's own numbers).
    std::optional<Zielspalte> nummerierung;
    if (art.gleichnamig) {
        // Columns 0 and 1 are the document number and the line number. The move sets both itself,
        // so the copy starts at 2.
        for (int i = 2; i < def.fields.size(); ++i) {
            if (!ausgenommen.contains(def.fields[i].name.toLower()) && erste.hat(def.fields[i].name))
                spalten << Zielspalte{def.fields[i], nullptr, {erste.stelle(def.fields[i].name)}};
        }
    }
    for (const Feldzuordnung &zuordnung : std::as_const(felder)) {
        // Matching against the table's definition gives the column its type and size. A row whose
        // target is not in the table adds no column.
        for (const db::FieldDef &feld : def.fields) {
            if (feld.name.compare(zuordnung.ziel, Qt::CaseInsensitive) != 0)
                continue;
            Zielspalte spalte{feld, &zuordnung, {}};
            for (const QString &quelle : zuordnung.quellen)
                spalte.quellen << erste.stelle(quelle);
            // The second key field is kept apart because the layout already has it in its fixed
            // second place; as an ordinary column it would appear twice.
            if (def.fields.size() > 1 && &feld == &def.fields[1])
                nummerierung = spalte;
            else
                spalten << spalte;
        }
    }
    // The order here must equal the order in which the move fills `werte`: document number, line
    // number, then `spalten` in sequence.
    db::TableDef layout{.name = name, .fields = {def.fields.value(0), def.fields.value(1)}};
    for (const Zielspalte &spalte : std::as_const(spalten))
        layout.fields << spalte.def;
    const qint64 nummer = ziel.aktuelleNummer();
    int pos = 0;
    db::batchMove(
        layout,
        [&](QVariantList &werte) {
            if (pos >= zeilen.size())
                return false;
            // `pos` is raised while fetching, so from here on it is the line's number counted from
            // 1, for the message as well as for the numbering.
            const Datensatzwerte &quelle = zeilen[pos++];
            mitZeile(pos, [&] {
                // Three lines get 1, 2 and 3 unless the map fills the second key field; then its
                // text is converted to that field's type.
                werte = {nummer, nummerierung ? gespeichert(nummerierung->def, spaltentext(*nummerierung, quelle, namen))
                                              : QVariant(pos)};
                for (const Zielspalte &spalte : std::as_const(spalten))
                    werte << gespeichert(spalte.def, spaltentext(spalte, quelle, namen));
            });
            return true;
        },
        datenbank, name, db::BatchMode::Append);
    liste->refresh();
}

} // namespace

QString ganzeZahl(const QString &text, const QString &feld)
{
    if (text.trimmed().isEmpty())
        return {};
    // Going through the number drops the grouping: "1.000" comes back as "1000". Blank text has
    // left above and is no error.
    if (const std::optional<qint64> wert = db::parseInteger(text.trimmed()))
        return QString::number(*wert);
    throw Uebertragungsfehler(QStringLiteral("%1: \"%2\" ist keine ganze Zahl.").arg(feld, text));
}

QString zahl(const QString &text, const QString &feld)
{
    if (text.trimmed().isEmpty())
        return {};
    if (const std::optional<double> wert = db::parseNumber(text.trimmed()))
        return db::formatNumber(*wert);
    throw Uebertragungsfehler(QStringLiteral("%1: \"%2\" ist keine Zahl.").arg(feld, text));
}

QString gerundeteZahl(const QString &text, const QString &feld, Rundung rundung)
{
    if (text.trimmed().isEmpty())
        return {};
    // For "474,5" Rundung::VonNullWeg gives "475" and Rundung::ZurGeraden "474". A number too
    // large for an exact whole number is refused inside ganzzahlig.
    if (const std::optional<double> wert = db::parseNumber(text.trimmed()))
        return QString::number(ganzzahlig(*wert, feld, rundung));
    throw Uebertragungsfehler(QStringLiteral("%1: \"%2\" ist keine Zahl.").arg(feld, text));
}

Feldzuordnung ganzAus(const QString &ziel, const QString &quelle, const QString &kasten, Rundung rundung)
{
    // The converter is called long after this function has returned, so it holds copies of
    // `kasten` and `rundung`. value(0) yields empty text for an empty list, which stays empty.
    return {.ziel = ziel, .quellen = {quelle}, .umwandlung = [kasten, rundung](const QStringList &texte) {
                return gerundeteZahl(texte.value(0), kasten, rundung);
            }};
}

double gerundet(double wert, Rundung rundung)
{
    // The default rounding mode rounds halves to the even number.
    return rundung == Rundung::ZurGeraden ? std::nearbyint(wert) : std::round(wert);
}

qint64 ganzzahlig(double wert, const QString &feld, Rundung rundung)
{
    // 2^53: past it a double skips whole numbers, and no 64-bit conversion
    // can go wrong below it.
    constexpr double genau = 9007199254740992.0;
    const double ganz = gerundet(wert, rundung);
    // Rounding leaves infinity and NaN as they are, so one test after it covers both. It must come
    // before the conversion to qint64, which is undefined for them.
    if (!std::isfinite(ganz))
        throw Uebertragungsfehler(
            QStringLiteral("%1: \"%2\" ist keine Zahl.").arg(feld, sys::german::formatNumberForMessage(wert)));
    // Exactly 2^53 still passes, on either side of zero; only values beyond it are refused.
    if (std::fabs(ganz) > genau)
        throw Uebertragungsfehler(QStringLiteral("%1: \"%2\" ist zu groß für das Feld.")
                                      .arg(feld, sys::german::formatNumberForMessage(wert)));
    return qint64(ganz);
}

qint64 ganzzahlSumme(qint64 bisher, qint64 dazu, const QString &feld)
{
    qint64 summe = 0;
    // Tested during the addition, because a signed overflow is undefined in C++ and could not be
    // detected reliably afterwards.
    if (qAddOverflow(bisher, dazu, &summe))
        throw Uebertragungsfehler(QStringLiteral("%1: Die Summe ist zu groß für das Feld.").arg(feld));
    return summe;
}

namespace {

Uebertragungsfehler passtNicht(const QString &feld, const QString &text, int breite)
{
    return Uebertragungsfehler(
        QStringLiteral("%1: \"%2\" passt nicht in das Feld (höchstens %3 Zeichen).").arg(feld, text).arg(breite));
}

} // namespace

QString ganzzahlText(qint64 wert, int breite, const QString &feld)
{
    const QString text = QString::number(wert);
    // The sign takes up a character too: -1234 needs a width of 5.
    if (breite > 0 && text.size() > breite)
        throw passtNicht(feld, text, breite);
    return text;
}

QString zahlAlsText(double wert, int breite, const QString &feld)
{
    if (!std::isfinite(wert))
        throw Uebertragungsfehler(
            QStringLiteral("%1: \"%2\" ist keine Zahl.").arg(feld, sys::german::formatNumberForMessage(wert)));
    // formatNumberWithin can only give up decimals, so its result may still be too long when the
    // whole digits exceed the width. The size test below catches that, and the message shows the
    // number unshortened.
    const QString text = breite > 0 ? db::formatNumberWithin(wert, breite) : db::formatNumber(wert);
    if (breite > 0 && text.size() > breite)
        throw passtNicht(feld, sys::german::formatNumberForMessage(wert), breite);
    return text;
}

QList<Feldzuordnung> reihenweise(const QString &ziel, const QString &quelle, int von, int bis)
{
    // Both bounds are included: 1 to 3 gives three rows, and `von` above `bis` gives none.
    QList<Feldzuordnung> reihe;
    for (int n = von; n <= bis; ++n)
        reihe << aus(ziel.arg(n), quelle.arg(n));
    return reihe;
}

QList<Feldzuordnung> zeilenweiseNach(const QStringList &ziele, const QString &quelle)
{
    QList<Feldzuordnung> reihe;
    // The source rows count from 1 while the list counts from 0: the first target reads row 1, the
    // second row 2.
    for (int n = 1; n <= ziele.size(); ++n)
        reihe << aus(ziele[n - 1], quelle.arg(n));
    return reihe;
}

struct Uebertragungsquelle::Daten
{
    // The constructor fills the first members by position, so their order here must not change.
    const Uebertragung &uebertragung;
    Datensatzwerte kopf;
    QList<Feldzuordnung> kopffelder;   // the header's map, lookups done
    // Runs parallel to `uebertragung.zeilen`, as `zeilenInKopf` does to its own declaration;
    // fuellen pairs them by index, so a transfer without lines still needs its empty list.
    QList<QList<Datensatzwerte>> zeilen;   // one list per line transfer
    QList<QList<Datensatzwerte>> zeilenInKopf;
    QString hinweis = {};
    QList<Feldzuordnung> vorab = {};
};

namespace {

bool genommen(const ZeilenInKopf &art, const Datensatzwerte &zeile)
{
    return art.nurWenn.isEmpty() || zeile.wert(art.nurWenn).toBool();
}

// The header's map with each master lookup made a constant, or left out
// where the row is missing and the map says so.
QList<Feldzuordnung> stammwerteEinsetzen(db::Database &datenbank, const QList<Feldzuordnung> &felder,
                                     const Datensatzwerte &kopf)
{
    QList<Feldzuordnung> fertig;
    for (const Feldzuordnung &zuordnung : felder) {
        const Stammfeld &stamm = zuordnung.stamm;
        if (stamm.tabelle.isEmpty()) {
            fertig << zuordnung;
            continue;
        }
        // The key is the row's finished text, so a converter or pattern can shape it before the
        // lookup.
        const std::optional<QString> wert =
            stammwert(datenbank, stamm.tabelle, stamm.ordnung, zieltext(zuordnung, kopf), stamm.feld);
        // A hit becomes a constant, and a miss an empty constant. With `ohneTrefferLassen` a miss
        // drops the row altogether, so the target field is not touched.
        if (wert || !stamm.ohneTrefferLassen)
            fertig << fest(zuordnung.ziel, wert.value_or(QString()));
    }
    return fertig;
}

} // namespace

Uebertragungsquelle::Uebertragungsquelle(Belegregister &quelle, const Uebertragung &uebertragung)
    : daten_(new Daten{uebertragung, Datensatzwerte::aus(quelle.kopf()), {}, {}})
{
    daten_->kopffelder = stammwerteEinsetzen(quelle.datenbank(), uebertragung.kopf, daten_->kopf);
    const qint64 nummer = quelle.aktuelleNummer();
    // Runs before the lines are read and is kept in Daten, so fuellen only writes finished values.
    if (uebertragung.vorab)
        daten_->vorab = uebertragung.vorab(quelle, daten_->kopf);
    for (const Zeilenuebertragung &zeilen : uebertragung.zeilen) {
        QList<Datensatzwerte> werte = quelle.zeilenwerte(zeilen.quelle, nummer, gelesen(zeilen));
        if (zeilen.zusatz) {
            const QList<Zusatzwerte> zusatz = zeilen.zusatz(quelle, werte);
            // The further values are matched to lines by position; stopping at the shorter list
            // leaves surplus lines without them.
            for (qsizetype k = 0; k < werte.size() && k < zusatz.size(); ++k)
                werte[k].dazu(zusatz[k]);
        }
        daten_->zeilen << werte;
    }
    QStringList hinweise;
    for (const ZeilenInKopf &zeilen : uebertragung.zeilenInKopf) {
        QList<Feldzuordnung> felder = zeilen.felder;
        // `gelesen` knows only fields that a row names, so the truth field is added as a source;
        // without it genommen could not read it. This copy serves the reading only, hence the
        // empty target.
        if (!zeilen.nurWenn.isEmpty())
            felder << aus(QString(), zeilen.nurWenn);
        const QList<Datensatzwerte> werte = quelle.zeilenwerte(zeilen.quelle, nummer, gelesen({.felder = felder}));
        // Places are counted over all lines, those `nurWenn` leaves out included, because a
        // skipped line still keeps its row.
        const qsizetype platz = zeilen.hoechstens > 0 ? zeilen.hoechstens : werte.size();
        daten_->zeilenInKopf << werte.mid(0, platz);
        // Lines past the last row would be lost without a word.
        qsizetype alle = 0, passen = 0;
        for (qsizetype k = 0; k < werte.size(); ++k) {
            if (genommen(zeilen, werte[k])) {
                ++alle;
                passen += k < platz ? 1 : 0;
            }
        }
        if (passen < alle)
            hinweise << QStringLiteral("Es wurden %1 von %2 Positionen übernommen; mehr fasst das Formular nicht.")
                            .arg(passen)
                            .arg(alle);
    }
    daten_->hinweis = hinweise.join(QLatin1Char('\n'));
}

QString Uebertragungsquelle::hinweis() const
{
    return daten_->hinweis;
}

// Defined here because std::unique_ptr needs the complete Daten to delete it, and the header only
// declares that type.
Uebertragungsquelle::~Uebertragungsquelle() = default;

void Uebertragungsquelle::fuellen(Belegregister &ziel) const
{
    const Uebertragung &uebertragung = daten_->uebertragung;
    db::Table &kopf = ziel.kopf();
    const Zielnamen namen = [&art = ziel.art()](const QString &feld) { return feldInMeldung(art, feld); };
    kopf.edit();
    // Same-name fields and the `vorab` values go first and the map second, so the map has the last
    // word on a field named in both.
    datensatzFuellen(kopf, daten_->kopf, 1, uebertragung.gleichnamig, uebertragung.ausser, daten_->vorab, namen);
    datensatzFuellen(kopf, daten_->kopf, 1, false, {}, daten_->kopffelder, namen);
    for (int i = 0; i < uebertragung.zeilenInKopf.size(); ++i) {
        const QList<Datensatzwerte> &zeilen = daten_->zeilenInKopf[i];
        const ZeilenInKopf &art = uebertragung.zeilenInKopf[i];
        for (int k = 0; k < zeilen.size(); ++k) {
            if (!genommen(art, zeilen[k]))
                continue;
            mitZeile(k + 1, [&] {
                // A copy per row, since the place numbers are filled in below and the declaration
                // must stay reusable for the next line.
                for (Feldzuordnung zuordnung : art.felder) {
                    // With `erste` 1 the third line writes to row 3 even when the second was
                    // skipped, which leaves row 2 as the target has it.
                    zuordnung.ziel = zuordnung.ziel.arg(art.erste + k);
                    if (zuordnung.zeilennummer)
                        zuordnung.muster = zuordnung.muster.arg(k + 1);
                    datensatzFuellen(kopf, zeilen[k], 1, false, {}, {zuordnung}, namen);
                }
            });
        }
    }
    kopf.post();

    bool geaendert = false;
    // Without a line transfer the master's lines stay. They are removed once, ahead of all
    // transfers, so that one line table does not wipe what another has just written.
    if (!uebertragung.zeilen.isEmpty() && uebertragung.art.anfang == Folgebeleganfang::MasterMitPositionen) {
        ziel.positionenLeeren();
        geaendert = true;
    }
    for (int i = 0; i < uebertragung.zeilen.size(); ++i) {
        zeilenSchreiben(ziel, uebertragung.zeilen[i], daten_->zeilen[i], daten_->kopf);
        geaendert = geaendert || !daten_->zeilen[i].isEmpty();
    }
    // Lines the family writes itself count as written.
    if (uebertragung.danach) {
        uebertragung.danach(ziel);
        geaendert = true;
    }
    // Without a line written or removed the header's counters stay as the
    // start and the map left them.
    if (geaendert) {
        // Comes after `danach`, so that counters and sums include the lines the family has written
        // itself.
        ziel.vordruckzaehlerSpeichern();
        // A line no sum can read stops the transfer: no header whose sums
        // disagree with its lines.
        if (const Zeilensummen summen = ziel.positionssummenSpeichern(); summen.fehler)
            throw Uebertragungsfehler(summen.fehler->meldung);
    }
}

bool FolgebelegUebertragen(Belegregister &quelle, const Uebertragung &uebertragung, qint64 nummer,
                           qint64 *angelegt)
{
    // Leaves before the source is read, so an unknown target family costs no lookups and no
    // `vorab` questions; FolgebelegErstellen gets an empty filling.
    if (!familieNamens(uebertragung.ziel))
        return FolgebelegErstellen(uebertragung.ziel, quelle.datenbank(), 0, {}, uebertragung.art);
    const Uebertragungsquelle werte(quelle, uebertragung);
    Folgebelegart art = uebertragung.art;
    // A notice the declaration brings along takes precedence over the one about lines that found
    // no room.
    if (art.hinweis.isEmpty())
        art.hinweis = werte.hinweis();
    // The callback uses `werte` by reference, which lives until this function returns. Zero or a
    // negative `nummer` falls back to the source's own number.
    return FolgebelegErstellen(uebertragung.ziel, quelle.datenbank(), int(nummer > 0 ? nummer : quelle.aktuelleNummer()),
                               [&](Belegregister &regie) {
                                   werte.fuellen(regie);
                                   // Set only after the filling has succeeded; if fuellen throws,
                                   // the caller's variable is unchanged.
                                   if (angelegt)
                                       *angelegt = regie.aktuelleNummer();
                               },
                               art);
}

QVariant Feldwert(const db::FieldDef &ziel, const QString &text)
{
    return gespeichert(ziel, text);
}
