// A cell of every grid the clerk types into, on every form of every family,
// open when the form is closed (by its menu item, by the window's close
// button, by Esc where Esc closes it): its text is stored by the close, and
// nothing puts the record back into edit afterwards, so that another
// workstation takes it at once; a text the cell refuses keeps no one in the
// form: it alone goes, nothing said, and what another cell took is stored.
// (Enter in an open cell is the cell's own: it takes the text.) On a
// desktop with a window manager and real message boxes, a refused text stays
// in the cell however the clerk leaves it.
#include "Familienformulare.h"
#include "Schliesswege.h"
#include "Verlassenshilfen.h"

#include "support/EnteredCell.h"
#include "support/RefusedCell.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"

#include <QAction>
#include <QClipboard>
#include <string_view>

namespace {

using namespace vertrag;

// What is typed into the cell: a text a text column takes, or a letter a
// number column refuses.
enum class Zelle { Text, Verweigert };

// A grid typed into, on the form of that index (jedesFormular).
struct Raster
{
    int formular;
    QString name;
};

class Rasterzellen : public Familienformulare
{
protected:
    static QList<ui::DataGrid *> eintippbare(Eingabeformular &form)
    {
        QList<ui::DataGrid *> raster;
        for (ui::DataGrid *grid : form.findChildren<ui::DataGrid *>()) {
            if (!grid->isReadOnly() && grid->dataSource() && grid->dataSource()->dataSet())
                raster << grid;
        }
        return raster;
    }

    // The grid's first column the clerk types into whose field is text
    // (past the keys) or a number; -1 when it has none.
    static int spalte(ui::DataGrid &grid, Zelle zelle)
    {
        const QList<ui::GridColumn> spalten = grid.columns();
        db::Table &tabelle = *grid.dataSource()->dataSet();
        for (int i = 0; i < spalten.size(); ++i) {
            const db::Field *feld = tabelle.findField(spalten[i].fieldName);
            if (spalten[i].readOnly || !feld || grid.isColumnHidden(i) || feld->readOnly())
                continue;
            const bool text = feld->type() == db::FieldType::Alpha && feld->size() >= 1
                && tabelle.definition().fieldIndex(feld->name()) >= 2;
            if (zelle == Zelle::Text ? text : ui::isNumberField(feld->type()))
                return i;
        }
        return -1;
    }

    // Two lines in the grid's table where it has none, keyed under the
    // record it belongs to (the document, or the line of a sub-line).
    void zeilenAnlegen(db::Table &tabelle)
    {
        if (!tabelle.isEmpty())
            return;
        const db::TableDef def = daten->datenbank.tableDef(tabelle.tableName());
        db::Table *master = tabelle.masterSource() ? tabelle.masterSource()->dataSet() : nullptr;
        if (!master || def.primaryKey.size() < 2)
            return;
        for (int pos = 1; pos <= 2; ++pos) {
            QList<std::pair<QString, QVariant>> felder;
            for (int i = 0; i + 1 < def.primaryKey.size(); ++i)
                felder.append({def.primaryKey[i], master->field(i).value()});
            felder.append({def.primaryKey.last(), pos});
            daten->zeileEinfuegen(tabelle.tableName(), felder);
        }
        tabelle.refresh();
        tabelle.first();
    }

    // The record's key, as the grid's table stands on it.
    static QVariantList schluessel(db::Table &tabelle)
    {
        QVariantList werte;
        for (const QString &feld : tabelle.definition().primaryKey)
            werte << tabelle.fieldByName(feld).value();
        return werte;
    }

    // Another workstation takes the record into edit at once, or says why not.
    QString gesperrtFuer(const QString &tabellenname, const QVariantList &schluessel)
    {
        db::Database anderer(daten->datenbank.aliasName());
        anderer.setPath(daten->datenbank.path());
        anderer.open();
        db::Table tabelle(anderer, tabellenname);
        tabelle.open();
        if (!tabelle.findKey(schluessel))
            return QStringLiteral("not found");
        try {
            tabelle.edit();
        } catch (const db::DatabaseError &fehler) {
            return fehler.message();
        }
        tabelle.cancel();
        return {};
    }

    // Every grid typed into on the family's forms (none without an entry form).
    QList<Raster> alleRaster()
    {
        QList<Raster> raster;
        if (!mitFormular())
            return raster;
        int welches = 0;
        jedesFormular(
            [&](Eingabeformular &form, const QList<Eingabefeld> &) {
                for (ui::DataGrid *grid : eintippbare(form))
                    raster.append({welches, grid->objectName()});
            },
            {}, &welches);
        return raster;
    }

    // The grid of that form, its table holding lines, the clerk in it as
    // the form shows it; nullptr when the form has no such grid.
    ui::DataGrid *rasterZeigen(Eingabeformular &form, const QList<Eingabefeld> &felder, const Raster &raster)
    {
        ui::DataGrid *grid = nullptr;
        for (ui::DataGrid *kandidat : eintippbare(form)) {
            if (kandidat->objectName() == raster.name)
                grid = kandidat;
        }
        if (!grid)
            return nullptr;
        RecordingDialogs vorher;
        fuellen(form, felder);
        for (const Eingabefeld &zeile : felder) {
            if (ui::DataEdit *e = eingabefeld(form, zeile))
                ui::guard([e] { e->dataSource()->dataSet()->checkBrowseMode(); });
        }
        zeilenAnlegen(*grid->dataSource()->dataSet());
        form.fokusAuf(grid);
        QApplication::processEvents();
        return grid;
    }

    // The cell of the grid typed into and the form closed; false when the
    // grid has no such column or the way does not close the form.
    bool versuchen(const Raster &raster, Zelle zelle, Schliessweg schluss)
    {
        bool versucht = false;
        belegEntfernen();
        jedesFormular(
            [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                if (!schliesstSo(form, schluss))
                    return;
                ui::DataGrid *grid = rasterZeigen(form, felder, raster);
                if (!grid)
                    return;
                db::Table &tabelle = *grid->dataSource()->dataSet();
                const int nummer = spalte(*grid, zelle);
                if (nummer < 0 || tabelle.isEmpty())
                    return;
                // Beside a refused cell, a text cell of the line typed into.
                const int daneben = zelle == Zelle::Verweigert ? spalte(*grid, Zelle::Text) : -1;
                if (daneben >= 0 && openCell(*grid, daneben))
                    interaction::typeText(QStringLiteral("7"));
                if (!openCell(*grid, nummer))
                    return;
                versucht = true;
                const QString feld = grid->columns().at(daneben >= 0 ? daneben : nummer).fieldName;
                const QVariantList satz = schluessel(tabelle);
                const QString text = zelle == Zelle::Text ? QStringLiteral("7") : QStringLiteral("x");
                Antworten dialoge;
                interaction::typeText(text);
                zumachen(form, schluss);
                EXPECT_FALSE(form.isVisible()) << dialoge.messages.join(u'|').toStdString();
                if (form.isVisible()) {
                    grid->dropOpenEditor();
                    return;
                }
                EXPECT_TRUE(dialoge.mitteilungen.filter(QStringLiteral("'x' ist kein gültiger Wert")).isEmpty())
                    << dialoge.messages.join(u'|').toStdString();
                if (zelle == Zelle::Text || daneben >= 0)
                    EXPECT_FALSE(belegInhalt().filter(u'.' + feld + QStringLiteral("=7")).isEmpty())
                        << feld.toStdString() << " not stored";
                EXPECT_EQ(gesperrtFuer(tabelle.tableName(), satz).toStdString(), "");
            },
            raster.formular);
        return versucht;
    }
};

TEST_P(Rasterzellen, ACellOpenAtTheCloseIsStoredAndLeavesTheRecordFree)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    Fehlerberichte fehler;
    int versucht = 0;
    for (const Raster &r : std::as_const(raster)) {
        for (Zelle zelle : {Zelle::Text, Zelle::Verweigert}) {
            for (Schliessweg schluss : {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Esc}) {
                SCOPED_TRACE(testing::Message() << "form " << r.formular << ", " << r.name.toStdString() << ", "
                                                << (zelle == Zelle::Text ? "text" : "refused") << ", "
                                                << schliesswegName(schluss));
                versucht += versuchen(r, zelle, schluss) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(versucht, 0) << "a grid typed into, and no cell of it tried";
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Familien, Rasterzellen,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

// The same cells on a desktop with a window manager and real message boxes,
// which take the focus and give it back to the form.
class RasterzellenAmDesktop : public Rasterzellen
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        Rasterzellen::SetUp();
    }

public:
    // A box of the form outside the grid, in sight on the screen, that a
    // click goes into.
    static QWidget *andererKasten(Eingabeformular &form, const QList<Eingabefeld> &felder, ui::DataGrid &grid)
    {
        const QRect bildschirm = form.screen()->geometry();
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (edit && edit->isVisible() && !grid.isAncestorOf(edit) && (edit->focusPolicy() & Qt::ClickFocus)
                && edit->visibleRegion().contains(edit->rect().center())
                && bildschirm.contains(edit->mapToGlobal(edit->rect().center())))
                return edit;
        }
        return nullptr;
    }

protected:
    void ersteTasteJedenWeg(const QList<FirstKey> &tasten, const QList<bool> &getippt, bool nurText);
    void zeilenwerkeDurchgehen(bool ohneNummer);

    // A field of the line of that key, as the store holds it.
    QVariant zeilenwert(const QString &tabelle, const QVariantList &schluessel, const QString &feld)
    {
        db::Database &datenbank = daten->datenbank;
        const db::TableDef def = datenbank.tableDef(tabelle);
        QStringList bedingung;
        for (const QString &teil : def.primaryKey)
            bedingung << datenbank.quote(teil) + QStringLiteral(" = ?");
        return db::Query::scalar(datenbank,
                                 QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                     .arg(datenbank.quote(feld), daten->tabelle(tabelle), bedingung.join(QStringLiteral(" AND "))),
                                 schluessel);
    }

    // For every grid typed into and every way: a new document's form of the
    // grid, its lines there and the clerk in it (rasterZeigen), handed to
    // `tun` with the way.
    template<typename Weg, typename Tun>
    void jedesRaster(const QList<Raster> &raster, const QList<Weg> &wege, const char *wie, Tun tun)
    {
        for (const Raster &r : raster) {
            for (const Weg &weg : wege) {
                SCOPED_TRACE(testing::Message() << "form " << r.formular << ", " << r.name.toStdString() << ", "
                                                << weg.name << wie);
                belegEntfernen();
                jedesFormular(
                    [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                        ui::DataGrid *grid = rasterZeigen(form, felder, r);
                        ASSERT_NE(grid, nullptr);
                        tun(form, *grid, weg);
                    },
                    r.formular);
            }
        }
    }
};

// The ways a clerk leaves a cell: a click into a box, Tab, and wherever
// else a click goes from it (another cell, row, the scroll bar, the titles,
// another tab page), the wheel and the keys over the tabs of its page; the
// window resized leaves it open.
QList<CellExit> abgaenge()
{
    QList<CellExit> wege = {
        {"a click into another box", true,
         [](QWidget &form, ui::DataGrid &grid) -> std::function<void()> {
             auto &eingabe = static_cast<Eingabeformular &>(form);
             QWidget *kasten = RasterzellenAmDesktop::andererKasten(eingabe, eingabe.felder(), grid);
             return kasten ? clickInSight(*kasten, kasten->rect()) : std::function<void()>();
         }},
        {"Tab", true,
         [](QWidget &, ui::DataGrid &grid) -> std::function<void()> {
             return [&grid] { windowsystem::key(&grid, Qt::Key_Tab); };
         }},
    };
    return wege + cellExits();
}

// A letter in a number cell, and the cell left as the clerk leaves it: the
// box says it once, and the clerk is back in the cell with the letter, on
// the line and the page he typed it on, nothing stored; Esc then shows what
// the line holds again. A resize says nothing and leaves him there too.
TEST_P(RasterzellenAmDesktop, ARefusedTextStaysInTheCellHoweverTheClerkLeavesIt)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    Fehlerberichte fehler;
    int mitZahlen = 0;   // grids with a number column, which refuses a letter
    int versucht = 0;
    jedesRaster(raster, abgaenge(), "", [&](Eingabeformular &form, ui::DataGrid &grid, const CellExit &weg) {
        const int nummer = spalte(grid, Zelle::Verweigert);
        if (nummer < 0)
            return;
        ++mitZahlen;
        ASSERT_TRUE(windowmanager::showActive(form));
        db::Table &tabelle = *grid.dataSource()->dataSet();
        const QVariantList satz = schluessel(tabelle);
        const QString vorher = grid.cellText(grid.currentRecordRow(), nummer);
        const QStringList gespeichert = belegInhalt();
        const std::optional<LeftCell> danach = leaveCellBy(weg, form, grid, nummer, QStringLiteral("x"));
        if (!danach)
            return;
        ++versucht;
        expectBackInCell(*danach, weg, QStringLiteral("x"), QStringLiteral("'x' ist kein gültiger Wert"));
        ASSERT_TRUE(danach->formShown);
        EXPECT_TRUE(grid.isVisible()) << "the cell's page is no longer shown";
        EXPECT_EQ(schluessel(tabelle), satz);
        EXPECT_EQ(belegInhalt(), gespeichert);
        if (!schliesstSo(form, Schliessweg::Esc)) {
            const auto [nachEsc, gesagt] = escapeInCell(grid);
            EXPECT_EQ(nachEsc, vorher);
            EXPECT_TRUE(gesagt.isEmpty()) << gesagt.join(u'|').toStdString();
        }
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    if (mitZahlen == 0)
        GTEST_SKIP() << "no grid of the family has a number column to refuse a letter";
    EXPECT_GT(versucht, 0) << "a grid with a number column, and no cell of it tried";
}

// Two cells side by side on a line of the grid that take a "7" (text past
// the keys, or a number; `nurText`: text only); -1 where it has none.
int nebeneinander(ui::DataGrid &grid, bool nurText = false)
{
    const QList<ui::GridColumn> spalten = grid.columns();
    db::Table &tabelle = *grid.dataSource()->dataSet();
    const auto tippbar = [&](int i) {
        const db::Field *feld = i < spalten.size() ? tabelle.findField(spalten[i].fieldName) : nullptr;
        return feld && !spalten[i].readOnly && !grid.isColumnHidden(i) && !feld->readOnly()
               && !tabelle.definition().primaryKey.contains(feld->name(), Qt::CaseInsensitive)
               && ((!nurText && ui::isNumberField(feld->type()))
                   || (feld->type() == db::FieldType::Alpha && feld->size() >= 2));
    };
    for (int i = 0; i + 1 < spalten.size(); ++i) {
        if (tippbar(i) && tippbar(i + 1))
            return i;
    }
    return -1;
}

// A cell typed into ("3", where `getippt`) or left as it was, then the cell
// beside it entered by the keys or a click, or the cell onto the next line
// by a click (from an open cell or from none) or by Down, every such cell of
// both lines holding 50, and each first key: the cell reads what the key
// made of it, and the close stores that on the line entered, and what was
// typed on the line left. A grid with one text column (`nurText`) is entered
// in that column. Skipped where no grid of the family has such cells.
void RasterzellenAmDesktop::ersteTasteJedenWeg(const QList<FirstKey> &tasten, const QList<bool> &getippt,
                                               bool nurText)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    Fehlerberichte fehler;
    int versucht = 0;
    for (const FirstKey &taste : tasten) {
        for (const bool tippen : getippt) {
            const QString wie = QStringLiteral(", then %1%2")
                                    .arg(QString::fromUtf8(taste.name), tippen ? QStringLiteral(", typed into") : QStringLiteral(", left as it was"));
            jedesRaster(raster, waysIntoACell(), qPrintable(wie),
                        [&](Eingabeformular &form, ui::DataGrid &grid, const CellEntry &weg) {
                int links = nebeneinander(grid, nurText);
                int rechts = links + 1;
                if (links < 0 && nurText)
                    links = rechts = spalte(grid, Zelle::Text);
                db::Table &tabelle = *grid.dataSource()->dataSet();
                // One cell to a line takes only the ways onto another line
                // or within its column; nothing is typed where none is open.
                if (links < 0 || tabelle.isEmpty() || (links == rechts && !weg.nextLine && !weg.inItsColumn)
                    || (tippen && weg.withNoCellOpen))
                    return;
                const int von = weg.backwards ? rechts : links;
                const int nach = weg.backwards ? links : rechts;
                const QString feldVon = grid.columns().at(weg.inItsColumn ? nach : von).fieldName;
                const QString feldNach = grid.columns().at(nach).fieldName;
                {
                    RecordingDialogs vorher;
                    ui::guard([&] {
                        for (tabelle.first(); !tabelle.eof(); tabelle.next()) {
                            tabelle.edit();
                            tabelle.fieldByName(feldVon).setAsString(QStringLiteral("50"));
                            tabelle.fieldByName(feldNach).setAsString(QStringLiteral("50"));
                            tabelle.post();
                        }
                        tabelle.first();
                    });
                    ASSERT_TRUE(vorher.messages.isEmpty()) << vorher.messages.join(u'|').toStdString();
                }
                ASSERT_TRUE(windowmanager::showActive(form));
                const QVariantList verlassen = lineKey(grid);
                EchteMeldungen boxes;
                const std::optional<QString> zelle =
                    firstKeyAfterEntering(grid, von, nach, tippen ? QStringLiteral("3") : QString(), weg,
                                          [&] { taste.press(grid); });
                if (!zelle)
                    return;
                ++versucht;
                EXPECT_EQ(*zelle, taste.reads);
                const QVariantList betreten = lineKey(grid);
                windowsystem::key(&grid, Qt::Key_Return);
                zumachen(form, Schliessweg::Menue);
                EXPECT_FALSE(form.isVisible());
                EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
                EXPECT_EQ(zeilenwert(tabelle.tableName(), betreten, feldNach).toString(), taste.reads);
                if (betreten != verlassen || feldVon != feldNach) {
                    EXPECT_EQ(zeilenwert(tabelle.tableName(), verlassen, feldVon).toString(),
                              tippen ? QStringLiteral("3") : QStringLiteral("50"));
                }
            });
        }
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    if (versucht == 0)
        GTEST_SKIP() << "no grid of the family has cells that take the keys";
}

// "7" typed into the cell entered replaces what it held.
TEST_P(RasterzellenAmDesktop, AKeyTypedIntoACellEnteredReplacesItsText)
{
    const FirstKey sieben = {"7", [](ui::DataGrid &grid) { windowsystem::type(&grid, QStringLiteral("7")); },
                             QStringLiteral("7")};
    ersteTasteJedenWeg({sieben}, {true, false}, false);
}

// Every grid typed into (the A.T.A. goods list, the ATLAS containers and
// seals) on the German keyboard: a dead key and its letter, Backspace,
// Delete, Ctrl+V, Shift+Ins and a letter act in the text cell entered as in
// one open, however it was entered.
TEST_P(RasterzellenAmDesktop, AnyFirstKeyOnTheGermanKeyboardActsInEveryGrid)
{
    const bool raster = !alleRaster().isEmpty();
    belegEntfernen();
    if (!raster)
        GTEST_SKIP() << "no form of the family has a grid typed into";
    ersteTasteJedenWeg(germanFirstKeys(QStringLiteral("50"), QStringLiteral("Öl")), {false}, true);
}

// A text cell of the line typed into, a letter into a number cell, then
// the form closed by a click on "Schließen" or by the window's close button:
// it closes at the first click, nothing said; the letter alone goes, the
// text is stored.
TEST_P(RasterzellenAmDesktop, ACloseFromARefusedCellClosesAtTheFirstClick)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    Fehlerberichte fehler;
    jedesRaster(raster, cellCloses(), "", [&](Eingabeformular &form, ui::DataGrid &grid, const CellClose &weg) {
        const int nummer = spalte(grid, Zelle::Verweigert);
        const int text = spalte(grid, Zelle::Text);
        if (nummer < 0 || grid.dataSource()->dataSet()->isEmpty())
            return;
        ASSERT_TRUE(windowmanager::showActive(form));
        const QString feld = grid.columns().at(nummer).fieldName;
        const QString textfeld = text >= 0 ? grid.columns().at(text).fieldName : QString();
        if (text >= 0 && openCell(grid, text))
            windowsystem::type(&grid, QStringLiteral("7"));
        if (!closeFromRefusedCell(weg, form, grid, nummer, QStringLiteral("x")))
            return;
        const QStringList beleg = belegInhalt();
        if (text >= 0)
            EXPECT_FALSE(beleg.filter(u'.' + textfeld + QStringLiteral("=7")).isEmpty())
                << textfeld.toStdString() << ": " << beleg.join(u'\n').toStdString();
        EXPECT_TRUE(beleg.filter(u'.' + feld + QStringLiteral("=x")).isEmpty());
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

// A "7" typed into a text cell of a line that another workstation then
// holds, changes (another of its text fields, or where it has none the
// same), holds and then changes, or deletes, or whose cell it gives another
// text before the cell opens, before a key opens it or while it is open;
// and the form closed by a click on "Schließen" or by the window's close
// button, again and again: the store's refusal is said once a close, the form staying with the clerk
// in the cell with the 7, the line changed shown as stored (the other's
// text in the cell named); the next close stores the 7 onto the line,
// beside the other's change, or (the line gone) goes with it. A cell opened
// after the other's write opens on it and stores the 7 at once; one opened
// by the 7 itself typed it over the text read before: said, then stored.
TEST_P(RasterzellenAmDesktop, EveryCloseSaysOnceWhatTheStoreRefusedAndKeepsTheText)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    Fehlerberichte fehler;
    int versucht = 0;
    for (const Elsewhere anderswo : everyElsewhere) {
        const std::string wie = std::string(", ") + elsewhereName(anderswo);
        jedesRaster(raster, cellCloses(), wie.c_str(), [&](Eingabeformular &form, ui::DataGrid &grid, const CellClose &weg) {
            const int text = spalte(grid, Zelle::Text);
            db::Table &tabelle = *grid.dataSource()->dataSet();
            if (text < 0 || tabelle.isEmpty())
                return;
            ASSERT_TRUE(windowmanager::showActive(form));
            const QString feld = grid.columns().at(text).fieldName;
            const QVariantList satz = schluessel(tabelle);
            // The other's field: another text field of the line, else the same.
            QString fremd = feld;
            for (const db::FieldDef &f : tabelle.definition().fields) {
                if (f.type == db::FieldType::Alpha && f.size >= 2 && f.name.compare(feld, Qt::CaseInsensitive) != 0
                    && !tabelle.definition().primaryKey.contains(f.name, Qt::CaseInsensitive)) {
                    fremd = f.name;
                    break;
                }
            }
            if (inTheCell(anderswo))
                fremd = feld;
            OtherWorkstation anderer(daten->datenbank, tabelle.tableName(), satz, anderswo, fremd, QStringLiteral("Ot"));
            const QList<CloseExpected> erwartet = storingCloses(anderswo, tabelle.keyMoves());
            if (!closeAsExpected(weg, form, grid, text, QStringLiteral("7"), &anderer, erwartet))
                return;
            ++versucht;
            if (anderswo == Elsewhere::Deletes) {
                EXPECT_FALSE(zeilenwert(tabelle.tableName(), satz, feld).isValid()) << "the line back";
                // The line back under its number, for the forms after this one.
                QList<std::pair<QString, QVariant>> felder;
                for (int i = 0; i < satz.size(); ++i)
                    felder.append({tabelle.definition().primaryKey.at(i), satz.at(i)});
                daten->zeileEinfuegen(tabelle.tableName(), felder);
                return;
            }
            EXPECT_EQ(zeilenwert(tabelle.tableName(), satz, feld).toString(), QStringLiteral("7"));
            if (anderswo != Elsewhere::Holds && fremd != feld) {
                EXPECT_EQ(zeilenwert(tabelle.tableName(), satz, fremd).toString(), QStringLiteral("Ot"));
            }
        });
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    EXPECT_GT(versucht, 0) << "a grid typed into, and no cell of it tried";
}

// What another workstation does, through its own cursor on the lines, while
// the clerk's "7" is in the last line of two: deletes that line and adds a
// new one under its number; deletes the line before it, his moving down to
// its number; inserts a line before it, his moving up by one.
enum class Zeilenwerk { GeloeschtUndNeu, DavorGeloescht, DavorEingefuegt };

struct Zeilenfall
{
    Zeilenwerk werk;
    const char *name;
    // What the first close says (once); the number his line stands under
    // then (0: it is gone), and how many lines are stored then.
    QString sagt;
    int seineNummer;
    int zeilen;
};

const QList<Zeilenfall> zeilenfaelle{
    {Zeilenwerk::GeloeschtUndNeu, "the line deleted and another added under its number",
     QStringLiteral("geändert oder gelöscht."), 0, 2},
    {Zeilenwerk::DavorGeloescht, "the line before it deleted", changedWords, 1, 1},
    {Zeilenwerk::DavorEingefuegt, "a line inserted before it", changedWords, 3, 3},
};

// `vakuum`: on PostgreSQL the table vacuumed after a delete, so that a row
// added next may take the deleted one's place (its ctid).
void zeilenwerk(const db::Database &speicher, const QString &tabellenname, const QVariantList &satz,
                Zeilenwerk werk, const QString &fremd, bool vakuum)
{
    db::Database anderer(speicher.aliasName());
    anderer.setPath(speicher.path());
    anderer.open();
    db::Table zeilen(anderer, tabellenname);
    zeilen.open();
    const QStringList schluessel = zeilen.definition().primaryKey;
    const auto nummer = [&](int n) {
        QVariantList werte = satz;
        werte.last() = n;
        return werte;
    };
    const auto neueZeile = [&](const QVariantList &werte) {
        zeilen.append();
        for (int i = 0; i < werte.size(); ++i)
            zeilen.fieldByName(schluessel.at(i)).setValue(werte.at(i));
        zeilen.fieldByName(fremd).setAsString(QStringLiteral("Neu von B"));
        zeilen.post();
    };
    const auto umnummern = [&](int von, int nach) {
        ASSERT_TRUE(zeilen.findKey(nummer(von)));
        zeilen.edit();
        zeilen.fieldByName(schluessel.last()).setValue(nach);
        zeilen.post();
    };
    const auto loeschen = [&](const QVariantList &werte) {
        ASSERT_TRUE(zeilen.findKey(werte));
        zeilen.remove();
        if (vakuum && anderer.backend() == db::Database::Backend::PostgreSQL)
            anderer.execute(QStringLiteral("VACUUM %1").arg(anderer.quote(anderer.storeTableName(tabellenname))));
    };
    const int seine = satz.last().toInt();
    switch (werk) {
    case Zeilenwerk::GeloeschtUndNeu:
        loeschen(satz);
        neueZeile(satz);
        break;
    case Zeilenwerk::DavorGeloescht:
        loeschen(nummer(seine - 1));
        umnummern(seine, seine - 1);
        break;
    case Zeilenwerk::DavorEingefuegt:
        umnummern(seine, seine + 1);
        neueZeile(satz);
        break;
    }
}

// Every table of the store keyed by several fields as a store made before
// the row number holds it, where it cannot be given one (another
// workstation had it open when the store opened).
void ohneZeilennummern(db::Database &datenbank)
{
    for (const QString &tabelle : datenbank.tableNames()) {
        if (datenbank.hasRowNumber(tabelle) && datenbank.tableDef(tabelle).primaryKey.size() > 1)
            datenbank.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                                  .arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                       datenbank.quote(db::Database::rowIdColumn())));
    }
    datenbank.forgetLayouts();
}

// A "7" typed into a text cell of the last line, and another workstation
// moves that line to another number by a delete or an insert before it, or
// deletes it and adds another under its number; then the form closed by a
// click on "Schließen" or by the window's close button. A line moved is
// still his: told once it was changed, he sees the lines as stored now, the
// highlight and his "7" on his line under its number now, and the next
// close stores the "7" there. A line gone is said once ("geändert oder
// gelöscht."), his text goes with it, the lines shown as stored now, and the
// next close closes: the new line under its number keeps the other's values. In a store whose lines have no row number
// (`ohneNummer`: PostgreSQL, vacuumed after the other's delete) no line can
// be told as his once it changed: each is said gone, and nothing of his is
// stored on any line.
void RasterzellenAmDesktop::zeilenwerkeDurchgehen(bool ohneNummer)
{
    const QList<Raster> raster = alleRaster();
    if (raster.isEmpty())
        GTEST_SKIP() << "no form of the family has a grid typed into";
    if (ohneNummer) {
        if (daten->datenbank.backend() != db::Database::Backend::PostgreSQL)
            GTEST_SKIP() << "an older SQLite store is given the row number as it opens";
        ohneZeilennummern(daten->datenbank);
    }
    const QString gone = QStringLiteral("geändert oder gelöscht.");
    Fehlerberichte fehler;
    int versucht = 0;
    for (const Zeilenfall &fall : zeilenfaelle) {
        const std::string wie = std::string(", ") + fall.name;
        const bool seine = fall.seineNummer > 0 && !ohneNummer;
        jedesRaster(raster, cellCloses(), wie.c_str(), [&](Eingabeformular &form, ui::DataGrid &grid, const CellClose &weg) {
            const int text = spalte(grid, Zelle::Text);
            db::Table &tabelle = *grid.dataSource()->dataSet();
            if (text < 0 || tabelle.isEmpty() || !tabelle.keyMoves())
                return;
            ASSERT_TRUE(windowmanager::showActive(form));
            ui::guard([&] { tabelle.last(); });
            QApplication::processEvents();
            const QString feld = grid.columns().at(text).fieldName;
            const QVariantList satz = schluessel(tabelle);
            ASSERT_EQ(satz.last().toInt(), 2);
            QString fremd = feld;
            for (const db::FieldDef &f : tabelle.definition().fields) {
                if (f.type == db::FieldType::Alpha && f.size >= 9 && f.name.compare(feld, Qt::CaseInsensitive) != 0
                    && !tabelle.definition().primaryKey.contains(f.name, Qt::CaseInsensitive)) {
                    fremd = f.name;
                    break;
                }
            }
            const std::function<void()> schliessen = typedIntoCellFor(weg, form, grid, text, QStringLiteral("7"));
            if (!schliessen)
                return;
            ++versucht;
            zeilenwerk(daten->datenbank, tabelle.tableName(), satz, fall.werk, fremd, ohneNummer);
            const LeftCell erst = leaveRefusedCell(form, grid, schliessen);
            EXPECT_TRUE(erst.settled);
            const QString sagt = seine ? changedWords : gone;
            EXPECT_TRUE(erst.messages.size() == 1 && erst.messages.first().contains(sagt))
                << erst.messages.join(u'|').toStdString();
            ASSERT_TRUE(erst.formShown) << "closed at the first close";
            QVariantList jetzt = satz;
            jetzt.last() = fall.seineNummer;
            if (seine) {
                EXPECT_TRUE(erst.editorOpen);
                EXPECT_EQ(erst.cellText, QStringLiteral("7"));
                EXPECT_EQ(lineKey(grid), jetzt);
                EXPECT_EQ(grid.currentIndex().row(), grid.currentRecordRow()) << "the open cell on his line";
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.editorOpen(); }, 5000)) << "the text kept";
                for (int zeile = 0; zeile < grid.rowCount(); ++zeile)
                    EXPECT_NE(grid.cellText(zeile, text), QStringLiteral("7")) << "row " << zeile;
            }
            EXPECT_EQ(grid.rowCount(), fall.zeilen) << "the lines as stored now";
            EchteMeldungen boxes;
            if (const std::function<void()> nochmal = weg.find(form))
                nochmal();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000))
                << "the form keeps the clerk: " << boxes.texte.join(u'|').toStdString();
            QApplication::processEvents();
            EXPECT_TRUE(boxes.texte.isEmpty()) << boxes.texte.join(u'|').toStdString();
            if (fall.seineNummer > 0)
                EXPECT_EQ(zeilenwert(tabelle.tableName(), jetzt, feld).toString() == QStringLiteral("7"), seine);
            // The other's new line as it stored it, nothing of the clerk's on it.
            if (fall.werk != Zeilenwerk::DavorGeloescht) {
                EXPECT_EQ(zeilenwert(tabelle.tableName(), satz, fremd).toString(), QStringLiteral("Neu von B"));
                if (fremd != feld)
                    EXPECT_NE(zeilenwert(tabelle.tableName(), satz, feld).toString(), QStringLiteral("7"));
            }
        });
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    EXPECT_GT(versucht, 0) << "a grid typed into, and no cell of it tried";
}

TEST_P(RasterzellenAmDesktop, ALineMovedElsewhereIsStillTheClerksAndAnotherUnderItsNumberIsNot)
{
    zeilenwerkeDurchgehen(false);
}

TEST_P(RasterzellenAmDesktop, WithoutTheRowNumberAChangedLineIsGoneAndTakesNothingOfTheClerks)
{
    zeilenwerkeDurchgehen(true);
}

INSTANTIATE_TEST_SUITE_P(Familien, RasterzellenAmDesktop,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
