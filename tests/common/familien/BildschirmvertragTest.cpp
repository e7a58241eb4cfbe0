// What the clerk sees on every form of every family (the entry form, the
// line form and the forms of further lines): the colours a family declares
// inside its boxes, every list as wide as declared with its columns whole,
// every box named whole in its messages, every caption beside its box with
// its words together, and every help whole in its panel.
#include "Familienformulare.h"

#include "support/Innenfarbe.h"

#include "common/eingabe/Tabellenauswahl.h"
#include "platform/ui/Captions.h"
#include "platform/ui/StatusBar.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTableView>

namespace {

using namespace vertrag;

class Bildschirmvertrag : public Familienformulare
{
protected:
    // Two rows in the list's table, each field as full as it holds, so
    // that the open list has something to show whole.
    void listeFuellen(Tabellenauswahl &liste)
    {
        const db::TableDef *def = db::Schema::find(liste.art().tabelle);
        ASSERT_NE(def, nullptr);
        for (int zeile = 1; zeile <= 2; ++zeile) {
            QStringList spalten;
            QVariantList werte;
            for (const db::FieldDef &feld : def->fields) {
                if (feld.type == db::FieldType::Alpha) {
                    werte << (QString::number(zeile) + QStringLiteral(" Kosten und Fracht bis zum Bestimmungshafen"))
                                 .left(feld.size > 0 ? feld.size : 40);
                } else if (ui::isNumberField(feld.type)) {
                    werte << zeile;
                } else {
                    continue;
                }
                spalten << daten->datenbank.quote(feld.name);
            }
            daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(daten->tabelle(def->name), spalten.join(u','),
                                              QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                                     werte);
        }
        liste.listeOeffnen();
        liste.liste().refresh();
    }
};

// A colour a family declares for a box fills the box's inside, where the
// clerk types, as the window shows it.
TEST_P(Bildschirmvertrag, DeclaredColoursFillTheBoxes)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (const Eingabefeld &zeile : felder) {
            QWidget *control = form.steuerelement(zeile.steuerelement);
            if (!zeile.stil.hintergrund.isValid() || !control || !control->isVisible())
                continue;
            SCOPED_TRACE(zeile.steuerelement.toStdString());
            EXPECT_TRUE(wieFarbe(innenfarbe(control), zeile.stil.hintergrund));
        }
    });
}

// Each list opens as wide as its family declares, however narrow its box,
// and wide enough to show each of its columns whole.
TEST_P(Bildschirmvertrag, ListsOpenAsWideAsDeclaredWithTheirColumnsWhole)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &) {
        for (Tabellenauswahl *liste : form.findChildren<Tabellenauswahl *>()) {
            if (!liste->isVisible())
                continue;
            SCOPED_TRACE(liste->objectName().toStdString());
            listeFuellen(*liste);
            liste->setFixedWidth(40);
            QApplication::processEvents();
            liste->showPopup();
            QAbstractItemView *offen = liste->view();
            EXPECT_GE(offen->window()->width(), liste->art().klappbreite);
            int spalten = 0;
            auto *tabelle = qobject_cast<QTableView *>(offen);
            for (int spalte = 0; spalte < liste->model()->columnCount(); ++spalte) {
                const int breite = tabelle ? tabelle->columnWidth(spalte) : offen->viewport()->width();
                EXPECT_GE(breite, offen->sizeHintForColumn(spalte)) << "column " << spalte;
                spalten += breite;
            }
            EXPECT_LE(spalten, offen->viewport()->width());
            liste->hidePopup();
        }
    });
}

// Every box is named in its messages by its caption whole: a word the
// caption breaks over two lines at its hyphen is one word there. Every
// caption before its box shows its words and its colon together, breaking
// only where its text breaks a word; and the help panel holds the help of
// every box whole.
TEST_P(Bildschirmvertrag, CaptionsAndHelpsStandWhole)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        QLabel *hilfe = form.statusBar()->panel(0);
        for (qsizetype i = 0; i < felder.size(); ++i) {
            const Eingabefeld &zeile = felder[i];
            SCOPED_TRACE(zeile.steuerelement.toStdString());
            QWidget *control = form.steuerelement(zeile.steuerelement);
            if (auto *edit = qobject_cast<ui::DataEdit *>(control)) {
                EXPECT_EQ(edit->caption(), ui::wholeWords(edit->caption()));
                EXPECT_FALSE(edit->caption().contains(u'\n'));
            }
            auto *label = qobject_cast<QLabel *>(control);
            const bool vorSeinemKasten = i + 1 < felder.size() && felder[i + 1].nebenVorigem
                && felder[i + 1].kasten == zeile.kasten && zeile.art == Feldart::Beschriftung && zeile.maxZeichen == 0;
            if (label && vorSeinemKasten && label->isVisible() && !label->text().isEmpty()) {
                const int brueche = int(label->text().count(u'\n') + label->text().count(ui::softHyphen));
                EXPECT_LE(label->heightForWidth(label->width()),
                          (brueche + 1) * label->fontMetrics().lineSpacing() + 2 * label->margin()
                              + label->contentsMargins().top() + label->contentsMargins().bottom() + 2)
                    << label->text().toStdString();
            }
            if (hilfe && !zeile.hilfe.isEmpty() && hilfe->maximumWidth() != QWIDGETSIZE_MAX) {
                const QString vorher = hilfe->text();
                hilfe->setText(zeile.hilfe);
                EXPECT_GE(hilfe->width(), hilfe->sizeHint().width()) << zeile.hilfe.toStdString();
                hilfe->setText(vorher);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Familien, Bildschirmvertrag,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
