/*
 * Defines the tables of the four customs notices and registers them with the schema catalogue.
 * Each function lists its fields in order, using row helpers for numbered series such as Person1
 * to Person3, and hands the list to one helper that adds name and key. Text fields carry a length,
 * while tick boxes are stored either as one-letter text or as Logical, depending on the table. The
 * forms and registers refer to these fields by name, so a renamed field must be changed there too.
 */
#include "transit_notices/ZollmitteilungTabellen.h"

#include "common/belegart/Eintragsfelder.h"
#include "platform/db/Schema.h"

using namespace Qt::StringLiterals;

namespace {

using enum db::FieldType;

// Makes a notice's table with BelegNr as its sole key, so there is one record per number and no
// position table. The list passed in must itself contain BelegNr, as nothing adds it here.
db::TableDef notiz(const QString &name, const QList<db::FieldDef> &felder)
{
    return {.name = name, .fields = felder, .primaryKey = {u"BelegNr"_s}};
}

// A "J"/"N" flag of the summary declaration.
db::FieldDef flagge(const QString &name)
{
    return {name, Alpha, 1};
}

} // namespace

// Two field names hold "-", "/" and a leading digit; the store quotes every
// name, so they stay as the paper form's programs wrote them.
db::TableDef Tabelle_SummarAnmeldung()
{
    // The date is a real Date here and in GestAusfuhr, but text of ten characters in the other two
    // tables, so code that handles the notices alike must not assume one type.
    QList<db::FieldDef> f{{u"BelegNr"_s, Long}, {u"Datum"_s, Date}};
    f << textfeldReihe(u"Vorpapier%1"_s, 1, 4, 20);
    f << flagge(u"UebereinstFrachtbr"_s) << flagge(u"UebereinstVorpapier"_s);
    // Seven lines of 34 characters; the field of the same name in NachwRueckEig holds just 23, so
    // a text that fits here may be too long there.
    f << textfeldReihe(u"ZollstelleNrDatum%1"_s, 1, 7, 34);
    f << db::FieldDef{u"BefordMittel"_s, Alpha, 74} << db::FieldDef{u"Versendungs-/Ausfuhrland"_s, Alpha, 74};
    f << textfeldReihe(u"Verpackung%1"_s, 1, 7, 74);
    f << db::FieldDef{u"VorhNaemliMittel"_s, Alpha, 74};
    f << textfeldReihe(u"Empfaenger%1"_s, 1, 3, 74) << textfeldReihe(u"Person%1"_s, 1, 3, 74)
      << textfeldReihe(u"OrtDatUnters%1"_s, 1, 3, 74) << textfeldReihe(u"VermerkZollPerson%1"_s, 1, 4, 74)
      << textfeldReihe(u"NaemliSicherung%1"_s, 1, 3, 74);
    f << db::FieldDef{u"OrtVerwahrung"_s, Alpha, 74} << flagge(u"20TagAbgaAbmeld"_s)
      << db::FieldDef{u"SonstZeitpunkt"_s, Alpha, 34};
    f << textfeldReihe(u"Sonstiges%1"_s, 1, 3, 74);
    f << db::FieldDef{u"Unterschrift"_s, Alpha, 74};
    f << textfeldReihe(u"BestaetVerwahrung%1"_s, 1, 3, 74) << textfeldReihe(u"ZollAnmeldMitteil%1"_s, 1, 2, 74);
    f << flagge(u"Zollanmeldung"_s) << flagge(u"Vernichtet"_s) << flagge(u"Zerstoert"_s) << flagge(u"Ausgefuehrt"_s);
    f << textfeldReihe(u"SonstZollmeld%1"_s, 1, 3, 74) << textfeldReihe(u"Beteiligter%1"_s, 1, 3, 74)
      << textfeldReihe(u"VermerkZoll%1"_s, 1, 3, 74);
    f << flagge(u"ZollUeberlas"_s) << flagge(u"ZollVernicht"_s) << flagge(u"ZollZerstoert"_s)
      << flagge(u"ZollAusgef"_s) << db::FieldDef{u"ZollAm"_s, Alpha, 10};
    f << textfeldReihe(u"ZollDatumUnter%1"_s, 1, 3, 74);
    return notiz(u"SummarAnmeldung"_s, f);
}

// The numbers in the field names follow the form's points, with the part after the underscore
// counting the entries within a point. Text and Logical fields alternate, which is why the list is
// put together in small pieces rather than one series.
db::TableDef Tabelle_NachwRueckEig()
{
    const auto logisch = [](const QString &name) { return db::FieldDef{name, Logical}; };
    // Counterpart of textfeldReihe for Logical fields, with both ends included: the pattern
    // NaRue4_%1 from 1 to 4 gives NaRue4_1 to NaRue4_4.
    const auto logischeReihe = [](const QString &muster, int von, int bis) {
        QList<db::FieldDef> felder;
        for (int n = von; n <= bis; ++n)
            felder << db::FieldDef{muster.arg(n), Logical};
        return felder;
    };
    QList<db::FieldDef> f{{u"BelegNr"_s, Long}, {u"Datum"_s, Alpha, 10}};
    f << textfeldReihe(u"ZollstelleNrDatum%1"_s, 1, 7, 23);
    f << db::FieldDef{u"NaRue1"_s, Alpha, 73} << db::FieldDef{u"NaRue2"_s, Alpha, 73}
      << db::FieldDef{u"NaRue3"_s, Alpha, 73};
    f << logischeReihe(u"NaRue4_%1"_s, 1, 4);
    f << logisch(u"NaRue5_1"_s) << db::FieldDef{u"NaRue5_2"_s, Alpha, 71};
    f << db::FieldDef{u"NaRue6_1"_s, Alpha, 73} << logisch(u"NaRue6_2"_s);
    f << logisch(u"NaRue7_1"_s) << logisch(u"NaRue7_2"_s) << logisch(u"NaRue8"_s);
    f << db::FieldDef{u"NaRue9_1"_s, Alpha, 73} << logisch(u"NaRue9_2"_s);
    f << logisch(u"NaRue10_1"_s) << logisch(u"NaRue10_2"_s) << logisch(u"NaRue11"_s);
    f << textfeldReihe(u"NaRue12_%1"_s, 1, 2, 73) << db::FieldDef{u"NaRue12_3"_s, Alpha, 60}
      << logisch(u"NaRue12_4"_s) << logisch(u"NaRue13"_s);
    f << textfeldReihe(u"NaRue14A_%1"_s, 1, 3, 73) << textfeldReihe(u"NaRue14B_%1"_s, 1, 3, 73)
      << db::FieldDef{u"NaRue14C_1"_s, Alpha, 73};
    // Point 15 has three blocks: six text lines of 40, three Logical fields and three text lines
    // of 33.
    f << textfeldReihe(u"NaRue15A_%1"_s, 1, 6, 40) << logischeReihe(u"NaRue15B_%1"_s, 1, 3)
      << textfeldReihe(u"NaRue15C_%1"_s, 1, 3, 33);
    return notiz(u"NachwRueckEig"_s, f);
}

// The eleven goods lines of box 4 are fixed rows of three fields each.
db::TableDef Tabelle_AnschreibMit()
{
    QList<db::FieldDef> f{{u"BelegNr"_s, Long}, {u"Datum"_s, Alpha, 10}, {u"Ersatz"_s, Logical}};
    f << textfeldReihe(u"BewilligNr%1"_s, 1, 4, 24);
    f << db::FieldDef{u"AnschMit1_1"_s, Alpha, 74} << db::FieldDef{u"AnschMit1_2"_s, Alpha, 40}
      << db::FieldDef{u"AnschMit1_3"_s, Alpha, 34};
    f << textfeldReihe(u"AnschMit2_%1"_s, 1, 3, 40) << textfeldReihe(u"AnschMit3_%1"_s, 1, 3, 34);
    f << textfeldReihe(u"AnschMit4_%1Pos"_s, 1, 11, 4) << textfeldReihe(u"AnschMit4_%1Ans"_s, 1, 11, 16)
      << textfeldReihe(u"AnschMit4_%1Waren"_s, 1, 11, 54);
    // The first four entries of box 5 are Logical; the fifth, added below, is text of 54
    // characters.
    for (int n = 1; n <= 4; ++n)
        f << db::FieldDef{u"AnschMit5_%1"_s.arg(n), Logical};
    f << db::FieldDef{u"AnschMit5_5"_s, Alpha, 54} << db::FieldDef{u"AnschMit6"_s, Alpha, 74}
      << db::FieldDef{u"AnschMit7"_s, Alpha, 74};
    f << textfeldReihe(u"AnschMit8_%1"_s, 1, 3, 74);
    return notiz(u"AnschreibMit"_s, f);
}

// The fields are simply numbered F1 to F14, and the type depends on the number.
db::TableDef Tabelle_GestAusfuhr()
{
    QList<db::FieldDef> f{{u"BelegNr"_s, Long}, {u"Datum"_s, Date}, {u"F1"_s, Logical}, {u"F2"_s, Logical}};
    // Three series because the lengths differ: F3 to F5 and F9 to F13 hold 70 characters, F6 to F8
    // only 20. They must join without gap or overlap, since a number used twice would define the
    // same field twice.
    f << textfeldReihe(u"F%1"_s, 3, 5, 70) << textfeldReihe(u"F%1"_s, 6, 8, 20) << textfeldReihe(u"F%1"_s, 9, 13, 70)
      << db::FieldDef{u"F14"_s, Alpha, 30};
    return notiz(u"GestAusfuhr"_s, f);
}

namespace transit_notices {

void zollmitteilungTabellenAnmelden()
{
    // The same alias as for the T2L tables, so the notices stand in the same catalogue.
    const QString alias = QStringLiteral("Z_Tavero");
    for (const db::TableDef &tabelle :
         {Tabelle_SummarAnmeldung(), Tabelle_NachwRueckEig(), Tabelle_AnschreibMit(), Tabelle_GestAusfuhr()})
        db::Schema::registerTable(alias, tabelle);
}

} // namespace transit_notices
