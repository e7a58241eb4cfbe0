// A register's "&Parameter" on two workstations: each "OK" writes back only
// what its clerk changed, and a write back refused for the moment keeps him
// in the dialog with what he typed.
#include "Vertragsfamilien.h"

#include "support/Abbruchwege.h"
#include "support/TabellenGehalten.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/dienste/Parameter.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace vertrag;
using namespace Qt::StringLiterals;

// The other workstation: a connection of its own and its parameter record,
// as its register has it.
struct AndererArbeitsplatz
{
    explicit AndererArbeitsplatz(const db::Database &daten) : datenbank(daten.aliasName()), satz(datenbank, u"S_PARAME"_s)
    {
        datenbank.setPath(daten.path());
        datenbank.open();
        satz.open();
    }

    db::Database datenbank;
    db::Table satz;
};

class Parameterkopie : public Familientest
{
protected:
    bool mitSchalter() const { return !art->parameter.plausi.isEmpty(); }
    // The column as the store spells it ("PLausi_27").
    QString spalte(const QString &feld)
    {
        const db::TableDef def = Tabelle_S_PARAME();
        return daten->datenbank.quote(def.fields.value(def.fieldIndex(feld)).name);
    }
    bool schalter()
    {
        return daten->wert(u"SELECT %1 FROM \"S_PARAME\""_s.arg(spalte(art->parameter.plausi))).toBool();
    }
    void zuruecksetzen()
    {
        QString sql = u"UPDATE \"S_PARAME\" SET %1 = 1"_s.arg(spalte(art->parameter.vorschlag));
        if (mitSchalter())
            sql += u", %1 = NULL"_s.arg(spalte(art->parameter.plausi));
        daten->datenbank.execute(sql);
    }
};

class ParameterGehalten : public Parameterkopie
{
};

// The hold costs the lock wait each time: two families show it.
std::vector<Vertragsfamilie> zweiFamilien()
{
    std::vector<Vertragsfamilie> auswahl;
    std::ranges::copy_if(vertragsfamilien, std::back_inserter(auswahl), [](const Vertragsfamilie &familie) {
        return familie.name == std::string_view("Auftragsdaten") || familie.name == std::string_view("Ausfuhranmeldung");
    });
    return auswahl;
}

// The clerk here changes his boxes while the other workstation acts; then
// "OK". A box changed on both is said once and his value stays in the
// dialog for another "OK"; what he left is never written, so the number
// "&Neu" moved stays where it went; nothing changed, nothing is written and
// nobody waited for, though the other has the record in edit.
TEST_P(Parameterkopie, EachWorkstationStoresWhatItsClerkChanged)
{
    auto regie = regieOeffnen();
    AndererArbeitsplatz anderer(daten->datenbank);
    const auto dialogDort = [&](const std::function<void(TfrmParameter &)> &tun) {
        ModalForms formulare;
        formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
            tun(dialog);
            dialog.SpeedButton1->click();
        });
        EXPECT_TRUE(ParameterBearbeiten(anderer.satz, art->parameter.vorschlag, art->parameter.plausi));
        EXPECT_TRUE(formulare.allShown());
    };
    // A number drawn by "&Neu" there: the proposal moved on in one short change.
    const auto nummerZiehen = [&] {
        EXPECT_TRUE(DatensatzKurzAendern(anderer.satz, [&](db::Table &satz) {
            db::Field &vorschlag = satz.fieldByName(art->parameter.vorschlag);
            vorschlag.setAsInteger(vorschlag.asInteger() + 1);
        }));
    };
    constexpr int wieDort = -1;
    struct Fall
    {
        const char *was;
        bool brauchtSchalter;
        std::function<void(TfrmParameter &)> hier;
        std::function<void()> dort;
        int vorschlag;   // wieDort: as the other workstation left it
        bool schalter;
        QString meldung;   // said at the first "OK"; the dialog stays
    };
    const Fall faelle[] = {
        {"different boxes", true, [](TfrmParameter &d) { abbruch::tippen(d.DBEdit1, u"500"_s); },
         [&] { dialogDort([](TfrmParameter &d) { d.DBCheckBox1->click(); }); }, 500, true, {}},
        {"two numbers drawn by \"&Neu\" meanwhile", false,
         [this](TfrmParameter &d) {
             if (mitSchalter())
                 d.DBCheckBox1->click();
         },
         [&] {
             nummerZiehen();
             nummerZiehen();
         },
         wieDort, true, {}},
        {"the same box", false, [](TfrmParameter &d) { abbruch::tippen(d.DBEdit1, u"500"_s); },
         [&] { dialogDort([](TfrmParameter &d) { abbruch::tippen(d.DBEdit1, u"700"_s); }); }, 500, false,
         u"„Nächste Nummer“: 700"_s},
        {"nothing changed, the record in edit there", false, [](TfrmParameter &) {},
         [&] {
             anderer.satz.edit();
             EXPECT_EQ(anderer.satz.state(), db::DatasetState::Edit);
         },
         1, false, {}},
    };
    for (const Fall &fall : faelle) {
        if (fall.brauchtSchalter && !mitSchalter())
            continue;
        SCOPED_TRACE(fall.was);
        zuruecksetzen();
        RecordingDialogs dialoge;
        ModalForms formulare;
        bool geblieben = false;
        int vorschlagDort = 0;
        formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
            fall.hier(dialog);
            const QString getippt = dialog.DBEdit1->text();
            fall.dort();
            vorschlagDort = daten->vorschlag();
            dialog.SpeedButton1->click();
            geblieben = dialog.isVisible();
            if (!geblieben)
                return;
            EXPECT_EQ(dialog.DBEdit1->text(), getippt);
            EXPECT_EQ(daten->vorschlag(), vorschlagDort) << "nothing written yet";
            dialog.SpeedButton1->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        regie->Parameter();
        EXPECT_TRUE(formulare.allShown());
        EXPECT_EQ(geblieben, !fall.meldung.isEmpty());
        anderer.satz.cancel();
        EXPECT_EQ(daten->vorschlag(), fall.vorschlag == wieDort ? vorschlagDort : fall.vorschlag);
        if (fall.vorschlag == wieDort)
            EXPECT_GT(vorschlagDort, 1) << "the other workstation drew no number";
        if (mitSchalter())
            EXPECT_EQ(schalter(), fall.schalter);
        if (fall.meldung.isEmpty()) {
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        } else {
            ASSERT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
            EXPECT_TRUE(dialoge.messages[0].contains(fall.meldung)) << dialoge.messages[0].toStdString();
        }
    }
}

// Another session holds the parameter table (a table lock; on PostgreSQL
// also the row, held for update) while the clerk confirms 500: said once,
// the dialog stays with his number and nothing is stored; once the other
// lets go, "OK" stores it.
TEST_P(ParameterGehalten, TheDialogStaysWithTheTypedNumberUntilTheOtherLetsGo)
{
    const bool pg = std::get<1>(GetParam()) == Speicher::PostgreSQL;
    auto regie = regieOeffnen();
    for (const bool zeile : {false, true}) {
        if (zeile && !pg)
            continue;
        SCOPED_TRACE(zeile ? "the row held for update" : "the table held");
        zuruecksetzen();
        std::optional<TabellenGehalten> tabelle;
        std::optional<db::Database> sitzung;
        const auto halten = [&] {
            if (!zeile) {
                tabelle.emplace(daten->datenbank, QStringList{u"S_PARAME"_s});
                return;
            }
            sitzung.emplace(daten->datenbank.aliasName());
            sitzung->setPath(daten->datenbank.path());
            sitzung->open();
            sitzung->beginTransaction();
            db::Query::scalar(*sitzung, u"SELECT \"ID\" FROM %1 FOR UPDATE"_s.arg(daten->tabelle(u"S_PARAME"_s)));
        };
        const auto loslassen = [&] {
            if (tabelle)
                tabelle->loslassen();
            if (sitzung) {
                sitzung->rollback();
                sitzung.reset();
            }
        };
        RecordingDialogs dialoge;
        ModalForms formulare;
        formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
            abbruch::tippen(dialog.DBEdit1, u"500"_s);
            halten();
            dialog.SpeedButton1->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.DBEdit1->text(), u"500"_s);
            EXPECT_EQ(daten->vorschlag(), 1);
            EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
            loslassen();
            dialog.SpeedButton1->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        regie->Parameter();
        EXPECT_TRUE(formulare.allShown());
        loslassen();
        EXPECT_EQ(daten->vorschlag(), 500);
        EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Parameterkopie,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

INSTANTIATE_TEST_SUITE_P(Familien, ParameterGehalten,
                         testing::Combine(testing::ValuesIn(zweiFamilien()),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
