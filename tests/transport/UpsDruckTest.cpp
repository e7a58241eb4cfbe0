#include "DpdDhlFedexdaten.h"
#include "Upsdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/print/PdfBackend.h"
#include "transport/Kurierdienst.h"
#include "transport/TfrmRegieUPS.h"
#include "transport/Ups.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace upsdruck {

const QString zeile = QStringLiteral("UPS - FRACHTBRIEF");
const QString einlegen = QStringLiteral("Bitte Formular UPS - FRACHTBRIEF in den Drucker einlegen");

class UpsDruckTest : public Kurierdrucktest<Upsdaten>
{
protected:
    UpsDruckTest() : Kurierdrucktest(UpsFrachtbrief(), zeile, einlegen) {}
    std::optional<print::RecordingBackend::Text> text(const QString &inhalt) const { return ziel->findText(inhalt); }
};

// The waybill's boxes where the form has them, in 3 mm: comb boxes a
// character every 3.9 mm, weights as numbers with their decimals and the
// receipts as a whole number (empty as 0), each copy a job of its own under
// the form's title.
TEST_P(UpsDruckTest, BoxesCombsAndNumbersWhereTheFormHasThem)
{
    seitenart(zeile, 2);
    IniSchreiben(QStringLiteral("UPS_DruckFormat"), QStringLiteral("0"));
    daten->frachtbrief(5, QStringLiteral("Empfänger GmbH"), {{QStringLiteral("U1_9"), QStringLiteral("12345")},
                                                            {QStringLiteral("U1_5"), QStringLiteral("Kandrel")},
                                                            {QStringLiteral("U6_2"), 12.5},
                                                            {QStringLiteral("U8_4"), QStringLiteral("Meier")}});
    auto d = dialog(5);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &auftrag : aufnahme.jobs()) {
        EXPECT_EQ(auftrag.title, "Razazu / Versand: UPS - Frachtbrief");
        EXPECT_EQ(auftrag.options.orientation, print::Orientation::Portrait);
    }
    const auto plz = text(QStringLiteral("12345"));
    ASSERT_TRUE(plz);
    EXPECT_EQ(plz->position, QPoint(130, 560));
    EXPECT_EQ(plz->characterX, (QList<double>{130, 169, 208, 247, 286}));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Kandrel"), {130, 360}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Empfänger GmbH"), {130, 820}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Meier"), {1850, 900}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("12,5"), {1140, 930}, 3));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("0"), {1370, 950}, 3)) << "U6_4 empty";
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("0"), {1970, 520}, 3)) << "U7_2 empty";
    EXPECT_FALSE(text(QStringLiteral("5"))) << "the number is not printed";
}

// Only "J" marks a flag; a service mark is 10 points high on the printer,
// 83 units at 600 dots per inch, and the box after it is back at 3 mm.
TEST_P(UpsDruckTest, OnlyJMarksAndServicesAreMarkedInPoints)
{
    daten->frachtbrief(5, QStringLiteral("E"), {{QStringLiteral("U3_1"), QStringLiteral("J")},
                                               {QStringLiteral("U3_2"), QStringLiteral("N")},
                                               {QStringLiteral("U3_4"), QStringLiteral("j")},
                                               {QStringLiteral("U5_2"), QStringLiteral("J")},
                                               {QStringLiteral("U5_3"), QStringLiteral("j")},
                                               {QStringLiteral("U6_1"), QStringLiteral("3")},
                                               {QStringLiteral("U7_1"), QStringLiteral("J")}});
    auto d = dialog(5);
    drucken(*d);
    QList<QPoint> kreuze;
    double dienstHoehe = 0;
    for (const auto &t : aufnahme.findAll(QStringLiteral("X"))) {
        kreuze << t.position;
        if (t.position == QPoint(1400, 540))
            dienstHoehe = t.characterHeight;
    }
    EXPECT_EQ(kreuze, (QList<QPoint>{{140, 1190}, {1400, 540}, {1630, 440}}));
    EXPECT_EQ(dienstHoehe, 83) << "10 points at 600 dots per inch";
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("3"), {990, 950}, 3));
}

// Across, the sheet is 2970 wide: a printer with 2870 by 2000 printable
// puts U1_1's first character at device (80, 140), 14 mm down.
TEST_P(UpsDruckTest, AcrossTheBoxesMoveByHalfTheMargins)
{
    print::RecordingBackend schmal(QSize(2000, 2870));
    ziel = &schmal;
    daten->frachtbrief(5, QStringLiteral("E"), {{QStringLiteral("U1_1"), QStringLiteral("4711")}});
    auto d = dialog(5);
    EXPECT_EQ(d->wahl(kurierFormatWahl)->itemIndex(), 1) << "\"Quer-Format\" without a choice kept";
    drucken(*d);
    ASSERT_EQ(schmal.jobs().size(), 1);
    EXPECT_EQ(schmal.jobs()[0].options.orientation, print::Orientation::Landscape);
    const auto nummer = text(QStringLiteral("4711"));
    ASSERT_TRUE(nummer);
    EXPECT_EQ(nummer->device, QPoint(80, 140));
}

// "Hoch-Format" chosen once stays the choice of the next print, also when
// that one was cancelled.
TEST_P(UpsDruckTest, TheOrientationIsKeptForTheNextPrint)
{
    daten->frachtbrief(5, QStringLiteral("E"));
    {
        auto d = dialog(5);
        d->wahl(kurierFormatWahl)->button(0)->click();
        d->BtnAbbruch->click();
    }
    EXPECT_EQ(IniLesen(QStringLiteral("UPS_DruckFormat"), QStringLiteral("1")), "0");
    auto d = dialog(5);
    EXPECT_EQ(d->wahl(kurierFormatWahl)->itemIndex(), 0);
    drucken(*d);
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].options.orientation, print::Orientation::Portrait);
}

// Without the row "UPS - FRACHTBRIEF" "OK" asks nothing, prints nothing and
// closes; the rows of the other page kinds stay as they were and none is
// made. No copies: the prompt, then nothing.
TEST_P(UpsDruckTest, WithoutItsRowOrCopiesNothingIsPrinted)
{
    daten->frachtbrief(5, QStringLiteral("E"));
    seitenart(QStringLiteral("CMR"), 3, 7, 8);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {zeile});
    {
        auto d = dialog(5);
        ScriptedDialogs dialoge;
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.shown().empty());
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt(), 1);
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT \"Anzahl_Kopien\" FROM \"S_BENUTZ\"")).toInt(), 3);

    seitenart(zeile, 0);
    auto d = dialog(5);
    drucken(*d);
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// The register's print and the entry form's title the dialog each their way.
TEST_P(UpsDruckTest, ThePrintDialogIsTitledByItsOpener)
{
    daten->frachtbrief(17, QStringLiteral("Siebzehn"));
    TfrmRegieUPS regie(daten->datenbank);
    regie.show();
    ASSERT_TRUE(regie.kopf().findKey({17}));
    EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr: 17")),
              QStringList({QStringLiteral("Druck UPS Frachtbrief - Belegnummer: 17"),
                           QStringLiteral("Druck UPS - FRACHTBRIEF - Belegnummer: 17")}));
}

// Read back from the PDF the landscape page is landscape and the consignee
// stands where the recording put it.
TEST_P(UpsDruckTest, ThePdfIsLandscapeWithTheConsigneeInItsBox)
{
    daten->frachtbrief(5, QStringLiteral("Kandrel"), {{QStringLiteral("U5_1"), QStringLiteral("J")}});
    einePdfSeite(QStringLiteral("ups.pdf"), nullptr, [this] { drucken(*dialog(5)); }, 2970, QStringLiteral("Kandrel"),
                 130);
}

SPEICHER_TESTS(UpsDruckTest);

} // namespace upsdruck
