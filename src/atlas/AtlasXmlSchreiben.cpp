/*
 * Writes declarations as XML by walking an element tree recursively over the database tables. The
 * document function writes the header elements, puts the head table on each declaration in turn
 * and hands the row to the walk, which writes one element per tree node. A list node narrows its
 * table to the parent's key and walks the entry's children once per row. The walk shares one open
 * table per name and the number of the current declaration, so the head row must be found before
 * the walk starts. The small text functions at the end derive the contents that are not written as
 * stored.
 */
#include "atlas/AtlasXmlSchreiben.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/files/exchange/XmlWriter.h"
#include "platform/files/formats/FileError.h"
#include "platform/sys/GermanFormat.h"

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be visible here only.
const QString AtlasPartnerNummer = u"431760"_s;

namespace {

// Walks a tree over one declaration: the head table stands on the head, each
// list's table on the entry being written. No table is a list inside its own
// entries, so every table's cursor serves one level.
class Baumlauf
{
public:
    // Keeps references only, so the database and the writer must outlive the walk.
    Baumlauf(db::Database &datenbank, files::XmlWriter &xml) : datenbank_(datenbank), xml_(xml) {}

    // Opens a table at its first use and returns the same one afterwards. Callers therefore share
    // its cursor and range. The reference stays valid while other tables are added, because the
    // map holds only a pointer to it.
    db::Table &tabelle(const QString &name)
    {
        auto &offen = tabellen_[name];
        if (!offen) {
            offen = std::make_unique<db::Table>(datenbank_, name);
            offen->setReadOnly(true);
            offen->open();
        }
        return *offen;
    }

    void kopf(const QList<AtlasElement> &elemente, db::Table &kopfzeile, qint64 belegNr)
    {
        // Must be set before the walk: references and the goods item queries read it.
        belegNr_ = belegNr;
        // The key starts with BelegNr alone and grows by one Pos per list level: {17} for the
        // head's lists, {17, 2} for those of goods item 2.
        kinder(elemente, kopfzeile, {belegNr}, true);
    }

private:
    void kinder(const QList<AtlasElement> &elemente, db::Table &zeile, const QVariantList &schluessel, bool istKopf)
    {
        for (const AtlasElement &e : elemente) {
            // Looked up only when a case calls it, since `feld` is not a column for every content:
            // it is a suffix for Referenz and the text itself for Fest.
            const auto feld = [&] { return zeile.fieldByName(e.feld).asString(); };
            switch (e.inhalt) {
            case AtlasInhalt::Leer:
                xml_.element(e.name);
                break;
            case AtlasInhalt::Feld:
                xml_.element(e.name, feld());
                break;
            case AtlasInhalt::Gross:
                xml_.element(e.name, AtlasGross(feld()));
                break;
            case AtlasInhalt::Klein:
                xml_.element(e.name, AtlasKlein(feld()));
                break;
            case AtlasInhalt::Container:
                xml_.element(e.name, AtlasContainer(feld()));
                break;
            case AtlasInhalt::VerfahrenAngemeldet:
            case AtlasInhalt::VerfahrenVoran:
                xml_.element(e.name, AtlasVerfahrenTeil(feld(), e.inhalt));
                break;
            case AtlasInhalt::Fest:
                xml_.element(e.name, e.feld);
                break;
            case AtlasInhalt::Referenz:
                // An entry joins three parts: 17, "_pack" and Pos 3 give "17_pack3". The head's
                // row is not asked for a Pos.
                xml_.element(e.name, istKopf ? QString::number(belegNr_)
                                             : QString::number(belegNr_) + e.feld
                                                   + QString::number(zeile.fieldByName(u"Pos"_s).asLargeInt()));
                break;
            case AtlasInhalt::Rohmassensumme:
                // Moves the cursor of AtlasWare, so this content and the item count belong in the
                // head's children, not inside a goods item whose row is being walked.
                xml_.element(e.name, AtlasRohmassensumme(waren(u"Rohmasse"_s)));
                break;
            case AtlasInhalt::Positionenanzahl:
                xml_.element(e.name, QString::number(waren(u"Pos"_s).size()));
                break;
            case AtlasInhalt::Liste:
                liste(e, schluessel);
                break;
            }
        }
    }

    void liste(const AtlasElement &e, const QVariantList &schluessel)
    {
        // Written even when there is no table or no matching row, so an empty list still appears
        // as an element.
        xml_.startElement(e.name);
        if (!e.tabelle.isEmpty()) {
            db::Table &zeilen = tabelle(e.tabelle);
            // Equal lower and upper bounds keep just the rows whose key begins with the parent's
            // values. The range is set anew for each parent because the table is reused.
            zeilen.setRange(schluessel, schluessel);
            for (zeilen.first(); !zeilen.eof(); zeilen.next()) {
                xml_.startElement(e.eintrag);
                // The nested lists work on other tables, so next() goes on from this row
                // afterwards.
                kinder(e.kinder, zeilen, schluessel + QVariantList{zeilen.fieldByName(u"Pos"_s).asLargeInt()}, false);
                xml_.endElement();
            }
        }
        xml_.endElement();
    }

    // The field of each goods item of the declaration, with the item's Pos.
    QList<std::pair<qint64, QString>> waren(const QString &feld)
    {
        // The same table the goods list walks later; that list sets its own range and starts at
        // first(), so the position left here does not matter to it.
        db::Table &ware = tabelle(u"AtlasWare"_s);
        ware.setRange({belegNr_}, {belegNr_});
        QList<std::pair<qint64, QString>> werte;
        for (ware.first(); !ware.eof(); ware.next())
            werte.append({ware.fieldByName(u"Pos"_s).asLargeInt(), ware.fieldByName(feld).asString()});
        return werte;
    }

    db::Database &datenbank_;
    files::XmlWriter &xml_;
    std::map<QString, std::unique_ptr<db::Table>> tabellen_;
    qint64 belegNr_ = 0;
};

} // namespace

void AtlasDokumentSchreiben(files::XmlWriter &xml, const AtlasDatei &datei, db::Database &datenbank,
                            const QList<qint64> &belegNummern, const QString &kundenNummer)
{
    // One walk serves the whole file, so the tables stay open from one declaration to the next.
    Baumlauf lauf(datenbank, xml);
    db::Table &kopf = lauf.tabelle(u"AtlasKopf"_s);
    // Besides checking the number, this places the head table on its row, which the following
    // reads rely on.
    const auto finden = [&kopf](qint64 belegNr) {
        if (!kopf.findKey({belegNr}))
            throw files::FileError(QString(), u"BelegNr %1 wurde nicht gefunden!"_s.arg(belegNr));
    };
    xml.startElement(datei.wurzel);
    if (!datei.version.isEmpty())
        xml.element(u"version"_s, datei.version);
    xml.element(u"idPartnerNummer"_s, AtlasPartnerNummer);
    xml.element(u"idKundenNummer"_s, kundenNummer);
    QString mandant;
    // The client number precedes the heads in the file, so the first declaration is looked up
    // ahead of the loop. Without declarations the element is written empty.
    if (!belegNummern.isEmpty()) {
        finden(belegNummern.first());
        mandant = kopf.fieldByName(u"IdMandantenNr"_s).asString();
    }
    xml.element(u"idMandantenNummer"_s, mandant);
    for (qint64 belegNr : belegNummern) {
        finden(belegNr);
        xml.startElement(datei.kopf);
        lauf.kopf(datei.kopfkinder, kopf, belegNr);
        xml.endElement();
    }
    xml.endElement();
}

namespace {

// The letters first..last moved by `abstand` (from one case to the other);
// every other character stays.
QString buchstabenVerschieben(const QString &text, char16_t erster, char16_t letzter, int abstand)
{
    QString ergebnis = text;
    for (QChar &c : ergebnis) {
        // The bounds are inclusive and cover one plain alphabet, so digits, umlauts and letters of
        // the other case pass unchanged.
        if (c >= erster && c <= letzter)
            c = QChar(c.unicode() + abstand);
    }
    return ergebnis;
}

} // namespace

QString AtlasGross(const QString &text)
{
    // The distance is 65 - 97 = -32, so "ab3ä" becomes "AB3ä".
    return buchstabenVerschieben(text, u'a', u'z', u'A' - u'a');
}

QString AtlasKlein(const QString &text)
{
    return buchstabenVerschieben(text, u'A', u'Z', u'a' - u'A');
}

QString AtlasContainer(const QString &text)
{
    // The whole text must match: "Ja", "J " and an empty field give "0".
    return AtlasGross(text) == u"J"_s ? u"1"_s : u"0"_s;
}

QString AtlasVerfahrenTeil(const QString &code, AtlasInhalt teil)
{
    // Any part other than VerfahrenVoran gives the first two characters. For "10" the second part
    // is empty.
    return code.mid(teil == AtlasInhalt::VerfahrenVoran ? 2 : 0, 2);
}

QString AtlasRohmassensumme(const QList<std::pair<qint64, QString>> &massen)
{
    double summe = 0;
    // Tells a total of zero from no mass at all: a single "0" gives a number, blank fields alone
    // give an empty text.
    bool gezaehlt = false;
    for (const auto &[pos, text] : massen) {
        if (text.trimmed().isEmpty())
            continue;
        // "12,5", a blank and "7.5" add up to 20. A text that does not parse stops the export
        // instead of being left out of the total.
        const std::optional<double> masse = sys::german::parseForeignNumber(text.trimmed());
        if (!masse)
            throw files::FileError(QString(), u"Die Rohmasse \"%1\" der Warenposition %2 ist keine Zahl."_s.arg(text).arg(pos));
        summe += *masse;
        gezaehlt = true;
    }
    return gezaehlt ? sys::german::formatNumber(summe) : QString();
}
