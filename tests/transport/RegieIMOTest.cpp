#include "DpdDhlFedexdaten.h"
#include "Imodaten.h"
#include "Logistikquelle.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Uebertragung.h"
#include "platform/db/Table.h"
#include "transport/Familien.h"
#include "transport/ImoUebertragung.h"
#include "transport/TfrmRegieIMO.h"

#include <QDate>
#include <gtest/gtest.h>

namespace regieimo {

using RegieIMOTest = ImoTest;

// The logistics transfer and other programs write the table by field name,
// and copies go field by field: every field in its order, type and size.
TEST(ImoTabelle, HoldsItsFieldsInTheirOrderTypeAndSize)
{
    QStringList erwartet{QStringLiteral("belegnr L"), QStringLiteral("datum D")};
    auto reihe = [&erwartet](const char *muster, int von, int bis, int groesse) {
        for (int n = von; n <= bis; ++n)
            erwartet << QStringLiteral("%1 A%2").arg(QString::fromLatin1(muster).arg(n)).arg(groesse);
    };
    reihe("ab%1", 1, 3, 35);
    reihe("buch%1", 1, 3, 35);
    reihe("em%1", 1, 3, 35);
    reihe("bef%1", 1, 3, 35);
    erwartet << QStringLiteral("cont A35|name A35|ort A28|ContainerNr A32|packer A32|schiff A18|lade A16|hafen A25|"
                               "text1 A35|text2 A35")
                    .split(u'|');
    reihe("mark%1", 1, 13, 21);
    reihe("anz%1", 1, 13, 16);
    reihe("in%1", 1, 13, 26);
    reihe("kl%1", 1, 13, 9);
    reihe("un%1", 1, 13, 6);
    reihe("brut%1", 1, 13, 13);
    reihe("seite%1", 1, 5, 5);
    erwartet << QStringLiteral("verp1 A6") << QStringLiteral("Verp2 A6");
    reihe("verp%1", 3, 5, 6);
    reihe("kenn%1", 1, 5, 8);
    reihe("m1%1", 1, 5, 6);
    reihe("m2%1", 1, 5, 12);
    erwartet << QStringLiteral("ortdat A32|unter A32|Stueck A1|Ladung A1|Bulk A1|Offen A1|Zu A1").split(u'|');
    reihe("Verp%1", 6, 13, 6);
    reihe("Merk%1", 1, 5, 11);
    reihe("eig%1", 1, 5, 36);
    erwartet << QStringLiteral("IsLockedByUser A1");
    EXPECT_EQ(tabellenform(Tabelle_B_GSEE()), erwartet);
}

// A fresh store gets the master record dated today, listed as an ordinary
// row; the register opens on the number another register left current
// (where it exists here, else on the master record) and leaves that number
// as it was when it closes.
TEST_P(RegieIMOTest, TheMasterIsAnOrdinaryRowAndTheSharedNumberIsOnlyRead)
{
    AktuelleBelegNr = 7;
    zweimalOeffnen<TfrmRegieIMO>(daten->datenbank, [](TfrmRegie &regie) {
        EXPECT_EQ(regie.windowTitle(), "Regiezentrum: IMO - Erklärung");
        EXPECT_EQ(spaltentitel(regie), QStringList({"BelegNr", "Datum", "Name"}));
        EXPECT_EQ(listenNummern(regie), QList<int>({imoMaster}));
        EXPECT_TRUE(regie.bbtAendern->isEnabled());
        EXPECT_EQ(regie.SpeedButtonLetzte->toolTip(), "Letzter Antrag");
    });
    EXPECT_EQ(daten->belege(), QList<int>({imoMaster}));
    EXPECT_EQ(daten->datumVon(imoMaster), QDate::currentDate());

    daten->erklaerung(3, {{QStringLiteral("em1"), QStringLiteral("Drei")}});
    daten->erklaerung(4, {{QStringLiteral("em1"), QStringLiteral("Vier")}});
    for (const auto &[aktuell, zeile] : {std::pair{4, 4}, std::pair{9, imoMaster}}) {
        AktuelleBelegNr = aktuell;
        TfrmRegieIMO regie(daten->datenbank);
        regie.show();
        EXPECT_EQ(regie.kopf().field(0).asInteger(), zeile) << aktuell;
        EXPECT_EQ(listenNummern(regie), QList<int>({3, 4, imoMaster}));
        ASSERT_TRUE(regie.kopf().findKey({3}));
        regie.setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(AktuelleBelegNr, aktuell) << "closing on 3 leaves it";
    }
}

// Logistics record 55 with twenty positions; the master holds a shipper.
struct Logistikdaten : Imodaten
{
    explicit Logistikdaten(Speicher speicher) : Imodaten(speicher)
    {
        logistikAnlegen(datenbank, 20);
        erklaerung(imoMaster, {{QStringLiteral("ab1"), QStringLiteral("Vorlage")}});
    }
};

using ImoUebertragungTest = Logistiktest<Logistikdaten>;

// Twenty positions give the declaration under the record's number, dated
// today and started empty: the consignee's lines, the place, and goods rows
// 1 to 13 (masses of rows 6 to 13 kept, though nothing shows them), and
// the clerk reads that only 13 of the 20 came; the entry form opens on it.
TEST_P(ImoUebertragungTest, TheFirstThirteenPositionsBecomeGoodsRows)
{
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Es wurden 13 von 20 Positionen übernommen; mehr fasst das Formular nicht."),
                          ui::ModalResult::Ok);
    EXPECT_EQ(uebertragen(LogistikZuImo()), "BelegNr: 55");
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->datumVon(55), QDate::currentDate());
    EXPECT_EQ(daten->feld(55, QStringLiteral("em1")), "Hafen AG");
    EXPECT_EQ(daten->feld(55, QStringLiteral("em3")), "Santos");
    EXPECT_EQ(daten->feld(55, QStringLiteral("ort")), "Bremen, 02.05.2024");
    EXPECT_EQ(daten->feld(55, QStringLiteral("ab1")), QString()) << "not from the master";
    EXPECT_EQ(daten->feld(55, QStringLiteral("anz1")), "1 FS");
    EXPECT_EQ(daten->feld(55, QStringLiteral("in7")), "Farbe 7");
    EXPECT_EQ(daten->feld(55, QStringLiteral("brut9")), "90,5");
    EXPECT_EQ(daten->feld(55, QStringLiteral("anz13")), "13 FS");
    EXPECT_EQ(daten->feld(55, QStringLiteral("brut13")), "130,5");
    EXPECT_EQ(daten->feld(55, QStringLiteral("mark1")), QString());
}

// The store refuses the declaration's goods: no declaration stays, the clerk
// reads the store's word and that it was not made, and no entry form opens.
TEST_P(ImoUebertragungTest, AFailureLeavesNoDeclaration)
{
    daten->ablehnenWenn(QStringLiteral("B_GSEE"), {QStringLiteral("UPDATE")}, QStringLiteral("NEW.\"in3\" = 'Farbe 3'"),
                        QStringLiteral("Gefahrgut abgelehnt"));
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Gefahrgut abgelehnt\nDaten konnten nicht gespeichert werden!"),
                          ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("Der Beleg 55 wurde nicht angelegt. Es wurde nichts gespeichert."),
                          ui::ModalResult::Ok);
    EXPECT_FALSE(FolgebelegUebertragen(*quelle, LogistikZuImo()));
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->belege(), QList<int>({imoMaster}));
}

SPEICHER_TESTS(RegieIMOTest);
SPEICHER_TESTS(ImoUebertragungTest);

} // namespace regieimo
