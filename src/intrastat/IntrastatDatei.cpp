/*
 * Turns the declarations of one month and direction into a file of fixed-width records. satzfelder
 * lays out the record, intrastatSatz keeps one finished layout for each direction, and
 * intrastatDateiSchreiben reads heads and lines, gathers one list of values per line in memory and
 * only then passes the lists to the writer. Values reach their columns by position, so the field
 * lists, the layout and the order in which values are appended have to change together. A value
 * that fails a check ends the run with an exception before the writer exists.
 */
#include "intrastat/IntrastatDatei.h"

#include "common/dienste/Datensatzwerte.h"
#include "common/dienste/TfrmSuche.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/files/exchange/FixedWidthFile.h"
#include "platform/files/formats/FileError.h"
#include "platform/sys/GermanFormat.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;
using files::FixedField;

namespace {

FixedField links(const QString &name, int breite)
{
    return FixedField::text(name, breite);
}

// The fill goes in front of the text: with a width of 6 and '0', record number 12 becomes
// "000012", while an amount of 1200 in 11 columns gets seven blanks before it.
FixedField rechts(const QString &name, int breite, QChar fuellung = u' ')
{
    return FixedField::text(name, breite).alignedRight(fuellung);
}

// The head fields and the line fields a record takes, in the order of the
// values of both layouts.
const QStringList kopffelder{u"int2_1"_s, u"int1_3"_s, u"int1_1"_s, u"int1_2"_s};
const QStringList zeilenfelder{u"int8_1"_s, u"int8_2"_s, u"int10_1"_s, u"int11_1"_s, u"int13_1"_s,
                               u"int14_1"_s, u"int16_1"_s, u"int17_1"_s, u"int18_1"_s, u"int19_1"_s};

// A box of the declaration that goes into the file: its field, the part of
// the record it fills and how the clerk finds it on the form; `ganz`: the
// office reads whole numbers only there.
struct Dateikasten
{
    QString feld;
    // Has to equal the name of a part in satzfelder to the letter, because breiteIm finds the
    // width by it.
    QString teil;
    QString kasten;
    bool ganz = false;
};
// The checks run in this order, so the message names the first box at fault, those of the head
// before those of the line.
const QList<Dateikasten> dateikaesten{
    {u"int1_3"_s, u"Bundesland"_s, u"Feld 1 (Bundesland FA)"_s},
    {u"int1_1"_s, u"Umsatzsteuernummer"_s, u"Feld 1 (Umsatzsteuer-Nr.)"_s},
    {u"int1_2"_s, u"Zusatz"_s, u"Feld 1 (Zusatz)"_s},
    {u"int8_1"_s, u"Land"_s, u"Feld 8 (Land)"_s},
    {u"int8_2"_s, u"Region"_s, u"Feld 8 (Region)"_s},
    {u"int10_1"_s, u"Art des Geschäfts"_s, u"Feld 10 (Art des Geschäfts)"_s},
    {u"int11_1"_s, u"Verkehrszweig"_s, u"Feld 11 (Verkehrszweig)"_s},
    {u"int13_1"_s, u"Warennummer"_s, u"Feld 13 (Warennummer)"_s},
    {u"int14_1"_s, u"Ursprungsland"_s, u"Feld 14 (Ursprungsland)"_s},
    {u"int16_1"_s, u"Eigenmasse"_s, u"Feld 16 (Eigenmasse)"_s, true},
    {u"int17_1"_s, u"Besondere Maßeinheit"_s, u"Feld 17 (Besondere Maßeinheit)"_s, true},
    {u"int18_1"_s, u"Rechnungsbetrag"_s, u"Feld 18 (Rechnungsbetrag)"_s, true},
    {u"int19_1"_s, u"Statistischer Wert"_s, u"Feld 19 (Statistischer Wert)"_s, true},
};

int breiteIm(const files::FixedRecord &satz, const QString &teil)
{
    for (const FixedField &feld : satz.fields()) {
        if (feld.name == teil)
            return feld.width;
    }
    // An unknown part counts as having no room, so the width check refuses any text for it that is
    // not empty.
    return 0;
}

// Columns as the statistics office reads them (arrivals / dispatches): the
// layouts differ in the blank after the code, the blanks around the
// country, the origin, which a dispatch leaves blank, and the blanks around
// the closing month and year.
std::vector<FixedField> satzfelder(Intrastatrichtung richtung)
{
    const bool eingang = richtung == Intrastatrichtung::Eingang;
    // The code of a dispatch brings its blank along and takes three columns instead of two, which
    // moves everything up to Zusatz one column to the right.
    std::vector<FixedField> felder{
        FixedField::fixed(eingang ? u"11"_s : u"22 "_s),    // 1-2 / 1-3
        rechts(u"Monat"_s, 2, u'0'),                        // 3-4 / 4-5
        FixedField::fixed(u"00"_s),
        rechts(u"Satznummer"_s, 6, u'0'),                   // 7-12 / 8-13
        FixedField::blanks(2),
        links(u"Bundesland"_s, 2),                          // 15-16 / 16-17
        links(u"Umsatzsteuernummer"_s, 11),                 // 17-27 / 18-28
        rechts(u"Zusatz"_s, 3, u'0'),                       // 28-30 / 29-31
    };
    // Makes up for the column a dispatch has already spent after its code, so Land starts at
    // column 32 in both layouts.
    if (eingang)
        felder.push_back(FixedField::blanks(1));
    felder.push_back(links(u"Land"_s, 3));                  // 32-34
    felder.push_back(links(u"Region"_s, 2));                // 35-36
    // Moves the next parts of an arrival two columns to the right; the 5 blanks against 7 before
    // Eigenmasse take that back, so the amounts start at column 71 in both.
    if (eingang)
        felder.push_back(FixedField::blanks(2));
    for (const FixedField &feld : {
             links(u"Art des Geschäfts"_s, 2),              // 39-40 / 37-38
             links(u"Verkehrszweig"_s, 1),                  // 41 / 39
             FixedField::blanks(13),
             links(u"Warennummer"_s, 8),                    // 55-62 / 53-60
             links(u"Ursprungsland"_s, 3),                  // 63-65 / 61-63
             FixedField::blanks(eingang ? 5 : 7),
             rechts(u"Eigenmasse"_s, 11),                   // 71-81
             rechts(u"Besondere Maßeinheit"_s, 11),         // 82-92
             FixedField::blanks(2),
             rechts(u"Rechnungsbetrag"_s, 11),              // 95-105
             rechts(u"Statistischer Wert"_s, 11),           // 106-116
         })
        felder.push_back(feld);
    if (!eingang)
        felder.push_back(FixedField::blanks(2));
    // Filled with blanks, unlike the month at the front: month "3" stands there as "03" and here
    // as " 3".
    felder.push_back(rechts(u"Monat am Ende"_s, 2));        // 117-118 / 119-120
    felder.push_back(rechts(u"Jahr"_s, 2));                 // 119-120 / 121-122
    // Brings both layouts to the same length: 120 + 8 and 122 + 6 are each 128.
    felder.push_back(FixedField::blanks(eingang ? 8 : 6));  // to 128
    return felder;
}

} // namespace

const files::FixedRecord &intrastatSatz(Intrastatrichtung richtung)
{
    // Both layouts are built at the first call, whichever direction is asked for, and last until
    // the program ends, so the returned reference stays valid.
    static const files::FixedRecord eingang(u"Intrastat Eingang"_s, satzfelder(Intrastatrichtung::Eingang));
    static const files::FixedRecord versendung(u"Intrastat Versendung"_s, satzfelder(Intrastatrichtung::Versendung));
    return richtung == Intrastatrichtung::Eingang ? eingang : versendung;
}

// Month and year are compared as texts, so "3" does not find a declaration stored with "03". If
// nothing matches, the writer is still created and committed without a record, and the count and
// both totals stay 0.
Intrastatdatei intrastatDateiSchreiben(db::Database &datenbank, Intrastatrichtung richtung, const QString &monat,
                                       const QString &jahr, const QString &pfad)
{
    const Belegart::Tabellen &tabellen = Intrastat(richtung).tabellen;
    const bool eingang = richtung == Intrastatrichtung::Eingang;
    // The heads of the month in order, each with its lines.
    db::Table koepfe(datenbank, tabellen.kopf);
    koepfe.setReadOnly(true);
    koepfe.open();
    // field(0) is belegnr, and the comparison leaves out the master record along with any higher
    // number. Month and year go in with a single arg call, so a percent sign in the month cannot
    // be taken for the place marker of the year.
    koepfe.setFilter(u"%1 < %2 and int2_1 = %3 and int2_2 = %4"_s.arg(koepfe.field(0).name())
                         .arg(Belegart::MasterFormularNr)
                         .arg(filterLiteral(monat), filterLiteral(jahr)));
    koepfe.setFiltered(true);

    // Every record is made and checked, and every amount read, before
    // anything is written: a record the office cannot read stops the file.
    const files::FixedRecord &satz = intrastatSatz(richtung);
    Intrastatdatei datei;
    std::vector<QVariantList> saetze;
    QStringList herkunft;   // each record's declaration and line, for messages
    // Always throws, so the checks below need no return value for failure and nothing after a call
    // to it runs.
    const auto abbrechen = [&pfad](const QString &meldung) {
        throw files::FileError(pfad, meldung + u" Es wurde keine Datei geschrieben."_s);
    };
    // A null position means the fault lies in the head, and the message then names the declaration
    // alone.
    const auto wo = [](qint64 beleg, const QVariant &pos) {
        return pos.isNull() ? u"Die Intrastatmeldung %1"_s.arg(beleg)
                            : u"Die Intrastatmeldung %1, Position %2"_s.arg(beleg).arg(pos.toString());
    };
    // A text longer than its columns would move every later column.
    const auto passt = [&](const QString &text, const Dateikasten &kasten, qint64 beleg, const QVariant &pos) {
        const int breite = breiteIm(satz, kasten.teil);
        // Text that just fills its columns passes: Region has 2, so two characters are accepted
        // and three are refused.
        if (text.size() > breite)
            abbrechen(u"%1: '%2' in %3 hat %4 Zeichen, die Datei nimmt dort höchstens %5."_s
                          .arg(wo(beleg, pos), text, kasten.kasten)
                          .arg(text.size())
                          .arg(breite));
    };
    // A whole number goes in as plain digits ("1.200" as 1200); anything
    // else the office would misread.
    const auto ganzeZahl = [&](const QString &text, const Dateikasten &kasten, qint64 beleg,
                               const QVariant &pos) -> QString {
        // An empty box stays empty and is not turned into a zero.
        if (text.isEmpty())
            return text;
        const std::optional<double> zahl = sys::german::parseTypedNumber(text);
        // A value of 12.5 differs from its floor 12 and is refused; negative whole numbers pass.
        // The limit of 1e15 lies below 2^53, up to which a double holds every whole number
        // exactly, so the cast below loses nothing.
        if (!zahl || *zahl != std::floor(*zahl) || std::fabs(*zahl) > 1e15)
            abbrechen(u"%1: '%2' in %3 ist keine ganze Zahl, die Datei nimmt dort nur ganze Zahlen."_s
                          .arg(wo(beleg, pos), text, kasten.kasten));
        return QString::number(qint64(*zahl));
    };
    // Serves only the totals of the result, not the record: an empty box adds 0 here although its
    // columns stay blank.
    const auto betrag = [&](const QString &text, qint64 beleg, const QVariant &pos, const QString &box) -> double {
        if (text.trimmed().isEmpty())
            return 0;
        if (const std::optional<double> zahl = sys::german::parseNumber(text.trimmed()))
            return *zahl;
        abbrechen(u"%1: '%2' in %3 ist kein gültiger Betrag."_s.arg(wo(beleg, pos), text.trimmed(), box));
        // Not reached, since abbrechen throws; it only gives the lambda a value on every path.
        return 0;
    };
    for (koepfe.first(); !koepfe.eof(); koepfe.next()) {
        // Reads the record the table stands on at the moment of the call, so it has to be used
        // before next() moves on.
        auto kopftext = [&](const QString &feld) { return koepfe.fieldByName(feld).value().toString().trimmed(); };
        // The filter's '*' would match as a wildcard: month and year compared exactly.
        if (kopftext(u"int2_1"_s) != monat || kopftext(u"int2_2"_s) != jahr)
            continue;
        const qint64 beleg = koepfe.field(0).asLargeInt();
        // Pos is read in addition to the fields of the record because the messages name the line
        // by it.
        const QList<Datensatzwerte> zeilen = zeilenLesen(datenbank, tabellen.positionen, beleg,
                                                         QStringList{u"Pos"_s} + zeilenfelder);
        if (zeilen.isEmpty())
            abbrechen(u"Die Intrastatmeldung %1 hat keine Position und damit keine Warennummer (Feld 13)."_s.arg(beleg));
        for (const Datensatzwerte &zeile : zeilen) {
            auto text = [&](const QString &feld) {
                // The field's name decides the source: those in kopffelder come from the head, all
                // others from the line. A further head field has to be entered there, or it would
                // be looked up in the line.
                return kopffelder.contains(feld) ? kopftext(feld) : zeile.wert(feld).toString().trimmed();
            };
            const QVariant pos = zeile.wert(u"Pos"_s);
            QHash<QString, QString> ganze;   // the whole numbers as they go in
            for (const Dateikasten &kasten : dateikaesten) {
                // Box 14 of a dispatch is not written, so its content must not stop the file
                // either.
                if (kasten.feld == u"int14_1"_s && !eingang)
                    continue;
                // Head boxes are checked again with each line, but reported without a line number.
                const QVariant stelle = kopffelder.contains(kasten.feld) ? QVariant() : pos;
                QString wert = text(kasten.feld);
                // Converted before the width check, so the digits that go in are what is measured:
                // "1.200" counts as 4 characters, not 5.
                if (kasten.ganz)
                    ganze.insert(kasten.feld, wert = ganzeZahl(wert, kasten, beleg, stelle));
                passt(wert, kasten, beleg, stelle);
            }
            if (text(u"int13_1"_s).isEmpty())
                abbrechen(u"%1: Feld 13 (Warennummer) ist leer."_s.arg(wo(beleg, pos)));
            // Only the parts with changing content get a value, not the fixed texts and blanks: 5
            // here, 10 from zeilenfelder and 2 at the end make 17. The record number is the count
            // so far plus one and does not restart with the next declaration.
            QVariantList werte{text(u"int2_1"_s), QString::number(qint64(saetze.size()) + 1), text(u"int1_3"_s),
                               text(u"int1_1"_s), text(u"int1_2"_s)};
            // For a dispatch an empty text takes the place of box 14; leaving the value out would
            // move all later ones into the wrong columns. The amounts come from ganze, the other
            // fields fall back to their text.
            for (const QString &feld : zeilenfelder)
                werte << (feld == u"int14_1"_s && !eingang ? QString() : ganze.value(feld, text(feld)));
            // int2_2 is not in kopffelder, so it has to be read with kopftext; text would look for
            // it in the line.
            werte << text(u"int2_1"_s) << kopftext(u"int2_2"_s);
            datei.rechnungswert += betrag(text(u"int18_1"_s), beleg, pos, u"Feld 18"_s);
            datei.statistischerWert += betrag(text(u"int19_1"_s), beleg, pos, u"Feld 19"_s);
            saetze.push_back(std::move(werte));
            // Grows in step with saetze, so one index finds a record and its origin.
            herkunft << wo(beleg, pos);
        }
    }
    koepfe.close();

    // Created only after the last check, so an abort further up happens before the writer is given
    // the path.
    files::FixedWidthWriter schreiber(pfad);
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        try {
            schreiber.write(satz, saetze[i]);
        } catch (const files::FileError &fehler) {
            // Puts the declaration and line in front of the writer's own message and throws again,
            // so commit is not reached.
            abbrechen(herkunft[qsizetype(i)] + u": "_s + fehler.message());
        }
    }
    schreiber.commit();
    datei.saetze = int(saetze.size());
    return datei;
}

qint64 intrastatPlatzbedarf(db::Database &datenbank, Intrastatrichtung richtung)
{
    db::Table zeilen(datenbank, Intrastat(richtung).tabellen.positionen);
    zeilen.setReadOnly(true);
    zeilen.open();
    // A deliberate overestimate: a record of 128 characters with CR LF takes 130 bytes, so three
    // lines need 390 but count as 768. The cast makes the product 64 bits wide.
    return 256 * qint64(zeilen.recordCount());
}

bool intrastatDateinameGueltig(const QString &name)
{
    // An empty name fails because the first character is required. "_2024" passes, while "2024_03"
    // fails for its leading digit and "intra.txt" for the dot.
    static const QRegularExpression muster(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return muster.match(name).hasMatch();
}
