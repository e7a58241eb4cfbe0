/*
 * Loads and stores the program options in one section of the INI file. Tables pair the keys with
 * pointers to members of Programmzustand, and loading and saving loop over the same tables, so an
 * option is read back under the key it was written with. Loading fills the shared object that
 * programmzustand() returns; saving writes that object out again. The background colour and the
 * integers of StammSortRead and StammSortWrite use the same section but go outside the tables.
 */
#include "Main.h"

#include "common/dienste/Ini.h"

#include "platform/sys/IniFile.h"

#include <utility>

namespace {

// One font option, spread over five INI keys that share a prefix: AusdruckFont uses
// AusdruckFontName, AusdruckFontSize, AusdruckFontColor, AusdruckFontBold and AusdruckFontItalic.
struct FontSchluessel
{
    QString praefix;      // "FormularAnzeigeFont"
    QString kursiv;       // the italic key's own ending
    // A pointer to member lets one entry address the same font both in the live state and in the
    // object that holds the defaults.
    TFont Programmzustand::*font;
};

// The attributes fall back one by one: with only the Size key present, the font gets that size and
// the default name, colour and styles.
void lesen(const sys::IniFile &ini, const FontSchluessel &schluessel, const TFont &vorgabe, TFont &font)
{
    font.Name = ini.readString(schluessel.praefix + QStringLiteral("Name"), vorgabe.Name);
    font.Size = ini.readInteger(schluessel.praefix + QStringLiteral("Size"), vorgabe.Size);
    font.Color = ini.readColor(schluessel.praefix + QStringLiteral("Color"), vorgabe.Color);
    font.Bold = ini.readBool(schluessel.praefix + QStringLiteral("Bold"), vorgabe.Bold);
    font.Italic = ini.readBool(schluessel.praefix + schluessel.kursiv, vorgabe.Italic);
}

// Must build the same five keys as lesen; an ending changed in only one of the two would bring a
// saved attribute back as its default.
void schreiben(sys::IniFile &ini, const FontSchluessel &schluessel, const TFont &font)
{
    ini.writeString(schluessel.praefix + QStringLiteral("Name"), font.Name);
    ini.writeInteger(schluessel.praefix + QStringLiteral("Size"), font.Size);
    ini.writeColor(schluessel.praefix + QStringLiteral("Color"), font.Color);
    ini.writeBool(schluessel.praefix + QStringLiteral("Bold"), font.Bold);
    ini.writeBool(schluessel.praefix + schluessel.kursiv, font.Italic);
}

// Built on the first call and then shared by loading and saving. The italic ending is part of the
// entry because it is not uniform: FormularAnzeigeFontKursiv, but AusdruckFontItalic. Unifying it
// would orphan the values in existing INI files.
const QList<FontSchluessel> &fontSchluessel()
{
    static const QList<FontSchluessel> liste = {
        {QStringLiteral("FormularAnzeigeFont"), QStringLiteral("Kursiv"), &Programmzustand::FormularAnzeigeFont},
        {QStringLiteral("StammdatenAnzeigeFont"), QStringLiteral("Kursiv"), &Programmzustand::StammdatenAnzeigeFont},
        {QStringLiteral("EingabeFelderFont"), QStringLiteral("Kursiv"), &Programmzustand::EingabeFelderFont},
        {QStringLiteral("AusdruckFont"), QStringLiteral("Italic"), &Programmzustand::AusdruckFont},
    };
    return liste;
}

// The plain options, read and written under their own keys; a missing key
// gives the program state's default.
const std::pair<const char *, bool Programmzustand::*> jaNeinOptionen[] = {
    {"Abgabensatz", &Programmzustand::Abgabensatz},
    {"AutomatischAnmelden", &Programmzustand::AutomatischAnmelden},
    {"AutomatischAbmelden", &Programmzustand::AutomatischAbmelden},
    {"StatistischerWert", &Programmzustand::StatistischerWert},
    {"RechnungsWert", &Programmzustand::RechnungsWert},
    {"XP_Themes", &Programmzustand::XP_Themes},
    {"AEFeld33Focus", &Programmzustand::AEFeld33Focus},
    {"IntraUebernahme", &Programmzustand::IntraUebernahme},
    {"IntraArtUebernahme", &Programmzustand::IntraArtUebernahme},
};

// A further text option needs only an entry here; both loops pick it up.
const std::pair<const char *, QString Programmzustand::*> textOptionen[] = {
    {"AnmeldeNamen", &Programmzustand::AnmeldeNamen}, {"Zollamt1", &Programmzustand::Zollamt1},
    {"Zollamt2", &Programmzustand::Zollamt2},         {"ZollamtAn1", &Programmzustand::ZollamtAn1},
    {"ZollamtAn2", &Programmzustand::ZollamtAn2},     {"ZollamtNr", &Programmzustand::ZollamtNr},
    {"IntraVerfahren", &Programmzustand::IntraVerfahren}, {"IntraArt", &Programmzustand::IntraArt},
};

} // namespace

void TfrmMain::OptionenLesen()
{
    const sys::IniFile ini(IniDateiName(), IniAbschnitt());
    // A fresh object, not the live state, supplies the defaults. When the options are read a
    // second time, a yes/no option or font whose key is gone therefore returns to its default
    // instead of keeping its current value.
    const Programmzustand vorgaben;
    Programmzustand &zustand = programmzustand();
    for (const auto &[schluessel, wert] : jaNeinOptionen)
        zustand.*wert = ini.readBool(QLatin1String(schluessel), vorgaben.*wert);
    // Unlike the other two groups, the texts are read without passing a default from vorgaben.
    for (const auto &[schluessel, wert] : textOptionen)
        zustand.*wert = ini.readString(QLatin1String(schluessel));
    for (const FontSchluessel &schluessel : fontSchluessel())
        lesen(ini, schluessel, vorgaben.*schluessel.font, zustand.*schluessel.font);
    // A colour that is neither a number nor a colour name gives the default.
    HinterGrundFarbe = ini.readColor(QStringLiteral("HinterGrundFarbeColor"), vorgaben.HinterGrundFarbe);
}

void TfrmMain::OptionenSpeichern()
{
    sys::IniFile ini(IniDateiName(), IniAbschnitt());
    const Programmzustand &zustand = programmzustand();
    for (const auto &[schluessel, wert] : jaNeinOptionen)
        ini.writeBool(QLatin1String(schluessel), zustand.*wert);
    for (const auto &[schluessel, wert] : textOptionen)
        ini.writeString(QLatin1String(schluessel), zustand.*wert);
    for (const FontSchluessel &schluessel : fontSchluessel())
        schreiben(ini, schluessel, zustand.*schluessel.font);
    // No table holds this key, so its name must be kept equal to the one in OptionenLesen by hand.
    ini.writeColor(QStringLiteral("HinterGrundFarbeColor"), HinterGrundFarbe);
}

// A missing key gives 0, which the caller cannot tell from a stored 0.
int TfrmMain::StammSortRead(const QString &schluessel)
{
    return sys::IniFile(IniDateiName(), IniAbschnitt()).readInteger(schluessel, 0);
}

// The key lands in the same section as the options, so it must not equal one of theirs.
void TfrmMain::StammSortWrite(const QString &schluessel, int wert)
{
    sys::IniFile(IniDateiName(), IniAbschnitt()).writeInteger(schluessel, wert);
}
