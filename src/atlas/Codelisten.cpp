/*
 * Supplies the rows of a numbered code list, each a code with its German text. Numbers 0 to 7 come
 * from lists built into the program and need no database. Number 8 is read from the table of
 * customs offices at each call, and any other number gives an empty list. The number is the
 * position in the fixed lists, so callers depend on their order.
 */
#include "atlas/Codelisten.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

namespace {

// The texts are those of the customs procedure's instructions, spelling
// included, so the clerk finds them as he knows them.
const QList<QList<Codezeile>> &festeListen()
{
    // Built once, at the first call. In list 0 each digit of the code answers one question: the
    // first is 1 when the declarant is an indirect representative of the exporter, the second when
    // the declarant is directly represented, the third when there is a subcontractor. The fourth
    // is 0 throughout. So "1010" means indirect representative, no direct representation, with
    // subcontractor.
    static const QList<QList<Codezeile>> listen{
        {
            {QStringLiteral("0000"), QStringLiteral("Anmelder ist Ausführer. Anmelder lässt sich nicht direkt vertreten. Ausführer beauftragt keinen Subunternehmer.")},
            {QStringLiteral("0010"), QStringLiteral("Anmelder ist Ausführer. Anmelder lässt sich nicht direkt vertreten. Ausführer beauftragt Subunternehmer.")},
            {QStringLiteral("0100"), QStringLiteral("Anmelder ist Ausführer. Anmelder lässt sich direkt vertreten. Ausführer beauftragt keinen Subunternehmer.")},
            {QStringLiteral("0110"), QStringLiteral("Anmelder ist Ausführer. Anmelder lässt sich direkt vertreten. Ausführer beauftragt Subunternehmer.")},
            {QStringLiteral("1000"), QStringLiteral("Anmelder ist indirekter Vertreter des Ausführers. Anmelder lässt sich nicht direkt vertreten. Ausführer beauftragt keinen Subunternehmer.")},
            {QStringLiteral("1010"), QStringLiteral("Anmelder ist indirekter Vertreter des Ausführers. Anmelder lässt sich nicht direkt vertreten. Ausführer beauftragt Subunternehmer.")},
            {QStringLiteral("1100"), QStringLiteral("Anmelder ist indirekter Vertreter des Ausführers. Anmelder lässt sich direkt vertreten. Ausführer beauftragt keinen Subunternehmer.")},
            {QStringLiteral("1110"), QStringLiteral("Anmelder ist indirekter Vertreter des Ausführers. Anmelder lässt sich direkt vertreten. Ausführer beauftragt Subunternehmer.")},
        },
        {
            {QStringLiteral("a"), QStringLiteral("Vollständige Ausfuhranmeldung zum zweistufigen Normalverfahren")},
            {QStringLiteral("b"), QStringLiteral("Unvollständige Ausfuhranmeldung zum zweistufigen Normalverfahren")},
            {QStringLiteral("c"), QStringLiteral("Vollständige Ausfuhranmeldung zum zweistufigen Normalverfahren mit Antrag auf Gestellung außerhalb des Amtsplatzes nach §9(2) AWV")},
            {QStringLiteral("d"), QStringLiteral("Unvollständige Ausfuhranmeldung zum zweistufigen Normalverfahren mit Antrag auf Gestellung außerhalb des Amtsplatzes nach §9(2) AWV")},
            {QStringLiteral("e"), QStringLiteral("Vollständige Ausfuhranmeldung zum zweistufigen Vereinfachten Verfahren ZA")},
            {QStringLiteral("f"), QStringLiteral("Unvollständige Ausfuhranmeldung zum zweistufigen Vereinfachten Verfahren ZA")},
            {QStringLiteral("g"), QStringLiteral("Vollständige Ausfuhranmeldung zum einstufigen Verfahren bei geringem Wert")},
            {QStringLiteral("i"), QStringLiteral("Vollständige Ausfuhranmeldung zum einstufigen Verfahren in begründeten Fällen")},
        },
        {
            {QStringLiteral("EU"), QStringLiteral("Ausfuhr in ein EFTA-Land.")},
            {QStringLiteral("EX"), QStringLiteral("Ausfuhr in Drittland.")},
            {QStringLiteral("CO"), QStringLiteral("Gemeinschaftswaren")},
        },
        {
            {QStringLiteral("P"), QStringLiteral("Packverschluss")},
            {QStringLiteral("R"), QStringLiteral("Raumverschluss")},
        },
        {
            {QStringLiteral("10"), QStringLiteral("Seeschiff")},
            {QStringLiteral("20"), QStringLiteral("Waggon")},
            {QStringLiteral("31"), QStringLiteral("PKW")},
            {QStringLiteral("32"), QStringLiteral("PKW mit Anhänger")},
            {QStringLiteral("33"), QStringLiteral("LKW")},
            {QStringLiteral("34"), QStringLiteral("LKW mit Anhänger")},
            {QStringLiteral("35"), QStringLiteral("Zugmaschiene mit Auflieger")},
            {QStringLiteral("40"), QStringLiteral("Flugzeug")},
            {QStringLiteral("50"), QStringLiteral("Binnenschiff")},
            {QStringLiteral("60"), QStringLiteral("Eigener Antrieb")},
        },
        {
            {QStringLiteral("ANDERE"), QStringLiteral("Angabe gemäß Anhang 9 im Merkblatt zum Einheitspapier 2006")},
            {QStringLiteral("ATA"), QStringLiteral("Als Versandschein genutzt")},
            {QStringLiteral("AT-AV"), QStringLiteral("Aktive Veredelung als vorangegangenes Verfahren (sowohl im Papierverfahren ala auch im IT-Verfahren ATLAS)")},
            {QStringLiteral("ATNEU"), QStringLiteral("Summarische Anmeldung im IT-Verfahren ATLAS")},
            {QStringLiteral("AT-UV"), QStringLiteral("Umwandlung als vorangegangenes Verfahren (sowohl im Papierverfahren ala auch im IT-Verfahren ATLAS)")},
            {QStringLiteral("AT-ZL"), QStringLiteral("Zolllagerverfahren als vorangegangenes Verfahren (sowohl im Papierverfahren ala auch im IT-Verfahren ATLAS)")},
            {QStringLiteral("FV"), QStringLiteral("Besondere Verwendung")},
            {QStringLiteral("OHNE"), QStringLiteral("Ohne Vorpapier")},
            {QStringLiteral("POST"), QStringLiteral("Zollinhaltserklärung (für im Postverkehr gestellte Sendungen, die nicht im Postübergabebogen erfasst werden.")},
        },
        {
            {QStringLiteral("0"), QStringLiteral("Adressdaten")},
            {QStringLiteral("2"), QStringLiteral("EORI-Tin")},
        },
        {
            {QStringLiteral("0"), QStringLiteral("Endverwender ist Empfänger")},
            {QStringLiteral("1"), QStringLiteral("Endverwender ist nicht Empfänger")},
            {QStringLiteral("2"), QStringLiteral("Endverwender ist nicht bekannt")},
        },
    };
    return listen;
}

// The first number after the eight fixed lists, 0 to 7. Codeliste looks at the fixed lists first,
// so a ninth one would take number 8 and hide the customs offices; this constant has to move along
// with their count.
constexpr int zollstellen = 8;

} // namespace

// The result is a list of its own, which the caller may change without touching the fixed lists.
QList<Codezeile> Codeliste(int nummer, db::Database &datenbank)
{
    // The lower bound matters as well, because QList's index operator requires a valid position
    // and does not accept a negative number.
    if (nummer >= 0 && nummer < festeListen().size())
        return festeListen()[nummer];
    // Unknown numbers leave here, before a table is opened.
    if (nummer != zollstellen)
        return {};
    QList<Codezeile> zeilen;
    // The table is local to the call, so each request reads the offices afresh and sees changes
    // made since the last one.
    db::Table stellen(datenbank, QStringLiteral("S_ZOLLST"));
    stellen.setReadOnly(true);
    // Sorts the offices by place and, within a place, by office number, although the code comes
    // first in the row that is returned.
    stellen.setIndexFieldNames(QStringLiteral("Ort;Zollst"));
    stellen.open();
    // Both fields are looked up once before the loop; their value() then follows the table's
    // current row.
    db::Field &stelle = stellen.fieldByName(QStringLiteral("Zollst"));
    db::Field &ort = stellen.fieldByName(QStringLiteral("Ort"));
    // With an empty table eof() holds at once and the list stays empty.
    for (stellen.first(); !stellen.eof(); stellen.next())
        zeilen << Codezeile{stelle.value().toString(), ort.value().toString()};
    return zeilen;
}
