#include "sad_import_transit/Abgaben.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace abgabentest {

using abgaben::Steuerzeilen;

// Eight empty lines with the given bases and rates at their front.
Steuerzeilen zeilen(const QStringList &basis, const QStringList &satz, const QString &summe = {})
{
    Steuerzeilen z{basis, satz, {}, summe};
    for (QStringList *spalte : {&z.basis, &z.satz, &z.betrag}) {
        while (spalte->size() < abgaben::zeilen)
            *spalte << QString();
    }
    return z;
}

// Eight summary amounts, empty but for the given ones (line, text).
QStringList betraege(std::initializer_list<std::pair<int, const char *>> gesetzt)
{
    QStringList acht(abgaben::zeilen, QString());
    for (const auto &[zeile, text] : gesetzt)
        acht[zeile] = QString::fromUtf8(text);
    return acht;
}

// Leaving a base or rate box: the box rewritten, every computable line's
// amount (base x rate / 100 to the cent), the total of those lines; lines
// that cannot be computed are marked and keep their amount; a box whose
// text is no plain number as typed changes nothing.
TEST(Abgaben, LeavingABaseOrRateRecomputesEveryLine)
{
    struct Fall
    {
        const char *name;
        Steuerzeilen vorher;
        int zeile;
        bool satz;
        bool gerechnet;
        QStringList basis, satzDanach, betrag;   // the first two lines
        QString summe;
        QList<bool> fehlerhaft;                  // the first two lines
    };
    Steuerzeilen alterBetrag = zeilen({"1000", "500"}, {"19", ""});
    alterBetrag.betrag[1] = QStringLiteral("7,00");
    const QList<Fall> faelle{
        {"1000 at 19 per cent", zeilen({"1000"}, {"19"}), 0, true, true, {"1000", ""}, {"19,00", ""},
         {"190,00", ""}, "190,00", {false, true}},
        {"the base left", zeilen({"1000"}, {"19,00"}), 0, false, true, {"1.000,00", ""}, {"19,00", ""},
         {"190,00", ""}, "190,00", {false, true}},
        {"line 2 with a base only", alterBetrag, 0, true, true, {"1000", "500"}, {"19,00", ""}, {"190,00", "7,00"},
         "190,00", {false, true}},
        {"1.000,00 does not convert as typed", zeilen({"1.000,00"}, {"19"}, "alt"), 0, false, false, {}, {}, {}, {},
         {}},
        {"letters", zeilen({"1000"}, {"19%"}, "alt"), 0, true, false, {}, {}, {}, {}, {}},
        {"an empty box", zeilen({"1000"}, {""}, "alt"), 0, true, false, {}, {}, {}, {}, {}},
        {"an exponent is no number", zeilen({"1000"}, {"1e1"}, "alt"), 0, true, false, {}, {}, {}, {}, {}},
        {"dots only group thousands", zeilen({"1.5", "100"}, {"10", "10"}), 1, true, true, {"1.5", "100"},
         {"10", "10,00"}, {"", "10,00"}, "10,00", {true, false}},
        {"19,5 is nineteen and a half", zeilen({"1.000,00"}, {"19,5"}), 0, true, true, {"1.000,00", ""},
         {"19,50", ""}, {"195,00", ""}, "195,00", {false, true}},
        {"to the cent", zeilen({"33,33", "0,05"}, {"7", "50"}), 1, true, true, {"33,33", "0,05"}, {"7", "50,00"},
         {"2,33", "0,03"}, "2,36", {false, false}},
        {"large amounts grouped", zeilen({"2500000"}, {"100"}), 0, true, true, {"2500000", ""}, {"100,00", ""},
         {"2.500.000,00", ""}, "2.500.000,00", {false, true}},
        // 1,005 and 0,575 are a hair below the half cent in binary.
        {"half a cent rounds up", zeilen({"100,50", "1,15"}, {"1", "50"}), 1, true, true, {"100,50", "1,15"},
         {"1", "50,00"}, {"1,01", "0,58"}, "1,59", {false, false}},
        {"a typed half cent rounds up", zeilen({"1,005"}, {"10"}), 0, false, true, {"1,01", ""}, {"10", ""},
         {"0,10", ""}, "0,10", {false, true}},
    };
    for (const bool englisch : {false, true}) {
        // The program's numbers are German whatever the machine's locale.
        QLocale::setDefault(englisch ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(QLocale::German));
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (englisch ? " (English locale)" : ""));
            const auto ergebnis = abgaben::AbgabenBerechnen(fall.vorher, fall.zeile, fall.satz);
            ASSERT_EQ(ergebnis.has_value(), fall.gerechnet);
            if (!ergebnis)
                continue;
            EXPECT_EQ(ergebnis->danach.basis.mid(0, 2), fall.basis);
            EXPECT_EQ(ergebnis->danach.satz.mid(0, 2), fall.satzDanach);
            EXPECT_EQ(ergebnis->danach.betrag.mid(0, 2), fall.betrag);
            EXPECT_EQ(ergebnis->danach.summe, fall.summe);
            EXPECT_EQ(ergebnis->fehlerhaft.mid(0, 2), fall.fehlerhaft);
            EXPECT_EQ(ergebnis->fehlerhaft.size(), abgaben::zeilen);
        }
    }
    QLocale::setDefault(QLocale(QLocale::German));
}

// With no line computable the total keeps its text.
TEST(Abgaben, WithoutAComputableLineTheTotalStays)
{
    const auto ergebnis = abgaben::AbgabenBerechnen(zeilen({"100"}, {}, "12,00"), 0, false);
    ASSERT_TRUE(ergebnis);
    EXPECT_EQ(ergebnis->danach.basis.first(), "100,00");
    EXPECT_EQ(ergebnis->danach.summe, "12,00");
    EXPECT_EQ(ergebnis->fehlerhaft, QList<bool>(abgaben::zeilen, true));
}

// Leaving a summary amount: every amount rewritten (empty as 0,00) and
// totalled; the total left is recomputed as well; a box that is no number
// as typed changes nothing, another that is no number stops the total.
TEST(Abgaben, TheSummaryTotalsItsEightAmounts)
{
    struct Fall
    {
        const char *name;
        QStringList betrag;
        QString summe;
        int feld;
        bool gerechnet;
        QStringList danach;
        QString summeDanach;
    };
    const QStringList funfzig = betraege({{0, "50"}});
    const QStringList zwei = betraege({{0, "1.000,00"}, {3, "0,5"}});
    const QStringList buchstaben = betraege({{0, "50"}, {1, "zehn"}});
    QStringList funfzigDanach(abgaben::zeilen, QStringLiteral("0,00"));
    funfzigDanach[0] = QStringLiteral("50,00");
    QStringList zweiDanach(abgaben::zeilen, QStringLiteral("0,00"));
    zweiDanach[0] = QStringLiteral("1.000,00");
    zweiDanach[3] = QStringLiteral("0,50");
    const QStringList halb = betraege({{0, "1,005"}, {1, "0,575"}});
    QStringList halbDanach(abgaben::zeilen, QStringLiteral("0,00"));
    halbDanach[0] = QStringLiteral("1,01");
    halbDanach[1] = QStringLiteral("0,58");
    QStringList buchstabenDanach = buchstaben;
    buchstabenDanach[0] = QStringLiteral("50,00");
    const QList<Fall> faelle{
        {"amount 1 is 50", funfzig, {}, 0, true, funfzigDanach, "50,00"},
        {"the total left", zwei, "7", 8, true, zweiDanach, "1.000,50"},
        {"1.000,00 left as it is", zwei, {}, 0, false, {}, {}},
        {"another amount in words", buchstaben, "alt", 0, true, buchstabenDanach, "alt"},
        {"half a cent rounds up", halb, {}, 1, true, halbDanach, "1,59"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto ergebnis = abgaben::ZusammenfassungRechnen({fall.betrag, fall.summe}, fall.feld);
        ASSERT_EQ(ergebnis.has_value(), fall.gerechnet);
        if (!ergebnis)
            continue;
        EXPECT_EQ(ergebnis->betrag, fall.danach);
        EXPECT_EQ(ergebnis->summe, fall.summeDanach);
    }
}

// What box 47 and the summary refuse as the clerk leaves a box, naming the
// box: a text whose computation writes more than a box holds (ten
// characters for bases and rates, eleven for amounts and totals); what they
// take gives no message, nor does a text that is no number (it computes
// nothing).
TEST(Abgaben, WhatTheBoxesCannotHoldIsRefused)
{
    struct Fall
    {
        const char *name;
        Steuerzeilen vorher;
        int zeile;
        bool satz;
        QString meldung;
    };
    const QList<Fall> steuer{
        {"1000 at 19", zeilen({"1000"}, {"19"}), 0, true, {}},
        {"a thousands-grouped base", zeilen({"1.000,00"}, {"19"}), 0, false, {}},
        {"an empty rate", zeilen({"1000"}, {""}), 0, true, {}},
        {"ten digits", zeilen({"9999999999"}, {"19"}), 0, false,
         "Feld 47, Zeile 1, Bemessungsgrundlage: 9.999.999.999,00 passt nicht in das Feld (höchstens 10 Zeichen)."},
        {"an exponent", zeilen({"1000"}, {"1e2"}), 0, true, {}},
        {"an amount of millions", zeilen({"", "999.999,00"}, {"", "190"}), 1, true,
         "Feld 47, Zeile 2, Betrag: 1.899.998,10 passt nicht in das Feld (höchstens 11 Zeichen)."},
    };
    for (const Fall &fall : steuer) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(abgaben::AbgabenPruefen(fall.vorher, fall.zeile, fall.satz), fall.meldung);
    }
    EXPECT_EQ(abgaben::ZusammenfassungPruefen({betraege({{0, "600000"}}), {}}, 0), QString());
    EXPECT_EQ(abgaben::ZusammenfassungPruefen({betraege({{0, "99999999999"}}), {}}, 0),
              "Zusammenfassung, Zeile 1, Betrag: 99.999.999.999,00 passt nicht in das Feld (höchstens 11 Zeichen).");
    EXPECT_EQ(abgaben::ZusammenfassungPruefen({betraege({{0, "600000"}, {1, "600.000,00"}}), {}}, 0),
              "Zusammenfassung, Summe: 1.200.000,00 passt nicht in das Feld (höchstens 11 Zeichen).");
    EXPECT_EQ(abgaben::ZusammenfassungPruefen({betraege({{2, "5E1"}}), {}}, 2), QString());
}

} // namespace abgabentest
