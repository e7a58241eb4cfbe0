/*
 * Condenses document positions into one line for each combination of commodity code, origin and
 * region. A grouping describes which position fields form that key, which texts are copied and
 * which values are summed; the three groupings here serve different forms. bilden() starts afresh,
 * dazu() adds further documents with a sign to the lines already formed, and schreiben() appends
 * the result to a target document. Sums are kept in two ways: ordinary ones as text already fitted
 * to the target field, whole-number ones as integers that become text only when written.
 */
#include "orders/Warengruppen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Uebertragung.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TableDef.h"
#include "platform/db/TextFormat.h"
#include "platform/sys/Characters.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

const Warengruppierung &OrderToEinheitLines()
{
    // Built at the first call and then shared, so callers may keep a reference. f41_1 counts a
    // position's anzahl only where its BesMassEinheit is true; the other sums have no such
    // condition.
    static const Warengruppierung gruppierung{
        .ware = u"f33_1"_s,
        .ursprung = u"f34_1"_s,
        .region = u"f34_2"_s,
        .texte = QList<Feldzuordnung>{aus(u"f33_1"_s, u"waren"_s), aus(u"f34_1"_s, u"urland"_s),
                                      aus(u"f34_2"_s, u"buland"_s)}
            + zeilenweiseNach({u"f31_2"_s, u"f31_3"_s, u"f31_4"_s, u"f31_5"_s, u"f31_6"_s, u"f31_7"_s, u"f31_8"_s,
                               u"f31_9"_s},
                              u"wabe%1"_s),
        .summen = {{u"f35_1"_s, u"bruttoges"_s, u"Feld 35 (Rohmasse)"_s, {}, true},
                   {u"f38"_s, u"nettoges"_s, u"Feld 38 (Eigenmasse)"_s, {}, true},
                   {u"f46"_s, u"quersum"_s, u"Feld 46 (Statistischer Wert)"_s, {}, true},
                   {u"f41_1"_s, u"anzahl"_s, u"Feld 41 (Besondere Maßeinheit)"_s, u"BesMassEinheit"_s, true}},
    };
    return gruppierung;
}

namespace {

// An Intrastat line: commodity code, member state and region of the
// position, box 6 from its description rows `beschreibung` ("bez%1").
Warengruppierung intrastatzeilen(const QString &beschreibung, const QList<Warensumme> &summen,
                                 bool ohnePositionenLeereZeile)
{
    return {
        .ware = u"int13_1"_s,
        .ursprung = u"int8_1"_s,
        .region = u"int8_2"_s,
        .texte = QList<Feldzuordnung>{aus(u"int13_1"_s, u"waren"_s), aus(u"int8_1"_s, u"urland"_s),
                                      aus(u"int8_2"_s, u"buland"_s)}
            + reihenweise(u"int6_%1"_s, beschreibung, 1, 8),
        .summen = summen,
        .ohnePositionenLeereZeile = ohnePositionenLeereZeile,
    };
}

} // namespace

// An order without positions still gives one empty line here, whereas InvoicesToDispatchLines()
// makes bilden() throw in that case.
const Warengruppierung &OrderToIntrastatLines()
{
    // The net mass and the invoice value whole, each position's before it
    // is added; a position without one adds nothing.
    static const Warengruppierung gruppierung =
        intrastatzeilen(u"bez%1"_s,
                        {{u"int16_1"_s, u"nettoges"_s, u"Feld 16 (Eigenmasse)"_s, {}, true, intrastatRundung},
                         {u"int18_1"_s, u"quersum"_s, u"Feld 18 (Rechnungsbetrag)"_s, {}, true, intrastatRundung}},
                        true);
    return gruppierung;
}

const Warengruppierung &InvoicesToDispatchLines()
{
    // Each position made whole; "1" at or below 0.
    const auto ganz = [](const QString &ziel, const QString &quelle, const QString &name) {
        // Empty values are not skipped but count 0, and the lower limit applies to the finished
        // sum in schreiben(), not to each position: a sum of 0 or -3 is written as 1, a sum of 7
        // stays 7.
        return Warensumme{ziel, quelle, name, {}, false, intrastatRundung, 1};
    };
    static const Warengruppierung gruppierung =
        intrastatzeilen(u"wabe%1"_s,
                        {ganz(u"int16_1"_s, u"nettoges"_s, u"Feld 16 (Eigenmasse)"_s),
                         ganz(u"int17_1"_s, u"anzahl"_s, u"Feld 17 (Besondere Maßeinheit)"_s),
                         ganz(u"int18_1"_s, u"quersum"_s, u"Feld 18 (Rechnungsbetrag)"_s),
                         ganz(u"int19_1"_s, u"quersum"_s, u"Feld 19 (Statistischer Wert)"_s)},
                        false);
    return gruppierung;
}

// Names the fields that a position must carry for dazu() to work with this grouping. Pos leads the
// list because lines and messages name their positions by it.
QStringList Positionsfelder(const Warengruppierung &gruppierung)
{
    QStringList felder{u"Pos"_s};
    const auto dazu = [&felder](const QString &feld) {
        // The comparison ignores case and keeps each field once: quersum feeds two sums of the
        // dispatch lines but is listed a single time. Sums without a condition pass an empty name,
        // which is dropped.
        if (!feld.isEmpty() && !felder.contains(feld, Qt::CaseInsensitive))
            felder << feld;
    };
    for (const Feldzuordnung &zuordnung : gruppierung.texte) {
        for (const QString &feld : zuordnung.quellen)
            dazu(feld);
    }
    for (const Warensumme &summe : gruppierung.summen) {
        dazu(summe.quelle);
        dazu(summe.nurWenn);
    }
    return felder;
}

int Warenzeile::breite(const QString &feld) const
{
    // 0 stands for no known width, either because the field is not a text field or because the
    // target has none of that name.
    return breiten_ ? breiten_->value(feld.toLower()) : 0;
}

void Warenzeile::setzen(const QString &feld, const QString &text)
{
    const int zeichen = breite(feld);
    // A text too long for its field is cut without a message: with a width of 3, "12345" becomes
    // "123". Without a known width it is kept whole.
    texte_.insert(feld.toLower(), zeichen > 0 ? sys::leftCharacters(text, zeichen) : text);
}

void Warenzeile::ganzzahlDazu(const QString &feld, qint64 wert, const QString &name)
{
    const QString schluessel = feld.toLower();
    // A missing entry counts as 0. The insert leaves an entry even when the sum is 0, so a line
    // that received zeros differs from one that received nothing.
    ganze_.insert(schluessel, ganzzahlSumme(ganze_.value(schluessel), wert, name));
}

void Warenzeile::zahlSetzen(const QString &feld, double wert, const QString &name)
{
    // The number is stored as text fitted to the field, and the origin is handed along to say
    // which positions it came from.
    texte_.insert(feld.toLower(), zahlAlsText(wert, breite(feld), herkunft() + u", "_s + name));
}

void Warenzeile::ganzzahlSetzen(const QString &feld, qint64 wert, const QString &name)
{
    texte_.insert(feld.toLower(), ganzzahlText(wert, breite(feld), herkunft() + u", "_s + name));
}

QString Warenzeile::herkunft() const
{
    // Gives "Position 3" for one position and "Positionen 3, 7" for several.
    if (positionen_.size() == 1)
        return u"Position "_s + positionen_.first();
    return u"Positionen "_s + positionen_.join(u", "_s);
}

double Warenzahl(const QString &text)
{
    // Blanks are ignored for the reading, but the message quotes the text as it was.
    if (const std::optional<double> zahl = db::parseNumber(text.trimmed()))
        return *zahl;
    throw db::ConversionError(u"'%1' ist kein gültiger Gleitkommawert."_s.arg(text));
}

namespace {

// A position's value as a number: empty counts 0.
double positionswert(const Datensatzwerte &position, int stelle)
{
    const QString text = position.text(stelle);
    return text.isEmpty() ? 0.0 : Warenzahl(text);
}

// A position's value as a whole number's source: empty counts 0, a number
// as stored, a text as the program reads numbers.
double positionszahl(const Datensatzwerte &position, int stelle)
{
    const QVariant wert = position.wert(stelle);
    if (wert.isNull() || position.text(stelle).isEmpty())
        return 0.0;
    // Only text goes through the parser; a value stored as a number is taken directly and so does
    // not pass through its displayed form.
    if (wert.typeId() == QMetaType::QString)
        return Warenzahl(position.text(stelle));
    return wert.toDouble();
}

} // namespace

// The grouping is kept by pointer and must outlive this object, as the static ones above do. The
// widths are held once and shared by the lines, under lower-case names because the lookups use
// those.
Warenzeilen::Warenzeilen(const Warengruppierung &gruppierung, const db::TableDef &ziel)
    : gruppierung_(&gruppierung), breiten_(std::make_shared<QHash<QString, int>>())
{
    for (const db::FieldDef &feld : ziel.fields) {
        if (feld.type == db::FieldType::Alpha)
            breiten_->insert(feld.name.toLower(), feld.size);
    }
}

void Warenzeilen::bilden(const QList<Datensatzwerte> &positionen)
{
    zeilen_.clear();
    gruppen_.clear();
    if (positionen.isEmpty()) {
        // The earlier lines are already cleared when this throws, so no old result is left to be
        // written by mistake.
        if (!gruppierung_->ohnePositionenLeereZeile)
            throw db::ConversionError(u"Der Auftrag hat keine Artikelpositionen."_s);
        zeilen_ << Warenzeile(breiten_);
        return;
    }
    dazu(positionen);
}

// Can be called several times: the groups found so far are kept, so a later document joins
// existing lines. With a sign of -1 its values are taken off: 100 from the first document and 30
// from the second leave 70. An empty list changes nothing.
void Warenzeilen::dazu(const QList<Datensatzwerte> &positionen, int vorzeichen, const QString &beleg)
{
    if (positionen.isEmpty())
        return;
    const Warengruppierung &gruppierung = *gruppierung_;
    // The places of the fields read, once for all positions.
    const Datensatzwerte &erste = positionen.first();
    // The key is given by target fields, so the position field behind each is looked up through
    // the text assignments. The places found in the first position are used for the others too,
    // which therefore need the same field layout.
    const auto quelleVon = [&](const QString &ziel) {
        for (const Feldzuordnung &zuordnung : gruppierung.texte) {
            if (zuordnung.ziel.compare(ziel, Qt::CaseInsensitive) == 0)
                return erste.stelle(zuordnung.quellen.value(0));
        }
        return -1;
    };
    const int ware = quelleVon(gruppierung.ware);
    const int ursprung = quelleVon(gruppierung.ursprung);
    const int region = quelleVon(gruppierung.region);
    const int nummer = erste.stelle(u"Pos"_s);
    // A condition of -1 means that the sum is unconditional.
    struct Summe
    {
        const Warensumme *art;
        int quelle;
        int bedingung;
    };
    QList<Summe> summen;
    for (const Warensumme &summe : gruppierung.summen)
        summen << Summe{&summe, erste.stelle(summe.quelle), summe.nurWenn.isEmpty() ? -1 : erste.stelle(summe.nurWenn)};
    // The condition is tested before the value, so a position that fails it does not count even if
    // its field is filled.
    const auto zaehlt = [](const Summe &summe, const Datensatzwerte &position) {
        if (summe.bedingung >= 0 && !position.wert(summe.bedingung).toBool())
            return false;
        return !(summe.art->leereAuslassen && position.text(summe.quelle).isEmpty());
    };
    const QString vorsatz = beleg.isEmpty() ? QString() : beleg + u", "_s;
    // A whole sum adds each position's value made whole, the message naming
    // the position.
    const auto ganzDazu = [&](Warenzeile &zeile, const Summe &summe, const Datensatzwerte &position) {
        // With a document given, the name reads like "R 12, Position 3, Feld 16 (Eigenmasse)", so
        // a message points to the exact value.
        const QString name = vorsatz + u"Position "_s + position.text(nummer) + u", "_s + summe.art->name;
        // The order matters: under rounding to the nearest, 1.4 and 1.4 would add up to 2, while
        // their total of 2.8 would give 3.
        const qint64 wert = ganzzahlig(positionszahl(position, summe.quelle), name, *summe.art->ganz);
        // The sign comes after the rounding, so a document taken off subtracts exactly the whole
        // number it would have added.
        zeile.ganzzahlDazu(summe.art->ziel, vorzeichen * wert, name);
    };

    for (const Datensatzwerte &position : positionen) {
        // The control character between the parts keeps keys apart that would otherwise run
        // together, such as "12" with "3" and "1" with "23".
        const QString schluessel = position.text(ware) + QChar(0x1f) + position.text(ursprung) + QChar(0x1f)
            + position.text(region);
        const auto gefunden = gruppen_.constFind(schluessel);
        if (gefunden == gruppen_.cend()) {
            // The present size is the index the new line gets when it is appended below, so lines
            // stand in the order in which their keys first occur.
            gruppen_.insert(schluessel, zeilen_.size());
            Warenzeile zeile(breiten_);
            zeile.positionDazu(position.text(nummer));
            // Texts come from the first position of a group alone; later ones with the same key
            // add only to the sums.
            for (const Feldzuordnung &zuordnung : gruppierung.texte)
                zeile.setzen(zuordnung.ziel, position.text(zuordnung.quellen.value(0)));
            for (const Summe &summe : std::as_const(summen)) {
                if (summe.art->ganz) {
                    if (zaehlt(summe, position))
                        ganzDazu(zeile, summe, position);
                    continue;
                }
                if (summe.bedingung >= 0 && !position.wert(summe.bedingung).toBool())
                    continue;
                // The first position's value as it is; a number as the
                // target field holds it.
                const QString text = position.text(summe.quelle);
                if (text.isEmpty())
                    zeile.setzen(summe.art->ziel, text);
                else
                    zeile.zahlSetzen(summe.art->ziel, vorzeichen * Warenzahl(text), summe.art->name);
            }
            zeilen_ << zeile;
            continue;
        }
        // Found by index, since appending may move the lines in memory.
        Warenzeile &zeile = zeilen_[*gefunden];
        zeile.positionDazu(position.text(nummer));
        for (const Summe &summe : std::as_const(summen)) {
            if (!zaehlt(summe, position))
                continue;
            if (summe.art->ganz) {
                ganzDazu(zeile, summe, position);
                continue;
            }
            // The running total is read back from the line's text, so each addition starts from
            // the value as the target field holds it.
            const double bisher = Warenzahl(zeile.text(summe.art->ziel));
            zeile.zahlSetzen(summe.art->ziel, bisher + vorzeichen * positionswert(position, summe.quelle),
                             summe.art->name);
        }
    }
}

void Warenzeilen::schreiben(Belegregister &ziel, const QString &tabelle) const
{
    // Without a table name the lines go to the register's own positions, otherwise to the named
    // table.
    db::Table *liste = tabelle.isEmpty() ? ziel.positionen() : ziel.zeilen(tabelle);
    if (!liste)
        throw db::DatabaseError(u"Die Belegart hat keine Positionen."_s);
    const qint64 nummer = ziel.aktuelleNummer();
    int pos = 0;
    for (const Warenzeile &zeile : zeilen_) {
        ++pos;
        // Works on a copy, so the whole sums put in below do not alter the line itself.
        QHash<QString, QString> texte = zeile.texte();
        for (const Warensumme &summe : gruppierung_->summen) {
            // A line none of whose positions gave a value keeps it empty.
            if (!summe.ganz || (!summe.mindestens && !zeile.hatGanzzahl(summe.ziel)))
                continue;
            // Without a lower limit the smallest possible integer stands in, which leaves the sum
            // as it is: -4 stays -4, while with a limit of 1 it becomes 1.
            const qint64 wert = std::max(zeile.ganzzahl(summe.ziel), summe.mindestens.value_or(
                                                                           std::numeric_limits<qint64>::min()));
            texte.insert(summe.ziel.toLower(), ganzzahlText(wert, zeile.breite(summe.ziel),
                                                            u"Zeile %1, %2"_s.arg(pos).arg(summe.name)));
        }
        liste->append();
        // The first two columns are filled by position, so the target table has to begin with the
        // document number and the line number, which counts from 1.
        liste->field(0).setValue(nummer);
        liste->field(1).setValue(pos);
        // The hash has no fixed order, which does no harm because each field is set by name and
        // only once.
        for (auto it = texte.cbegin(); it != texte.cend(); ++it)
            liste->fieldByName(it.key()).setAsString(it.value());
        liste->post();
    }
}
