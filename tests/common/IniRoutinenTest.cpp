/*
 * Checks the INI routines through a file on disk: untyped text access first, then typed access
 * with QVariant, then the text that typed values leave behind. Each test begins with its own
 * Programmordner, and IniDateiName() then leads to Razazu.ini in that folder. The typed routines
 * take file and section as arguments; with IniDateiName() and IniAbschnitt() they meet the untyped
 * ones in the same section, so a value written by one side can be read by the other.
 */
#include "Programmordner.h"

#include "common/dienste/Ini.h"

#include "platform/sys/TextFile.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(IniRoutinen, TextKeysLiveInRazazuIniUnderKandrelRazazu)
{
    Programmordner ordner;
    EXPECT_EQ(IniDateiName(), ordner.datei(QStringLiteral("Razazu.ini")));
    // Nothing is written yet, so the missing key gives the default; the same call after the write
    // must give "2" instead.
    EXPECT_EQ(IniLesen(QStringLiteral("EURDruck"), QStringLiteral("-1")), QStringLiteral("-1"));

    EXPECT_TRUE(IniSchreiben(QStringLiteral("EURDruck"), QStringLiteral("2")));
    EXPECT_TRUE(IniEintragen(QStringLiteral("DatenBankPfad"), QStringLiteral("/srv/Daten")));
    EXPECT_EQ(IniLesen(QStringLiteral("EURDruck"), QStringLiteral("-1")), QStringLiteral("2"));
    // The routine fills the variable in place. Its start value differs from the stored path, so a
    // variable left untouched would fail.
    QString pfad = QStringLiteral("Vorgabe");
    IniEinlesen(QStringLiteral("DatenBankPfad"), pfad);
    EXPECT_EQ(pfad, QStringLiteral("/srv/Daten"));

    const QString text = sys::readTextFile(IniDateiName(), sys::CodePage::Utf8);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Kandrel Razazu]\n"))) << text.toStdString();
}

TEST(IniRoutinen, TypedValuesAreReadByTheKindOfTheDefault)
{
    Programmordner ordner;
    const QString datei = IniDateiName();
    const QString abschnitt = IniAbschnitt();
    struct Fall
    {
        const char *schluessel;
        QVariant wert;
        QVariant vorgabe;
    };
    const Fall faelle[] = {
        {"Ganz", 42, 0},
        {"Komma", 1234.5, 0.0},
        {"Datum", QDate(2026, 12, 31), QDate(2000, 1, 1)},
        {"Schalter", true, false},
        {"Text", QStringLiteral("Grüße"), QString()},
    };
    for (const Fall &fall : faelle) {
        const QString schluessel = QLatin1String(fall.schluessel);
        EXPECT_EQ(IniWertLesen(datei, abschnitt, schluessel, fall.vorgabe), fall.vorgabe) << fall.schluessel;
        ASSERT_TRUE(IniWertSchreiben(datei, abschnitt, schluessel, fall.wert)) << fall.schluessel;
        const QVariant gelesen = IniWertLesen(datei, abschnitt, schluessel, fall.vorgabe);
        EXPECT_EQ(gelesen, fall.wert) << fall.schluessel;
        // QVariant compares numbers across types, so an int 42 equals a double 42.0; only the type
        // id shows that the kind of the default was kept.
        EXPECT_EQ(gelesen.typeId(), fall.wert.typeId()) << fall.schluessel;
    }

    // A kind the routines do not know is neither read nor written.
    const QVariant liste = QStringList{QStringLiteral("a")};
    EXPECT_FALSE(IniWertSchreiben(datei, abschnitt, QStringLiteral("Liste"), liste));
    // "Text" holds a value since the loop, so it is the kind of the default, not a missing key,
    // that brings the list back.
    EXPECT_EQ(IniWertLesen(datei, abschnitt, QStringLiteral("Text"), liste), liste);
}

TEST(IniRoutinen, TheFileHoldsGermanNumbersAndDatesAndTextThatDoesNotParseGivesTheDefault)
{
    Programmordner ordner;
    const QString datei = IniDateiName();
    const QString abschnitt = IniAbschnitt();
    ASSERT_TRUE(IniWertSchreiben(datei, abschnitt, QStringLiteral("Komma"), 1234.5));
    ASSERT_TRUE(IniWertSchreiben(datei, abschnitt, QStringLiteral("Datum"), QDate(2026, 12, 31)));
    ASSERT_TRUE(IniWertSchreiben(datei, abschnitt, QStringLiteral("Schalter"), true));
    EXPECT_EQ(IniLesen(QStringLiteral("Komma"), {}), QStringLiteral("1234,5"));
    EXPECT_EQ(IniLesen(QStringLiteral("Datum"), {}), QStringLiteral("31.12.2026"));
    EXPECT_EQ(IniLesen(QStringLiteral("Schalter"), {}), QStringLiteral("1"));

    struct Fall
    {
        const char *text;
        QVariant vorgabe;
        QVariant erwartet;
    };
    // Text must parse as a whole: "12a" gives the default 7, not 12, while "0x1F" is read as
    // hexadecimal 31. "ja" stands here with both defaults, since one row alone could not tell a
    // parsed value from the default. As a switch, "2" counts as true.
    const Fall faelle[] = {
        {"0x1F", 0, 31},
        {"12a", 7, 7},
        {"ja", false, false},
        {"ja", true, true},
        {"2", false, true},
        {"0", true, false},
        {"eins", 1.5, 1.5},
        {"32.13.2026", QDate(2000, 1, 1), QDate(2000, 1, 1)},
    };
    for (const Fall &fall : faelle) {
        ASSERT_TRUE(IniSchreiben(QStringLiteral("Wert"), QLatin1String(fall.text)));
        EXPECT_EQ(IniWertLesen(datei, abschnitt, QStringLiteral("Wert"), fall.vorgabe), fall.erwartet)
            << fall.text << " / " << fall.vorgabe.typeName();
    }
}

} // namespace
