// Every write of an action in its one transaction, over every family: a
// line deleted ("Aktuelle Position löschen") or a calculation line put in
// among the others ("Einfügen") moves the later lines in the write that
// stores it, or not at all; no other workstation writes those lines
// meanwhile; and a message of the recount comes after the write has ended,
// the store free again while the clerk reads it.
#include "Familienformulare.h"
#include "Verlassenshilfen.h"

#include "support/Namens.h"
#include "support/ZweiterArbeitsplatz.h"

#include "common/register/Belegformular.h"
#include "common/register/EingabePositionen.h"
#include "orders/TfrmTexte_e.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QRadioButton>

namespace {

using namespace vertrag;

// What the clerk does to the lines of a table of document 3: its button
// pressed (and a dialog it shows answered), standing on line `zeile`.
struct Zeilenaktion
{
    QString name;
    QString tabelle;
    int zeile;
    std::function<void()> druecken;
    // The lines afterwards when it went through: one less or one more.
    int mehr;
    // Its dialog keeps the clerk on a refusal and confirms again once
    // `EineTransaktion::abgelehnt` has run in it.
    bool dialogBleibt = false;
};

class EineTransaktion : public Familienformulare
{
protected:
    void SetUp() override
    {
        Familienformulare::SetUp();
        if (IsSkipped() || !mitFormular())
            return;
        regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        for (const QString &tabelle : art->zeilentabellen()) {
            if (!istUnterzeilentabelle(tabelle))
                vierZeilen(tabelle);
        }
        regie->kopf().refresh();
        form = belegDreiOeffnen(*regie);
    }

    void TearDown() override
    {
        formularVerwerfen(form);
        regie.reset();
        Familienformulare::TearDown();
    }

    bool istUnterzeilentabelle(const QString &tabelle) const
    {
        return std::ranges::any_of(art->tabellen.unterpositionen, [&](const auto &unter) {
            return unter.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0;
        });
    }

    // Lines 1 to 4 of document 3 in the table, their number texts and
    // their count stored as they follow them.
    void vierZeilen(const QString &tabelle)
    {
        daten->zweiZeilen(3, tabelle);
        daten->zweiZeilen(3, tabelle);
        if (tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0)
            nummernUndAnzahlFolgen();
    }

    // The entry form's line buttons that move later lines: each line
    // table's delete button, the order's "Einfügen".
    QList<Zeilenaktion> zeilenaktionen()
    {
        QList<Zeilenaktion> aktionen;
        const auto loeschen = [&](const QString &tabelle, QAbstractButton *knopf) {
            if (knopf)
                aktionen.append({QStringLiteral("\"Aktuelle Position löschen\" in ") + tabelle, tabelle, 1, [knopf] { knopf->click(); }, -1});
        };
        if (art->hatPositionen() && form->positionsNavigator())
            loeschen(art->tabellen.positionen, form->positionsNavigator()->knopf(Datensatznavigator::Loeschen));
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
            if (gruppe.knoepfe.size() > Datensatznavigator::Loeschen && !istUnterzeilentabelle(gruppe.tabelle))
                loeschen(gruppe.tabelle,
                         form->findChild<ui::SpeedButton *>(gruppe.knoepfe[Datensatznavigator::Loeschen].name));
        }
        if (auto *einfuegen = form->findChild<ui::SpeedButton *>(QStringLiteral("sbTexteEinfuegen"))) {
            aktionen.append({QStringLiteral("\"Einfügen\" among the calculation lines"), QStringLiteral("TEXTE"), 2,
                             [this, einfuegen] {
                                 ModalForms formulare;
                                 formulare.whenShown<TfrmTexte_e>([this](TfrmTexte_e &dialog) {
                                     dialog.RadioGroup1->button(0)->click();
                                     dialog.setModalResult(ui::ModalResult::Ok);
                                     if (!dialog.isVisible() || !abgelehnt)
                                         return;
                                     abgelehnt();
                                     dialog.setModalResult(ui::ModalResult::Ok);
                                     EXPECT_FALSE(dialog.isVisible());
                                 });
                                 einfuegen->click();
                             },
                             1, true});
        }
        return aktionen;
    }

    // The header and the table's list as stored, the list on the line.
    db::Table &aufZeile(const Zeilenaktion &aktion)
    {
        if (regie->kopf().state() == db::DatasetState::Browse)
            regie->kopf().refresh();
        db::Table &zeilen = *regie->regie().zeilen(aktion.tabelle);
        zeilen.refresh();
        zeilen.first();
        for (int i = 1; i < aktion.zeile; ++i)
            zeilen.next();
        return zeilen;
    }

    // A line of the table on document 3 that another workstation adds.
    QString fremdeZeile(const QString &tabelle)
    {
        const QString nummer = db::Schema::find(tabelle)->fields[1].name;
        return QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (3, 99)")
            .arg(daten->tabelle(tabelle), daten->schluessel(tabelle), daten->datenbank.quote(nummer));
    }

    std::unique_ptr<TfrmRegie> regie;
    std::unique_ptr<Belegformular> form;
    // In a dialog that keeps the clerk, after its confirmation was refused.
    std::function<void()> abgelehnt;
};

// A write refused part way through the button's work (the store refusing
// a later line's new number or the new line, another workstation holding
// the header the recount writes): the document in the store and the
// clerk's list as before, said once; lifted, the same button does its work
// (the calculation line's dialog, which keeps the clerk, its same OK).
TEST_P(EineTransaktion, ALineMoveRefusedPartWayLeavesEveryLineAsBefore)
{
    if (!form)
        GTEST_SKIP() << "the family has no entry form";
    const QList<Zeilenaktion> aktionen = zeilenaktionen();
    if (aktionen.isEmpty())
        GTEST_SKIP() << "no button of the family moves lines";
    for (const Zeilenaktion &aktion : aktionen) {
        struct Hindernis
        {
            const char *name;
            std::function<void()> setzen;
            std::function<void()> aufheben;
        };
        const auto verweigern = [this](const char *name, const QString &tabelle, const QString &art,
                                       const QString &bedingung) {
            return Hindernis{name,
                             [=, this] { daten->ablehnenWenn(tabelle, {art}, bedingung, QStringLiteral("Verweigert")); },
                             [=, this] { daten->ablehnenAufheben(tabelle, {art}); }};
        };
        // Line 3 renumbered: to 2 by a delete of line 1, to 4 by "Einfügen" at 2.
        QList<Hindernis> hindernisse{verweigern("the store refusing a later line's new number", aktion.tabelle,
                                                QStringLiteral("UPDATE"),
                                                QStringLiteral("TRIM(CAST(NEW.%1 AS VARCHAR(20))) = '%2'")
                                                    .arg(daten->datenbank.quote(nummernfeld(aktion.tabelle)))
                                                    .arg(aktion.mehr < 0 ? 2 : 4))};
        std::unique_ptr<db::Table> halter;
        if (aktion.mehr > 0) {
            hindernisse.append(verweigern("the store refusing the new line", aktion.tabelle, QStringLiteral("INSERT"),
                                          QStringLiteral("1 = 1")));
        } else if (aktion.tabelle == art->tabellen.positionen
                   && (!art->tabellen.positionsanzahl.isEmpty() || art->tabellen.vordruckzaehler)) {
            hindernisse.append({"another workstation holding the header the recount writes",
                                [&] {
                                    halter = std::make_unique<db::Table>(daten->datenbank, art->tabellen.kopf);
                                    halter->open();
                                    ASSERT_TRUE(halter->findKey({3}));
                                    halter->edit();
                                },
                                [&] { halter.reset(); }});
        }
        for (const Hindernis &hindernis : hindernisse) {
            SCOPED_TRACE(aktion.name.toStdString() + ", " + hindernis.name);
            // A recount that comes out as stored writes no header.
            kopfVeralten();
            db::Table &zeilen = aufZeile(aktion);
            const QStringList vorher = belegInhalt();
            const int anzahl = zeilen.recordCount();
            hindernis.setzen();
            const auto wieVorher = [&] {
                EXPECT_EQ(belegInhalt().join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
                EXPECT_FALSE(daten->datenbank.inTransaction());
            };
            {
                Fehlerberichte fehler;
                Antworten dialoge;
                bool inDialog = false;
                abgelehnt = [&] {
                    inDialog = true;
                    EXPECT_EQ(dialoge.mitteilungen.size() + fehler.berichte.size(), 1)
                        << (dialoge.messages + fehler.berichte).join(u'|').toStdString();
                    wieVorher();
                    hindernis.aufheben();
                };
                aktion.druecken();
                abgelehnt = {};
                EXPECT_EQ(inDialog, aktion.dialogBleibt);
                EXPECT_EQ(dialoge.mitteilungen.size() + fehler.berichte.size(), 1)
                    << (dialoge.messages + fehler.berichte).join(u'|').toStdString();
            }
            if (!aktion.dialogBleibt) {
                wieVorher();
                EXPECT_EQ(zeilen.recordCount(), anzahl) << "the list shows every line as before";
                hindernis.aufheben();
                aufZeile(aktion);
                Fehlerberichte fehler;
                Antworten dialoge;
                aktion.druecken();
                EXPECT_TRUE(dialoge.mitteilungen.isEmpty() && fehler.berichte.isEmpty())
                    << (dialoge.messages + fehler.berichte).join(u'|').toStdString();
            }
            QStringList erwartet;
            for (int nummer = 1; nummer <= anzahl + aktion.mehr; ++nummer)
                erwartet << QString::number(nummer);
            EXPECT_EQ(nummern(aktion.tabelle, nummernfeld(aktion.tabelle)), erwartet);
            // Back to four lines for the next case.
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                         .arg(daten->tabelle(aktion.tabelle), daten->schluessel(aktion.tabelle)));
            vierZeilen(aktion.tabelle);
        }
    }
}

// While the button moves the lines, another workstation cannot write the
// table (a line of its own on the same document); once done, at once.
TEST_P(EineTransaktion, NoOtherWorkstationWritesTheLinesWhileTheyMove)
{
    if (!form)
        GTEST_SKIP() << "the family has no entry form";
    const QList<Zeilenaktion> aktionen = zeilenaktionen();
    if (aktionen.isEmpty())
        GTEST_SKIP() << "no button of the family moves lines";
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Zeilenaktion &aktion : aktionen) {
        SCOPED_TRACE(aktion.name.toStdString());
        db::Table &zeilen = aufZeile(aktion);
        std::optional<bool> mittendrin;
        // Inside the button's write, after the lines moved (a delete) or
        // before the new line is stored ("Einfügen").
        db::Subscription waehrend = aktion.mehr < 0 ? zeilen.afterDelete.add([&](db::Table &) {
            mittendrin = anderer.schreibtSofort(fremdeZeile(aktion.tabelle));
        })
                                                    : zeilen.beforePost.add([&](db::Table &) {
                                                          mittendrin = anderer.schreibtSofort(fremdeZeile(aktion.tabelle));
                                                      });
        {
            Antworten dialoge;
            aktion.druecken();
        }
        waehrend.remove();
        ASSERT_TRUE(mittendrin.has_value()) << "the button wrote no line";
        EXPECT_FALSE(*mittendrin) << "another workstation wrote the lines while they moved";
        EXPECT_TRUE(anderer.schreibtSofort(fremdeZeile(aktion.tabelle))) << "the table is free afterwards";
    }
}

// The recount after a line deleted tells of a line it cannot compute (an
// order's calculation line whose amount is no number): the message comes
// once the delete is stored, and meanwhile another workstation writes at
// once.
TEST_P(EineTransaktion, AMessageOfTheDeletesRecountHoldsNoStore)
{
    if (!form)
        GTEST_SKIP() << "the family has no entry form";
    if (!regie->regie().zeilen(QStringLiteral("TEXTE")) || !form->positionsNavigator())
        GTEST_SKIP() << "the family computes no calculation lines";
    daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = 'Aufschlag', %3 = 'x' WHERE %4 = 3")
                                 .arg(daten->tabelle(QStringLiteral("TEXTE")), daten->datenbank.quote(QStringLiteral("ken")),
                                      daten->datenbank.quote(QStringLiteral("quersum")),
                                      daten->schluessel(QStringLiteral("TEXTE"))));
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const QString positionen = art->tabellen.positionen;
    const int anzahl = daten->zeilenIn(positionen, 3);
    db::Table &zeilen = *regie->regie().positionen();
    zeilen.refresh();
    zeilen.first();

    struct Gesagt : Antworten
    {
        std::function<void()> beimZeigen;
        int message(const ui::MessageRequest &request) override
        {
            if (request.buttons == ui::Buttons::Ok)
                beimZeigen();
            return Antworten::message(request);
        }
    } dialoge;
    QList<bool> geschrieben;
    QList<int> gespeichert;
    int naechste = 10;
    dialoge.beimZeigen = [&] {
        geschrieben << anderer.schreibtSofort(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (4, %4)")
                                                  .arg(daten->tabelle(positionen), daten->schluessel(positionen),
                                                       daten->datenbank.quote(zeilen.field(1).name()))
                                                  .arg(naechste++));
        gespeichert << daten->zeilenIn(positionen, 3);
    };
    form->positionsNavigator()->knopf(Datensatznavigator::Loeschen)->click();
    ASSERT_EQ(dialoge.mitteilungen.size(), 1) << dialoge.messages.join(u'|').toStdString();
    EXPECT_TRUE(dialoge.mitteilungen.first().contains(QStringLiteral("kein Gleitkomma-Zahlenwert")))
        << dialoge.mitteilungen.first().toStdString();
    EXPECT_EQ(geschrieben, QList<bool>{true}) << "the store held while the message showed";
    EXPECT_EQ(gespeichert, QList<int>{anzahl - 1}) << "the message comes once the delete is stored";
}

INSTANTIATE_TEST_SUITE_P(Familien, EineTransaktion,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
