#include "Versanddaten.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Folgebeleg.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"

#include <QLineEdit>

namespace {

class RegieT1T2Test : public VersandTest
{
protected:
    // The entry form "&Bearbeiten" opens: its panel 1 noted, closed at once.
    void eingabeSchliessen(ModalForms &formulare, QString *status = nullptr)
    {
        formulare.whenShown<Belegformular>([status](Belegformular &form) {
            if (status)
                *status = form.statusBar()->panelText(1);
            form.setModalResult(ui::ModalResult::Cancel);
        });
    }
    int zeilenGesamt() { return daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"AUSFOLG\"")).toInt(); }
};

// A new store: the register makes the master header and its one item
// (2000000000, 1), each once however often it opens, and lists the master
// as an ordinary row; closing on the master leaves no placeholder.
TEST_P(RegieT1T2Test, TheMasterAndItsFirstItemAreMadeOnceAndClosingAddsNothing)
{
    for (int mal = 0; mal < 2; ++mal) {
        TfrmRegieT1_T2 regie;
        regie.show();
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: Versandmeldung");
        EXPECT_FALSE(regie.kopf().filtered());
        EXPECT_FALSE(regie.kopf().hasRange());
        EXPECT_EQ(regie.kopf().field(0).asInteger(), masterNr);
        EXPECT_EQ(regie.kopf().fieldByName(QStringLiteral("datum")).asDate(), QDate::currentDate());
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1}));
    EXPECT_EQ(zeilenGesamt(), 1);

    // Beside an ordinary declaration the master still shows.
    daten->anmeldung(4, QStringLiteral("Kunde"));
    TfrmRegieT1_T2 regie;
    regie.show();
    EXPECT_EQ(regie.kopf().recordCount(), 2);
}

// "&Neu" draws from VorschlagNr_20 (below 1 counts as 1), stores the next
// number at once, refuses an existing number, quietly ignores one beyond
// the master's, refuses a text that is no number with the engine's message,
// and opens the new declaration (no items yet) with "BelegNr. : " in panel 1.
TEST_P(RegieT1T2Test, NewDrawsFromItsProposalAndOpensWithItsStatus)
{
    struct Fall
    {
        const char *name;
        int gespeichert;
        std::optional<QString> antwort;   // empty: as proposed; nullopt: "Abbrechen"
        int angelegt;                     // 0: nothing made
        const char *meldung;              // besides the input box; nullptr: none
        int vorschlagDanach;
    };
    const Fall faelle[] = {
        {"proposal 0", 0, QString(), 1, nullptr, 2},
        {"past existing numbers", 3, QString(), 5, nullptr, 6},
        {"an existing number", 3, QStringLiteral("4"), 0, "Belegnummer existiert bereits !", 6},
        {"beyond the master", 3, QStringLiteral("2000000001"), 0, nullptr, 6},
        {"no number", 3, QStringLiteral("vier"), 0, "'vier' ist kein gültiger Integerwert", 6},
        {"cancelled", 3, std::nullopt, 0, nullptr, 6},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"AUSFUHR\""));
        daten->anmeldung(3, QStringLiteral("Drei"));
        daten->anmeldung(4, QStringLiteral("Vier"));
        daten->vorschlagSetzen(fall.gespeichert);
        TfrmRegieT1_T2 regie;
        const QList<int> vorher = daten->belege();
        ScriptedDialogs dialoge;
        ModalForms formulare;
        if (fall.antwort && fall.antwort->isEmpty())
            dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        else
            dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), fall.antwort);
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        QString status;
        if (fall.angelegt)
            eingabeSchliessen(formulare, &status);
        regie.Neu();
        EXPECT_EQ(daten->vorschlag(), fall.vorschlagDanach);
        EXPECT_EQ(dialoge.shown().size(), fall.meldung ? 2u : 1u);
        if (fall.angelegt) {
            EXPECT_EQ(daten->koepfe(fall.angelegt), 1);
            EXPECT_EQ(daten->positionen(fall.angelegt), QList<int>()) << "items come from the entry form";
            EXPECT_EQ(status, QStringLiteral("BelegNr. : %1").arg(fall.angelegt));
            EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"datum\" FROM \"AUSFUHR\" WHERE \"belegnr\" = ?"),
                                  {fall.angelegt})
                          .toDate(),
                      QDate::currentDate());
        } else {
            EXPECT_EQ(daten->belege(), vorher);
        }
    }
}

// The master form opens on the master record with its own status text.
TEST_P(RegieT1T2Test, TheMasterFormReadsBelegNrMasterFormular)
{
    daten->anmeldung(4, QStringLiteral("Kunde"));
    TfrmRegieT1_T2 regie;
    regie.show();
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.MasterForm();
    EXPECT_EQ(status, "BelegNr. : Master-Formular");
}

// "&Kopieren" probes from VorschlagNr_20: 0 proposes the first free number
// from 1; header and every item go to the new number, dated
// today, and the copy opens; the proposal is not given back.
TEST_P(RegieT1T2Test, CopyCarriesEveryItemAndProbesFromTheStoredProposal)
{
    daten->anmeldung(4, QStringLiteral("Kunde 4"), 3);
    daten->datenbank.execute(QStringLiteral("UPDATE \"AUSFOLG\" SET \"F37_1\" = '1000' WHERE \"belegnr\" = 4"));
    TfrmRegieT1_T2 regie;
    ASSERT_TRUE(regie.kopf().findKey({4}));
    {
        daten->vorschlagSetzen(0);
        EXPECT_EQ(kopierenAufNull(regie), "4/1");
        EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
        EXPECT_EQ(daten->vorschlag(), 2) << "a cancelled copy uses its number up";
    }
    daten->vorschlagSetzen(7);
    ModalForms formulare;
    QString vorgeschlagen;
    QString status;
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    EXPECT_EQ(vorgeschlagen, "4/7");
    EXPECT_EQ(status, "BelegNr. : 7");
    EXPECT_EQ(daten->positionen(7), QList<int>({1, 2, 3}));
    EXPECT_EQ(daten->position(7, 2, QStringLiteral("f31_2")), "Ware 2");
    EXPECT_EQ(daten->position(7, 3, QStringLiteral("F37_1")), "1000");
    EXPECT_EQ(daten->kopf(7, QStringLiteral("f8_1")), "Kunde 4");
    EXPECT_EQ(daten->kopf(7, QStringLiteral("F7")), "REF 4");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"datum\" FROM \"AUSFUHR\" WHERE \"belegnr\" = 7")).toDate(),
              QDate::currentDate());
    EXPECT_EQ(daten->vorschlag(), 8);
    EXPECT_EQ(daten->positionen(4), QList<int>({1, 2, 3})) << "the source keeps its items";
}

// "&Löschen" takes the range with its items, never the master; when the
// store refuses one declaration nothing of the range goes and the clerk
// reads the store's reason.
TEST_P(RegieT1T2Test, RangeDeleteIsAllOrNothing)
{
    for (int nummer = 2; nummer <= 6; ++nummer)
        daten->anmeldung(nummer, QStringLiteral("Kunde %1").arg(nummer), 2);
    TfrmRegieT1_T2 regie;
    regie.show();
    {
        daten->ablehnenWenn(QStringLiteral("AUSFUHR"), {QStringLiteral("DELETE")}, QStringLiteral("OLD.\"belegnr\" = 4"),
                            QStringLiteral("gesperrt"));
        ModalForms formulare;
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("gesperrt\nDaten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
        nummernAntworten(formulare, QStringLiteral("3"), QStringLiteral("5"));
        regie.Loeschen();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->belege(), QList<int>({2, 3, 4, 5, 6, masterNr}));
        EXPECT_EQ(zeilenGesamt(), 11);
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
        daten->ablehnenAufheben(QStringLiteral("AUSFUHR"), {QStringLiteral("DELETE")});
    }
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("3"), QStringLiteral("1999999999"));
    regie.Loeschen();
    EXPECT_EQ(daten->belege(), QList<int>({2, masterNr}));
    EXPECT_EQ(daten->positionen(2), QList<int>({1, 2}));
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1}));
}

// BelegBearbeitenT1T2 opens an existing declaration in its entry form
// without showing the register; a missing number opens nothing and adds
// nothing but the master records.
TEST_P(RegieT1T2Test, BelegBearbeitenOpensAnExistingNumberOnly)
{
    daten->anmeldung(4, QStringLiteral("Kunde"));
    {
        ModalForms formulare;
        QString status;
        QString empfaenger;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            status = form.statusBar()->panelText(1);
            empfaenger = qobject_cast<QLineEdit *>(form.steuerelement(QStringLiteral("DBEdit6")))->text();
            EXPECT_FALSE(form.parentWidget()->isVisible()) << "the register stays unseen";
            form.setModalResult(ui::ModalResult::Cancel);
        });
        BelegBearbeitenT1T2(4);
        EXPECT_EQ(status, "BelegNr. : 4");
        EXPECT_EQ(empfaenger, "Kunde");
    }
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    BelegBearbeitenT1T2(99);
    EXPECT_EQ(daten->belege(), QList<int>({4, masterNr}));
    EXPECT_EQ(daten->positionen(masterNr), QList<int>({1}));
}

// A follow-up transfer makes its declaration through the unshown register
// in one write: when the filling fails nothing of it stays and no entry
// form opens; when it succeeds the declaration is the master's copy with
// the transfer's items and opens.
TEST_P(RegieT1T2Test, AFollowUpDeclarationIsMadeWhollyOrNotAtAll)
{
    const auto fuellen = [](bool scheitern) {
        return [scheitern](Belegregister &ziel) {
            db::Table &kopf = ziel.kopf();
            kopf.edit();
            kopf.fieldByName(QStringLiteral("f8_1")).setAsString(QStringLiteral("Aus der Ausfuhr"));
            kopf.post();
            db::Table &positionen = *ziel.positionen();
            for (int pos = 1; pos <= 2; ++pos) {
                positionen.append();
                positionen.fieldByName(QStringLiteral("belegnr")).setAsInteger(12);
                positionen.fieldByName(QStringLiteral("pos")).setAsInteger(pos);
                positionen.post();
            }
            if (scheitern)
                throw db::DatabaseError(QStringLiteral("Übertragung abgebrochen"));
        };
    };
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Der Beleg 12 wurde nicht angelegt"), ui::ModalResult::Ok);
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        EXPECT_FALSE(FolgebelegErstellen<TfrmRegieT1_T2>(12, fuellen(true), {.anfang = Folgebeleganfang::Master}));
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(daten->belege(), QList<int>({masterNr}));
    EXPECT_EQ(zeilenGesamt(), 1);

    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    EXPECT_TRUE(FolgebelegErstellen<TfrmRegieT1_T2>(12, fuellen(false), {.anfang = Folgebeleganfang::Master}));
    EXPECT_EQ(status, "BelegNr. : 12");
    EXPECT_EQ(daten->kopf(12, QStringLiteral("f8_1")), "Aus der Ausfuhr");
    EXPECT_EQ(daten->positionen(12), QList<int>({1, 2}));
}

// "&Suchen" over "BelegNr." (the whole number) and "Empfänger" (box 8
// line 1 by its start, in any case); typed text is a literal, so an
// apostrophe finds the name that has it.
TEST_P(RegieT1T2Test, SearchFindsByNumberAndByTheConsigneesStart)
{
    daten->anmeldung(12, QStringLiteral("O'Neil Logistics"));
    daten->anmeldung(120, QStringLiteral("Oberhuber"));
    daten->anmeldung(5, QStringLiteral("Müller"));
    TfrmRegieT1_T2 regie;
    regie.show();
    struct Fall
    {
        int kriterium;
        const char *text;
        int treffer;
        int danach;   // the declaration current after "Übernehmen"
    };
    const Fall faelle[] = {
        {0, "12", 1, 12}, {0, "1", 0, 0}, {1, "o'n", 1, 12}, {1, "OBER", 1, 120}, {1, "o", 2, 12}, {1, "Neil", 0, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        ModalForms formulare;
        int gefunden = -1;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
            EXPECT_EQ(dialog.RadioGroup1->items(), QStringList({"BelegNr.", "Empfänger"}));
            dialog.RadioGroup1->setItemIndex(fall.kriterium);
            dialog.Edit1->setText(QString::fromUtf8(fall.text));
            dialog.SpeedButton3->click();
            gefunden = regie.kopf().recordCount();
            (fall.treffer ? dialog.SpeedButton1 : dialog.SpeedButton2)->click();
        });
        regie.Suchen();
        EXPECT_EQ(gefunden, fall.treffer);
        EXPECT_FALSE(regie.kopf().filtered());
        if (fall.danach) {
            EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.danach);
        }
    }
}

} // namespace

SPEICHER_TESTS(RegieT1T2Test);
