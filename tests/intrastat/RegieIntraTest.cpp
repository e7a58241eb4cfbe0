/*
 * Tests the Intrastat register form, the dialogs around it and the making of documents from
 * outside, mostly against a real data store. Each register test runs on the tables of Intradaten
 * and checks the result by reading the database directly, not only through the form. Answers to
 * modal dialogs are scripted before the call that opens them, because that call returns only when
 * the dialog has closed. Several tests work in both directions with different numbers in each, so
 * that a mix-up of tables or parameters shows.
 */
#include "Intradaten.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Programmzustand.h"
#include "common/register/Belegformular.h"
#include "intrastat/IntrastatDatei.h"
#include "intrastat/TfrmIntraSend.h"
#include "intrastat/TfrmIntrasta_EV.h"
#include "intrastat/TfrmRegieIntrastat.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace regieintra {

// Looks a line's entry field up by the name of its control and returns a pointer into art, valid
// only as long as art lives. An unknown name gives nullptr.
const Eingabefeld *positionsfeld(const Belegart &art, const QString &steuerelement)
{
    for (const Eingabefeld &feld : art.position.felder)
        if (feld.steuerelement == steuerelement)
            return &feld;
    return nullptr;
}

// Everything that differs between arrivals and dispatches follows the one
// direction the register is made with, and nothing of the other's is touched.
TEST_P(IntraTest, TheDirectionChoosesTablesNumbersSwitchPrintRowBoxesAndRecordCode)
{
    struct Fall
    {
        Intrastatrichtung richtung;
        Intrastatrichtung andere;
        const char *titel;
        const char *vorschlag;
        const char *andererVorschlag;
        const char *plausi;
        const char *andererPlausi;
        const char *druckzeile;
        const char *kasten8;
        const char *kasten12;
        bool kasten14;
        const char *satzanfang;
        int nummer;           // the proposal "&Neu" takes
    };
    // The second row is the first with the two directions swapped, so each direction's parameters
    // also serve once as the ones that must stay untouched. The proposals 7 and 9 differ from each
    // other and from the 1 given to the other direction.
    const Fall faelle[] = {
        {Intrastatrichtung::Eingang, Intrastatrichtung::Versendung, "Regiezentrum: Intrastat - Eingang",
         "VorschlagNr_2_1", "VorschlagNr_2_2", "Plausi_2_1", "Plausi_2_2", "INTRASTAT - EINGANG",
         "8 Vers.-Land/Best.-Reg.", "12 Entladehafen", true, "1105", 7},
        {Intrastatrichtung::Versendung, Intrastatrichtung::Eingang, "Regiezentrum: Intrastat - Versendung",
         "VorschlagNr_2_2", "VorschlagNr_2_1", "Plausi_2_2", "Plausi_2_1", "INTRASTAT - VERSAND",
         "8 Best.-Land/Urspr.-Reg.", "12 Einladehafen", false, "22 05", 9},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.titel);
        // Both proposals are set anew in each pass, since the pass before has already raised one
        // of them.
        daten->parameterSetzen(QString::fromLatin1(fall.vorschlag), fall.nummer);
        daten->parameterSetzen(QString::fromLatin1(fall.andererVorschlag), 1);
        for (const char *plausi : {fall.plausi, fall.andererPlausi})
            daten->parameterSetzen(QString::fromLatin1(plausi), false);
        TfrmRegieIntrastat regie(fall.richtung);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), QString::fromUtf8(fall.titel));
        EXPECT_EQ(regie.Tag(), int(fall.richtung));
        EXPECT_EQ(regie.IstVersendung(), fall.richtung == Intrastatrichtung::Versendung);

        ScriptedDialogs dialoge;
        ModalForms formulare;
        // The empty answer keeps the proposed number, so the new document gets fall.nummer. This
        // and the closing of the entry form are scripted before Neu(), which runs through both
        // dialogs before it returns.
        neueNummerAntworten(dialoge, QString());
        QString status;
        eingabeSchliessen(formulare, &status);
        regie.Neu();
        // The handler scripted above fills status while the entry form is open, so it holds a
        // value only after Neu() has returned.
        EXPECT_EQ(status, QStringLiteral("BelegNr. : %1").arg(fall.nummer));
        EXPECT_TRUE(daten->belege(fall.richtung).contains(fall.nummer));
        EXPECT_FALSE(daten->belege(fall.andere).contains(fall.nummer));
        // Taking a number moves its own proposal on by one, 7 to 8 for arrivals, while the other
        // direction stays at 1.
        EXPECT_EQ(daten->parameter(QString::fromLatin1(fall.vorschlag)).toInt(), fall.nummer + 1);
        EXPECT_EQ(daten->parameter(QString::fromLatin1(fall.andererVorschlag)).toInt(), 1);

        // The two switches are set to opposite values, so a register that read the other
        // direction's switch would give the wrong answer in the first check. The second check
        // turns on only its own switch and shows that the change takes effect without making the
        // register again.
        daten->parameterSetzen(QString::fromLatin1(fall.plausi), false);
        daten->parameterSetzen(QString::fromLatin1(fall.andererPlausi), true);
        EXPECT_FALSE(regie.regie().pruefungAn());
        daten->parameterSetzen(QString::fromLatin1(fall.plausi), true);
        EXPECT_TRUE(regie.regie().pruefungAn());

        // value(0) gives a default element if there is no print row, so that case fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(regie.art().druck.seitenarten.value(0).name, QString::fromLatin1(fall.druckzeile));
        // ASSERT leaves the test here if the field is not found, since the next check dereferences
        // the pointer.
        ASSERT_NE(positionsfeld(regie.art(), QStringLiteral("DBEdit8")), nullptr);
        EXPECT_EQ(positionsfeld(regie.art(), QStringLiteral("DBEdit8"))->kasten, QString::fromLatin1(fall.kasten8));
        EXPECT_EQ(positionsfeld(regie.art(), QStringLiteral("DBEdit12"))->kasten, QString::fromLatin1(fall.kasten12));
        // DBEdit14 is among the fields in both directions. Only its hidden flag differs: shown for
        // arrivals, hidden for dispatches.
        EXPECT_EQ(!positionsfeld(regie.art(), QStringLiteral("DBEdit14"))->verborgen, fall.kasten14);
        // The same values go in for both directions, and the direction is derived from the
        // register's own document kind. The different beginnings, 1105 and 22 05, can therefore
        // come only from the direction.
        const QByteArray satz = intrastatSatz(intrastatRichtung(regie.art()))
                                    .bytes({QStringLiteral("5"), QStringLiteral("1"), {}, {}, {}, {}, {}, {}, {}, {},
                                            QStringLiteral("DE"), {}, {}, {}, {}, {}, {}});
        EXPECT_TRUE(satz.startsWith(fall.satzanfang)) << satz.constData();
        regie.setModalResult(ui::ModalResult::Cancel);
    }
}

// The main window asks first: dispatches are preset, "Eingang" makes the
// arrivals' register, "Abbruch" makes none.
TEST_P(IntraTest, TheDirectionDialogMakesTheRegisterOfItsChoice)
{
    for (const bool abbrechen : {false, true}) {
        ModalForms formulare;
        // The handler is registered first because IntrastatRegisterErzeugen() shows the dialog and
        // waits for it.
        formulare.whenShown<TfrmIntrasta_EV>([abbrechen](TfrmIntrasta_EV &auswahl) {
            EXPECT_EQ(auswahl.windowTitle(), QStringLiteral("Auswahl für Intrastat"));
            EXPECT_TRUE(auswahl.RadioButton2->isChecked());
            // Arrivals are chosen in the cancelled pass too, so the missing register there is due
            // to Cancel and not to the choice.
            auswahl.RadioButton1->setChecked(true);
            auswahl.setModalResult(abbrechen ? ui::ModalResult::Cancel : ui::ModalResult::Ok);
        });
        std::unique_ptr<QDialog> regie = IntrastatRegisterErzeugen(nullptr);
        if (abbrechen) {
            EXPECT_EQ(regie, nullptr);
            continue;
        }
        ASSERT_NE(regie, nullptr);
        // The function returns a plain QDialog, so the cast both proves the concrete type and
        // gives access to its direction and head table.
        auto *intrastat = dynamic_cast<TfrmRegieIntrastat *>(regie.get());
        ASSERT_NE(intrastat, nullptr);
        EXPECT_EQ(intrastat->richtung(), Intrastatrichtung::Eingang);
        EXPECT_EQ(intrastat->kopf().tableName(), QStringLiteral("INTRAE"));
    }
}

// An outside caller makes a dispatch under its own number in the dispatch
// tables only, its lines counted, and the entry form opens on it; a filling
// that fails leaves no head.
TEST_P(IntraTest, AFollowUpIsMadeInTheCallersDirectionOrNotAtAll)
{
    auto fuellen = [](Belegregister &ziel) {
        ziel.kopf().edit();
        ziel.kopf().fieldByName(QStringLiteral("int1_4")).setAsString(QStringLiteral("Auftraggeber"));
        // The head is posted before the lines are appended, so its edit is complete when they are
        // written.
        ziel.kopf().post();
        for (int pos = 1; pos <= 2; ++pos) {
            db::Table &zeilen = *ziel.positionen();
            zeilen.append();
            zeilen.fieldByName(QStringLiteral("belegnr")).setAsInteger(ziel.kopf().field(0).asInteger());
            zeilen.fieldByName(QStringLiteral("Pos")).setAsInteger(pos);
            zeilen.fieldByName(QStringLiteral("int13_1")).setAsString(QStringLiteral("8471%1").arg(pos));
            zeilen.post();
        }
    };
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    EXPECT_TRUE(TfrmRegieIntrastat::FolgebelegErstellen(Intrastatrichtung::Versendung, 5, fuellen));
    EXPECT_EQ(status, QStringLiteral("BelegNr. : 5"));
    EXPECT_EQ(daten->kopffeld(Intrastatrichtung::Versendung, 5, QStringLiteral("int1_4")), QStringLiteral("Auftraggeber"));
    // The filling never wrote this 2; it was counted from the two lines it added.
    EXPECT_EQ(daten->kopffeld(Intrastatrichtung::Versendung, 5, QStringLiteral("Positionen")), QStringLiteral("2"));
    EXPECT_EQ(daten->positionen(Intrastatrichtung::Versendung, 5), (QList<qint64>{1, 2}));
    EXPECT_FALSE(daten->belege(Intrastatrichtung::Eingang).contains(5));

    // Opened again by number in its direction; the other direction has none.
    eingabeSchliessen(formulare, &status);
    EXPECT_TRUE(BelegBearbeitenIntrastat(Intrastatrichtung::Versendung, 5));
    // The number 5 exists only among the dispatches, so the same number gives false here.
    EXPECT_FALSE(BelegBearbeitenIntrastat(Intrastatrichtung::Eingang, 5));

    ScriptedDialogs dialoge;
    // The failure is reported in a message box, which needs its answer ready before the call.
    dialoge.answerMessage(QStringLiteral("Der Beleg 6 wurde nicht angelegt"), ui::ModalResult::Ok);
    // The exception comes only after the head and both lines have been posted. The empty results
    // below thus show that rows already written are taken back, not merely that nothing was begun.
    EXPECT_FALSE(TfrmRegieIntrastat::FolgebelegErstellen(Intrastatrichtung::Versendung, 6, [&](Belegregister &ziel) {
        fuellen(ziel);
        throw db::DatabaseError(QStringLiteral("Platte voll"));
    }));
    EXPECT_FALSE(daten->belege(Intrastatrichtung::Versendung).contains(6));
    EXPECT_TRUE(daten->positionen(Intrastatrichtung::Versendung, 6).isEmpty());
}

// Made in either direction, the register sets every head's line count, the
// arrivals' and then the dispatches', to the number of its own lines.
TEST_P(IntraTest, MakingTheRegisterCountsTheLinesOfBothDirections)
{
    // One stored head: how many lines it really has, and the wrong count written into it before
    // the register is made.
    struct Stand
    {
        Intrastatrichtung richtung;
        qint64 nummer;
        int zeilen;
        int anzahl;   // stored stale
    };
    // Number 4 exists in both directions, with 2 lines and with 3, so counting in the wrong table
    // would show. The stale counts lie both above (9 for 2) and below (2 for 3) the truth, and 0
    // stands for a head never counted.
    const Stand staende[] = {{Intrastatrichtung::Eingang, 4, 2, 9},
                             {Intrastatrichtung::Eingang, 5, 1, 0},
                             {Intrastatrichtung::Versendung, 4, 3, 2},
                             {Intrastatrichtung::Versendung, 6, 1, 0}};
    for (const Stand &stand : staende) {
        daten->kopf(stand.richtung, stand.nummer);
        for (int pos = 1; pos <= stand.zeilen; ++pos)
            daten->zeile(stand.richtung, stand.nummer, pos);
    }
    // The stale counts are written again before each pass. Otherwise the second register would
    // find the counts already corrected by the first and prove nothing.
    for (const Intrastatrichtung gemacht : beideRichtungen) {
        SCOPED_TRACE(int(gemacht));
        for (const Stand &stand : staende)
            daten->datenbank.execute(QStringLiteral("UPDATE %1 SET \"Positionen\" = ? WHERE \"belegnr\" = ?")
                                         .arg(daten->datenbank.quote(Intradaten::kopftabelle(stand.richtung))),
                                     {stand.anzahl, stand.nummer});
        // Making the object is enough; the counting happens in the constructor, without show().
        TfrmRegieIntrastat regie(gemacht);
        for (const Stand &stand : staende)
            EXPECT_EQ(daten->kopffeld(stand.richtung, stand.nummer, QStringLiteral("Positionen")),
                      QString::number(stand.zeilen))
                << int(stand.richtung) << " " << stand.nummer;
    }
}

// Made in either direction, the register makes the master head (today's
// date) and its first line in the arrivals' and the dispatches' tables
// where missing: a master head already there stays as stored and only gets
// its line. Made again, it writes nothing more.
TEST_P(IntraTest, MakingTheRegisterMakesTheMasterOfBothDirections)
{
    struct Fall
    {
        const char *name;
        Intrastatrichtung gemacht;
        Intrastatrichtung andere;
        bool andererKopf;   // the other direction's master head stands, without its line
    };
    const Fall faelle[] = {
        {"arrivals, neither master", Intrastatrichtung::Eingang, Intrastatrichtung::Versendung, false},
        {"dispatches, neither master", Intrastatrichtung::Versendung, Intrastatrichtung::Eingang, false},
        {"arrivals, the dispatches' head alone", Intrastatrichtung::Eingang, Intrastatrichtung::Versendung, true},
        {"dispatches, the arrivals' head alone", Intrastatrichtung::Versendung, Intrastatrichtung::Eingang, true},
    };
    // Formatted as ISO text because kopffeld() returns dates as text in that form.
    const QString heute = heutigesDatum().toString(Qt::ISODate);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from empty tables, since the masters made in the case before would hide
        // whether this one makes them.
        for (const Intrastatrichtung r : beideRichtungen) {
            for (const QString &tabelle : {Intradaten::kopftabelle(r), Intradaten::zeilentabelle(r)})
                daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->datenbank.quote(tabelle)));
        }
        // This head carries the fixture's date of 2024-05-02 and the text Vorlage, two marks that
        // would be lost if the register replaced it.
        if (fall.andererKopf)
            daten->kopf(fall.andere, intraMaster, {{QStringLiteral("int1_4"), QStringLiteral("Vorlage")}});
        // The register is made and destroyed twice, so a second master or a second line would show
        // up in the exact lists compared below.
        for (int mal = 1; mal <= 2; ++mal) {
            TfrmRegieIntrastat regie(fall.gemacht);
        }
        for (const Intrastatrichtung r : beideRichtungen) {
            SCOPED_TRACE(Intradaten::kopftabelle(r).toStdString());
            // True only for the head that stood before the register was made. It keeps its stored
            // date and text, while a head made by the register has today's date and an empty
            // int1_4.
            const bool stand = fall.andererKopf && r == fall.andere;
            EXPECT_EQ(daten->belege(r), QList<qint64>{intraMaster});
            EXPECT_EQ(daten->positionen(r, intraMaster), QList<qint64>{1});
            EXPECT_EQ(daten->kopffeld(r, intraMaster, QStringLiteral("Datum")), stand ? QStringLiteral("2024-05-02") : heute);
            EXPECT_EQ(daten->kopffeld(r, intraMaster, QStringLiteral("int1_4")), stand ? QStringLiteral("Vorlage") : QString());
            // The count is 1 for the head that was already there too, although it was inserted
            // without one.
            EXPECT_EQ(daten->kopffeld(r, intraMaster, QStringLiteral("Positionen")), QStringLiteral("1"));
        }
    }
}

// "Monat" finds the declarations of that month in every year, by the
// month's exact text.
TEST_P(IntraTest, SearchingAMonthFindsItInEveryYear)
{
    // Documents 1 and 3 share the month 05 in the years 23 and 24, and document 2 lies in another
    // month.
    daten->kopf(Intrastatrichtung::Eingang, 1, {{QStringLiteral("int2_1"), QStringLiteral("05")},
                                                 {QStringLiteral("int2_2"), QStringLiteral("23")}});
    daten->kopf(Intrastatrichtung::Eingang, 2, {{QStringLiteral("int2_1"), QStringLiteral("06")}});
    daten->kopf(Intrastatrichtung::Eingang, 3, {{QStringLiteral("int2_1"), QStringLiteral("05")},
                                                 {QStringLiteral("int2_2"), QStringLiteral("24")}});
    TfrmRegieIntrastat regie(Intrastatrichtung::Eingang);
    regie.show();
    EXPECT_EQ(suchen(regie, 1, QStringLiteral("05")).gefunden, (QList<int>{1, 3}));
    // The stored text is 05, so a bare 5 finds nothing: the search neither pads the input nor
    // matches part of the text.
    EXPECT_EQ(suchen(regie, 1, QStringLiteral("5")).gefunden, QList<int>{});
    regie.setModalResult(ui::ModalResult::Cancel);
}

// sendEvent() delivers at once and does not take the event over, so a local event is enough and
// the caller can check the effect on the next line.
void tasteSenden(QWidget *ziel, int taste)
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
}

// The monthly run's prompt: Enter in the month goes on to the year, Enter
// in the year starts, Esc cancels.
TEST(IntraSend, EnterMovesOnAndStartsEscCancels)
{
    // Only the last key differs between the passes: Enter in the year gives Ok, Esc gives Cancel.
    for (const auto &[taste, ergebnis] : {std::pair{Qt::Key_Return, ui::ModalResult::Ok},
                                          std::pair{Qt::Key_Escape, ui::ModalResult::Cancel}}) {
        TfrmIntraSend dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Instrastat"));
        EXPECT_EQ(dialog.Edit1->maxLength(), 2);
        EXPECT_EQ(dialog.Edit2->maxLength(), 4);
        // showModal() blocks, so the typing is queued beforehand and runs once the dialog's event
        // loop has started. The captured references stay valid because showModal() returns within
        // the same scope.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.Edit1->setFocus();
            dialog.Edit1->setText(QStringLiteral("05"));
            // Enter in the month must only move the focus. If it closed the dialog, the year would
            // never be typed into an open prompt.
            tasteSenden(dialog.Edit1, Qt::Key_Return);
            EXPECT_EQ(dialog.focusWidget(), dialog.Edit2);
            dialog.Edit2->setText(QStringLiteral("2024"));
            tasteSenden(dialog.Edit2, taste);
        });
        EXPECT_EQ(dialog.showModal(), ergebnis);
        // Month and year keep the typed text after Esc as well, so a caller has to go by the
        // result of showModal() and not by empty fields.
        EXPECT_EQ(dialog.monat(), QStringLiteral("05"));
        EXPECT_EQ(dialog.jahr(), QStringLiteral("2024"));
    }
}

SPEICHER_TESTS(IntraTest);

} // namespace regieintra
