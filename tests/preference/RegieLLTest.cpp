#include "Lieferantendaten.h"
#include "support/Registerhilfen.h"

#include "common/dienste/Parameter.h"
#include "common/eingabe/Seitenwahl.h"
#include "platform/ui/DataControls.h"
#include "preference/TLL_AuswahlFrm.h"
#include "preference/TfrmRegieLL.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace regiell {

constexpr int master = Lieferantendaten::master;

// What the entry form showed: its status and which of its two pages.
struct Gezeigt
{
    QString status;
    QList<bool> seiten;
    int seite = -1;
};

class RegieLLTest : public LieferantenTest
{
protected:
    // The entry form "&Bearbeiten" opens: noted and closed at once.
    static void eingabeNotieren(ModalForms &formulare, Gezeigt &gezeigt)
    {
        formulare.whenShown<Belegformular>([&gezeigt](Belegformular &form) {
            gezeigt.status = form.statusBar()->panelText(1);
            Seitenwahl *seiten = form.seiten();
            EXPECT_NE(seiten, nullptr);
            if (seiten) {
                for (int seite = 0; seite < seiten->anzahl(); ++seite)
                    gezeigt.seiten << seiten->seiteSichtbar(seite);
                gezeigt.seite = seiten->aktuelleSeite();
            }
            form.setModalResult(ui::ModalResult::Cancel);
        });
    }
    // The kind choice answered: the long-term kind or not, OK or "Abbruch".
    static void artWaehlen(ModalForms &formulare, bool langzeit, bool ok, QString *titel = nullptr)
    {
        formulare.whenShown<TLL_AuswahlFrm>([=](TLL_AuswahlFrm &auswahl) {
            if (titel)
                *titel = auswahl.windowTitle();
            EXPECT_TRUE(auswahl.RadioButton1->isChecked()) << "the single declaration is preselected";
            EXPECT_EQ(auswahl.RadioButton1->text(), "Lieferantenerklärung");
            EXPECT_EQ(auswahl.RadioButton2->text(), "Langzeit-Lieferantenerklärung");
            if (langzeit)
                auswahl.RadioButton2->setChecked(true);
            (ok ? auswahl.BitBtn1 : auswahl.BitBtn2)->click();
        });
    }
};

// The register's caption and list: number, date and the customer of a
// long-term declaration, the master record an ordinary last row.
TEST_P(RegieLLTest, ListsNumberDateAndCustomerWithTheMasterLast)
{
    daten->erklaerung(3, true, {{QStringLiteral("FirmaAn1"), QStringLiteral("Meyer AG")}});
    TfrmRegieLL regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.windowTitle(), "Regiezentrum: (Langzeit)-Lieferantenerklärung");
    QStringList titel;
    QStringList felder;
    for (const ui::GridColumn &spalte : regie.dbgrRegie->columns()) {
        titel << spalte.title;
        felder << spalte.fieldName;
    }
    EXPECT_EQ(titel, QStringList({QStringLiteral("Beleg-Nr."), QStringLiteral("Datum"), QStringLiteral("Firma")}));
    EXPECT_EQ(felder, QStringList({QStringLiteral("BelegNr"), QStringLiteral("Datum"), QStringLiteral("FirmaAn1")}));
    EXPECT_EQ(daten->belege(), QList<int>({3, master}));
    EXPECT_EQ(letzteNummer(regie), master);
    EXPECT_FALSE(regie.kopf().filtered());
}

// "&Neu" draws the proposal, then asks the kind; the declaration made from
// the master record carries the kind chosen and opens on its page alone.
// "Abbruch" ends there: no number asked, nothing made, the proposal used up.
TEST_P(RegieLLTest, NewAsksTheKindAfterTheProposalAndOpensItsPage)
{
    struct Fall
    {
        const char *name;
        bool langzeit;
        bool ok;
        QList<bool> seiten;   // the pages shown: single, long-term
    };
    const Fall faelle[] = {
        {"single", false, true, {true, false}},
        {"long-term", true, true, {false, true}},
        {"Abbruch", true, false, {}},
    };
    int vorschlag = 5;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Lieferantenerklaerung\""));
        daten->erklaerung(master, std::nullopt, {{QStringLiteral("Ware1"), QStringLiteral("Vorlage")}});
        daten->parameter(QStringLiteral("Vorschlag_LL"), vorschlag);
        TfrmRegieLL regie(daten->datenbank);
        ModalForms formulare;
        ScriptedDialogs dialoge;
        QString titel;
        artWaehlen(formulare, fall.langzeit, fall.ok, &titel);
        Gezeigt gezeigt;
        if (fall.ok) {
            dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
            eingabeNotieren(formulare, gezeigt);
        }
        regie.Neu();
        EXPECT_EQ(titel, "Auswahl");
        EXPECT_EQ(daten->vorschlag(), vorschlag + 1) << "the proposal is used up either way";
        EXPECT_TRUE(dialoge.allAnswered());
        if (!fall.ok) {
            EXPECT_TRUE(dialoge.shown().empty()) << "no number asked";
            EXPECT_EQ(daten->belege(), QList<int>({master}));
            continue;
        }
        EXPECT_EQ(daten->belege(), QList<int>({vorschlag, master}));
        EXPECT_EQ(daten->inhalt(vorschlag, QStringLiteral("Art")).toBool(), fall.langzeit);
        EXPECT_EQ(daten->inhalt(vorschlag, QStringLiteral("Ware1")).toString(), "Vorlage");
        EXPECT_EQ(gezeigt.status, QStringLiteral("BelegNr: %1").arg(vorschlag));
        EXPECT_EQ(gezeigt.seiten, fall.seiten);
        EXPECT_EQ(gezeigt.seite, fall.langzeit ? 1 : 0);
        ++vorschlag;
    }
}

// "&Bearbeiten" shows the page of the declaration's kind only; the master
// record, whose kind nobody sets, opens on the single page.
TEST_P(RegieLLTest, EditShowsThePageOfTheKindOnly)
{
    struct Fall
    {
        int nummer;
        std::optional<bool> langzeit;
        const char *status;
        QList<bool> seiten;
    };
    const Fall faelle[] = {
        {3, false, "BelegNr: 3", {true, false}},
        {4, true, "BelegNr: 4", {false, true}},
        {master, std::nullopt, "Master-Formular", {true, false}},
    };
    for (const Fall &fall : faelle)
        daten->erklaerung(fall.nummer, fall.langzeit);
    TfrmRegieLL regie(daten->datenbank);
    regie.show();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        ASSERT_TRUE(regie.kopf().findKey({fall.nummer}));
        ModalForms formulare;
        Gezeigt gezeigt;
        eingabeNotieren(formulare, gezeigt);
        if (fall.nummer == master)
            regie.MasterForm();
        else
            regie.Bearbeiten();
        EXPECT_EQ(gezeigt.status, fall.status);
        EXPECT_EQ(gezeigt.seiten, fall.seiten);
    }
}

// A copy keeps the kind (and every other field); it opens on its kind's
// page. The proposal is probed as stored.
TEST_P(RegieLLTest, ACopyKeepsTheKind)
{
    daten->erklaerung(4, true,
                      {{QStringLiteral("FirmaAn1"), QStringLiteral("Meyer AG")},
                       {QStringLiteral("ZeitraumBis"), QStringLiteral("31.12.2025")},
                       {QStringLiteral("Kumulierung_Nein"), true}});
    daten->parameter(QStringLiteral("Vorschlag_LL"), 7);
    TfrmRegieLL regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({4}));
    ModalForms formulare;
    QString vorgeschlagen;
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
    Gezeigt gezeigt;
    eingabeNotieren(formulare, gezeigt);
    regie.Kopieren();
    EXPECT_EQ(vorgeschlagen, "4/7");
    EXPECT_EQ(daten->inhalt(7, QStringLiteral("Art")).toBool(), true);
    EXPECT_EQ(daten->inhalt(7, QStringLiteral("FirmaAn1")).toString(), "Meyer AG");
    EXPECT_EQ(daten->inhalt(7, QStringLiteral("ZeitraumBis")).toString(), "31.12.2025");
    EXPECT_EQ(daten->inhalt(7, QStringLiteral("Kumulierung_Nein")).toBool(), true);
    EXPECT_EQ(daten->inhalt(7, QStringLiteral("Datum")).toDate(), QDate::currentDate());
    EXPECT_EQ(gezeigt.seiten, QList<bool>({false, true}));
    EXPECT_EQ(daten->vorschlag(), 8);
}

// "Empfänger" searches the customer of the long-term declarations from the
// start of the name; "BelegNr." the number.
TEST_P(RegieLLTest, SearchByNumberOrCustomer)
{
    daten->erklaerung(3, true, {{QStringLiteral("FirmaAn1"), QStringLiteral("Meyer AG")}});
    daten->erklaerung(5, true, {{QStringLiteral("FirmaAn1"), QStringLiteral("O'Neil Logistics")}});
    daten->erklaerung(8, true, {{QStringLiteral("FirmaAn1"), QStringLiteral("Meyerhof GmbH")}});
    TfrmRegieLL regie(daten->datenbank);
    regie.show();
    const QList<Suchfall> faelle{
        {0, QStringLiteral("5"), {5}},
        {1, QStringLiteral("Meyer"), {3, 8}},
        {1, QStringLiteral("O'Neil"), {5}},
    };
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const Suchergebnis suche = suchen(regie, fall.kriterium, fall.text);
        EXPECT_EQ(suche.kriterien, (QStringList{QStringLiteral("BelegNr."), QStringLiteral("Empfänger")}));
        EXPECT_EQ(suche.gefunden, fall.treffer);
        EXPECT_FALSE(regie.kopf().filtered());
    }
}

// The parameters: the proposal Vorschlag_LL, and no plausibility switch.
TEST_P(RegieLLTest, TheParametersOfferNoPlausibilitySwitch)
{
    daten->parameter(QStringLiteral("Vorschlag_LL"), 12);
    TfrmRegieLL regie(daten->datenbank);
    ModalForms formulare;
    QString vorschlag;
    bool schalter = true;
    formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
        vorschlag = dialog.DBEdit1->text();
        schalter = dialog.DBCheckBox1->isVisibleTo(&dialog);
        dialog.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Parameter();
    EXPECT_EQ(vorschlag, "12");
    EXPECT_FALSE(schalter);
}

// Text longer than its field is cut by the store to the field's size.
TEST_P(RegieLLTest, TextBeyondAFieldsSizeIsCut)
{
    daten->erklaerung(3, false);
    TfrmRegieLL regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({3}));
    db::Table &kopf = regie.kopf();
    kopf.edit();
    kopf.fieldByName(QStringLiteral("Ware0")).setAsString(QString(100, u'w'));
    kopf.fieldByName(QStringLiteral("ZeitraumVom")).setAsString(QStringLiteral("01.01.2025 bis Ende"));
    kopf.post();
    EXPECT_EQ(daten->inhalt(3, QStringLiteral("Ware0")).toString(), QString(60, u'w'));
    EXPECT_EQ(daten->inhalt(3, QStringLiteral("ZeitraumVom")).toString(), "01.01.2025");
}

SPEICHER_TESTS(RegieLLTest);

} // namespace regiell
