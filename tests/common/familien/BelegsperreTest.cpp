// What the clerk reads when another workstation holds what a register
// reaches for, over every family: the document by its kind and number (or
// the family's documents, where the register opens), never a table's name;
// and nothing of the refused work stays.
#include "Vertragsfamilien.h"

#include "support/ZweiterArbeitsplatz.h"

#include "common/register/Belegsperre.h"
#include "common/register/Folgebeleg.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/db/Table.h"

namespace {

using namespace vertrag;

class Belegsperre : public Familientest
{
protected:
    // Each document with its lines in every line table, as stored.
    QStringList bestand(const QList<qint64> &nummern)
    {
        QStringList zeilen;
        for (qint64 nummer : nummern) {
            QString eintrag = QString::number(nummer) + (daten->vorhanden(nummer) ? QStringLiteral(":da") : QStringLiteral(":weg"));
            for (const QString &tabelle : art->zeilentabellen())
                eintrag += u' ' + tabelle + u'=' + QString::number(daten->zeilenIn(tabelle, nummer));
            zeilen << eintrag;
        }
        return zeilen;
    }

    // Another workstation's form on the last record of the document in the
    // table, in edit.
    static std::unique_ptr<db::Table> fremderBeleg(ZweiterArbeitsplatz &anderer, const QString &tabelle, qint64 nummer)
    {
        auto fremd = std::make_unique<db::Table>(anderer.datenbank(), tabelle);
        fremd->setIndexFieldNames(anderer.datenbank().tableDef(tabelle).fields.value(0).name);
        fremd->open();
        fremd->setRange({nummer}, {nummer});
        fremd->last();
        EXPECT_EQ(fremd->field(0).asLargeInt(), nummer) << tabelle.toStdString();
        fremd->edit();
        EXPECT_EQ(fremd->state(), db::DatasetState::Edit) << tabelle.toStdString();
        return fremd;
    }

    // The tables whose records a form of the family edits one at a time:
    // the header and each table of lines (sub-lines go with their line).
    QStringList bearbeiteteTabellen() const
    {
        QStringList tabellen{art->tabellen.kopf};
        for (const QString &tabelle : art->zeilentabellen()) {
            if (std::ranges::none_of(art->tabellen.unterpositionen,
                                     [&](const auto &unter) { return unter.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0; }))
                tabellen << tabelle;
        }
        return tabellen;
    }
};

// A way the clerk removes document 5 with every line (among 4 to 6): the
// messages he reads when another workstation refuses it.
struct Loeschweg
{
    const char *name;
    std::function<QStringList(TfrmRegie &)> gehen;
    // Besides the refusal, which comes first.
    QString danach;
};

// Documents 4 to 6 while another workstation has a record of document 5 in
// its form (a line in the line form, the header in the entry form), the
// clerk's "&Löschen" of the range or a follow-up's "Überschreiben" of 5: he
// reads which document is held, and all three stay with every line. Once
// the other form is closed the range goes.
TEST_P(Belegsperre, ADeleteRefusedElsewhereNamesTheDocument)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    const QList<Loeschweg> wege{
        {"\"&Löschen\" of 4 to 6",
         [](TfrmRegie &regie) {
             ModalForms formulare;
             nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("6"));
             RecordingDialogs dialoge;
             regie.Loeschen();
             return dialoge.messages;
         },
         {}},
        {"a follow-up's \"Überschreiben\" of 5",
         [](TfrmRegie &regie) {
             ScriptedDialogs dialoge;
             dialoge.answerMessage(QStringLiteral("Überschreiben?"), ui::ModalResult::Yes);
             dialoge.answerMessage({}, ui::ModalResult::Ok);
             FolgebelegErstellen(regie, 5, [](Belegregister &) {});
             QStringList texte;
             for (const auto &gezeigt : dialoge.shown())
                 texte << gezeigt.text;
             return texte.mid(1);
         },
         QStringLiteral("\nDer Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert.")},
    };
    auto regie = regieOeffnen();
    const QList<qint64> bereich{4, 5, 6};
    const QString gesperrt = QStringLiteral("Der Beleg 5 (%1) wird gerade an einem anderen Arbeitsplatz bearbeitet.")
                                 .arg(art->belegname());
    ZweiterArbeitsplatz anderer(daten->datenbank);
    for (const Loeschweg &weg : wege) {
        for (const QString &tabelle : bearbeiteteTabellen()) {
            SCOPED_TRACE(std::string(weg.name) + " with a record of " + tabelle.toStdString() + " held");
            for (qint64 nummer : bereich) {
                regie->regie().neuerBeleg(nummer);
                for (const QString &zeilen : bearbeiteteTabellen().mid(1))
                    daten->zweiZeilen(nummer, zeilen);
            }
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({4}));
            const QStringList vorher = bestand(bereich);

            std::unique_ptr<db::Table> fremd = fremderBeleg(anderer, tabelle, 5);
            EXPECT_EQ(weg.gehen(*regie), QStringList{gesperrt + weg.danach});
            EXPECT_EQ(bestand(bereich), vorher) << "a refused delete leaves every document";
            EXPECT_FALSE(daten->datenbank.inTransaction());
            fremd->cancel();

            ModalForms formulare;
            nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("6"));
            RecordingDialogs dialoge;
            regie->Loeschen();
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            for (qint64 nummer : bereich) {
                EXPECT_FALSE(daten->vorhanden(nummer)) << nummer;
                EXPECT_EQ(daten->zeilen(nummer), 0) << nummer;
            }
        }
    }
}

// A line another workstation edits in a document outside the range keeps
// nobody from deleting the range.
TEST_P(Belegsperre, ALineEditedInAnotherDocumentLeavesTheRangeFree)
{
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family has no lines";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "while its register is open no other workstation opens the family's tables";
    auto regie = regieOeffnen();
    for (qint64 nummer : {4, 5, 7}) {
        regie->regie().neuerBeleg(nummer);
        daten->zweiZeilen(nummer);
    }
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    ZweiterArbeitsplatz anderer(daten->datenbank);
    std::unique_ptr<db::Table> fremd = fremderBeleg(anderer, art->tabellen.positionen, 7);
    const QStringList siebenVorher = bestand({7});
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("5"));
    RecordingDialogs dialoge;
    regie->Loeschen();
    EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
    EXPECT_FALSE(daten->vorhanden(4));
    EXPECT_FALSE(daten->vorhanden(5));
    EXPECT_EQ(daten->zeilen(4) + daten->zeilen(5), 0);
    EXPECT_EQ(bestand({7}), siebenVorher) << "the other document stays as it was";
    fremd->cancel();
}

// Line 1 deleted while another workstation has a sub-line in its form: one
// of the line's own, or one of line 2, which would move onto number 1 with
// its line. Refused naming the document, every line and sub-line as before;
// once the other form is closed the line goes with its sub-lines, and line
// 2's sub-line follows it to number 1.
TEST_P(Belegsperre, ALineDeleteRefusedByASubLineEditedElsewhereKeepsEveryLine)
{
    if (art->tabellen.unterpositionen.isEmpty())
        GTEST_SKIP() << "the family has no sub-lines";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                 .arg(daten->tabelle(art->tabellen.positionen), daten->schluessel(art->tabellen.positionen)));
    daten->zweiZeilen(3);
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const QString gesperrt = belegGesperrt(*art, 3);
    for (const Belegart::Unterpositionen &unter : art->tabellen.unterpositionen) {
        if (!unter.unter.isEmpty())
            continue;
        const db::TableDef def = daten->datenbank.tableDef(unter.tabelle);
        const QString zeileFeld = daten->datenbank.quote(def.fields[1].name);
        for (int gehalten : {1, 2}) {
            SCOPED_TRACE(unter.tabelle.toStdString() + ", a sub-line of line " + std::to_string(gehalten) + " held");
            for (int zeile : {1, 2})
                daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (3, ?, 1)")
                                             .arg(daten->tabelle(unter.tabelle), daten->datenbank.quote(def.fields[0].name),
                                                  zeileFeld, daten->datenbank.quote(def.fields[2].name)),
                                         {zeile});
            regie->kopf().refresh();
            ASSERT_TRUE(regie->kopf().findKey({3}));
            db::Table &zeilen = *regie->regie().positionen();
            zeilen.first();
            const QStringList vorher = bestand({3}) << QString::number(daten->zeilenIn(unter.tabelle, 3));

            auto fremd = std::make_unique<db::Table>(anderer.datenbank(), unter.tabelle);
            fremd->open();
            ASSERT_TRUE(fremd->findKey({3, gehalten, 1}));
            fremd->edit();
            QString gemeldet;
            try {
                regie->regie().positionEntfernen();
            } catch (const db::LockError &sperre) {
                gemeldet = sperre.message();
            }
            EXPECT_EQ(gemeldet, gesperrt);
            EXPECT_EQ(bestand({3}) << QString::number(daten->zeilenIn(unter.tabelle, 3)), vorher)
                << "a refused delete leaves every line";
            EXPECT_FALSE(daten->datenbank.inTransaction());
            fremd->cancel();

            zeilen.first();
            regie->regie().positionEntfernen();
            EXPECT_EQ(daten->zeilenIn(art->tabellen.positionen, 3), 1);
            EXPECT_EQ(daten->zeilenIn(unter.tabelle, 3), 1) << "the line took its sub-line along, the other stays";
            EXPECT_EQ(daten->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 3")
                                      .arg(zeileFeld, daten->tabelle(unter.tabelle), daten->schluessel(unter.tabelle)))
                          .toInt(),
                      1)
                << "line 2's sub-line follows it to number 1";
            // Back to two lines without sub-lines for the next case.
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                         .arg(daten->tabelle(unter.tabelle), daten->schluessel(unter.tabelle)));
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                         .arg(daten->tabelle(art->tabellen.positionen),
                                              daten->schluessel(art->tabellen.positionen)));
            daten->zweiZeilen(3);
        }
    }
}

// The register opened while another workstation holds one of the family's
// tables exclusively (its own register of the export declaration, a
// restructure): the clerk reads that the family's documents are in use
// elsewhere, and no table of the family stays held here.
TEST_P(Belegsperre, ARegisterHeldElsewhereNamesTheDocuments)
{
    ZweiterArbeitsplatz anderer(daten->datenbank);
    const QString erwartet = QStringLiteral("Die Belege (%1) werden gerade an einem anderen Arbeitsplatz bearbeitet.")
                                 .arg(art->belegname());
    const QStringList tabellen = QStringList{art->tabellen.kopf} + art->zeilentabellen();
    for (const QString &tabelle : tabellen) {
        SCOPED_TRACE(tabelle.toStdString());
        std::optional<db::TableHold> halten;
        halten.emplace(anderer.datenbank(), tabelle, true);
        QString gemeldet;
        try {
            RecordingDialogs nein;
            TfrmRegie regie(*art, daten->datenbank);
            ADD_FAILURE() << "the register opened";
        } catch (const db::LockError &sperre) {
            gemeldet = sperre.message();
        }
        EXPECT_EQ(gemeldet, erwartet);
        halten.reset();
        for (const QString &frei : tabellen) {
            EXPECT_NO_THROW(db::TableHold(anderer.datenbank(), frei, true))
                << frei.toStdString() << ": the refused register holds nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Belegsperre,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
