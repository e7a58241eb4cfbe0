#pragma once

// A stand-in for the logistics record as its transfers read it (the record
// itself is not built yet): record 55 with the consignee in box 8 and the
// place in box 54, and so many positions, position n with "n FS" packages,
// "Farbe n" and n × 10 + 0,5 kg; announced as "Logistik" beside the
// transport families.

#include "support/ModalForms.h"
#include "support/Testspeicher.h"

#include "common/Belegformular.h"
#include "common/Belegregister.h"
#include "common/Familien.h"
#include "common/Uebertragung.h"
#include "platform/db/Table.h"
#include "transport/Familien.h"

#include <QDate>
#include <memory>

inline constexpr int logistikNummer = 55;

inline const Belegart &logistikQuelle()
{
    static const Belegart art{.tabellen = {.kopf = QStringLiteral("LOGKOPF"), .positionen = QStringLiteral("LOGPOS")},
                              .parameter = {.vorschlag = QStringLiteral("VorschlagNr_10")}};
    return art;
}

inline void logistikAnlegen(db::Database &datenbank, int positionen)
{
    using enum db::FieldType;
    QList<db::FieldDef> kopf{{QStringLiteral("BELEGNR"), Long}, {QStringLiteral("DATUM"), Date}};
    for (int n = 1; n <= 5; ++n)
        kopf << db::FieldDef{QStringLiteral("F8_%1").arg(n), Alpha, 40};
    kopf << db::FieldDef{QStringLiteral("F54_1"), Alpha, 40};
    datenbank.createTable({.name = QStringLiteral("LOGKOPF"), .fields = kopf, .primaryKey = {QStringLiteral("BELEGNR")}});
    datenbank.createTable({.name = QStringLiteral("LOGPOS"),
                           .fields = {{QStringLiteral("BELEGNR"), Long}, {QStringLiteral("POS"), Long},
                                      {QStringLiteral("F31_1"), Alpha, 30}, {QStringLiteral("F31_2"), Alpha, 40},
                                      {QStringLiteral("F35_1"), Alpha, 15}},
                           .primaryKey = {QStringLiteral("BELEGNR"), QStringLiteral("POS")}});
    datenbank.execute(QStringLiteral("INSERT INTO \"LOGKOPF\" VALUES (?, ?, 'Hafen AG', 'Kai 3', 'Santos', "
                                     "'Cargo City', 'Brasilien', 'Bremen, 02.05.2024')"),
                      {logistikNummer, QDate(2024, 5, 2)});
    for (int pos = 1; pos <= positionen; ++pos)
        datenbank.execute(QStringLiteral("INSERT INTO \"LOGPOS\" VALUES (?, ?, ?, ?, ?)"),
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
        familienAnmelden({{QStringLiteral("Logistik"), logistikQuelle}});
        if (!this->daten)
            return;
        quelle = std::make_unique<Belegregister>(logistikQuelle(), this->daten->datenbank);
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
