// One action, one leave, one write group, over every family: a box whose
// leave stores its record (a rule that posts, a type-ahead) or a cell of a
// grid typed into, and then the form closed by its menu item, by the
// window's close button or by Enter on its default button while the close
// is refused (the store refusing the record typed into or the header,
// another workstation holding the header): nothing of it stored, each
// message said once, the clerk in the form with what he typed; lifted, one
// close stores it all. And a box whose type-ahead finds nothing says so
// once, whatever action leaves it before the clerk tabs on.
#include "Familienformulare.h"
#include "Schliesswege.h"
#include "Verlassenshilfen.h"

#include "support/Druckumgebung.h"
#include "support/PressKey.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/EingabePositionen.h"
#include "common/eingabe/Datensatznavigator.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>

namespace {

using namespace vertrag;


// What the clerk types into: a box and its text, or a grid's cell.
struct Eingabe
{
    QString steuerelement;
    QString text;
    bool zelle = false;
    // A type-ahead's box, which keeps what was typed; a rule may write
    // its box anew (a sum).
    bool tipp = false;
    // A box of the header, which is the clerk's once typed into.
    bool kopf = false;
};

// A form as the first round finds it: what is typed into, and how it closes.
struct Formular
{
    QList<Eingabe> eingaben;
    bool zeilenform = false;
    bool menue = false;
    bool enter = false;
};

// What refuses the close, and how it is lifted.
enum class Hindernis { SatzVerweigert, KopfVerweigert, KopfGesperrt };

const char *hindernisName(Hindernis hindernis)
{
    switch (hindernis) {
    case Hindernis::SatzVerweigert: return "the store refusing the record typed into";
    case Hindernis::KopfVerweigert: return "the store refusing the header";
    case Hindernis::KopfGesperrt: return "another workstation holding the header";
    }
    return "";
}

class EineAktion : public Familienformulare
{
protected:
    // The boxes of the form whose leave stores their record, each with a
    // text it takes ("7" found, "8" not found for a type-ahead), and its
    // grids typed into.
    static QList<Eingabe> eingaben(Eingabeformular &form)
    {
        QList<Eingabe> liste;
        for (const Eingabefeld &zeile : form.felder()) {
            const bool bucht = zeile.verlassenBucht || (zeile.art.verlassen && zeile.art.verlassen->buchen);
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!bucht || !edit)
                continue;
            // A date takes a whole date only: a part of one would be refused
            // on leaving and dropped by the close.
            const bool datum = edit->field()->type() == db::FieldType::Date;
            const QStringList texte = datum ? QStringList{QStringLiteral("01.02.2025")}
                                            : QStringList{QStringLiteral("7"), QStringLiteral("2,5"), QStringLiteral("Zq7")};
            for (const QString &text : texte) {
                if (text.size() <= edit->maxLength() && edit->refusal(text).isEmpty()) {
                    liste.append({zeile.steuerelement, text});
                    break;
                }
            }
        }
        for (const Tippuebernahme &tipp : form.tippuebernahmen()) {
            for (const QString &text : {QStringLiteral("7"), QStringLiteral("8")})
                liste.append({tipp.steuerelement, text, false, true});
        }
        for (const Eingabefeld &zeile : form.felder()) {
            auto *grid = qobject_cast<ui::DataGrid *>(form.steuerelement(zeile.steuerelement));
            if (grid && !grid->isReadOnly())
                liste.append({zeile.steuerelement, QStringLiteral("7"), true});
        }
        return liste;
    }

    // The lines of the store that differ, before | after.
    static QString abweichungen(const QStringList &vorher, const QStringList &nachher)
    {
        QStringList anders;
        for (int i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
            if (vorher.value(i) != nachher.value(i))
                anders << vorher.value(i) + QStringLiteral(" | ") + nachher.value(i);
        }
        return anders.join(u'\n');
    }

    // The grid's first column a text field of the record stands in.
    static int textspalte(ui::DataGrid &grid)
    {
        const QList<ui::GridColumn> spalten = grid.columns();
        db::Table *tabelle = grid.dataSource()->dataSet();
        for (int i = 0; i < spalten.size(); ++i) {
            const db::Field *feld = tabelle->findField(spalten[i].fieldName);
            if (!spalten[i].readOnly && feld && feld->type() == db::FieldType::Alpha && feld->size() >= 1
                && tabelle->definition().fieldIndex(feld->name()) >= 2 && !grid.isColumnHidden(i))
                return i;
        }
        return -1;
    }


    // The forms of document 3 as the clerk opens them: the entry form (0),
    // then the line form and the forms of further lines from its buttons,
    // so that their close runs the recount of the header it belongs to.
    // Only the form of that index where one is named.
    void jedeForm(const Handlung &handeln, std::optional<int> nur = {})
    {
        belegEntfernen();
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        regie->kopf().refresh();
        QStringList tabellen;
        if (art->hatPositionen() && !art->position.felder.isEmpty())
            tabellen << art->tabellen.positionen;
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
            if (!gruppe.formular.name.isEmpty())
                tabellen << gruppe.tabelle;
        }
        for (const QString &tabelle : std::as_const(tabellen))
            daten->zweiZeilen(3, tabelle);
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        if (!nur || *nur == 0)
            handeln(*form, form->felder());
        for (int i = 0; i < tabellen.size(); ++i) {
            if (nur && *nur != i + 1)
                continue;
            const bool positionen = i == 0 && tabellen[i] == art->tabellen.positionen;
            EingabePositionen *zeilen = positionen ? &form->positionen() : form->zeilen(tabellen[i]);
            db::Table *tabelle = regie->regie().zeilen(tabellen[i]);
            if (!zeilen || !tabelle)
                continue;
            tabelle->refresh();
            tabelle->first();
            ModalForms formulare;
            formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
                QApplication::setActiveWindow(&zeilenform);
                // Nothing may leave the form's own event loop.
                try {
                    handeln(zeilenform, zeilenform.felder());
                } catch (const std::exception &fehler) {
                    ADD_FAILURE() << fehler.what();
                } catch (...) {
                    ADD_FAILURE() << "an exception left the line form";
                }
                if (zeilenform.isVisible()) {
                    RecordingDialogs dialoge;
                    if (tabelle->state() != db::DatasetState::Browse)
                        tabelle->cancel();
                    zeilenform.setModalResult(ui::ModalResult::Cancel);
                }
            });
            RecordingDialogs danach;
            ui::guard([&] { zeilen->bearbeiten(); });
        }
        schliessen(*form);
    }

    // Typed into, the form closed while refused and then lifted.
    void versuchen(int formular, const Eingabe &eingabe, Schliessweg schluss, Hindernis hindernis, bool &gefunden)
    {
        jedeForm(
            [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                const bool zeilenform = qobject_cast<Positionsformular *>(&form) != nullptr;
                if (schluss == Schliessweg::Enter && !form.defaultButton())
                    return;
                if (schluss == Schliessweg::Menue && !form.findChild<QAction *>(QStringLiteral("Schliessen1")))
                    return;
                Tippquellen quellen(form.tippuebernahmen());
                QWidget *ziel = form.steuerelement(eingabe.steuerelement);
                auto *edit = qobject_cast<ui::DataEdit *>(ziel);
                auto *grid = qobject_cast<ui::DataGrid *>(ziel);
                if ((!edit && !grid) || (grid && !grid->dataSource()))
                    return;
                db::Table &tabelle = *(edit ? edit->dataSource() : grid->dataSource())->dataSet();
                const QString kopf = art->tabellen.kopf;
                const bool kopfGetippt = tabelle.tableName().compare(kopf, Qt::CaseInsensitive) == 0;
                // The header is refused apart from the record typed into
                // only where the close writes it.
                if (hindernis != Hindernis::SatzVerweigert && (kopfGetippt || !zeilenform || !zaehltInDenKopf()))
                    return;
                {
                    RecordingDialogs vorher;
                    // A grid of lines whose rows the test cannot make (a
                    // sub-line needing its line) is not tried.
                    if (grid && tabelle.isEmpty()) {
                        try {
                            daten->zweiZeilen(3, tabelle.tableName());
                            tabelle.refresh();
                            tabelle.first();
                        } catch (const db::DatabaseError &) {
                            return;
                        }
                    }
                    fuellen(form, felder);
                    for (const Eingabefeld &zeile : felder) {
                        if (ui::DataEdit *e = eingabefeld(form, zeile))
                            ui::guard([e] { e->dataSource()->dataSet()->checkBrowseMode(); });
                    }
                    form.fokusAuf(ziel);
                    QApplication::processEvents();
                }
                int spalte = -1;
                if (grid) {
                    spalte = textspalte(*grid);
                    if (spalte < 0 || tabelle.isEmpty())
                        return;
                    grid->setFocus();
                    grid->setCurrentIndex(grid->model()->index(std::max(0, grid->currentRecordRow()), spalte));
                    static_cast<QAbstractItemView *>(grid)->edit(grid->currentIndex());
                    if (!grid->editorOpen())
                        return;
                }
                gefunden = true;
                // The recount changes the header, and so writes it.
                if (hindernis != Hindernis::SatzVerweigert) {
                    kopfVeralten();
                    db::Table &kopfsatz = qobject_cast<Positionsformular *>(&form)->regie().kopf();
                    if (kopfsatz.state() == db::DatasetState::Browse)
                        kopfsatz.refresh();
                }
                const QStringList vorher = belegInhalt();
                Antworten dialoge;
                if (edit) {
                    eintippen(edit, eingabe.text);
                } else {
                    interaction::typeText(eingabe.text);
                }
                // The obstacle comes after the typing: the record typed
                // into is the clerk's.
                std::unique_ptr<db::Table> halter;
                const QString refusedTable = hindernis == Hindernis::SatzVerweigert ? tabelle.tableName() : kopf;
                const QStringList arten{QStringLiteral("INSERT"), QStringLiteral("UPDATE")};
                QString meldung = nichtGespeichert;
                if (hindernis == Hindernis::KopfGesperrt) {
                    halter = std::make_unique<db::Table>(*tabelle.database(), kopf);
                    halter->open();
                    ASSERT_TRUE(halter->findKey({3}));
                    // The form holds the header itself (a box of the header
                    // typed into): nobody else can.
                    try {
                        halter->edit();
                    } catch (const db::LockError &) {
                        return;
                    }
                    meldung = belegGesperrt(*art, 3);
                } else {
                    daten->ablehnenWenn(refusedTable, arten, QStringLiteral("1 = 1"), QStringLiteral("Verweigert"));
                }
                zumachen(form, schluss);
                EXPECT_EQ(dialoge.mitteilungen.filter(meldung).size(), 1) << dialoge.messages.join(u'|').toStdString();
                EXPECT_EQ(abweichungen(vorher, belegInhalt()), QString()) << "nothing of the close is stored";
                const auto aufheben = [&] {
                    if (halter)
                        halter.reset();
                    else
                        daten->ablehnenAufheben(refusedTable, arten);
                };
                if (!form.isVisible()) {
                    // A form that closes all the same drops what was typed.
                    EXPECT_TRUE(form.schliesstTrotzSpeicherfehler());
                    aufheben();
                    return;
                }
                QString feld;
                QString wert;
                if (edit) {
                    if (eingabe.tipp)
                        EXPECT_EQ(edit->text(), eingabe.text);
                    feld = edit->field()->name();
                    wert = edit->field()->value().toString();
                } else {
                    feld = grid->columns().at(spalte).fieldName;
                    wert = tabelle.fieldByName(feld).asString();
                    EXPECT_EQ(wert, eingabe.text);
                }
                aufheben();
                zumachen(form, schluss);
                EXPECT_FALSE(form.isVisible()) << "one close stores it all";
                EXPECT_EQ(dialoge.mitteilungen.filter(meldung).size(), 1) << dialoge.messages.join(u'|').toStdString();
                QStringList doppelt = dialoge.mitteilungen;
                doppelt.removeDuplicates();
                EXPECT_EQ(doppelt.size(), dialoge.mitteilungen.size())
                    << "each said once: " << dialoge.mitteilungen.join(u'|').toStdString();
                EXPECT_FALSE(belegInhalt().filter(u'.' + feld + u'=' + wert).isEmpty())
                    << feld.toStdString() << "=" << wert.toStdString() << " not stored";
            },
            formular);
    }
};

TEST_P(EineAktion, ARefusedCloseStoresNothingOfItsLeaveAndSaysWhyOnce)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    QList<Formular> formulare;
    jedeForm([&](Eingabeformular &form, const QList<Eingabefeld> &) {
        Formular gefunden{eingaben(form), qobject_cast<Positionsformular *>(&form) != nullptr,
                          form.findChild<QAction *>(QStringLiteral("Schliessen1")) != nullptr,
                          form.defaultButton() != nullptr};
        for (Eingabe &eingabe : gefunden.eingaben) {
            const auto *binding = dynamic_cast<const ui::DataBinding *>(form.steuerelement(eingabe.steuerelement));
            const db::Table *tabelle = binding && binding->dataSource() ? binding->dataSource()->dataSet() : nullptr;
            eingabe.kopf = tabelle && tabelle->tableName().compare(art->tabellen.kopf, Qt::CaseInsensitive) == 0;
        }
        formulare.append(gefunden);
    });
    int geprueft = 0;
    for (int formular = 0; formular < formulare.size(); ++formular) {
        const Formular &form = formulare[formular];
        for (const Eingabe &eingabe : form.eingaben) {
            for (Schliessweg schluss : {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Enter}) {
                if ((schluss == Schliessweg::Menue && !form.menue) || (schluss == Schliessweg::Enter && !form.enter))
                    continue;
                for (Hindernis hindernis : {Hindernis::SatzVerweigert, Hindernis::KopfVerweigert, Hindernis::KopfGesperrt}) {
                    // The header is refused apart from the record typed
                    // into only where the close writes it.
                    if (hindernis != Hindernis::SatzVerweigert && (eingabe.kopf || !form.zeilenform || !zaehltInDenKopf()))
                        continue;
                    SCOPED_TRACE(testing::Message() << "form " << formular << ", " << eingabe.steuerelement.toStdString()
                                                    << " <- " << eingabe.text.toStdString() << ", "
                                                    << schliesswegName(schluss) << ", " << hindernisName(hindernis));
                    bool gefunden = false;
                    versuchen(formular, eingabe, schluss, hindernis, gefunden);
                    geprueft += gefunden ? 1 : 0;
                }
            }
        }
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    if (geprueft == 0)
        GTEST_SKIP() << "no box of the family stores its record when left";
}

// What leaves a type-ahead's box before the clerk tabs on.
enum class Vorher { Rad, Drucken, Navigator, Berechnen, VerweigerterSchluss };

const char *vorherName(Vorher vorher)
{
    switch (vorher) {
    case Vorher::Rad: return "wheel over the list";
    case Vorher::Drucken: return "Drucken";
    case Vorher::Navigator: return "line navigator";
    case Vorher::Berechnen: return "Berechnen";
    case Vorher::VerweigerterSchluss: return "a refused close";
    }
    return "";
}

// A type-ahead that finds nothing says so once, whichever action leaves
// its box first and however the clerk then tabs on.
TEST_P(EineAktion, ATypeAheadAsksOnceWhateverLeavesItFirst)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    QList<QStringList> formulare;
    jedeForm([&](Eingabeformular &form, const QList<Eingabefeld> &) {
        QStringList boxen;
        for (const Tippuebernahme &tipp : form.tippuebernahmen())
            boxen << tipp.steuerelement;
        formulare.append(boxen);
    });
    int geprueft = 0;
    for (int formular = 0; formular < formulare.size(); ++formular) {
        for (const QString &box : std::as_const(formulare[formular])) {
            for (Vorher vorher : {Vorher::Rad, Vorher::Drucken, Vorher::Navigator, Vorher::Berechnen,
                                  Vorher::VerweigerterSchluss}) {
                SCOPED_TRACE(testing::Message() << "form " << formular << ", " << box.toStdString() << ", "
                                                << vorherName(vorher));
                jedeForm(
                    [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                        Tippquellen quellen(form.tippuebernahmen());
                        auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(box));
                        if (!edit || !edit->isEnabled() || edit->isReadOnly())
                            return;
                        QString keinTreffer;
                        for (const Tippuebernahme &tipp : form.tippuebernahmen()) {
                            if (tipp.steuerelement == box)
                                keinTreffer = tipp.keinTreffer;
                        }
                        auto *beleg = qobject_cast<Belegformular *>(&form);
                        TSR_dbGrid *liste = form.positionsliste();
                        QAction *drucken = form.findChild<QAction *>(QStringLiteral("Drucken1"));
                        Datensatznavigator *navigator = beleg ? beleg->positionsNavigator() : nullptr;
                        QAbstractButton *berechnen = nullptr;
                        for (QAbstractButton *knopf : form.findChildren<QAbstractButton *>()) {
                            if (knopf->text().contains(QStringLiteral("Berechn")) && knopf->isVisible())
                                berechnen = knopf;
                        }
                        if ((vorher == Vorher::Rad && !liste) || (vorher == Vorher::Drucken && !drucken)
                            || (vorher == Vorher::Navigator
                                && !(navigator && navigator->knopf(Datensatznavigator::Naechster)))
                            || (vorher == Vorher::Berechnen && !berechnen))
                            return;
                        {
                            RecordingDialogs davor;
                            fuellen(form, felder);
                            for (const Eingabefeld &zeile : felder) {
                                if (ui::DataEdit *e = eingabefeld(form, zeile))
                                    ui::guard([e] { e->dataSource()->dataSet()->checkBrowseMode(); });
                            }
                            form.fokusAuf(edit);
                            QApplication::processEvents();
                        }
                        ++geprueft;
                        Antworten dialoge;
                        eintippen(edit, QStringLiteral("8"));
                        db::Table &tabelle = *edit->dataSource()->dataSet();
                        const QStringList arten{QStringLiteral("INSERT"), QStringLiteral("UPDATE")};
                        switch (vorher) {
                        case Vorher::Rad:
                            interaction::wheel(liste->viewport(), -120);
                            break;
                        case Vorher::Drucken: {
                            Abbrecher abbrechen;
                            Fehlerberichte desDrucks;
                            drucken->trigger();
                            break;
                        }
                        case Vorher::Navigator: {
                            QAbstractButton *naechster = navigator->knopf(Datensatznavigator::Naechster);
                            interaction::clickAt(naechster, naechster->rect().center());
                            break;
                        }
                        case Vorher::Berechnen: {
                            Abbrecher abbrechen;
                            interaction::clickAt(berechnen, berechnen->rect().center());
                            break;
                        }
                        case Vorher::VerweigerterSchluss:
                            daten->ablehnenWenn(tabelle.tableName(), arten, QStringLiteral("1 = 1"),
                                                QStringLiteral("Verweigert"));
                            zumachen(form, Schliessweg::Menue);
                            daten->ablehnenAufheben(tabelle.tableName(), arten);
                            break;
                        }
                        QApplication::processEvents();
                        if (!form.isVisible())
                            return;
                        if (edit->hasFocus())
                            form.moveFocus(true);
                        QApplication::processEvents();
                        EXPECT_EQ(dialoge.mitteilungen.count(keinTreffer), 1) << dialoge.messages.join(u'|').toStdString();
                    },
                    formular);
            }
        }
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no form of the family has a type-ahead";
}

// Another workstation's write running on the store file (SQLite's write
// lock held) while the clerk closes a form he changed nothing in: the close
// writes nothing, so it neither waits nor says anything.
TEST_P(EineAktion, AnUnchangedCloseWaitsForNoOtherWorkstation)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    if (std::get<1>(GetParam()) != Speicher::SQLite)
        GTEST_SKIP() << "one file held by a write is SQLite's";
    db::Database anderer(daten->datenbank.aliasName());
    anderer.setPath(daten->datenbank.path());
    anderer.open();
    int geprueft = 0;
    for (int formular = 0; formular < 2; ++formular) {
        SCOPED_TRACE(testing::Message() << "form " << formular);
        jedeForm(
            [&](Eingabeformular &form, const QList<Eingabefeld> &) {
                {
                    // What opening it stored is the form's own.
                    RecordingDialogs davor;
                    form.postPendingRecords();
                    QApplication::processEvents();
                }
                ++geprueft;
                anderer.beginTransaction();
                anderer.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = %1")
                                    .arg(anderer.quote(art->parameter.vorschlag)));
                RecordingDialogs dialoge;
                QElapsedTimer uhr;
                uhr.start();
                zumachen(form, Schliessweg::Fensterknopf);
                const qint64 gewartet = uhr.elapsed();
                anderer.rollback();
                EXPECT_LT(gewartet, 1000) << "the close waited for the other workstation";
                EXPECT_FALSE(form.isVisible());
                EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            },
            formular);
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no form to close";
}

INSTANTIATE_TEST_SUITE_P(Familien, EineAktion,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
