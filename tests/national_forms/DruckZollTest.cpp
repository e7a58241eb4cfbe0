#include "Zolldaten.h"
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "national_forms/Zollanmeldung0512.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

const QString hauptseite = QStringLiteral("0512-0514");
const QString ergaenzung = QStringLiteral("0516");

class DruckZollTest : public ZollTest, public Druckumgebung
{
protected:
    DruckZollTest()
        : Druckumgebung({hauptseite, ergaenzung})
    {
    }

    // Declaration 7 with `positionen` positions, position n with the
    // statistical value `werte[n - 1]` (else "100") and a first duty of n.
    void dokument(int positionen, QList<std::pair<QString, QVariant>> kopf = {}, const QStringList &werte = {})
    {
        kopf << std::pair{QStringLiteral("S4_1"), QStringLiteral("AB12")}
             << std::pair{QStringLiteral("S1_1"), QStringLiteral("Anmelder GmbH")};
        daten->kopf(7, kopf);
        for (int pos = 1; pos <= positionen; ++pos)
            daten->position(7, pos, QString::number(pos),
                            {{QStringLiteral("S32_1"), werte.value(pos - 1, QStringLiteral("100"))},
                             {QStringLiteral("S16_1"), QStringLiteral("Ware %1").arg(pos)},
                             {QStringLiteral("AbgabensatzZEDM"), double(pos)}});
    }
    // The print dialog on declaration 7 with the choices clicked (-1: left
    // as they are) and the tick.
    std::unique_ptr<TfrmBelegdruck> dialog(int formular, int verlag, int format, bool eust = false)
    {
        auto d = druckdialog(ErgaenzendeZollanmeldung(), daten->datenbank, 7);
        for (const auto &[name, index] :
             {std::pair{"RadioGroupFormular", formular}, std::pair{"RadioGroupVerlag", verlag},
              std::pair{"RadioGroupFormat", format}}) {
            if (index >= 0)
                d->wahl(QString::fromLatin1(name))->button(index)->click();
        }
        if (eust != d->haekchen(QStringLiteral("CheckBoxEUSt"))->isChecked())
            d->haekchen(QStringLiteral("CheckBoxEUSt"))->click();
        return d;
    }
    // "OK" with the prompts answered OK.
    void drucken(TfrmBelegdruck &d, const QStringList &fragen)
    {
        ScriptedDialogs dialoge;
        for (const QString &frage : fragen)
            dialoge.answerMessage(frage, ui::ModalResult::Ok);
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    QStringList titel() const
    {
        QStringList t;
        for (const auto &auftrag : aufnahme.jobs())
            t << auftrag.title.section(QStringLiteral(" - "), 1);
        return t;
    }
    // What the job printed at that place.
    QString an(int job, QPoint ort) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.position == ort)
                return t.text;
        return {};
    }
    // What the job printed right-aligned at that place.
    QString rechtsAn(int job, QPoint ort) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.position.y() == ort.y() && std::abs(t.position.x() + t.width - ort.x()) < 2)
                return t.text;
        return {};
    }
    static QString einlegen(int blaetter, const char *formular)
    {
        return QStringLiteral("Bitte %1 %2 Formular(e) %3 in den Drucker ein!")
            .arg(QString::fromLatin1(QByteArray(formular) == "0516" ? "Legen Sie" : "legen Sie"))
            .arg(blaetter)
            .arg(QString::fromLatin1(formular));
    }
};

// Five positions: two main sheets and two continuation sheets, each a job
// of its own titled without the program's prefix. The second main sheet
// carries the statistical values of positions 1 to 4 at its top and the
// total of all five at its foot, in comb boxes; the continuation sheets
// carry the duty totals the same way.
TEST_P(DruckZollTest, MainSheetsThenContinuationSheetsWithRunningTotals)
{
    dokument(5, {},
             {QStringLiteral("1.234"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
              QStringLiteral("66")});
    auto d = dialog(0, 2, 0);
    drucken(*d, {einlegen(2, "0512"), einlegen(2, "0516")});
    EXPECT_EQ(titel(), QStringList({"0512", "0512", "0516", "0516"}));
    EXPECT_EQ(aufnahme.jobs()[0].title, QStringLiteral("Ergänzende Zollanmeldung - 0512"));
    EXPECT_FALSE(d->isVisible());

    // Comb boxes: the first character one step right of x.
    EXPECT_EQ(an(0, {810 + 80, 300}), "AB12");
    EXPECT_EQ(an(0, {2280 + 50, 640}), "1.234");
    EXPECT_EQ(an(0, {2280 + 50, 640 + 3 * 340}), "100");
    EXPECT_EQ(an(0, {2180 + 50, 1740}), "1.534,00");
    EXPECT_EQ(an(0, {2280 + 50, 300}), "") << "the first sheet carries nothing over";
    EXPECT_EQ(an(1, {2280 + 50, 300}), "1.534,00");
    EXPECT_EQ(an(1, {2280 + 50, 640}), "66");
    EXPECT_EQ(an(1, {2180 + 50, 1740}), "1.600,00");
    EXPECT_EQ(an(1, {70, 380}), "5");
    EXPECT_TRUE(texte(QStringLiteral("Anmelder GmbH")).size() == 4);

    // Duties 1 to 4 on the first continuation sheet, 5 on the second.
    EXPECT_EQ(rechtsAn(2, {2450, 600 + 3 * 300}), "4,00");
    EXPECT_EQ(rechtsAn(2, {2450, 1670}), "10,00");
    EXPECT_EQ(rechtsAn(2, {2680, 1670}), "") << "a total of 0 is left out";
    EXPECT_EQ(rechtsAn(3, {2450, 200}), "10,00");
    EXPECT_EQ(rechtsAn(3, {2450, 1670}), "15,00");
    EXPECT_EQ(an(3, {120, 470}), "5");
}

// With the tick the import VAT of the running total stands on the last main
// sheet alone: in figures, the whole euros digit by digit, the cents.
TEST_P(DruckZollTest, ImportVatOnTheLastMainSheet)
{
    struct Fall
    {
        const char *satz;
        QStringList werte;
        const char *euro;
        const char *worte;
        const char *cent;
    };
    const Fall faelle[] = {
        {"19", {"400", "200", "200", "100", "100"}, "EuSt = 190,00 EUR", "eins neun null ", "00/100"},
        {"7,5", {"1.034", "50", "50", "50", "50"}, "EuSt = 92,55 EUR", "neun zwei ", "55/100"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.satz);
        aufnahme.clear();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL1\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL2\""));
        dokument(5, {{QStringLiteral("S5_1"), QString::fromLatin1(fall.satz)}}, fall.werte);
        auto d = dialog(0, -1, 0, true);
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupVerlag"))->itemIndex(), 0) << "the tick chooses the main sheets";
        drucken(*d, {einlegen(2, "0512")});
        ASSERT_EQ(titel(), QStringList({"0512", "0512"}));
        EXPECT_EQ(an(0, {50, 1800}), "");
        EXPECT_EQ(an(1, {50, 1800}), QString::fromUtf8(fall.euro));
        EXPECT_EQ(an(1, {50, 1840}), QString::fromUtf8(fall.worte));
        EXPECT_EQ(an(1, {50, 1880}), QString::fromUtf8(fall.cent));
    }
}

// Copies sheet by sheet: with two copies and "nur Haupseiten" each sheet
// twice in a row, both copies of the second sheet with the same carry-over;
// form 0514 with its procedure marks. Without a row "0516" "Alle Seiten"
// prints no continuation sheet and asks for none.
TEST_P(DruckZollTest, CopiesSheetBySheetAndTheRowsThatAreMissing)
{
    dokument(6, {{QStringLiteral("S0_1"), true}, {QStringLiteral("S0_3"), QStringLiteral("Lager")}});
    seitenart(hauptseite, 2);
    auto d = dialog(1, 0, 0);
    drucken(*d, {einlegen(2, "0514")});
    EXPECT_EQ(titel(), QStringList({"0514", "0514", "0514", "0514"}));
    EXPECT_EQ(texteVon(0).filter(QStringLiteral("Ware ")), QStringList({"Ware 1", "Ware 2", "Ware 3", "Ware 4"}));
    EXPECT_EQ(texteVon(1).filter(QStringLiteral("Ware ")), texteVon(0).filter(QStringLiteral("Ware ")));
    EXPECT_EQ(texteVon(2).filter(QStringLiteral("Ware ")), QStringList({"Ware 5", "Ware 6"}));
    EXPECT_EQ(texteVon(3).filter(QStringLiteral("Ware ")), texteVon(2).filter(QStringLiteral("Ware ")));
    EXPECT_EQ(an(2, {2330, 300}), "400,00");
    EXPECT_EQ(an(3, {2330, 300}), "400,00");
    EXPECT_EQ(an(0, {5, 220}), "X");
    EXPECT_EQ(an(0, {670, 220}), "Lager");
    EXPECT_EQ(an(0, {335, 220}), "") << "S0_2 is not ticked";

    aufnahme.clear();
    seitenart(hauptseite, 1);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = '0516'"));
    d = dialog(0, 2, 0);
    drucken(*d, {einlegen(2, "0512")});
    EXPECT_EQ(titel(), QStringList({"0512", "0512"}));
    EXPECT_EQ(an(0, {5, 220}), "") << "form 0512 has no procedure marks";
}

// A statistical value that is no number refuses the print before the
// first job, naming the position; a declaration without positions asks
// for no sheets and prints none; a prompt cancelled leaves the dialog open.
TEST_P(DruckZollTest, RefusalsAndEmptyRuns)
{
    dokument(3, {}, {QStringLiteral("10"), QStringLiteral("zehn")});
    auto d = dialog(0, 2, 0);
    drucken(*d, {QStringLiteral("In der 2. Position ist in Feld 31 ein ungültiger Betrag eingetragen !")});
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());

    daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL2\""));
    d = dialog(0, 2, 0);
    drucken(*d, {einlegen(0, "0512"), einlegen(0, "0516")});
    EXPECT_TRUE(aufnahme.jobs().isEmpty());

    daten->position(7, 1, QStringLiteral("1"));
    d = dialog(0, 2, 0);
    ScriptedDialogs abbruch;
    abbruch.answerMessage(einlegen(1, "0512"), ui::ModalResult::Cancel);
    d->BtnOK->click();
    EXPECT_TRUE(abbruch.allAnswered());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// The choices are kept in Razazu.ini, and the next dialog shows them; the
// document's form preselects and is kept as a click would; without an
// orientation or a form the dialog says so and stays open.
TEST_P(DruckZollTest, TheChoicesAreKept)
{
    dokument(1, {{QStringLiteral("Formular"), QStringLiteral("0514")}});
    {
        auto d = druckdialog(ErgaenzendeZollanmeldung(), daten->datenbank, 7);
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupFormular"))->itemIndex(), 1);
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupFormat"))->itemIndex(), -1);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(
            QStringLiteral("Sie haben keine Auswahl, \nwie das Formular bedruckt werden soll, angewählt"),
            ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_TRUE(d->isVisible());
        d->wahl(QStringLiteral("RadioGroupVerlag"))->button(1)->click();
        d->wahl(QStringLiteral("RadioGroupFormat"))->button(1)->click();
        d->haekchen(QStringLiteral("CheckBoxEUSt"))->click();
    }
    EXPECT_EQ(IniLesen(QStringLiteral("0512_0514Formular"), QStringLiteral("-1")), "1");
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ZOLL1\" SET \"Formular\" = NULL"));
    auto d = druckdialog(ErgaenzendeZollanmeldung(), daten->datenbank, 7);
    EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupFormular"))->itemIndex(), 1);
    EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupVerlag"))->itemIndex(), 0) << "the tick chose the main sheets";
    EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupFormat"))->itemIndex(), 1);
    EXPECT_TRUE(d->haekchen(QStringLiteral("CheckBoxEUSt"))->isChecked());
    d->haekchen(QStringLiteral("CheckBoxEUSt"))->click();
    d->wahl(QStringLiteral("RadioGroupVerlag"))->button(2)->click();
    d.reset();
    d = druckdialog(ErgaenzendeZollanmeldung(), daten->datenbank, 7);
    EXPECT_EQ(d->wahl(QStringLiteral("RadioGroupVerlag"))->itemIndex(), 2);
    EXPECT_FALSE(d->haekchen(QStringLiteral("CheckBoxEUSt"))->isChecked());
}

// The register's and the entry form's "&Drucken" title the dialog with the
// declaration's number.
TEST_P(DruckZollTest, TheDialogIsTitledWithTheNumber)
{
    dokument(1);
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({7}));
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 7")),
              QStringList(2, QStringLiteral("Druck Ergänzende Zollanmeldung - Belegnummer: 7")));
}

// An old row "0514" becomes "0512-0514" with its printer and offsets; the
// print settings editor shows the rows beginning "05".
TEST_P(DruckZollTest, TheOldRowIsRenamed)
{
    dokument(1);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = '0512-0514'"));
    seitenart(QStringLiteral("0514"), 3, 12, 34, QStringLiteral("Nadel"));
    auto d = druckdialog(ErgaenzendeZollanmeldung(), daten->datenbank, 7);
    EXPECT_EQ(schnittstelle(hauptseite), "Nadel");
    EXPECT_EQ(schnittstelle(QStringLiteral("0514")), "");
    EXPECT_EQ(d->einstellungen().einstellung(hauptseite).kopien, 3);
    // "... &parameter einstellen" shows the family's rows alone.
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    seitenart(QStringLiteral("CMR"), 1);
    EXPECT_EQ(druckeinstellungenAnsehen(*d->mnuDruckerParameter).seitenarten, QStringList({"0512-0514", "0516"}));
}

// A filled declaration as the clerk sees it on paper (RAZAZU_ZOLL_PDF
// names where to keep the PDF): two main sheets and two continuation
// sheets, the boxes' values among their words.
TEST_P(DruckZollTest, AFilledDeclarationAsPdf)
{
    QList<std::pair<QString, QVariant>> kopf{
        {QStringLiteral("Datum"), QStringLiteral("02.05.2024")},
        {QStringLiteral("S1_2"), QStringLiteral("Hafenstrasse 1")},
        {QStringLiteral("S1_3"), QStringLiteral("20457 Hamburg")},
        {QStringLiteral("S1_4"), QStringLiteral("Empfaenger AG")},
        {QStringLiteral("S2_1"), QStringLiteral("BW-4711")},
        {QStringLiteral("S3_1"), QStringLiteral("Mai 2024")},
        {QStringLiteral("S5_1"), QStringLiteral("19")},
        {QStringLiteral("Register"), QStringLiteral("REG-0815")},
        {QStringLiteral("S6_1"), true},
        {QStringLiteral("S6_3"), QStringLiteral("Hamburg")},
        {QStringLiteral("S6_4"), QStringLiteral("Meier")},
        {QStringLiteral("S6_5"), QStringLiteral("040-123")},
        {QStringLiteral("S6_6"), QStringLiteral("Meier")},
        {QStringLiteral("EUSt_3"), 1600.0},
        {QStringLiteral("EUSt_7"), 1615.0},
        {QStringLiteral("AbgabenZus_1"), QStringLiteral("Tabak")},
        {QStringLiteral("AbgabenZusSchl_1"), QStringLiteral("220")},
        {QStringLiteral("AbgabenZus_4"), 12.5},
        {QStringLiteral("AbgabenZus_6"), 306.85},
        {QStringLiteral("BetragInBuchstaben"), QStringLiteral("dreihundertsechs")}};
    dokument(5, kopf,
             {QStringLiteral("1.234"), QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
              QStringLiteral("66")});
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ZOLL2\" SET \"S9_1\" = 'IM 4', \"S14_1\" = 'USD', "
                                            "\"S14_2\" = '1.234,00', \"S17_1\" = 'US', \"S21_1\" = 'US', "
                                            "\"S27_1\" = '84314900', \"S30_1\" = '250', \"Vertrag\" = '01.03.2024', "
                                            "\"Verkaeufer\" = 'Seller Inc', \"ZollwertDM\" = 1000, "
                                            "\"AbgabensatzZE\" = 4.5, \"KuVKVerb\" = ?"),
                             {true});
    int seiten = 0;
    const PdfWords woerter = alsPdf(
        QStringLiteral("zoll.pdf"), "RAZAZU_ZOLL_PDF",
        [&] {
            auto d = dialog(0, 2, 1, true);
            d->wahl(QStringLiteral("RadioGroupVerlag"))->button(2)->click();
            drucken(*d, {einlegen(2, "0512"), einlegen(2, "0516")});
        },
        &seiten);
    EXPECT_EQ(seiten, 4);
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    for (const auto &auftrag : aufnahme.jobs())
        EXPECT_EQ(auftrag.options.orientation, print::Orientation::Landscape);
    for (const char *wort : {"Hamburg", "Empfaenger", "BW-4711", "REG-0815", "IM", "Seller", "1.600,00", "EuSt",
                             "dreihundertsechs", "306,85"})
        EXPECT_NE(woerter.find(QString::fromLatin1(wort)), nullptr) << wort;
    // The duty summary's free row on the last continuation sheet: its kind,
    // its key number in the paper's "Schlüssel-Nr." column, its amount.
    EXPECT_EQ(an(3, {1350, 1770}), QStringLiteral("Tabak"));
    EXPECT_EQ(an(3, {1600, 1770}), QStringLiteral("220"));
    EXPECT_EQ(rechtsAn(3, {2160, 1770}), QStringLiteral("12,50"));
}

SPEICHER_TESTS(DruckZollTest);

} // namespace
