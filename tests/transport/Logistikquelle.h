#pragma once

// The logistics record as its transfers read it: record 55 with the
// consignee in box 8 and the place in box 54, and so many positions,
// position n with "n FS" packages, "Farbe n" and n × 10 + 0,5 kg.

#include "support/ModalForms.h"
#include "support/Testspeicher.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/belegart/Familien.h"
#include "common/register/Uebertragung.h"
#include "platform/db/Table.h"
#include "orders/Familien.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"
#include "transport/Familien.h"

#include <QDate>
#include <memory>

inline constexpr int logistikNummer = 55;

inline void logistikAnlegen(db::Database &datenbank, int positionen)
{
    datenbank.createTable(Tabelle_Logistik());
    datenbank.createTable(Tabelle_LogPos());
    datenbank.execute(QStringLiteral("INSERT INTO \"Logistik\" (\"BELEGNR\", \"DATUM\", \"F8_1\", \"F8_2\", \"F8_3\", "
                                     "\"F8_4\", \"F8_5\", \"F54_1\") VALUES (?, ?, 'Hafen AG', 'Kai 3', 'Santos', "
                                     "'Cargo City', 'Brasilien', 'Bremen, 02.05.2024')"),
                      {logistikNummer, QDate(2024, 5, 2)});
    for (int pos = 1; pos <= positionen; ++pos)
        datenbank.execute(QStringLiteral("INSERT INTO \"LogPos\" "
                                         "(\"BELEGNR\", \"POS\", \"F31_1\", \"F31_2\", \"F35_1\") "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {logistikNummer, pos, QStringLiteral("%1 FS").arg(pos), QStringLiteral("Farbe %1").arg(pos),
                           QStringLiteral("%1,5").arg(pos * 10)});
}

// The logistics record in the source register, ready for a transfer.
template<typename Daten>
class Logistiktest : public SpeicherTest<Daten>
{
protected:
    void SetUp() override
    {
        SpeicherTest<Daten>::SetUp();
        transport::familienAnmelden();
        orders::familienAnmelden();
        if (!this->daten)
            return;
        const Belegart *logistik = familieNamens(QStringLiteral("Logistik"));
        ASSERT_NE(logistik, nullptr);
        quelle = std::make_unique<Belegregister>(*logistik, this->daten->datenbank);
        quelle->oeffnen();
        ASSERT_TRUE(quelle->kopf().findKey({logistikNummer}));
    }
    void TearDown() override
    {
        quelle.reset();
        SpeicherTest<Daten>::TearDown();
    }
    // The transfer, the target's entry form closed as it opens; answers its
    // panel 1, empty when none opened.
    QString uebertragen(const Uebertragung &uebertragung)
    {
        QString status;
        ModalForms formulare;
        formulare.whenShown<Belegformular>([&status](Belegformular &form) {
            status = form.status();
            form.setModalResult(ui::ModalResult::Cancel);
        });
        EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
        return status;
    }

    std::unique_ptr<Belegregister> quelle;
};
