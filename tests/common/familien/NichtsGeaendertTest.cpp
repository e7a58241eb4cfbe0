// A form closed with nothing changed, over every family: the entry form and
// every form a line list's "bearbeiten" opens on a stored line, closed by its
// menu item, the window's close button, Enter on its default button or Esc,
// while another workstation is in the middle of a write (SQLite's write lock)
// or holds the document's header. The document has lines in every line
// table, and its recounts find counts and totals to make: they come out as
// stored, so the form closes at once, says nothing and writes nothing.
#include "Familienformulare.h"
#include "Schliesswege.h"

#include "support/PressKey.h"

#include "common/register/Belegformular.h"
#include "common/register/EingabePositionen.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QTimer>

namespace {

using namespace vertrag;

enum class Sperre { Schreibsperre, Kopfsperre };

const char *sperreName(Sperre sperre)
{
    return sperre == Sperre::Schreibsperre ? "another workstation in the middle of a write"
                                           : "another workstation holding the header";
}

// Values a line table's rows take beyond their key, so that the recounts
// have amounts to make: the order's positions (one piece, a stored price
// total beside an empty unit price) and its calculation lines that total
// them.
const QList<std::tuple<QString, QString, QVariant>> rechenwerte{
    {QStringLiteral("ARTIKE"), QStringLiteral("anzahl"), 1},
    {QStringLiteral("ARTIKE"), QStringLiteral("quersum"), 12.5},
    {QStringLiteral("TEXTE"), QStringLiteral("ken"), QStringLiteral("Zwischensumme")},
};

class NichtsGeaendert : public Familienformulare
{
protected:
    void SetUp() override
    {
        Familienformulare::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        anderer = std::make_unique<db::Database>(daten->datenbank.aliasName());
        anderer->setPath(daten->datenbank.path());
        anderer->open();
    }
    void TearDown() override
    {
        anderer.reset();
        Familienformulare::TearDown();
    }

    // Two lines in each line table of document 3 (sub-lines under line 1).
    void zeilenAnlegen()
    {
        for (const QString &name : art->zeilentabellen()) {
            const db::TableDef *def = db::Schema::find(name);
            if (!def)
                continue;
            const bool unter = def->primaryKey.size() > 2;
            for (int pos = 1; pos <= 2; ++pos) {
                QList<std::pair<QString, QVariant>> felder{{def->fields[0].name, 3}, {def->fields[1].name, unter ? 1 : pos}};
                if (unter)
                    felder.append({def->fields[2].name, pos});
                for (const auto &[tabelle, feld, wert] : rechenwerte) {
                    if (tabelle.compare(name, Qt::CaseInsensitive) == 0)
                        felder.append({feld, wert});
                }
                try {
                    daten->zeileEinfuegen(daten->datenbank.storeTableName(name), felder);
                } catch (const db::DatabaseError &) {
                    // The new document has that line already.
                }
            }
        }
    }

    // The line lists of the entry form that open a form of their own, with
    // their tables.
    static QList<std::pair<EingabePositionen *, db::Table *>> listen(Belegformular &form)
    {
        Belegregister &regie = form.regie().regie();
        QList<std::pair<EingabePositionen *, db::Table *>> liste;
        if (form.art().hatPositionen() && form.positionen().positionsformular)
            liste.append({&form.positionen(), regie.positionen()});
        for (const Belegart::Zeilengruppe &gruppe : form.art().eingabe.zeilengruppen) {
            if (EingabePositionen *zeilen = form.zeilen(gruppe.tabelle); zeilen && zeilen->positionsformular)
                liste.append({zeilen, regie.zeilen(gruppe.tabelle)});
        }
        return liste;
    }

    // The clerk's hand on a form, with what he is told from then on.
    using Hand = std::function<void(ui::Form &, RecordingDialogs &)>;

    // Document 3 in its entry form, its counts and totals as its recount
    // makes them; `handeln` on the entry form (0) or on the form the line
    // list of that index (from 1) opens by "bearbeiten"; `danach` once that
    // form and what its close runs are done. The number of such forms goes
    // to `anzahl`.
    void inForm(int nur, const Hand &handeln, const std::function<void(RecordingDialogs &)> &danach,
                int *anzahl = nullptr)
    {
        belegEntfernen();
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        zeilenAnlegen();
        regie->kopf().refresh();
        for (const QString &name : art->zeilentabellen()) {
            if (db::Table *zeilen = regie->regie().zeilen(name))
                zeilen->refresh();
        }
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        {
            // What opening and the first recount stored is the document's.
            RecordingDialogs davor;
            ui::guard([&] { form->neuZaehlen(); });
            form->postPendingRecords();
            QApplication::processEvents();
        }
        const QList<std::pair<EingabePositionen *, db::Table *>> zeilen = listen(*form);
        if (anzahl)
            *anzahl = 1 + int(zeilen.size());
        RecordingDialogs meldungen;
        if (nur == 0)
            handeln(*form, meldungen);
        else if (nur <= zeilen.size())
            zeilenformular(*zeilen[nur - 1].first, *zeilen[nur - 1].second, handeln, meldungen);
        danach(meldungen);
        schliessen(*form);
    }

    static void zeilenformular(EingabePositionen &zeilen, db::Table &tabelle, const Hand &handeln,
                               RecordingDialogs &meldungen)
    {
        tabelle.refresh();
        tabelle.first();
        // The form the list opens, where it opens one (a route row's opens
        // the country list).
        QTimer warten;
        warten.setInterval(5);
        QObject::connect(&warten, &QTimer::timeout, [&] {
            auto *form = qobject_cast<ui::Form *>(QApplication::activeModalWidget());
            if (!form)
                return;
            warten.stop();
            QApplication::setActiveWindow(form);
            try {
                handeln(*form, meldungen);
            } catch (const std::exception &fehler) {
                ADD_FAILURE() << fehler.what();
            }
            if (form->isVisible()) {
                RecordingDialogs dialoge;
                if (tabelle.state() != db::DatasetState::Browse)
                    tabelle.cancel();
                form->setModalResult(ui::ModalResult::Cancel);
            }
        });
        warten.start();
        ui::guard([&] { zeilen.bearbeiten(); });
    }

    // The rows' lines that differ, before | after.
    static QString geschrieben(const QStringList &vorher, const QStringList &nachher)
    {
        QStringList anders;
        for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
            if (vorher.value(i) != nachher.value(i))
                anders << vorher.value(i) + QStringLiteral(" | ") + nachher.value(i);
        }
        return anders.join(u'\n');
    }

    // Held by the other connection until `loslassen`; false when the form
    // holds it itself (the header in edit, or its table exclusively).
    bool halten(Sperre sperre)
    {
        if (sperre == Sperre::Schreibsperre) {
            anderer->beginTransaction();
            anderer->execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = %1").arg(anderer->quote(art->parameter.vorschlag)));
            return true;
        }
        kopf = std::make_unique<db::Table>(*anderer, art->tabellen.kopf);
        try {
            kopf->open();
            EXPECT_TRUE(kopf->findKey({3}));
            kopf->edit();
        } catch (const db::LockError &) {
            kopf.reset();
            return false;
        }
        return true;
    }

    void loslassen(Sperre sperre)
    {
        if (sperre == Sperre::Schreibsperre && anderer->inTransaction())
            anderer->rollback();
        kopf.reset();
    }

    std::unique_ptr<db::Database> anderer;
    std::unique_ptr<db::Table> kopf;
};

TEST_P(NichtsGeaendert, AFormClosedUnchangedClosesAtOnceAndWritesNothingWhateverAnotherWorkstationHolds)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    QList<Sperre> sperren{Sperre::Kopfsperre};
    if (std::get<1>(GetParam()) == Speicher::SQLite)
        sperren.prepend(Sperre::Schreibsperre);
    int formen = 1;
    inForm(0, [](ui::Form &, RecordingDialogs &) {}, [](RecordingDialogs &) {}, &formen);
    for (int formular = 0; formular < formen; ++formular) {
        for (Schliessweg weg : {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Enter, Schliessweg::Esc}) {
            for (Sperre sperre : sperren) {
                SCOPED_TRACE(testing::Message() << "form " << formular << ", " << schliesswegName(weg) << ", "
                                                << sperreName(sperre));
                QStringList vorher;
                qsizetype ab = -1;
                bool zu = false;
                bool mitEsc = false;
                inForm(
                    formular,
                    [&](ui::Form &form, RecordingDialogs &meldungen) {
                        if ((weg != Schliessweg::Esc && !schliesstSo(form, weg)) || !halten(sperre))
                            return;
                        vorher = belegInhalt();
                        ab = meldungen.messages.size();
                        mitEsc = schliesstSo(form, Schliessweg::Esc);
                        zumachen(form, weg);
                        zu = !form.isVisible();
                        // A form left open is closed with nothing held.
                        if (!zu)
                            loslassen(sperre);
                    },
                    [&](RecordingDialogs &meldungen) {
                        if (ab < 0)
                            return;
                        loslassen(sperre);
                        if (weg != Schliessweg::Esc || mitEsc)
                            EXPECT_TRUE(zu) << "the close was refused";
                        EXPECT_EQ(meldungen.messages.mid(ab).join(u'|').toStdString(), "");
                        EXPECT_EQ(geschrieben(vorher, belegInhalt()).toStdString(), "") << "the close wrote";
                    });
            }
        }
    }
    EXPECT_EQ(fehler.berichte.join(u'|').toStdString(), "");
}

TEST_P(NichtsGeaendert, ARegisterWhoseCountsAreAsStoredOpensWhileAnotherWorkstationWrites)
{
    if (!art->regie.anzahlenBeimOeffnen)
        GTEST_SKIP() << "the register counts no lines when it opens";
    if (std::get<1>(GetParam()) != Speicher::SQLite)
        GTEST_SKIP() << "one file held by a write is SQLite's";
    {
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        zeilenAnlegen();
    }
    // Its first opening counts the lines added.
    regieOeffnen().reset();
    const QStringList vorher = belegInhalt();
    ASSERT_TRUE(halten(Sperre::Schreibsperre));
    RecordingDialogs dialoge;
    Fehlerberichte fehler;
    EXPECT_NO_THROW(regieOeffnen().reset());
    loslassen(Sperre::Schreibsperre);
    EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), "");
    EXPECT_EQ(fehler.berichte.join(u'|').toStdString(), "");
    EXPECT_EQ(geschrieben(vorher, belegInhalt()).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Familien, NichtsGeaendert,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
