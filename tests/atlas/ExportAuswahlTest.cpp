// The selection dialog of the register's "&Atlas Razazu": its default range,
// the declarations dated within the range (the master never), the condition
// from the rows chosen in list order, and the register's button writing them
// into one file.

#include "Atlasexport.h"

#include "support/ModalForms.h"

#include "atlas/AtlasAuswahlen.h"
#include "atlas/ExportAuswahl.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/dienste/Programmzustand.h"
#include "platform/ui/SpeedButton.h"

#include <QDateEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ExportAuswahl : public Atlasexport
{
protected:
    void SetUp() override
    {
        Atlasexport::SetUp();
        if (IsSkipped())
            return;
        programmzustand().Tagesdatum = QDate(2024, 3, 15);
        const QList<std::pair<qint64, QString>> belege{{1, u"13.02.2024"_s}, {2, u"15.03.2024"_s}, {3, u"12.02.2024"_s},
                                                       {4, u""_s},           {5, u"1.3.2024"_s},   {6, u"16.03.2024"_s},
                                                       {master, u"15.03.2024"_s}};
        for (const auto &[nummer, datum] : belege)
            vollstaendig(nummer, {{u"Datum"_s, datum}, {u"EMP_Name"_s, u"Kunde %1"_s.arg(nummer)},
                                  {u"EMP_TIN"_s, u"TIN%1"_s.arg(nummer)}});
    }
    void TearDown() override
    {
        programmzustand().Tagesdatum = QDate();
        Atlasexport::TearDown();
    }

    static QStringList zeilen(const TfrmExportAuswahl &dialog)
    {
        QStringList texte;
        for (int i = 0; i < dialog.ListView1->topLevelItemCount(); ++i) {
            QStringList spalten;
            for (int s = 0; s < 4; ++s)
                spalten << dialog.ListView1->topLevelItem(i)->text(s);
            texte << spalten.join(u'|');
        }
        return texte;
    }
    // The dialog as WaehleBelege shows it; `auswahl` picks rows by index, in
    // that order, then "Übernehmen" is pressed.
    bool waehlen(QString &bedingung, QList<int> auswahl)
    {
        ModalForms formulare;
        formulare.whenShown<TfrmExportAuswahl>([auswahl](TfrmExportAuswahl &dialog) {
            for (int zeile : auswahl)
                dialog.ListView1->topLevelItem(zeile)->setSelected(true);
            dialog.SpeedButton2->click();
        });
        return TfrmExportAuswahl::WaehleBelege(bedingung, daten->datenbank);
    }
};

TEST(ExportAuswahlBereich, EndetHeuteUndBeginntSovieleTageFruehWieDerMonatHat)
{
    const struct
    {
        QDate heute, beginn;
    } faelle[] = {
        {{2024, 3, 15}, {2024, 2, 13}}, {{2024, 3, 1}, {2024, 1, 30}},  {{2024, 3, 31}, {2024, 2, 29}},
        {{2023, 2, 1}, {2023, 1, 4}},   {{2023, 2, 28}, {2023, 1, 31}}, {{2024, 4, 30}, {2024, 3, 31}},
        {{2025, 1, 1}, {2024, 12, 1}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TfrmExportAuswahl::Vorgabebeginn(f.heute), f.beginn) << f.heute.toString().toStdString();
}

// Both ends of the range count, a date written short too; no date, a date
// outside and the master are left out.
TEST_P(ExportAuswahl, ZeigtDieBelegeImBereichOhneMaster)
{
    TfrmExportAuswahl dialog(daten->datenbank);
    dialog.ListeLaden();
    EXPECT_EQ(dialog.DateVon->date(), QDate(2024, 2, 13));
    EXPECT_EQ(dialog.DateBis->date(), QDate(2024, 3, 15));
    EXPECT_EQ(zeilen(dialog), (QStringList{u"1|13.02.2024|Kunde 1|TIN1"_s, u"2|15.03.2024|Kunde 2|TIN2"_s,
                                           u"5|1.3.2024|Kunde 5|TIN5"_s}));
    // A change of either date reloads at once.
    dialog.DateBis->setDate(QDate(2024, 3, 16));
    EXPECT_EQ(zeilen(dialog).size(), 4);
    dialog.DateVon->setDate(QDate(2024, 3, 17));
    EXPECT_TRUE(zeilen(dialog).isEmpty());
}

TEST_P(ExportAuswahl, DieBedingungNenntDieGewaehltenZeilenInListenfolge)
{
    QString bedingung = u"vorher"_s;
    EXPECT_TRUE(waehlen(bedingung, {1}));
    EXPECT_EQ(bedingung, u"BelegNr = 2"_s);
    EXPECT_TRUE(waehlen(bedingung, {2, 0}));
    EXPECT_EQ(bedingung, u"BelegNr in (1, 5)"_s);
    EXPECT_TRUE(waehlen(bedingung, {2, 0, 1}));
    EXPECT_EQ(bedingung, u"BelegNr in (1, 2, 5)"_s);
    // Nothing chosen counts as cancelled, and so does "Abbrechen".
    EXPECT_FALSE(waehlen(bedingung, {}));
    EXPECT_EQ(bedingung, u"BelegNr in (1, 2, 5)"_s);
    ModalForms formulare;
    formulare.whenShown<TfrmExportAuswahl>([](TfrmExportAuswahl &dialog) {
        dialog.ListView1->topLevelItem(0)->setSelected(true);
        dialog.SpeedButton1->click();
    });
    EXPECT_FALSE(TfrmExportAuswahl::WaehleBelege(bedingung, daten->datenbank));
    EXPECT_EQ(bedingung, u"BelegNr in (1, 2, 5)"_s);
}

// "&Atlas Razazu" writes the chosen declarations into one file of the older
// schema; cancelled, it writes nothing.
TEST_P(ExportAuswahl, DerRegisterknopfSchreibtDieGewaehltenInEineDatei)
{
    atlas::auswahlenAnmelden();
    TfrmRegieAtlas regie(daten->datenbank);
    ui::SpeedButton *knopf = regie.zusatzbefehl(u"SpeedButton14"_s);
    ASSERT_NE(knopf, nullptr);
    EXPECT_TRUE(knopf->isEnabled());
    {
        ModalForms formulare;
        formulare.whenShown<TfrmExportAuswahl>([](TfrmExportAuswahl &dialog) { dialog.SpeedButton1->click(); });
        knopf->click();
    }
    EXPECT_TRUE(dateien().isEmpty());
    {
        ModalForms formulare;
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasExportiert, ui::ModalResult::Ok);
        formulare.whenShown<TfrmExportAuswahl>([](TfrmExportAuswahl &dialog) {
            dialog.ListView1->topLevelItem(2)->setSelected(true);
            dialog.ListView1->topLevelItem(1)->setSelected(true);
            dialog.SpeedButton2->click();
        });
        knopf->click();
    }
    const QStringList geschrieben = dateien();
    ASSERT_EQ(geschrieben.size(), 1);
    EXPECT_TRUE(geschrieben[0].startsWith(u"expDat_"_s));
    const QString datei = QString::fromUtf8(inhalt(geschrieben[0]));
    EXPECT_FALSE(datei.contains(u"<version>"_s));
    EXPECT_EQ(datei.count(u"<ExpDatKopf>"_s), 2);
    EXPECT_LT(datei.indexOf(u"<refNrVorsystem>2<"_s), datei.indexOf(u"<refNrVorsystem>5<"_s));
}

SPEICHER_TESTS(ExportAuswahl);

} // namespace
