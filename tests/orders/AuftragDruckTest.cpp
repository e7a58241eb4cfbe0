// The order printed on blank paper: the page head on every page, the body
// broken by the lines it prints, the captions in the order's language.
#include "Auftragsspeicher.h"
#include "support/Druckumgebung.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/Drucklauf.h"
#include "common/dienste/Druckbeschriftungen.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_SP.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/register/Belegformular.h"
#include "orders/Auftrag.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/print/PrintError.h"

#include <QAction>
#include <QImage>
#include <cmath>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString rechnung = u"RECHNUNG"_s;

class AuftragDruckTest : public SpeicherTest<Auftragsspeicher>, public Druckumgebung
{
protected:
    AuftragDruckTest() : Druckumgebung({rechnung}) {}

    void SetUp() override
    {
        SpeicherTest<Auftragsspeicher>::SetUp();
        if (!daten)
            return;
        // 33 captions, each column's text naming column and rank ("a07").
        daten->datenbank.createTable(Tabelle_S_SP());
        for (int rang = 1; rang <= 33; ++rang) {
            QVariantList werte{u"K%1"_s.arg(rang, 2, 10, QChar(u'0'))};
            for (const char *spalte : {"a", "d", "e", "f", "s"})
                werte << u"%1%2"_s.arg(QLatin1String(spalte)).arg(rang, 2, 10, QChar(u'0'));
            daten->datenbank.execute(u"INSERT INTO \"S_SP\" VALUES (?, ?, ?, ?, ?, ?)"_s, werte);
        }
        daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"Kopf1\" = 'Kandrel GmbH', \"Fuss16\" = 'Bank 16', "
                                 "\"Ustnr\" = 'DE123'"_s);
        daten->auftrag(9, u"Kunde 9"_s);
        kopf(u"proforma"_s, u"N"_s);
        kopf(u"sprache"_s, u"d"_s);
        kopf(u"zabed1"_s, u"30 Tage netto"_s);
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        ASSERT_TRUE(logo.save(programm.file(u"Logo.Bmp"_s), "BMP"));
    }

    void kopf(const QString &feld, const QVariant &wert)
    {
        daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"%1\" = ? WHERE \"Belegnr\" = 9"_s.arg(feld), {wert});
    }
    // Positions "Artikel 1" .. n of 10,00 each.
    void positionen(int anzahl)
    {
        for (int pos = 1; pos <= anzahl; ++pos)
            daten->datenbank.execute(u"INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"anzahl\", "
                                     "\"einzpreis\", \"quersum\", \"waren\", \"urland\") "
                                     "VALUES (9, ?, ?, 2, 1234.5, 2469, '8471', 'DE')"_s,
                                     {pos, u"Artikel %1"_s.arg(pos)});
    }
    void berechnung(int pos, const QString &ken, const QString &bez, const QString &betrag)
    {
        daten->datenbank.execute(
            u"INSERT INTO \"TEXTE\" (\"Belegnr\", \"Pos\", \"ken\", \"bez1\", \"quersum\") VALUES (9, ?, ?, ?, ?)"_s,
            {pos, ken, bez, betrag});
    }
    void packstuecke(int anzahl)
    {
        for (int pos = 1; pos <= anzahl; ++pos)
            daten->datenbank.execute(u"INSERT INTO \"PACK\" (\"Belegnr\", \"Pos\", \"Anzahl\", \"Bez\", \"Laenge\", "
                                     "\"Breite\", \"Hoehe\", \"M3\", \"Brutto\", \"Netto\") "
                                     "VALUES (9, ?, 1, ?, 120, 80, 100, 0.96, 1234.56, 1000)"_s,
                                     {pos, u"Palette %1"_s.arg(pos)});
    }

    // Order 9 printed as the kind (0 invoice .. 3 credit note).
    void drucken(int art, bool warennummern = false)
    {
        aufnahme.clear();
        Druckjob job = druckjobVorgabe(Auftragsdaten().druck, 9);
        job.wahlen.insert(u"rgAuswahl"_s, art);
        job.haekchen.insert(u"cbWarennummern"_s, warennummern);
        EXPECT_TRUE(belegDrucken(Auftragsdaten(), daten->datenbank, job));
    }

    // Where a text stands: its job and y; none: {-1, 0}.
    std::pair<int, int> stelle(const QString &text) const
    {
        const auto gefunden = aufnahme.findText(text);
        return gefunden ? std::pair(gefunden->job, gefunden->position.y()) : std::pair(-1, 0);
    }
    int jobsMit(const QString &text) const
    {
        QSet<int> jobs;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                jobs << t.job;
        return int(jobs.size());
    }
};

constexpr int zeile(int n)
{
    return 1300 + 33 * (n - 1);
}

// 40 positions: 36 on page 1, the rest on page 2 under the head and the
// position heading again, "- 2 -" at its foot; each page a job of its own
// titled as the order's print, two copies of a page before the next.
TEST_P(AuftragDruckTest, PagesBreakByThePrintedLines)
{
    positionen(40);
    drucken(0);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    for (const auto &job : aufnahme.jobs())
        EXPECT_EQ(job.title, u"Razazu / Versand: Auftragsdaten"_s);
    EXPECT_EQ(stelle(u"36"_s), std::pair(0, zeile(36)));
    EXPECT_EQ(stelle(u"37"_s), std::pair(1, zeile(1)));
    EXPECT_EQ(stelle(u"Artikel 40"_s), std::pair(1, zeile(4)));
    for (const QString &jeSeite : {u"Kandrel GmbH"_s, u"Kunde 9"_s, u"a23"_s, u"a14"_s, u"Bank 16"_s, u"DE123"_s})
        EXPECT_EQ(jobsMit(jeSeite), 2) << jeSeite.toStdString();
    EXPECT_EQ(stelle(u"a23"_s).second, 1255);
    EXPECT_EQ(stelle(u"- 2 -"_s), std::pair(1, 2870));
    EXPECT_EQ(stelle(u"- 1 -"_s).first, -1);
    // Amounts with thousands separators and two decimals.
    const auto gesamt = aufnahme.findText(u"2.469,00"_s);
    ASSERT_TRUE(gesamt);
    EXPECT_NEAR(gesamt->position.x() + gesamt->width, 1870, 2) << "right at 1870";
    EXPECT_TRUE(aufnahme.findText(u"1.234,50"_s).has_value());

    seitenart(rechnung, 2);
    drucken(0);
    ASSERT_EQ(aufnahme.jobs().size(), 4);
    EXPECT_EQ(jobsMit(u"36"_s), 2);
    EXPECT_EQ(aufnahme.findAll(u"36"_s).value(1).job, 1) << "each page's copies before the next page";
    EXPECT_EQ(aufnahme.findAll(u"37"_s).value(0).job, 2);
}

// The order's language letter picks the caption column; another letter
// prints none.
TEST_P(AuftragDruckTest, TheLanguagePicksTheCaptionColumn)
{
    positionen(1);
    const QList<std::pair<QString, QString>> faelle{{u"d"_s, u"a"_s}, {u"E"_s, u"d"_s}, {u"f"_s, u"e"_s},
                                                    {u"p"_s, u"f"_s}, {u"s"_s, u"s"_s}, {u"x"_s, QString()}};
    for (const auto &[sprache, spalte] : faelle) {
        SCOPED_TRACE(sprache.toStdString());
        kopf(u"sprache"_s, sprache);
        drucken(0);
        const QStringList titel = texteAn({230, 1140});
        EXPECT_EQ(titel, spalte.isEmpty() ? QStringList() : QStringList{spalte + u"24"_s});
        EXPECT_EQ(texteAn({1200, 570}), spalte.isEmpty() ? QStringList() : QStringList{spalte + u"05"_s});
        EXPECT_EQ(texteAn({1200, 605}), QStringList{u"Ust-ID"_s});
    }
}

// Titles: the pro-forma invoice in two languages whatever the order's; the
// other kinds by their captions; an invoice of no pro-forma mark none.
TEST_P(AuftragDruckTest, TheTitleFollowsTheKindAndTheProFormaMark)
{
    positionen(1);
    kopf(u"sprache"_s, u"e"_s);
    kopf(u"proforma"_s, u"J"_s);
    drucken(0);
    EXPECT_EQ(texteAn({230, 1140}), QStringList{u"PROFORMA - RECHNUNG / PROFORMA - INVOICE"_s});
    kopf(u"proforma"_s, QVariant());
    drucken(0);
    EXPECT_TRUE(texteAn({230, 1140}).isEmpty());
    for (const auto &[art, rang] : {std::pair{1, u"d02"_s}, std::pair{2, u"d20"_s}, std::pair{3, u"d15"_s}}) {
        drucken(art);
        EXPECT_EQ(texteAn({230, 1140}), QStringList{rang});
    }
}

// A delivery note: no price columns, calculation lines or payment terms,
// but the same frame with its four rules; an invoice has them all.
TEST_P(AuftragDruckTest, ADeliveryNoteLeavesOutPricesTotalsAndPaymentTerms)
{
    positionen(2);
    berechnung(1, u"Zwischensumme"_s, u"Summe netto"_s, u"4.938,00"_s);
    berechnung(2, u"Strich2"_s, QString(), u"==========="_s);
    const auto zahlung = [this] {
        return texteWo([](const print::RecordingBackend::Text &t) {
                   return t.text.startsWith(u"30 Tage netto"_s) || t.text == u"a33"_s;
               })
            .size();
    };
    const auto rahmenlinien = [this] {
        int anzahl = 0;
        for (const auto &linie : aufnahme.lines())
            if (linie.from.y() == 1250 && linie.to.y() == 2510)
                ++anzahl;
        return anzahl;
    };
    const auto doppelstriche = [this] {
        int anzahl = 0;
        for (const auto &linie : aufnahme.lines())
            if (linie.from.x() == 1660 && linie.to.x() == 1880)
                ++anzahl;
        return anzahl;
    };
    drucken(0);
    for (const QString &text : {u"a11 (USD)"_s, u"a26 (USD)"_s, u"1.234,50"_s, u"Summe netto"_s, u"4.938,00"_s})
        EXPECT_EQ(jobsMit(text), 1) << text.toStdString();
    EXPECT_EQ(zahlung(), 2) << "caption and terms";
    EXPECT_EQ(stelle(u"Summe netto"_s).second, zeile(3));
    EXPECT_EQ(doppelstriche(), 2);
    EXPECT_EQ(rahmenlinien(), 4);
    drucken(2);
    for (const QString &text : {u"a11 (USD)"_s, u"a26 (USD)"_s, u"1.234,50"_s, u"Summe netto"_s, u"4.938,00"_s})
        EXPECT_EQ(jobsMit(text), 0) << text.toStdString();
    EXPECT_EQ(zahlung(), 0);
    EXPECT_EQ(doppelstriche(), 0);
    EXPECT_EQ(rahmenlinien(), 4);
    EXPECT_EQ(jobsMit(u"Artikel 2"_s), 1);
}

// The ticked goods-number line under each position, and the package
// table with its numbers.
TEST_P(AuftragDruckTest, GoodsNumbersAndPackagesPrintTheirLines)
{
    positionen(1);
    packstuecke(1);
    drucken(0, true);
    EXPECT_EQ(stelle(u"(Stat. Waren-Nr.: 8471  Uspr.-Land: DE)"_s).second, zeile(2));
    // Below the position: 44 after the calculation lines, 30 before the
    // package heading, its rule 35 under it, the line 15 further.
    const int kopfY = zeile(3) + 44 + 30;
    EXPECT_EQ(stelle(u"a01   a06"_s + QString(43, u' ') + u"a19      *      a04      *      a16"_s).second, kopfY);
    EXPECT_EQ(stelle(u"Palette 1"_s).second, kopfY + 50);
    for (const QString &zahl : {u"0,960"_s, u"1.234,6"_s, u"1.000,0"_s})
        EXPECT_EQ(stelle(zahl).second, kopfY + 50) << zahl.toStdString();
}

// A package table that would start at 2420 or lower begins on the next
// page under its own heading; marks that overflow go on without one.
TEST_P(AuftragDruckTest, APackageTableStartingLowBeginsOnTheNextPage)
{
    // 33 positions end at 2389; +44 +30 = 2463 >= 2420.
    positionen(33);
    packstuecke(2);
    drucken(0);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(stelle(u"Palette 1"_s), std::pair(1, zeile(1)));
    EXPECT_EQ(stelle(u"a08"_s), std::pair(1, 1255));
    EXPECT_EQ(jobsMit(u"a14"_s), 1) << "the position heading on page 1 alone";
}

// "Logo.Bmp" that cannot be read stops the print before any job; without
// "Bild.bmp" the footer rule runs to 1900, with it to 1600.
TEST_P(AuftragDruckTest, TheLogoIsRequiredTheSecondPictureNot)
{
    positionen(1);
    const auto fussregel = [this] {
        for (const auto &linie : aufnahme.lines())
            if (linie.from == QPoint(230, 2700))
                return linie.to.x();
        return 0;
    };
    drucken(0);
    EXPECT_EQ(fussregel(), 1900);
    EXPECT_EQ(aufnahme.images().size(), 1);
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(programm.file(u"Bild.bmp"_s), "BMP"));
    drucken(0);
    EXPECT_EQ(fussregel(), 1600);
    EXPECT_EQ(aufnahme.images().size(), 2);

    ASSERT_TRUE(QFile::remove(programm.file(u"Logo.Bmp"_s)));
    aufnahme.clear();
    Druckjob job = druckjobVorgabe(Auftragsdaten().druck, 9);
    job.wahlen.insert(u"rgAuswahl"_s, 0);
    EXPECT_THROW(belegDrucken(Auftragsdaten(), daten->datenbank, job), print::PrintError);
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// The dialog refuses to print without a kind chosen and stays open; a
// kind chosen is kept for the next time.
TEST_P(AuftragDruckTest, TheDialogAsksForAKind)
{
    positionen(1);
    {
        TfrmAuftr_d dialog(daten->datenbank);
        ASSERT_TRUE(dialog.belegSuchen(9));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), u"Auftrag - DRUCK"_s);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"keine Auswahl"_s, ui::ModalResult::Ok);
        dialog.BtnOK->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(aufnahme.jobs().isEmpty());
        auto *auswahl = dialog.findChild<RadioGroup *>(u"rgAuswahl"_s);
        ASSERT_NE(auswahl, nullptr);
        EXPECT_EQ(auswahl->items(), (QStringList{u"Rechnung"_s, u"Auftragsbestätigung"_s, u"Lieferschein"_s,
                                                 u"Gutschrift"_s}));
        auswahl->button(3)->click();
        dialog.BtnOK->click();
        EXPECT_EQ(aufnahme.jobs().size(), 1);
    }
    TfrmAuftr_d wieder(daten->datenbank);
    ASSERT_TRUE(wieder.belegSuchen(9));
    wieder.show();
    ScriptedDialogs dialoge;
    aufnahme.clear();
    wieder.BtnOK->click();
    EXPECT_EQ(texteAn({230, 1140}), QStringList{u"a15"_s});
}

// A whole invoice on paper: every part of the head and body within the
// page and its frame (RAZAZU_AUFTRAG_PDF keeps a copy to look at).
TEST_P(AuftragDruckTest, APdfCarriesTheWholeInvoice)
{
    daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"Kopf2\" = 'Hafenstraße 1', \"Kopf3\" = '20457 Hamburg', "
                             "\"Kopf4\" = 'Kandrel GmbH - Hafenstraße 1 - 20457 Hamburg', \"Fuss1\" = 'Geschäftsführer', "
                             "\"Fuss5\" = 'HRB 12345', \"Fuss9\" = 'Tel. 040 123'"_s);
    for (int n = 1; n <= 6; ++n)
        kopf(u"kunde%1"_s.arg(n), u"Empfänger Zeile %1"_s.arg(n));
    for (int n = 1; n <= 3; ++n)
        kopf(u"vean%1"_s.arg(n), u"Lieferanschrift %1"_s.arg(n));
    for (const auto &[feld, wert] : {std::pair{"bnr", "B-4711"}, std::pair{"frankatur", "DAP Hamburg"},
                                     std::pair{"sbearb", "Meier"}, std::pair{"mark1", "Markierung K-9"},
                                     std::pair{"reklau1", "Lieferung gemäß Incoterms 2020"},
                                     std::pair{"praef1", "Ursprungserklärung"}, std::pair{"zabed2", "2 % Skonto"}})
        kopf(QLatin1String(feld), QString::fromUtf8(wert));
    positionen(3);
    daten->datenbank.execute(u"UPDATE \"ARTIKE\" SET \"bez2\" = 'Beschreibung', \"Verpackung\" = 'Karton'"_s);
    berechnung(1, u"Zwischensumme"_s, u"Summe netto"_s, u"7.407,00"_s);
    berechnung(2, u"MWSt"_s, u"19 % MWSt"_s, u"1.407,33"_s);
    berechnung(3, u"Strich2"_s, QString(), u"==========="_s);
    berechnung(4, u"Endsumme"_s, u"Endsumme"_s, u"8.814,33"_s);
    packstuecke(2);
    int seiten = 0;
    const PdfWords woerter = alsPdf(u"auftrag.pdf"_s, "RAZAZU_AUFTRAG_PDF", [&] { drucken(0, true); }, &seiten);
    EXPECT_EQ(seiten, 1);
    // Amounts end at the frame's right column.
    EXPECT_NEAR(woerter.find(u"8.814,33"_s)->xMax, 1870, 10);
    for (const char *wort : {"Kandrel", "Hamburg", "Empfänger", "Lieferanschrift", "B-4711", "Artikel", "8.814,33",
                             "Palette", "Markierung", "Ursprungserklärung", "Skonto", "HRB"}) {
        const PdfWord *gefunden = woerter.find(QString::fromUtf8(wort));
        ASSERT_NE(gefunden, nullptr) << wort;
        EXPECT_LT(gefunden->xMax, 1900) << wort;
    }
}

// The captions a new data store comes with, in each language an order can
// have: the invoice's title and every heading and label in its own column,
// clear of the next one; the package heading's letters over length, width
// and height (RAZAZU_RECHNUNG_<letter>_PDF keeps a copy of each to look at).
TEST_P(AuftragDruckTest, ANewStoresCaptionsPrintInEveryLanguage)
{
    daten->datenbank.execute(u"DELETE FROM \"S_SP\""_s);
    ASSERT_TRUE(DruckbeschriftungenFuellen(daten->datenbank));
    EXPECT_FALSE(DruckbeschriftungenFuellen(daten->datenbank)) << "a table with rows stays as it is";
    positionen(2);
    packstuecke(1);
    kopf(u"vean1"_s, u"Lager Nord"_s);
    kopf(u"Waehrung"_s, u"EUR"_s);
    struct Fall
    {
        const char *sprache;
        const char *titel;
        const char *menge;
        const char *datum;
        const char *zahlung;
        // Order confirmation, delivery note, credit note.
        QStringList titel1bis3;
    };
    const Fall faelle[] = {
        {"d", "Rechnung", "Menge", "Datum", "Zahlungsbedingungen", {"Auftragsbestätigung", "Lieferschein", "Gutschrift"}},
        {"e", "Invoice", "Qty", "Date", "Terms of payment", {"Order Confirmation", "Delivery Note", "Credit Note"}},
        {"f", "Facture", "Qté", "Date", "Conditions de paiement",
         {"Confirmation de commande", "Bon de livraison", "Avoir"}},
        {"p", "Fatura", "Qtd.", "Data", "Condições de pagamento",
         {"Confirmação de encomenda", "Guia de remessa", "Nota de crédito"}},
        {"s", "Factura", "Cant.", "Fecha", "Condiciones de pago",
         {"Confirmación de pedido", "Albarán", "Nota de crédito"}},
    };
    // The left edges of the position heading's columns, then the frame's
    // right edge.
    const QList<int> spalten{240, 350, 1100, 1310, 1445, 1650, 1900};
    for (const Fall &fall : faelle) {
        const QString sprache = QString::fromLatin1(fall.sprache);
        SCOPED_TRACE(fall.sprache);
        kopf(u"sprache"_s, sprache);
        aufnahme.clear();
        const QByteArray kopie = "RAZAZU_RECHNUNG_" + QByteArray(fall.sprache).toUpper() + "_PDF";
        const PdfWords woerter = alsPdf(u"rechnung_%1.pdf"_s.arg(sprache), kopie.constData(), [&] { drucken(0); });
        EXPECT_EQ(texteAn({230, 1140}), QStringList{QString::fromUtf8(fall.titel)});
        EXPECT_EQ(texteAn({1310, 1255}), QStringList{QString::fromUtf8(fall.menge)});
        EXPECT_EQ(texteAn({1200, 675}), QStringList{QString::fromUtf8(fall.datum)});
        EXPECT_TRUE(texteAn({230, 2520}).value(0).startsWith(QString::fromUtf8(fall.zahlung)))
            << texteAn({230, 2520}).join(u'|').toStdString();
        int labels = 0;
        int koepfe = 0;
        bool packkopf = false;
        for (const auto &text : aufnahme.texts()) {
            const int rechts = text.position.x() + int(std::ceil(text.width));
            // Labels of the two boxes end before the ": " of their values.
            if (text.position.x() == 1200) {
                ++labels;
                EXPECT_LT(rechts, 1440) << text.text.toStdString();
            }
            if (const qsizetype spalte = spalten.indexOf(text.position.x());
                text.position.y() == 1255 && spalte >= 0 && spalte + 1 < spalten.size()) {
                ++koepfe;
                EXPECT_LT(rechts, spalten[spalte + 1]) << text.text.toStdString();
            }
            // The package heading ends before the rule of the volume's column.
            if (text.position.x() == 350 && text.text.contains(u'*')) {
                packkopf = true;
                EXPECT_LT(rechts, 1300) << text.text.toStdString();
            }
        }
        EXPECT_TRUE(packkopf);
        EXPECT_EQ(labels, 13);
        EXPECT_EQ(koepfe, 6);
        if (woerter.error.isEmpty()) {
            for (const char *wort : {fall.titel, fall.menge, "Lager"})
                EXPECT_NE(woerter.find(QString::fromUtf8(wort)), nullptr) << wort;
        }
        for (int art = 1; art <= 3; ++art) {
            drucken(art);
            EXPECT_EQ(texteAn({230, 1140}), QStringList{fall.titel1bis3.value(art - 1)});
        }
    }
}

// Rules stay under the line above them, wherever it stands; an order with
// nothing to print still has its page.
TEST_P(AuftragDruckTest, RulesFollowTheirLineAndAnEmptyOrderHasAPage)
{
    drucken(0);
    EXPECT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(stelle(u"a23"_s), std::pair(0, 1255));
    positionen(36);
    berechnung(1, u"Strich1"_s, QString(), u"-----"_s);
    berechnung(2, u"Endsumme"_s, u"Endsumme"_s, u"100,00"_s);
    drucken(0);
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    QList<int> striche;
    for (const auto &linie : aufnahme.lines())
        if (linie.from.x() == 1660 && linie.to.x() == 1880)
            striche << linie.job << linie.from.y();
    EXPECT_EQ(striche, (QList<int>{0, zeile(37) + 16}));
    EXPECT_EQ(stelle(u"Endsumme"_s), std::pair(1, zeile(1)));
    EXPECT_EQ(jobsMit(u"a23"_s), 2) << "the position heading over the calculation";
}

// "&Drucken" in the order form, the clerk on another page: first the page
// of the positions and totals comes up, with the totals brought up to date
// and stored; then the order prints as the register prints it.
TEST_P(AuftragDruckTest, PrintingFromTheFormShowsThePositionsAndTotalsFirst)
{
    positionen(2);
    berechnung(1, u"Endsumme"_s, u"Endsumme"_s, u"1,00"_s);
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 9, u"BelegNr.: 9"_s);
    const QList<Seite> &seiten = form->art().eingabe.seiten;
    const auto summen = std::find_if(seiten.begin(), seiten.end(), [](const Seite &seite) {
        return seite.titel == u"Artikelpositionen / Absummierung"_s;
    });
    ASSERT_NE(summen, seiten.end());
    form->seiten()->zeigen(0);
    ASSERT_NE(form->seiten()->aktuelleSeite(), summen - seiten.begin());
    int gezeigt = -1;
    QString endsumme;
    ModalForms formulare;
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        gezeigt = form->seiten()->aktuelleSeite();
        endsumme = db::Query::scalar(daten->datenbank, u"SELECT \"quersum\" FROM \"TEXTE\" WHERE \"Belegnr\" = 9"_s)
                       .toString()
                       .trimmed();
        druck.findChild<RadioGroup *>(u"rgAuswahl"_s)->button(0)->click();
        druck.BtnOK->click();
    });
    aufnahme.clear();
    form->Drucken1->trigger();
    EXPECT_EQ(gezeigt, summen - seiten.begin());
    EXPECT_EQ(endsumme, u"4.938,00"_s);
    EXPECT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_TRUE(aufnahme.findText(u"Artikel 2"_s).has_value());
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(AuftragDruckTest);

} // namespace
