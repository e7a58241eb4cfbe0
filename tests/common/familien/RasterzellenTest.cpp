// A cell of every grid the clerk types into, on every form of every family,
// open when the form is closed (by its menu item, by the window's close
// button, by Esc where Esc closes it): its text is stored by the close, and
// nothing puts the record back into edit afterwards, so that another
// workstation takes it at once; a text the cell refuses is said once.
// (Enter in an open cell is the cell's own: it takes the text.)
#include "Familienformulare.h"
#include "Schliesswege.h"
#include "Verlassenshilfen.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"

#include <QAction>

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

    // The cell of the grid typed into and the form closed; false when the
    // grid has no such column or the way does not close the form.
    bool versuchen(const Raster &raster, Zelle zelle, Schliessweg schluss)
    {
        bool versucht = false;
        belegEntfernen();
        jedesFormular(
            [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                ui::DataGrid *grid = nullptr;
                for (ui::DataGrid *kandidat : eintippbare(form)) {
                    if (kandidat->objectName() == raster.name)
                        grid = kandidat;
                }
                if (!grid || !schliesstSo(form, schluss))
                    return;
                db::Table &tabelle = *grid->dataSource()->dataSet();
                {
                    RecordingDialogs vorher;
                    fuellen(form, felder);
                    for (const Eingabefeld &zeile : felder) {
                        if (ui::DataEdit *e = eingabefeld(form, zeile))
                            ui::guard([e] { e->dataSource()->dataSet()->checkBrowseMode(); });
                    }
                    zeilenAnlegen(tabelle);
                    form.fokusAuf(grid);
                    QApplication::processEvents();
                }
                const int nummer = spalte(*grid, zelle);
                if (nummer < 0 || tabelle.isEmpty())
                    return;
                grid->setFocus();
                grid->setCurrentIndex(grid->model()->index(std::max(0, grid->currentRecordRow()), nummer));
                static_cast<QAbstractItemView *>(grid)->edit(grid->currentIndex());
                if (!grid->editorOpen())
                    return;
                versucht = true;
                const QString feld = grid->columns().at(nummer).fieldName;
                const QVariantList satz = schluessel(tabelle);
                const QString text = zelle == Zelle::Text ? QStringLiteral("7") : QStringLiteral("x");
                Antworten dialoge;
                interaction::typeText(text);
                zumachen(form, schluss);
                if (zelle == Zelle::Verweigert) {
                    EXPECT_EQ(dialoge.mitteilungen.filter(QStringLiteral("'x' ist kein gültiger Wert")).size(), 1)
                        << dialoge.messages.join(u'|').toStdString();
                    if (form.isVisible())
                        grid->dropOpenEditor();
                    return;
                }
                EXPECT_FALSE(form.isVisible()) << dialoge.messages.join(u'|').toStdString();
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
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    QList<Raster> raster;
    int welches = 0;
    jedesFormular(
        [&](Eingabeformular &form, const QList<Eingabefeld> &) {
            for (ui::DataGrid *grid : eintippbare(form))
                raster.append({welches, grid->objectName()});
        },
        {}, &welches);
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

} // namespace
