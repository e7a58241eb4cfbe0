// The T2L print onto the form set: sheets and items, copies per page kind,
// the one prompt, and the rows the settings editor shows.
#include "T2Ldaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/RadioGroup.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Table.h"
#include "transit_notices/EinheitspapierT2L.h"

#include <QAction>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace t2ldruck {

const QString einlegen = QStringLiteral("Bitte Formular Einheitspapier T2L in den Drucker einlegen!");

class T2LDruckTest : public T2LTest, public Druckumgebung
{
protected:
    T2LDruckTest() : Druckumgebung({T2LSeiteErste, T2LSeiteFolge}) {}

    std::unique_ptr<TfrmBelegdruck> dialog(int nummer)
    {
        return druckdialog(EinheitspapierT2L(), daten->datenbank, nummer);
    }
    bool beiAuftrag(int job, const QString &text, int x, int y) const
    {
        return aufnahme.hasText(text, x, y, 0, aufnahme.jobs()[job].firstPage);
    }
};

// With two copies of sheet 1 and one of the continuation sheets, "Alles" on
// five items prints sheet 1 twice, then sheets 2 and 3 once, each copy its
// own job; the prompt and the printer set-up come once, before sheet 1.
TEST_P(T2LDruckTest, CopiesPerSheetInSheetOrderWithOnePrompt)
{
    daten->t2l(11, QStringLiteral("Empfaenger"), 5);
    daten->kopfSetzen(11, QStringLiteral("F3_2"), QStringLiteral("3"));
    seitenart(T2LSeiteErste, 2);
    seitenart(T2LSeiteFolge, 1, 0, 0, QStringLiteral("Nadel"));
    auto d = dialog(11);
    EXPECT_EQ(d->RadioGroup1->title(), "Mögliche Seiten 1 - 3. ");
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Ok).answerPrinterSetup(QStringLiteral("Laser"));
    d->BtnOK->click();
    EXPECT_EQ(warenJeAuftrag(), (QList<QStringList>{{"Ware 1"}, {"Ware 1"}, {"Ware 2", "Ware 3", "Ware 4"}, {"Ware 5"}}));
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    for (const auto &job : aufnahme.jobs())
        EXPECT_EQ(job.title, "Razazu / Versand: Einheitspapier T2L");
    EXPECT_TRUE(beiAuftrag(0, QStringLiteral("Ware 1"), 210, 1200));
    EXPECT_TRUE(beiAuftrag(0, QStringLiteral("Empfaenger"), 210, 390));
    // The third item of sheet 2 stands in the third slot, 2 x 595 lower;
    // the head carries the sheet's number beside the count of sheets.
    EXPECT_TRUE(beiAuftrag(2, QStringLiteral("Ware 4"), 220, 330 + 2 * 595));
    EXPECT_TRUE(beiAuftrag(2, QStringLiteral("2"), 1140, 200));
    EXPECT_TRUE(beiAuftrag(2, QStringLiteral("3"), 1210, 200));
    EXPECT_EQ(d->result(), ui::ModalResult::Ok);
}

// Cancel at the prompt prints nothing and leaves the dialog open.
TEST_P(T2LDruckTest, CancelAtThePromptPrintsNothing)
{
    daten->t2l(12, QStringLiteral("Empfaenger"), 1);
    auto d = dialog(12);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(einlegen, ui::ModalResult::Cancel);
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// The settings editor shows the family's two rows and no other row
// beginning with "E".
TEST_P(T2LDruckTest, TheSettingsEditorListsBothRowsOnly)
{
    daten->t2l(13, QStringLiteral("Empfaenger"), 1);
    daten->datenbank.createTable(Tabelle_S_FelderJust());
    seitenart(QStringLiteral("EINHEITSPAPIER - VERSAND"), 1);
    seitenart(QStringLiteral("EUR.1"), 1);
    auto d = dialog(13);
    ModalForms formulare;
    QStringList zeilen;
    formulare.whenShown<TfrmDrucker>([&](TfrmDrucker &editor) {
        db::Table &tabelle = *editor.Table1;
        for (tabelle.first(); !tabelle.eof(); tabelle.next())
            zeilen << tabelle.fieldByName(QStringLiteral("name")).asString();
        editor.setModalResult(ui::ModalResult::Cancel);
    });
    d->mnuDruckerParameter->trigger();
    zeilen.sort();
    EXPECT_EQ(zeilen, (QStringList{T2LSeiteErste, T2LSeiteFolge}));
}

// Every box filled with a short mark (its field's number), to PDF: each text is read back where
// it was drawn, within 0.3 mm; the two sheets of four items are two pages.
TEST_P(T2LDruckTest, PdfPutsEveryBoxWhereTheFormSays)
{
    if (GetParam() != Speicher::SQLite)
        GTEST_SKIP() << "the store plays no part here";
    daten->t2l(14, QStringLiteral("Empfaenger"), 4);
    const QList<db::FieldDef> felder = daten->datenbank.tableDef(QStringLiteral("EinHT2L")).fields;
    for (int i = 0; i < felder.size(); ++i) {
        if (felder[i].type == db::FieldType::Alpha && felder[i].size >= 2 && felder[i].name != QLatin1String("Datum"))
            daten->kopfSetzen(14, felder[i].name, QString::number(i));
    }
    for (const char *feld : {"F31_1", "F33", "F35", "F38", "F40", "F44_1", "F44_5", "F44_6", "F44_7"})
        daten->datenbank.execute(QStringLiteral("UPDATE \"EinFT2L\" SET \"%1\" = ? WHERE \"BelegNr\" = 14")
                                     .arg(QString::fromLatin1(feld)),
                                 {QString::fromLatin1(feld).remove(u'F').remove(u'_')});
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("t2l.pdf"), "RAZAZU_T2L_PDF", [this] {
        auto d = dialog(14);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(einlegen, ui::ModalResult::Ok).answerPrinterSetup(std::nullopt);
        d->BtnOK->click();
    }, &seiten);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    EXPECT_EQ(seiten, 2);
    constexpr double toleranz = 3;
    for (const auto &text : aufnahme.texts()) {
        const QString wort = text.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (wort.isEmpty())
            continue;
        const bool gefunden = std::any_of(woerter.words.begin(), woerter.words.end(), [&](const PdfWord &w) {
            return w.page == text.page && w.text == wort && std::abs(w.xMin - text.device.x()) <= toleranz
                && std::abs(w.yMin - text.device.y()) <= toleranz;
        });
        EXPECT_TRUE(gefunden) << text.text.toStdString() << " at " << text.device.x() << "," << text.device.y();
    }
    const int f52_2 = int(std::find_if(felder.begin(), felder.end(), [](const db::FieldDef &f) {
                              return f.name == QLatin1String("F52_2");
                          }) - felder.begin());
    EXPECT_TRUE(texte(QString::number(f52_2)).isEmpty()) << "F52_2 is kept, never printed";
}

SPEICHER_TESTS(T2LDruckTest);

} // namespace t2ldruck
