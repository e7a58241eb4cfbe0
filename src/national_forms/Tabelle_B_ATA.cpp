#include "national_forms/Tabelle_B_ATA.h"

namespace {

using namespace Qt::StringLiterals;

// Lines `muster` with n from `von` to `bis`, text of `groesse` characters.
QList<db::FieldDef> textzeilen(const QString &muster, int von, int bis, int groesse = 30)
{
    QList<db::FieldDef> felder;
    for (int n = von; n <= bis; ++n)
        felder << db::FieldDef{muster.arg(n), db::FieldType::Alpha, groesse};
    return felder;
}

} // namespace

db::TableDef Tabelle_B_ATA()
{
    using enum db::FieldType;
    QList<db::FieldDef> felder{{u"belegnr"_s, Long}, {u"datum"_s, Alpha, 10}};
    felder << textzeilen(u"A%1"_s, 1, 7) << textzeilen(u"C%1"_s, 1, 3);
    felder << db::FieldDef{u"ort"_s, Alpha, 11} << db::FieldDef{u"dat"_s, Alpha, 10}
           << db::FieldDef{u"name"_s, Alpha, 32} << db::FieldDef{u"us"_s, Alpha, 26};
    // Aus1..Aus4 are kept for the programs that read the table; nothing
    // here shows or prints them.
    felder << textzeilen(u"B%1"_s, 1, 3) << textzeilen(u"Aus%1"_s, 1, 4) << textzeilen(u"D%1"_s, 1, 5)
           << textzeilen(u"E%1"_s, 1, 3);
    for (const char *erklaerung : {"Fa_11", "Fa_12", "Fb_11", "Fb_12", "Fa_21", "Fa_22", "Fa_23", "Fb_21", "Fb_22",
                                   "Fc_21", "Fc_22", "Fd_21", "Fd_22", "Fa_31", "Fa_32", "Fa_41", "Fa_42", "Fa_43",
                                   "Fa_44", "Fb_41", "Fb_42", "Fc_41", "Fc_42", "Fa_51", "Fa_52", "Fa_53", "Fa_54"})
        felder << db::FieldDef{QLatin1String(erklaerung), Alpha, 30};
    felder << textzeilen(u"Summe%1"_s, 1, 3, 11) << db::FieldDef{u"AnzPos"_s, Long};
    // Kept empty: no form shows them, nothing prints them.
    felder << db::FieldDef{u"C4"_s, Alpha, 30} << db::FieldDef{u"B4"_s, Alpha, 30} << db::FieldDef{u"E4"_s, Alpha, 30};
    felder << db::FieldDef{u"IsLockedByUser"_s, Alpha, 1};
    return {.name = u"B_ATA"_s,
            .fields = felder,
            .primaryKey = {u"belegnr"_s},
            // The register searches the holder's first line by its start.
            .indexes = {{.name = u"A1"_s, .fields = {u"A1"_s}, .caseInsensitive = true}}};
}
