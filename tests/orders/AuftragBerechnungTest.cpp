// The order's totals over its calculation lines, the lines' dialog and the
// order form's commands on them.
#include "Auftragsspeicher.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/PressKey.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TabellenGehalten.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/EingabePositionen.h"
#include "common/register/Positionsformular.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Guard.h"
#include "orders/AuftragBerechnung.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "orders/TfrmTexte_e.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A key typed into the box, pressed and let go.
void tippen(QWidget *box, int taste, const QString &text)
{
    QKeyEvent druecken(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(box, &druecken);
    QKeyEvent loslassen(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(box, &loslassen);
}

struct Summenfall
{
    const char *name;
    double positionen;
    QList<auftrag::Berechnungszeile> zeilen;
    QStringList betraege;
};

// What each line gets from the positions' total at 19 % VAT.
TEST(Auftragssummen, EachLineSequenceGivesItsAmounts)
{
    const QList<Summenfall> faelle{
        {"subtotal, surcharge, negative discount, VAT, rule, total",
         150,
         {{u"Zwischensumme"_s, {}}, {u"Aufschlag"_s, u"10"_s}, {u"Abschlag"_s, u"-5"_s}, {u"MWSt"_s, {}},
          {u"Strich2"_s, u"==========="_s}, {u"Endsumme"_s, {}}},
         {u"150,00"_s, u"10"_s, u"-5"_s, u"29,45"_s, u"==========="_s, u"184,45"_s}},
        {"discounts reduce by their size, a negative surcharge reduces",
         100,
         {{u"Abschlag"_s, u"5"_s}, {u"Abschlag"_s, u"-5"_s}, {u"Aufschlag"_s, u"-5"_s}, {u"Endsumme"_s, {}}},
         {u"5"_s, u"-5"_s, u"-5"_s, u"85,00"_s}},
        {"a second VAT line taxes the first",
         100,
         {{u"MWSt"_s, {}}, {u"MWSt"_s, {}}, {u"Endsumme"_s, {}}},
         {u"19,00"_s, u"22,61"_s, u"141,61"_s}},
        {"a total above a VAT line leaves that VAT out",
         100,
         {{u"Strich1"_s, u"----------"_s}, {u"Endsumme"_s, u"alt"_s}, {u"MWSt"_s, {}}},
         {u"----------"_s, u"100,00"_s, u"19,00"_s}},
        {"thousands separators, typed ones read",
         1234567.891,
         {{u"Zwischensumme"_s, {}}, {u"Aufschlag"_s, u"1.000,5"_s}, {u"Endsumme"_s, {}}},
         {u"1.234.567,89"_s, u"1.000,5"_s, u"1.235.568,39"_s}},
        {"beyond 11 whole digits every digit plain, never an exponent",
         123456789012,
         {{u"Endsumme"_s, {}}},
         {u"123.456.789.012,00"_s}},
        {"a surcharge typed with an exponent, the total plain",
         0,
         {{u"Aufschlag"_s, u"1E20"_s}, {u"Endsumme"_s, {}}},
         {u"1E20"_s, u"100.000.000.000.000.000.000,00"_s}},
        {"a kind of no meaning keeps its amount", 10, {{u"Bemerkung"_s, u"x"_s}}, {u"x"_s}},
    };
    for (const Summenfall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(auftrag::berechnungszeilen(fall.positionen, 19, fall.zeilen), fall.betraege);
    }
    int fehler = -1;
    EXPECT_FALSE(auftrag::berechnungszeilen(10, 19, {{u"Zwischensumme"_s, {}}, {u"Abschlag"_s, u"zehn"_s}}, &fehler));
    EXPECT_EQ(fehler, 1);
    EXPECT_FALSE(auftrag::berechnungszeilen(10, 19, {{u"Aufschlag"_s, {}}}));
}

class AuftragBerechnungTest : public SpeicherTest<Auftragsspeicher>
{
protected:
    void position(qint64 nummer, int pos, const QVariant &quersum)
    {
        daten->datenbank.execute(u"INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"quersum\") VALUES (?, ?, ?)"_s,
                                 {nummer, pos, quersum});
    }
    void zeile(qint64 nummer, int pos, const QString &ken, const QString &quersum = {})
    {
        daten->datenbank.execute(u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", \"quersum\") "
                                 "VALUES (?, ?, ?, ?, ?)"_s,
                                 {nummer, pos, ken, ken, quersum});
    }
    // The order's lines as stored: "kind/text/amount" in their order.
    QStringList gespeichert(qint64 nummer)
    {
        QStringList liste;
        db::Query abfrage(daten->datenbank, u"SELECT \"ken\", \"bez1\", \"quersum\" FROM \"TEXTE\" "
                                            "WHERE \"Belegnr\" = ? ORDER BY \"Pos\""_s);
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            liste << QStringList{abfrage.value(0).toString().trimmed(), abfrage.value(1).toString().trimmed(),
                                 abfrage.value(2).toString().trimmed()}
                         .join(u'/');
        return liste;
    }
    QStringList betraege(qint64 nummer)
    {
        QStringList liste;
        db::Query abfrage(daten->datenbank,
                          u"SELECT \"quersum\" FROM \"TEXTE\" WHERE \"Belegnr\" = ? ORDER BY \"Pos\""_s);
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            liste << abfrage.value(0).toString().trimmed();
        return liste;
    }
    // Order 5: positions of 100 and 50 (and one without a total) under six
    // lines; order 6 beside it with a line of its own.
    void beispiel()
    {
        daten->auftrag(5, u"Kunde 5"_s);
        daten->auftrag(6, u"Kunde 6"_s);
        position(5, 1, 100.0);
        position(5, 2, 50.0);
        position(5, 3, QVariant());
        position(6, 1, 7.0);
        for (const auto &[pos, ken, betrag] :
             {std::tuple{1, "Zwischensumme", ""}, std::tuple{2, "Aufschlag", "10"}, std::tuple{3, "Abschlag", "-5"},
              std::tuple{4, "MWSt", ""}, std::tuple{5, "Strich2", "==========="}, std::tuple{6, "Endsumme", ""}})
            zeile(5, pos, QLatin1String(ken), QLatin1String(betrag));
        zeile(6, 1, u"Endsumme"_s, u"1,00"_s);
    }
};

// "Berechnung aktualisieren" writes the amounts of the order's lines, the
// other order's stay; a line of the rules and the typed amounts stay.
TEST_P(AuftragBerechnungTest, TheButtonWritesTheAmountsOfTheCurrentOrder)
{
    beispiel();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    auto *knopf = namens<ui::SpeedButton>(*form, u"sbBerechnung"_s);
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isEnabled());
    db::Table *texte = regie.regie().zeilen(u"TEXTE"_s);
    ASSERT_TRUE(texte->findKey({5, 4}));
    knopf->click();
    EXPECT_EQ(betraege(5), (QStringList{u"150,00"_s, u"10"_s, u"-5"_s, u"29,45"_s, u"==========="_s, u"184,45"_s}));
    EXPECT_EQ(betraege(6), QStringList{u"1,00"_s});
    // The list stays on its line and shows the new amounts.
    EXPECT_EQ(texte->fieldByName(u"Pos"_s).asInteger(), 4);
    EXPECT_EQ(texte->fieldByName(u"quersum"_s).asString().trimmed(), u"29,45"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Another workstation deleted a calculation line and renumbered the rest
// while this clerk's list still showed them: "Berechnung aktualisieren"
// computes over the lines as stored now, each amount onto its own line,
// and has nothing to refuse.
TEST_P(AuftragBerechnungTest, TheButtonComputesTheLinesAsStoredAfterAnotherRenumberedThem)
{
    beispiel();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    db::Database anderer(daten->datenbank.aliasName());
    anderer.setPath(daten->datenbank.path());
    anderer.open();
    anderer.execute(u"DELETE FROM \"TEXTE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 1"_s);
    for (int pos = 2; pos <= 6; ++pos)
        anderer.execute(u"UPDATE \"TEXTE\" SET \"Pos\" = ? WHERE \"Belegnr\" = 5 AND \"Pos\" = ?"_s, {pos - 1, pos});
    RecordingDialogs dialoge;
    namens<ui::SpeedButton>(*form, u"sbBerechnung"_s)->click();
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    EXPECT_EQ(betraege(5).join(u'|').toStdString(), "10|-5|29,45|===========|184,45");
    EXPECT_EQ(regie.regie().zeilen(u"TEXTE"_s)->state(), db::DatasetState::Browse);
    form->setModalResult(ui::ModalResult::Cancel);
}

// The rate is today's, not the order's own.
TEST_P(AuftragBerechnungTest, TheRateIsTheParametersOfToday)
{
    beispiel();
    daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"Mwst\" = 10"_s);
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({5}));
    EXPECT_TRUE(AuftragBerechnen(regie.regie()));
    EXPECT_EQ(betraege(5).value(3), u"15,50"_s);
}

// A discount that is no number, or an amount wider than its line's field
// (never cut): the clerk is told, and nothing is written, not even the
// lines above it.
TEST_P(AuftragBerechnungTest, ALineTheRunCannotWriteChangesNothing)
{
    struct Fall
    {
        int pos;
        QString betrag;
        QString vorher;   // the line's amount in the example
        QString meldung;
        QStringList betraege;
    };
    const Fall faelle[] = {
        {3, u"fünf"_s, u"-5"_s, u"Berechnungsposition 3 (Abschlag)"_s,
         {QString(), u"10"_s, u"fünf"_s, QString(), u"==========="_s, QString()}},
        {2, u"1E20"_s, u"10"_s,
         u"\u201E19.000.000.000.000.000.000,00\u201C passt nicht in das Feld 'Betrag': es nimmt höchstens 20 "
         "Zeichen.\nDie Berechnung wurde nicht aktualisiert."_s,
         {QString(), u"1E20"_s, u"-5"_s, QString(), u"==========="_s, QString()}},
    };
    beispiel();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.betrag.toStdString());
        daten->datenbank.execute(u"UPDATE \"TEXTE\" SET \"quersum\" = ? WHERE \"Belegnr\" = 5 AND \"Pos\" = ?"_s,
                                 {fall.betrag, fall.pos});
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        ASSERT_TRUE(regie.kopf().findKey({5}));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        EXPECT_FALSE(AuftragBerechnen(regie.regie()));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(betraege(5), fall.betraege);
        daten->datenbank.execute(u"UPDATE \"TEXTE\" SET \"quersum\" = ? WHERE \"Belegnr\" = 5 AND \"Pos\" = ?"_s,
                                 {fall.vorher, fall.pos});
    }
}

// Without positions an order keeps no calculation lines; the other
// order's stay.
TEST_P(AuftragBerechnungTest, AnOrderWithoutPositionsLosesItsLines)
{
    beispiel();
    daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = 5"_s);
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({5}));
    EXPECT_TRUE(AuftragBerechnen(regie.regie()));
    EXPECT_TRUE(betraege(5).isEmpty());
    EXPECT_TRUE(regie.regie().zeilen(u"TEXTE"_s)->isEmpty());
    EXPECT_EQ(betraege(6), QStringList{u"1,00"_s});
}

// The dialog: each kind shows its edits and writes what it fixes; a
// wrong amount is warned of while typed and stays; OK keeps the line
// appended, and deleting a line runs the totals.
TEST_P(AuftragBerechnungTest, TheLineDialogFollowsTheKindChosen)
{
    beispiel();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(u"Bitte Gleitkomma-zahlenwert eingeben in Feld -Betrag-!"_s, ui::ModalResult::Ok);
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Eingabe für Summen-Berechnung"_s);
        EXPECT_EQ(dialog.RadioGroup1->title(), u"Kenzeichen-Typ (Bezeichnung , Betrag)"_s);
        // A new line shows neither edit.
        EXPECT_TRUE(dialog.DBEdit1->isHidden());
        EXPECT_TRUE(dialog.DBEdit2->isHidden());
        struct Art
        {
            int item;
            bool text, betrag;
            const char *bez1, *quersum;
        };
        eintippen(dialog.DBEdit1, u"Rabatt"_s);
        for (const Art &art : {Art{2, true, true, "Rabatt", ""}, Art{5, false, false, "", "----------"},
                               Art{6, false, false, "", "==========="}, Art{0, true, false, "", ""},
                               Art{3, true, true, "", ""}}) {
            SCOPED_TRACE(art.item);
            dialog.RadioGroup1->button(art.item)->click();
            EXPECT_EQ(dialog.DBEdit1->isHidden(), !art.text);
            EXPECT_EQ(dialog.DBEdit2->isHidden(), !art.betrag);
            EXPECT_EQ(dialog.DBEdit1->text(), QLatin1String(art.bez1));
            EXPECT_EQ(dialog.DBEdit2->text(), QLatin1String(art.quersum));
        }
        dialog.DBEdit2->setFocus();
        // One character is not checked yet, the second is.
        tippen(dialog.DBEdit2, Qt::Key_X, u"x"_s);
        tippen(dialog.DBEdit2, Qt::Key_Y, u"y"_s);
        EXPECT_EQ(dialog.DBEdit2->text(), u"xy"_s);
        dialog.DBEdit2->clear();
        for (const QChar zeichen : u"2,5"_s)
            tippen(dialog.DBEdit2, 0, zeichen);
        pressKey(&dialog, Qt::Key_Return);
    });
    namens<ui::SpeedButton>(*form, u"sbTexteNeu"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    // The discount appended counts at once.
    QStringList erwartet{u"150,00"_s, u"10"_s, u"-5"_s, u"29,45"_s, u"==========="_s, u"184,45"_s, u"2,5"_s};
    EXPECT_EQ(betraege(5), erwartet);
    EXPECT_EQ(daten->wert(u"SELECT \"ken\" FROM \"TEXTE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 7"_s).toString().trimmed(),
              u"Abschlag"_s);
    // Deleting the surcharge renumbers and recomputes.
    dialoge.answerMessage(u"Datensatz löschen?"_s, ui::ModalResult::Ok);
    ASSERT_TRUE(regie.regie().zeilen(u"TEXTE"_s)->findKey({5, 2}));
    namens<ui::SpeedButton>(*form, u"sbTexteWeg"_s)->click();
    EXPECT_EQ(betraege(5), (QStringList{u"150,00"_s, u"-5"_s, u"27,55"_s, u"==========="_s, u"172,55"_s, u"2,5"_s}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A line appended and then cancelled is gone again.
TEST_P(AuftragBerechnungTest, ACancelledAppendLeavesNoLine)
{
    beispiel();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        dialog.RadioGroup1->button(0)->click();
        pressKey(&dialog, Qt::Key_Escape);
    });
    namens<ui::SpeedButton>(*form, u"sbTexteNeu"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(betraege(5).size(), 6);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Editing an order without calculation lines makes its first line.
TEST_P(AuftragBerechnungTest, EditingWithoutLinesMakesTheFirst)
{
    daten->auftrag(5, u"Kunde 5"_s);
    position(5, 1, 80.0);
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    ModalForms formulare;
    formulare.whenShown<TfrmTexte_e>([](TfrmTexte_e &dialog) {
        dialog.RadioGroup1->button(4)->click();
        dialog.setModalResult(ui::ModalResult::Ok);
    });
    namens<ui::SpeedButton>(*form, u"sbTexteBearbeiten"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(daten->zeilenliste(u"TEXTE"_s, 5), QStringList{u"1=Endsumme"_s});
    EXPECT_EQ(betraege(5), QStringList{u"80,00"_s});
    form->setModalResult(ui::ModalResult::Cancel);
}

// Another workstation holds the calculation lines while the clerk confirms
// "Ventile", a surcharge of 5, in the line's dialog: said once, the clerk
// stays in the dialog with his line, and nothing is stored; once the other
// lets go, "OK" stores the line with the totals, and nothing more is said.
TEST_P(AuftragBerechnungTest, ALineRefusedForTheMomentStaysInItsDialog)
{
    const QStringList summen{u"Zwischensumme/Zwischensumme/150,00"_s, u"Aufschlag/Aufschlag/10"_s,
                             u"Abschlag/Abschlag/-5"_s, u"MWSt/MWSt/29,45"_s, u"Strich2/Strich2/==========="_s,
                             u"Endsumme/Endsumme/184,45"_s};
    struct Fall
    {
        const char *was;
        const char *knopf;
        int aufZeile;   // the line the list stands on
        int gehalten;   // the line another workstation edits; 0: it holds the table against writes
        QStringList danach;
    };
    const Fall faelle[] = {
        {"appended, the lines' table held", "sbTexteNeu", 6, 0, summen + QStringList{u"Aufschlag/Ventile/5"_s}},
        {"line 2 edited, the total held", "sbTexteBearbeiten", 2, 6,
         {u"Zwischensumme/Zwischensumme/150,00"_s, u"Aufschlag/Ventile/5"_s, u"Abschlag/Abschlag/-5"_s,
          u"MWSt/MWSt/28,50"_s, u"Strich2/Strich2/==========="_s, u"Endsumme/Endsumme/178,50"_s}},
        {"inserted before line 2, a line it moves held", "sbTexteEinfuegen", 2, 4,
         {u"Zwischensumme/Zwischensumme/"_s, u"Aufschlag/Ventile/5"_s, u"Aufschlag/Aufschlag/10"_s,
          u"Abschlag/Abschlag/-5"_s, u"MWSt/MWSt/"_s, u"Strich2/Strich2/==========="_s, u"Endsumme/Endsumme/"_s}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        daten->datenbank.execute(u"DELETE FROM \"TEXTE\""_s);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\""_s);
        beispiel();
        const QStringList vorher = gespeichert(5);
        TfrmRegieAuftragsdaten regie(daten->datenbank);
        auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
        ASSERT_TRUE(regie.regie().zeilen(u"TEXTE"_s)->findKey({5, fall.aufZeile}));
        std::optional<TabellenGehalten> tabelle;
        db::Table zeile(daten->datenbank, u"TEXTE"_s);
        RecordingDialogs dialoge;
        ModalForms formulare;
        formulare.whenShown<TfrmTexte_e>([&](TfrmTexte_e &dialog) {
            dialog.RadioGroup1->button(TfrmTexte_e::kennzeichen().indexOf(u"Aufschlag"_s))->click();
            eintippen(dialog.DBEdit1, u"Ventile"_s);
            eintippen(dialog.DBEdit2, u"5"_s);
            if (fall.gehalten == 0) {
                tabelle.emplace(daten->datenbank, QStringList{u"TEXTE"_s});
            } else {
                zeile.open();
                ASSERT_TRUE(zeile.findKey({5, fall.gehalten}));
                zeile.edit();
            }
            dialog.BitBtn1->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.DBEdit1->text(), u"Ventile"_s);
            EXPECT_EQ(dialog.DBEdit2->text(), u"5"_s);
            EXPECT_EQ(gespeichert(5), vorher);
            EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
            if (tabelle)
                tabelle->loslassen();
            if (zeile.isOpen())
                zeile.cancel();
            dialog.BitBtn1->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        namens<ui::SpeedButton>(*form, QLatin1String(fall.knopf))->click();
        EXPECT_TRUE(formulare.allShown());
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(gespeichert(5), fall.danach);
        // A whole SQLite store held is said in the store's words.
        const QString gesagt = fall.gehalten == 0 && GetParam() == Speicher::SQLite
                                   ? u"Die Daten sind gerade von einem anderen Arbeitsplatz gesperrt."_s
                                   : belegGesperrt(regie.art(), 5);
        EXPECT_EQ(dialoge.messages, QStringList{gesagt}) << dialoge.messages.join(u'|').toStdString();
    }
}

// What another workstation writes while it is read: an order of its own,
// and how long it waited for the store.
class SchreibenderArbeitsplatz : public RecordingDialogs
{
public:
    explicit SchreibenderArbeitsplatz(const QString &ordner) : datenbank_(u"Z_Tavero"_s)
    {
        datenbank_.setPath(ordner);
        datenbank_.open();
    }
    int message(const ui::MessageRequest &request) override
    {
        RecordingDialogs::message(request);
        QElapsedTimer uhr;
        uhr.start();
        try {
            datenbank_.execute(u"UPDATE \"RECHNUNG\" SET \"kunde1\" = 'Anderer' WHERE \"Belegnr\" = 6"_s);
            geschrieben = true;
        } catch (const db::DatabaseError &fehler) {
            this->fehler = fehler.message();
        }
        gewartet = uhr.elapsed();
        return ui::ModalResult::Ok;
    }

    bool geschrieben = false;
    QString fehler;
    qint64 gewartet = 0;

private:
    db::Database datenbank_;
};

// The position form's close counts the order anew; a calculation line it
// cannot compute is said once the close's write is over, so another
// workstation writing another order while the clerk reads the message is
// not held up.
TEST_P(AuftragBerechnungTest, AMessageOfTheCloseHoldsNoStoreWhileItIsRead)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "one file held by a write is SQLite's";
    beispiel();
    daten->datenbank.execute(u"UPDATE \"TEXTE\" SET \"quersum\" = 'fünf' WHERE \"Belegnr\" = 5 AND \"Pos\" = 3"_s);
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    db::Table *positionen = regie.regie().positionen();
    ASSERT_TRUE(positionen->findKey({5, 1}));
    SchreibenderArbeitsplatz anderer(daten->datenbank.path());
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([](Positionsformular &position) {
        QApplication::setActiveWindow(&position);
        eintippen(qobject_cast<ui::DataEdit *>(position.steuerelement(u"dbedEinzpreis"_s)), u"120"_s);
        position.findChild<QAction *>(u"Schliessen1"_s)->trigger();
    });
    ui::guard([&] { form->positionen().bearbeiten(); });
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(anderer.messages.filter(u"Berechnungsposition 3 (Abschlag)"_s).size(), 1)
        << anderer.messages.join(u'|').toStdString();
    EXPECT_TRUE(anderer.geschrieben) << anderer.fehler.toStdString();
    EXPECT_LT(anderer.gewartet, 1000);
    EXPECT_EQ(db::Query::scalar(daten->datenbank, u"SELECT \"kunde1\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = 6"_s),
              u"Anderer"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Another workstation holds a calculation line while the clerk closes a
// position by the menu: the quantity, its total and the origin typed are
// stored with the order's totals or not at all; the reason is said once
// naming the order, and the clerk stays in the form; lifted, one close
// stores it all.
TEST_P(AuftragBerechnungTest, APositionIsStoredWithTheTotalsOrNotAtAll)
{
    beispiel();
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    ASSERT_TRUE(regie.regie().positionen()->findKey({5, 1}));
    const auto position = [this](const QString &feld) {
        return db::Query::scalar(daten->datenbank,
                                 u"SELECT \"%1\" FROM \"ARTIKE\" WHERE \"Belegnr\" = 5 AND \"Pos\" = 1"_s.arg(feld))
            .toString();
    };
    const QStringList positionVorher{position(u"anzahl"_s), position(u"quersum"_s), position(u"urland"_s)};
    const QStringList betraegeVorher = betraege(5);
    db::Table halter(daten->datenbank, u"TEXTE"_s);
    halter.open();
    ASSERT_TRUE(halter.findKey({5, 6}));
    halter.edit();
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
        QApplication::setActiveWindow(&zeile);
        eintippen(qobject_cast<ui::DataEdit *>(zeile.steuerelement(u"dbedEinzpreis"_s)), u"10"_s);
        eintippen(qobject_cast<ui::DataEdit *>(zeile.steuerelement(u"dbedAnzahl"_s)), u"2"_s);
        eintippen(qobject_cast<ui::DataEdit *>(zeile.steuerelement(u"dbedUrland"_s)), u"DE"_s);
        {
            RecordingDialogs dialoge;
            zeile.findChild<QAction *>(u"Schliessen1"_s)->trigger();
            EXPECT_EQ(dialoge.messages.filter(belegGesperrt(regie.art(), 5)).size(), 1)
                << dialoge.messages.join(u'|').toStdString();
        }
        EXPECT_TRUE(zeile.isVisible());
        EXPECT_EQ((QStringList{position(u"anzahl"_s), position(u"quersum"_s), position(u"urland"_s)}), positionVorher);
        EXPECT_EQ(betraege(5), betraegeVorher);
        halter.cancel();
        RecordingDialogs dialoge;
        zeile.findChild<QAction *>(u"Schliessen1"_s)->trigger();
        EXPECT_FALSE(zeile.isVisible());
        EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    });
    {
        RecordingDialogs danach;
        ui::guard([&] { form->positionen().bearbeiten(); });
    }
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(position(u"anzahl"_s).toDouble(), 2);
    EXPECT_EQ(position(u"urland"_s).trimmed(), u"DE"_s);
    EXPECT_EQ(position(u"quersum"_s).toDouble(), 20);
    EXPECT_EQ(betraege(5).value(0), u"70,00"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(AuftragBerechnungTest);

} // namespace
