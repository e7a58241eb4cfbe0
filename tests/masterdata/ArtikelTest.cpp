/*
 * Tests the article form, the choice of an article's text from another form and the printed
 * article list. Articles are written straight into S_ARTIST, the form is then worked through its
 * buttons and edits, and the outcome is read both from the form's controls and from the table. An
 * article has six description lines per language, and the same edits are bound to other columns
 * when the language changes. Several tests therefore check the stored column and the displayed
 * text separately.
 */
#include "Druckbestand.h"
#include "Formhilfen.h"

#include "masterdata/Artikel.h"
#include "masterdata/AuswahlWaren.h"
#include "masterdata/Sprachwahl.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

class Artikel : public Druckbestand
{
protected:
    // Gives each article a German and an English first line that carry its number, such as Artikel
    // 4 and Article 4, so a test can tell from the text which column an edit shows.
    void artikel(const QStringList &nummern)
    {
        QList<QVariantList> zeilen;
        for (const QString &nummer : nummern)
            zeilen.append({nummer, QStringLiteral("Artikel %1").arg(nummer), QStringLiteral("Article %1").arg(nummer)});
        anlegen(QStringLiteral("S_ARTIST"), {QStringLiteral("artikel"), QStringLiteral("bez1"), QStringLiteral("E1")},
                zeilen);
    }

    // Replaces the edit's text as typed keys.
    static void ueberschreiben(ui::DataEdit *ziel, const QString &text)
    {
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        ziel->setFocus();
        ziel->selectAll();
        tippen(ziel, text);
    }

    static QString nummer(TfrmArtikel &form) { return form.Table1->fieldByName(QStringLiteral("artikel")).asString(); }
};

TEST_P(Artikel, NumbersAreProposedAfterTheLastOneTypedOrProposed)
{
    // The gap at 3 and the text A-7 are deliberate. The first proposal is the free 3; once that is
    // stored the next is 5, because 4 is taken. A-7 does not get in the way of the numbers.
    artikel({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("A-7")});
    TfrmArtikel form;
    zeigen(form);
    form.SpeedButton17->click();
    EXPECT_EQ(nummer(form), QStringLiteral("3"));
    // A new article already has a price and a net mass, so neither field is null before the clerk
    // types.
    EXPECT_EQ(form.Table1->fieldByName(QStringLiteral("preis")).asFloat(), 0.0);
    EXPECT_FALSE(form.Table1->fieldByName(QStringLiteral("netto")).isNull());
    EXPECT_EQ(QApplication::focusWidget(), edit(form, 1));
    ueberschreiben(edit(form, 3), QStringLiteral("Neu"));
    form.SpeedButton13->click();
    EXPECT_EQ(anzahl(QStringLiteral("S_ARTIST"), QStringLiteral("\"artikel\" = '3'")), 1);

    form.SpeedButton17->click();
    EXPECT_EQ(nummer(form), QStringLiteral("5"));
    // Types over the proposal, leaves the field, saves and adds the next.
    const auto naechsterNach = [&](const QString &getippt) {
        ueberschreiben(edit(form, 1), getippt);
        // Moving the focus away completes the entry of the typed number before the record is
        // saved, as it does when a clerk goes on to the next field.
        edit(form, 3)->setFocus();
        QApplication::processEvents();
        form.SpeedButton13->click();
        form.SpeedButton17->click();
        return nummer(form);
    };
    // A number typed over the proposal: the next one follows it.
    EXPECT_EQ(naechsterNach(QStringLiteral("100")), QStringLiteral("101"));
    // Text that is no number leaves the last number as it was.
    EXPECT_EQ(naechsterNach(QStringLiteral("X-1")), QStringLiteral("102"));
    // The open proposal 102 is dropped. Stored are the four articles from the start and 3, 100 and
    // X-1, seven in all; 5 and 101 were typed over before they were saved.
    form.Table1->cancel();
    EXPECT_EQ(anzahl(QStringLiteral("S_ARTIST")), 7);
}

// "+" keeps the list full while the new article is typed: the proposal
// looked the numbers up and stands on the highest, so the new row shows
// before it, the article before that above, and the list stays as it was
// once the new one is stored.
TEST_P(Artikel, TheListShowsTheNewArticleAmongTheOthers)
{
    artikel({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
             QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    TfrmArtikel form;
    zeigen(form);
    for (int i = 0; i < 3; ++i)
        form.SpeedButton15->click();
    // Pending events are handled first, so the visible rows are counted on a list that has
    // settled.
    QApplication::processEvents();
    ui::DataGrid &liste = *form.dbgrBenutzer;
    const int zeilen = liste.visibleRowCount();
    // The checks below read the row above the new one and the row below it, which takes at least
    // three rows.
    ASSERT_GE(zeilen, 3);
    form.SpeedButton17->click();
    QApplication::processEvents();
    const int neu = liste.currentRecordRow();
    EXPECT_EQ(liste.rowCount(), zeilen);
    // Row 0 would have no row above it to compare with.
    ASSERT_GT(neu, 0);
    // The row header marks the record being inserted with an asterisk.
    EXPECT_EQ(liste.model()->headerData(neu, Qt::Vertical).toString(), QStringLiteral("*"));
    EXPECT_EQ(liste.currentIndex().row(), neu) << "highlighted";
    EXPECT_EQ(liste.cellText(neu, 0), QStringLiteral("9"));
    // The rows read 7, 9, 8 from top to bottom: the new article sits before the highest number,
    // not after it.
    EXPECT_EQ(liste.cellText(neu - 1, 0), QStringLiteral("7"));
    EXPECT_EQ(liste.cellText(neu + 1, 0), QStringLiteral("8"));

    tippen(edit(form, 3), QStringLiteral("Neu"));
    form.SpeedButton13->click();
    QApplication::processEvents();
    EXPECT_EQ(anzahl(QStringLiteral("S_ARTIST")), 9);
    EXPECT_EQ(liste.rowCount(), zeilen);
    // With the new article stored, the list is as full as before and starts at the first article
    // again.
    EXPECT_EQ(liste.cellText(0, 0), QStringLiteral("1"));
}

TEST_P(Artikel, ALanguageButtonPostsWhatWasTypedThenShowsItsOwnColumns)
{
    sprachnamen({QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Französisch"),
                 QStringLiteral("Italienisch"), QStringLiteral("Spanisch")});
    artikel({QStringLiteral("1")});
    TfrmArtikel form;
    zeigen(form);
    const QList<ui::SpeedButton *> knoepfe = form.sprachwahl()->knoepfe();
    ASSERT_EQ(knoepfe.size(), 5);
    EXPECT_EQ(knoepfe[3]->text(), QStringLiteral("Italienisch"));

    // SpeedButton19 puts the record into edit mode, and the language button below is what ends it.
    form.SpeedButton19->click();
    ueberschreiben(edit(form, 3), QStringLiteral("Schraube"));
    // The typed text has to be posted before the edits are bound to the other columns. The checks
    // show it in bez1, while the same edit already displays the English line.
    knoepfe[1]->click();
    EXPECT_EQ(form.Table1->state(), db::DatasetState::Browse);
    EXPECT_EQ(wert(QStringLiteral("SELECT \"bez1\" FROM \"S_ARTIST\"")).toString(), QStringLiteral("Schraube"));
    EXPECT_EQ(edit(form, 3)->text(), QStringLiteral("Article 1"));
    EXPECT_EQ(edit(form, 8)->dataField(), QStringLiteral("e6"));

    // The fourth button writes the p columns, whatever its caption says.
    knoepfe[3]->click();
    form.SpeedButton19->click();
    // Edit 4 is the second line, so the text belongs in p2 while the fourth button is down.
    ueberschreiben(edit(form, 4), QStringLiteral("parafuso"));
    knoepfe[0]->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"p2\" FROM \"S_ARTIST\"")).toString(), QStringLiteral("parafuso"));
    // The s columns must stay empty, which shows that the text went to one language only.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"s2\" FROM \"S_ARTIST\"")).toString(), QString());
    EXPECT_EQ(edit(form, 3)->text(), QStringLiteral("Schraube"));
}

TEST_P(Artikel, TheArticleTextIsTheGermanLinesWhateverLanguageWasShown)
{
    anlegen(QStringLiteral("S_ARTIST"),
            {QStringLiteral("artikel"), QStringLiteral("bez1"), QStringLiteral("bez2"), QStringLiteral("bez6"),
             QStringLiteral("E1")},
            {{QStringLiteral("1"), QStringLiteral("Schraube"), QStringLiteral("M8"), QStringLiteral("verzinkt"),
              QStringLiteral("Screw")}});
    formulare.whenShown<TfrmArtikel>([](TfrmArtikel &form) {
        // The form is switched to the second language before the article is taken, so a text built
        // from the displayed columns would contain Screw.
        form.sprachwahl()->knoepfe()[1]->click();
        emit form.dbgrBenutzer->recordDoubleClicked();
    });
    QString text;
    EXPECT_TRUE(AuswahlArtikel(text));
    // The six lines are joined by one blank each, empty ones included: the three empty lines
    // between M8 and verzinkt leave four blanks in a row.
    EXPECT_EQ(text, QStringLiteral("Schraube M8    verzinkt"));

    formulare.whenShown<TfrmArtikel>([](TfrmArtikel &form) { form.abbruchKnopf()->click(); });
    EXPECT_FALSE(AuswahlArtikel(text));
    // text still held the first article's lines before this call, so cancelling empties it instead
    // of leaving the old value.
    EXPECT_EQ(text, QString());
}

TEST_P(Artikel, TheListPrintsFivePerSheetWithPriceAndMassFormatted)
{
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Lkz")},
            {{QStringLiteral("004"), QStringLiteral("Deutschland"), QStringLiteral("DE")}});
    QList<QVariantList> zeilen;
    // Seven articles make a full sheet of five and a second one with two. The price grows with the
    // number, so each article's price is unique, while the mass is the same for all. Only the
    // first has a country of origin.
    for (int i = 1; i <= 7; ++i)
        zeilen.append({QString::number(i), QStringLiteral("Zeile eins %1").arg(i), QStringLiteral("Zeile sechs %1").arg(i),
                       1234.5 * i, 12.3, i == 1 ? QStringLiteral("DE") : QString()});
    anlegen(QStringLiteral("S_ARTIST"),
            {QStringLiteral("artikel"), QStringLiteral("bez1"), QStringLiteral("bez6"), QStringLiteral("preis"),
             QStringLiteral("netto"), QStringLiteral("urland")},
            zeilen);
    {
        TDruckArtikel druck;
        EXPECT_EQ(druck.windowTitle(), QStringLiteral("Druck \"Artikelstammdaten\" keine "));
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 2 leere Blätter \nin den Drucker ein! "));
    }
    EXPECT_EQ(titel(), QStringList(2, QStringLiteral("Razazu / Versand: Artikelstamm")));
    const int zweite = aufnahme.jobs()[1].firstPage;
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Zeile eins 7"))->page, zweite);
    // Article 2 lies one step of 530 below article 1, whose first line is at 342. The sixth line
    // follows 210 further down.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Zeile eins 2"))->position, QPoint(150, 342 + 530));
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Zeile sechs 2"))->position, QPoint(150, 552 + 530));
    // Article 2 costs 1234.5 * 2 = 2469, printed with a point for thousands, a decimal comma and
    // two decimals. The mass 12.3 becomes 12,30 in the same way.
    const auto preis = aufnahme.findText(QStringLiteral("2.469,00 €"));
    ASSERT_TRUE(preis.has_value());
    EXPECT_EQ(preis->position.y(), 200 + 530);
    EXPECT_GT(preis->position.x(), 1200);
    EXPECT_TRUE(preis->font.style & print::FontStyle::Bold);
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("12,30")).size(), 7);
    // The article stores the code DE, which is matched with Lkz in the country table, and the name
    // from Bez is printed.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Deutschland"))->position.y(), 284);
    const auto beschriftung = aufnahme.findText(QStringLiteral("Preis         : "));
    ASSERT_TRUE(beschriftung.has_value());
    EXPECT_FALSE(beschriftung->font.style & print::FontStyle::Underline);
    // A line after each of the first four articles of a full sheet, none
    // after the fifth; the second sheet's two articles have theirs.
    EXPECT_EQ(linienY(), (QList<int>{670, 1200, 1730, 2260, 670, 1200}));
}

INSTANTIATE_TEST_SUITE_P(Speicher, Artikel, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
