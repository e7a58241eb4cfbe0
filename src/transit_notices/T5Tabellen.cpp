/*
 * Defines the columns, keys and index of the T5 header and item tables and registers both with the
 * schema. The field names are the link to the rest: entry forms, lookups and print address the
 * columns by these names, so renaming one here means renaming it there. Numbered columns of equal
 * size are added as a row from a pattern.
 */
#include "transit_notices/T5Tabellen.h"

#include "common/belegart/Eintragsfelder.h"
#include "platform/db/Schema.h"

using namespace Qt::StringLiterals;

namespace {

void t5Reihe(QList<db::FieldDef> &felder, const QString &muster, int von, int bis, int groesse)
{
    // Appends one text column per number: f2_%1 from 1 to 5 with size 35 gives f2_1 to f2_5, each
    // 35 characters long.
    felder << textfeldReihe(muster, von, bis, groesse);
}

} // namespace

// Order, types and sizes as the form set's boxes hold them.
db::TableDef Tabelle_T5()
{
    using enum db::FieldType;
    // The number fields f2_0, f8_0 and f14_0 hold 10 characters and stand outside the rows that
    // follow them, whose lines are 35 long.
    QList<db::FieldDef> f{{u"belegnr"_s, Long}, {u"datum"_s, Date}, {u"f2_0"_s, Alpha, 10}};
    t5Reihe(f, u"f2_%1"_s, 1, 5, 35);
    f << db::FieldDef{u"f3_1"_s, Alpha, 2} << db::FieldDef{u"f3_2"_s, Alpha, 2} << db::FieldDef{u"F4"_s, Alpha, 5}
      << db::FieldDef{u"F5"_s, Alpha, 3} << db::FieldDef{u"F6"_s, Alpha, 8} << db::FieldDef{u"F7"_s, Alpha, 22}
      << db::FieldDef{u"f8_0"_s, Alpha, 10};
    t5Reihe(f, u"f8_%1"_s, 1, 5, 35);
    f << db::FieldDef{u"f14_0"_s, Alpha, 10};
    t5Reihe(f, u"f14_%1"_s, 1, 3, 35);
    f << db::FieldDef{u"F15"_s, Alpha, 17} << db::FieldDef{u"F17"_s, Alpha, 17};
    t5Reihe(f, u"Fd%1"_s, 1, 5, 22);
    f << db::FieldDef{u"Fwichtig_1"_s, Logical} << db::FieldDef{u"Fwichtig_2"_s, Logical};
    t5Reihe(f, u"Fadr_%1"_s, 1, 3, 34);
    t5Reihe(f, u"F100_%1"_s, 1, 2, 36);
    // The ticks of box 104 are Logical and its texts Alpha, which is why they are listed singly.
    // The four lines of F104_3_TEXT follow further down.
    f << db::FieldDef{u"F104_1"_s, Logical} << db::FieldDef{u"F104_2"_s, Logical}
      << db::FieldDef{u"F104_2_TEXT"_s, Alpha, 36} << db::FieldDef{u"F104_3"_s, Logical}
      << db::FieldDef{u"F104_4"_s, Logical} << db::FieldDef{u"F104_5"_s, Logical};
    t5Reihe(f, u"F104_5_TEXT_%1"_s, 1, 2, 22);
    t5Reihe(f, u"F106_%1"_s, 1, 6, 72);
    t5Reihe(f, u"F107_%1"_s, 1, 2, 20);
    t5Reihe(f, u"F108_%1"_s, 1, 2, 25);
    t5Reihe(f, u"F109_%1"_s, 1, 2, 27);
    t5Reihe(f, u"F110_%1"_s, 1, 5, 25);
    t5Reihe(f, u"F104_3_TEXT_%1"_s, 1, 4, 72);
    t5Reihe(f, u"Fa%1"_s, 1, 5, 24);
    f << db::FieldDef{u"IsLockedByUser"_s, Alpha, 1};
    // The register's `namensIndex` in T5.cpp refers to this index by its name iName. It covers
    // f8_1, the first consignee line, which the register shows as Empfänger, and ignores case.
    return {.name = u"T5"_s,
            .fields = f,
            .primaryKey = {u"belegnr"_s},
            .indexes = {{.name = u"iName"_s, .fields = {u"f8_1"_s}, .caseInsensitive = true}}};
}

db::TableDef Tabelle_T5Folg()
{
    using enum db::FieldType;
    QList<db::FieldDef> f{{u"belegnr"_s, Long},      {u"pos"_s, Long},         {u"F33_1"_s, Alpha, 9},
                          {u"F33_2"_s, Alpha, 3},    {u"F33_3"_s, Alpha, 5},   {u"F33_4"_s, Alpha, 5},
                          {u"f31_1"_s, Alpha, 20},   {u"f31_2"_s, Alpha, 40}};
    t5Reihe(f, u"f31_%1"_s, 3, 9, 45);
    f << db::FieldDef{u"F35"_s, Alpha, 11} << db::FieldDef{u"F38"_s, Alpha, 11} << db::FieldDef{u"F40"_s, Alpha, 27}
      << db::FieldDef{u"F41"_s, Alpha, 11};
    t5Reihe(f, u"F100a_%1"_s, 1, 2, 36);
    t5Reihe(f, u"F103_%1"_s, 1, 2, 36);
    t5Reihe(f, u"F105_%1"_s, 1, 3, 72);
    // An item number may occur once per document; the same number in another document is a
    // different key.
    return {.name = u"T5Folg"_s, .fields = f, .primaryKey = {u"belegnr"_s, u"pos"_s}};
}

namespace transit_notices {

void t5TabellenAnmelden()
{
    // Both tables go under the same alias. Their names, T5 and T5Folg, must stay equal to those
    // given as `tabellen` in T5.cpp.
    const QString alias = QStringLiteral("Z_Tavero");
    db::Schema::registerTable(alias, Tabelle_T5());
    db::Schema::registerTable(alias, Tabelle_T5Folg());
}

} // namespace transit_notices
