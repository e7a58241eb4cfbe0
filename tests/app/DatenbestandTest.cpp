// A data store of an older version opened by this one: text fields it keeps
// narrower than this version declares are widened, every value kept.

#include "AlleRegister.h"
#include "common/Programmordner.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "atlas/Tabelle_AtlasKopf.h"
#include "common/dienste/Datenbestand.h"
#include "masterdata/Kunden.h"
#include "masterdata/Tabelle_S_KUNDEN.h"
#include "platform/ui/DataControls.h"

#include <gtest/gtest.h>

namespace datenbestand {

using namespace Qt::StringLiterals;

class Datenbestand : public SpeicherTest<Programmspeicher>
{
protected:
    // The table again as an older version made it: these text fields
    // `breite` characters wide, with one row of these values.
    void altAnlegen(db::TableDef tabelle, const QStringList &felder, int breite,
                    const QList<std::pair<QString, QVariant>> &zeile)
    {
        for (db::FieldDef &feld : tabelle.fields) {
            if (felder.contains(feld.name))
                feld.size = breite;
        }
        daten->datenbank.dropTable(tabelle.name);
        daten->datenbank.createTable(tabelle);
        daten->zeileEinfuegen(tabelle.name, zeile);
    }
    int breite(const QString &tabelle, const QString &feld)
    {
        const db::TableDef def = daten->datenbank.tableDef(tabelle);
        return def.fields.value(def.fieldIndex(feld)).size;
    }
    QString wert(const QString &sql) { return db::Query::scalar(daten->datenbank, sql).toString().trimmed(); }
};

// The customer's TIN kept in 15 characters and the ATLAS partner's in 7 (an
// EORI number has 17) hold 17 once the store is opened, the TINs stored
// kept; the customer's card and the declaration's "Dez.-KP:" box take a
// whole EORI number, and the customer's arrives whole in an ATLAS party.
TEST_P(Datenbestand, AnOlderStoreTakesWholeEoriNumbers)
{
    const QString eori = u"DE123456789012345"_s;
    ScriptedDialogs dialoge;
    altAnlegen(Tabelle_S_KUNDEN(), {u"TIN"_s}, 15,
               {{u"nummer"_s, 1}, {u"name1"_s, u"Muster AG"_s}, {u"TIN"_s, u"DE1234567890123"_s}});
    altAnlegen(Tabelle_AtlasKopf(), {u"Partner_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s}, 7,
               {{u"BelegNr"_s, 1}, {u"Partner_TIN"_s, u"1234567"_s}, {u"EMP_Name"_s, u"Kunde"_s}});

    DatenbestandAnpassen(daten->datenbank);
    EXPECT_EQ(breite(u"S_KUNDEN"_s, u"TIN"_s), 17);
    for (const QString &feld : {u"Partner_TIN"_s, u"VER_TIN"_s, u"SUB_TIN"_s})
        EXPECT_EQ(breite(u"AtlasKopf"_s, feld), 17) << feld.toStdString();
    EXPECT_EQ(wert(u"SELECT \"TIN\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), u"DE1234567890123"_s);
    EXPECT_EQ(wert(u"SELECT \"name1\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), u"Muster AG"_s);
    EXPECT_EQ(wert(u"SELECT \"Partner_TIN\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), u"1234567"_s);
    EXPECT_EQ(wert(u"SELECT \"EMP_Name\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), u"Kunde"_s);

    {
        TfrmKunden kunden;
        eingabeZeigen(kunden);
        ui::DataEdit *tin = nullptr;
        for (ui::DataEdit *edit : kunden.findChildren<ui::DataEdit *>())
            tin = edit->dataField() == u"TIN"_s ? edit : tin;
        ASSERT_NE(tin, nullptr);
        EXPECT_EQ(tin->maxLength(), 17);
        kunden.Table1->edit();
        kunden.Table1->fieldByName(u"TIN"_s).setAsString(eori);
        kunden.Table1->post();
    }
    EXPECT_EQ(wert(u"SELECT \"TIN\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 1"_s), eori);
    TKundenAdresse adresse;
    ASSERT_TRUE(TfrmKunden::KundeNachTIN(eori, adresse));
    EXPECT_EQ(adresse.TIN, eori);

    Programmordner ordner;
    TfrmRegieAtlas regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 1, u"BelegNr: 1"_s);
    QLineEdit *partner = steuerelementVon(*form, "DBEditPartner_TIN");
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->maxLength(), 17);
    regie.kopf().edit();
    regie.kopf().fieldByName(u"Partner_TIN"_s).setAsString(eori);
    regie.kopf().post();
    EXPECT_EQ(wert(u"SELECT \"Partner_TIN\" FROM \"AtlasKopf\" WHERE \"BelegNr\" = 1"_s), eori);
    dialoge.answerMessage(u"nicht alle Mussfelder"_s, ui::ModalResult::Yes);
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
}

SPEICHER_TESTS(Datenbestand);

} // namespace datenbestand
