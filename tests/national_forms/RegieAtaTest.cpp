// The A.T.A. carnet's register: its tables, where it opens, the number it
// leaves, new carnets, copies and the logistics transfer.
#include "Atadaten.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Programmzustand.h"
#include "national_forms/TfrmRegieATA.h"
#include "platform/ui/SpeedButton.h"
#include "support/Nummerndialog.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include <QDate>

// A namespace of its own: the unity build puts it beside the other tests.
namespace regieata {

namespace {

using RegieAtaTest = AtaTest;

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

QStringList feldnamen(const db::TableDef &tabelle)
{
    QStringList namen;
    for (const db::FieldDef &feld : tabelle.fields)
        namen << feld.name;
    return namen;
}

} // namespace

// Copies go field by field and other programs read the tables by name: the
// fields in their order and sizes, the unused ones kept where they stand.
TEST(AtaTabellen, HoldTheirFieldsInOrder)
{
    const db::TableDef kopf = Tabelle_B_ATA();
    const QStringList namen = feldnamen(kopf);
    EXPECT_EQ(namen.mid(0, 4), QStringList({"belegnr", "datum", "A1", "A2"}));
    EXPECT_EQ(namen.mid(9, 7), QStringList({"C1", "C2", "C3", "ort", "dat", "name", "us"}));
    EXPECT_EQ(namen.mid(16, 7), QStringList({"B1", "B2", "B3", "Aus1", "Aus2", "Aus3", "Aus4"}));
    EXPECT_EQ(namen.mid(31, 4), QStringList({"Fa_11", "Fa_12", "Fb_11", "Fb_12"}));
    EXPECT_EQ(namen.mid(namen.size() - 8),
              QStringList({"Summe1", "Summe2", "Summe3", "AnzPos", "C4", "B4", "E4", "IsLockedByUser"}));
    ASSERT_EQ(namen.size(), 66);
    struct Groesse
    {
        const char *feld;
        db::FieldType typ;
        int zeichen;
    };
    for (const Groesse &g : {Groesse{"datum", db::FieldType::Alpha, 10}, Groesse{"ort", db::FieldType::Alpha, 11},
                             Groesse{"name", db::FieldType::Alpha, 32}, Groesse{"us", db::FieldType::Alpha, 26},
                             Groesse{"Fa_54", db::FieldType::Alpha, 30}, Groesse{"Summe3", db::FieldType::Alpha, 11},
                             Groesse{"AnzPos", db::FieldType::Long, 0}}) {
        SCOPED_TRACE(g.feld);
        const db::FieldDef &feld = kopf.fields.at(kopf.fieldIndex(QLatin1String(g.feld)));
        EXPECT_EQ(feld.type, g.typ);
        EXPECT_EQ(feld.size, g.zeichen);
    }

    const db::TableDef waren = Tabelle_B_ATA1();
    EXPECT_EQ(feldnamen(waren), QStringList({"belegnr", "nr", "zahl", "meng", "wert", "AMS", "bez", "bez2", "bez3",
                                             "bez4", "Bez5", "Bez6", "Bez7", "Bez8", "Bez9", "Bez10", "Ur"}));
    EXPECT_EQ(waren.primaryKey, QStringList({"belegnr", "nr"}));
    EXPECT_EQ(waren.fields.at(2).size, 3);
    EXPECT_EQ(waren.fields.at(6).size, 33);
}

// A new store gets the master with its first line; the register opens on
// the first carnet whatever number the registers share, and "&Bearbeiten"
// and closing leave the carnet's number there.
TEST_P(RegieAtaTest, OpensOnTheFirstCarnetAndLeavesTheNumberItEdits)
{
    daten->kopf(3, {{QStringLiteral("A1"), QStringLiteral("Drei")}});
    daten->kopf(7, {{QStringLiteral("A1"), QStringLiteral("Sieben")}});
    AktuelleBelegNr = 7;
    TfrmRegieATA regie(daten->datenbank);
    regie.show();
    EXPECT_EQ(regie.windowTitle(), "Regiezentrum: A.T.A. Carnet");
    EXPECT_EQ(spaltentitel(regie), QStringList({"Beleg-Nr", "Datum", "Positionen", "Anschrift1", "Anschrift2",
                                                "Anschrift3", "Anschrift4", "Summe1", "Summe2", "Summe3"}));
    EXPECT_EQ(regie.SpeedButtonLetzte->toolTip(), "Letztes A.T.A. - Carnet");
    EXPECT_EQ(daten->feld(Atadaten::master, QStringLiteral("datum")), heute());
    EXPECT_EQ(daten->waren(Atadaten::master), QStringList{"1//"});
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 3);
    EXPECT_EQ(AktuelleBelegNr, 7);

    regie.kopf().findKey({7});
    AktuelleBelegNr = 3;
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.Bearbeiten();
    EXPECT_EQ(status, "BelegNr.: 7");
    EXPECT_EQ(AktuelleBelegNr, 7);
    regie.kopf().findKey({3});
    regie.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(AktuelleBelegNr, 3);

    // Opened without the register, as "&Bearbeiten" does: the number is left.
    QString ohneRegister;
    eingabeSchliessen(formulare, &ohneRegister);
    BelegBearbeitenATA(7);
    EXPECT_EQ(ohneRegister, "BelegNr.: 7");
    EXPECT_EQ(AktuelleBelegNr, 7);
    formulare.failIfShown<Belegformular>();
    BelegBearbeitenATA(99);
}

// "&Neu" copies the master's header, never its goods lines; the new carnet
// counts none. "&Kopieren" takes every line along; a copy the store refuses
// leaves nothing and says "Fehler beim Kopieren".
TEST_P(RegieAtaTest, NewCarnetsStartWithoutLinesAndCopiesTakeThemAll)
{
    TfrmRegieATA regie(daten->datenbank);
    regie.show();
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ATA\" SET \"A1\" = 'Inhaber' WHERE \"belegnr\" = ?"),
                             {Atadaten::master});
    daten->ware(Atadaten::master, 2, QStringLiteral("M"), QStringLiteral("Vorlage"));
    {
        ScriptedDialogs dialoge;
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        ModalForms formulare;
        QString status;
        eingabeSchliessen(formulare, &status);
        regie.Neu();
        EXPECT_EQ(status, "BelegNr.: 1");
    }
    EXPECT_EQ(daten->feld(1, QStringLiteral("A1")), "Inhaber");
    EXPECT_EQ(daten->feld(1, QStringLiteral("datum")), heute());
    EXPECT_TRUE(daten->waren(1).isEmpty());
    EXPECT_EQ(daten->feld(1, QStringLiteral("AnzPos")), "0");

    daten->kopf(4, {{QStringLiteral("A1"), QStringLiteral("Vier")}});
    daten->ware(4, 1, QStringLiteral("A"), QStringLiteral("Anfang"));
    daten->ware(4, 2, QStringLiteral("M"), QStringLiteral("Ware"));
    daten->ware(4, 4, QStringLiteral("S"), QStringLiteral("Schluss"));
    regie.kopf().refresh();
    {
        regie.kopf().findKey({4});
        ModalForms formulare;
        nummernAntworten(formulare, {}, QStringLiteral("8"));
        eingabeSchliessen(formulare);
        regie.Kopieren();
    }
    EXPECT_EQ(daten->waren(8), QStringList({"1/A/Anfang", "2/M/Ware", "4/S/Schluss"}));
    EXPECT_EQ(daten->feld(8, QStringLiteral("AnzPos")), "3");

    // A stray line under the target's number makes the store refuse the copy.
    daten->ware(9, 2, QStringLiteral("M"), QStringLiteral("Verwaist"));
    regie.kopf().findKey({4});
    ModalForms formulare;
    nummernAntworten(formulare, {}, QStringLiteral("9"));
    formulare.failIfShown<Belegformular>();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Fehler beim Kopieren"), ui::ModalResult::Ok);
    regie.Kopieren();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_FALSE(daten->belege().contains(9));
    EXPECT_EQ(daten->waren(9), QStringList{"2/M/Verwaist"});
    regie.setModalResult(ui::ModalResult::Cancel);
}

// A logistics record becomes a carnet of its number: the header holds the
// number and today's date alone, its positions are goods lines 1, 2, ...
// without a kind, and the entry form opens. When the store refuses a line
// nothing of the carnet stays and no form opens.
TEST_P(RegieAtaTest, TheLogisticsTransferMakesLinesWithoutAKind)
{
    {
        TfrmRegieATA regie(daten->datenbank);
    }
    daten->datenbank.execute(QStringLiteral("UPDATE \"B_ATA\" SET \"A1\" = 'Inhaber' WHERE \"belegnr\" = ?"),
                             {Atadaten::master});
    const QList<AtaLogistikposition> positionen{
        {.bez = {QStringLiteral("Kamera"), QStringLiteral("mit Stativ")}, .zahl = QStringLiteral("2"),
         .wert = QStringLiteral("1500"), .meng = QStringLiteral("12 kg"), .ur = QStringLiteral("DE")},
        {.bez = {QStringLiteral("Scheinwerfer")}, .zahl = QStringLiteral("4")},
    };
    daten->ware(12, 2, QString(), QStringLiteral("Verwaist"));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok)
            .answerMessage(QStringLiteral("Der Beleg 12 wurde nicht angelegt"), ui::ModalResult::Ok);
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        EXPECT_FALSE(AtaAusLogistik(12, positionen));
    }
    EXPECT_FALSE(daten->belege().contains(12));
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ATA1\" WHERE \"belegnr\" = 12"));

    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    EXPECT_TRUE(AtaAusLogistik(12, positionen));
    EXPECT_EQ(status, "BelegNr.: 12");
    EXPECT_EQ(daten->feld(12, QStringLiteral("datum")), heute());
    EXPECT_EQ(daten->feld(12, QStringLiteral("A1")), "");
    EXPECT_EQ(daten->feld(12, QStringLiteral("AnzPos")), "2");
    EXPECT_EQ(daten->waren(12), QStringList({"1//Kamera", "2//Scheinwerfer"}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"bez2\" || '/' || \"zahl\" || '/' || \"wert\" || '/' || \"meng\" "
                                         "|| '/' || \"Ur\" FROM \"B_ATA1\" WHERE \"belegnr\" = 12 AND \"nr\" = 1"))
                  .toString(),
              "mit Stativ/2/1500/12 kg/DE");
}

SPEICHER_TESTS(RegieAtaTest);

} // namespace regieata
