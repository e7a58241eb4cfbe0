/*
 * Registers the dangerous-goods page kinds, looks each up by name, opens the adjustment editor on
 * it and compares column count and titles with fixed values.
 */
#include "common/dienste/TSR_dbGrid.h"
#include "common/druck/TfrmFelderJustieren.h"
#include "transport/Gefahrgutseitenarten.h"

#include <gtest/gtest.h>

namespace {

// The field-adjustment editor heads its columns with the titles of the
// dangerous-goods forms' fields, once the transport papers announce them.
TEST(Gefahrgutseitenarten, ColumnsAreTitledAfterTheFormsFields)
{
    transport::seitenartenAnmelden();
    transport::seitenartenAnmelden();   // twice: harmless
    struct Fall
    {
        const char *seite;
        // One label column plus two per adjustable field: 1 + 2 * 25 = 51 for IMO, 1 + 2 * 24 = 49
        // for the declaration.
        int spalten;
        // Zero-based; field n has its "Spalte" at 2n - 1 and its "Zeile" at 2n, so 5 is field 3
        // across.
        int spalte;
        const char *titel;
    };
    for (const Fall &fall : {Fall{"IMO", 51, 5, "Empfänger / Spalte"}, Fall{"IMO", 51, 50, "Ort u. Datum / Zeile"},
                             Fall{"SHIPPERS DECLARATION", 49, 11, " / Spalte"},
                             Fall{"SHIPPERS DECLARATION", 49, 48, "Signature / Zeile"}}) {
        SCOPED_TRACE(testing::Message() << fall.seite << " " << fall.spalte);
        TfrmFelderJustieren dialog(seitenartNamens(QString::fromUtf8(fall.seite)), nullptr);
        const auto spalten = dialog.DBGrid1->columns();
        // Must abort the test on a mismatch, since the indexing below relies on this size.
        ASSERT_EQ(spalten.size(), fall.spalten);
        EXPECT_EQ(spalten[0].title, "Formularbezeichnung");
        EXPECT_EQ(spalten[fall.spalte].title, QString::fromUtf8(fall.titel));
    }
    EXPECT_EQ(ImoSeitenart().justierbareFelder.size(), 25);
    EXPECT_EQ(ShippersDeclarationSeitenart().justierbareFelder.size(), 24);
}

} // namespace
