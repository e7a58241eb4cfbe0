#include "Zollmitteilungsdaten.h"
#include "support/Druckumgebung.h"
#include "support/PdfAbgleich.h"
#include "support/ScriptedDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Table.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"

#include <QAction>
#include <QPushButton>

namespace mitteilungdruck {

// A notice's print: its family, table, row, job title, a filled logical
// field and where it prints "X", and a text with its place.
struct Mitteilung
{
    const Belegart &(*art)();
    const char *tabelle;
    const char *seitenart;
    const char *auftrag;
    const char *logisch;
    QPoint kreuz;
    const char *textfeld;
    QPoint textOrt;
};

const Mitteilung mitteilungen[] = {
    {NachweisRueckwareneigenschaft, "NachwRueckEig", "Rueckwareneigenschaft",
     "Angaben zum Nachweis der Rückwareneigenschaft", "NaRue12_4", {1780, 2000}, "NaRue15C_3", {1270, 2850}},
    {Anschreibungsmitteilung, "AnschreibMit", "Anschreibungsmitteilung",
     "Anschreibungsmitteilung beim Anschreibeverfahren", "AnschMit5_4", {240, 1410}, "AnschMit4_11Waren",
     {750, 1160}},
    {GestellungAusfuhrsendung, "GestAusfuhr", "GestellungAusfuhrsendung", "Gestellung Ausfuhrsendung", "F2",
     {740, 535}, "F14", {220, 1640}},
};

class MitteilungDruckTest : public ZollmitteilungTest, public Druckumgebung
{
protected:
    MitteilungDruckTest() : Druckumgebung({}) {}
};

// Each notice prints at once, without a question, one job per copy of its
// row; 0 copies print nothing. A logical field prints "X" only when true;
// the texts stand at their places (the notification's eleventh goods line
// at its row's place).
TEST_P(MitteilungDruckTest, EachNoticePrintsItsCopiesWithoutAQuestion)
{
    for (const Mitteilung &m : mitteilungen) {
        for (const bool angekreuzt : {false, true}) {
            for (const int kopien : {0, 2}) {
                SCOPED_TRACE(std::string(m.tabelle) + (angekreuzt ? " ticked " : " clear ") + std::to_string(kopien));
                const QString tabelle = QString::fromLatin1(m.tabelle);
                daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->name(tabelle)));
                daten->notiz(tabelle, 7,
                             {{QString::fromLatin1(m.logisch), angekreuzt},
                              {QString::fromLatin1(m.textfeld), QStringLiteral("Zeile")}});
                seitenart(QString::fromLatin1(m.seitenart), kopien);
                aufnahme.clear();
                ScriptedDialogs dialoge;
                auto d = druckdialog(m.art(), daten->datenbank, 7);
                d->BtnOK->click();
                QStringList titel;
                for (const auto &auftrag : aufnahme.jobs())
                    titel << auftrag.title;
                EXPECT_EQ(titel, QStringList(kopien, QString::fromUtf8(m.auftrag)));
                EXPECT_EQ(texteAn(m.kreuz), QStringList(angekreuzt ? kopien : 0, QStringLiteral("X")));
                EXPECT_EQ(texteAn(m.textOrt), QStringList(kopien, QStringLiteral("Zeile")));
                EXPECT_EQ(texte(QStringLiteral("X")).size(), angekreuzt ? kopien : 0);
            }
        }
    }
}

// A row missing is made on the first print; the presentation's dialog keeps
// its own caption, and a printer set-up cancelled from its menu keeps the
// printer stored.
TEST_P(MitteilungDruckTest, ThePresentationKeepsItsCaptionAndItsPrinter)
{
    daten->notiz(QStringLiteral("GestAusfuhr"), 7);
    seitenart(QStringLiteral("GestellungAusfuhrsendung"), 1, 0, 0, QStringLiteral("Nadel"));
    seitenart(QStringLiteral("Anschreibungsmitteilung"), 1);
    {
        TfrmRegieGestAusfuhr regie(daten->datenbank);
        ASSERT_TRUE(regie.kopf().findKey({7}));
        EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr. : 7")),
                  QStringList(2, QStringLiteral("Gestellung Ausfuhrsendung - DRUCK")));
    }
    {
        daten->notiz(QStringLiteral("AnschreibMit"), 7);
        TfrmRegieAnschreibMit regie(daten->datenbank);
        ASSERT_TRUE(regie.kopf().findKey({7}));
        EXPECT_EQ(druckdialogTitel(regie, QStringLiteral("BelegNr. : 7")),
                  QStringList(2, QStringLiteral("Druck Anschreibungsmitteilung - Belegnummer: 7")));
    }
    auto d = druckdialog(GestellungAusfuhrsendung(), daten->datenbank, 7);
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(std::nullopt);
    d->mnuDruckerEinrichten->trigger();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(schnittstelle(QStringLiteral("GestellungAusfuhrsendung")), "Nadel");
}

// Each notice filled in every text field, as a PDF page: every value
// recorded stands in the PDF where the recording has it (RAZAZU_<TABLE>_PDF
// names a copy to look at).
TEST_P(MitteilungDruckTest, EachNoticeAsPdf)
{
    for (const Mitteilung &m : mitteilungen) {
        SCOPED_TRACE(m.tabelle);
        const QString tabelle = QString::fromLatin1(m.tabelle);
        daten->vollerBeleg(tabelle, 9);
        seitenart(QString::fromLatin1(m.seitenart), 1);
        aufnahme.clear();
        int seiten = 0;
        const QByteArray kopie = "RAZAZU_" + QByteArray(m.tabelle).toUpper() + "_PDF";
        const PdfWords woerter = alsPdf(tabelle + QStringLiteral(".pdf"), kopie.constData(), [&] {
            auto d = druckdialog(m.art(), daten->datenbank, 9);
            d->BtnOK->click();
        }, &seiten);
        if (!woerter.error.isEmpty())
            GTEST_SKIP() << woerter.error.toStdString();
        EXPECT_EQ(seiten, 1);
        EXPECT_GT(aufgenommeneTexteImPdf(aufnahme, woerter, 3), 5);
    }
}

SPEICHER_TESTS(MitteilungDruckTest);

} // namespace mitteilungdruck
