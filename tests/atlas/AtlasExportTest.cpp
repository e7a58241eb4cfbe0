// The frame of the ATLAS exports: the file's folder and name, the question
// before replacing a file, a condition that finds nothing, a missing folder,
// the customer number; the older schema's several declarations in one file;
// the entry form's menu items.

#include "Atlasexport.h"

#include "support/Eingabehilfen.h"
#include "support/ZweiterArbeitsplatz.h"

#include "atlas/AtlasAuswahlen.h"
#include "atlas/AtlasMussfelder.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/register/Belegformular.h"
#include "platform/db/DatabaseError.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/formats/FileError.h"

#include <QAction>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AtlasExportrahmen : public Atlasexport
{
protected:
    const QString name = u"expDat_20240305_142501.xml"_s;

    void vorhanden(const QByteArray &inhalt = "alt")
    {
        QFile datei(ordner() + name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
};

TEST(AtlasExportDateiname, PraefixZeitUndEndung)
{
    EXPECT_EQ(AtlasDateiname(u"expDat_"_s, QDateTime(QDate(2024, 1, 31), QTime(14, 25, 1))),
              u"expDat_20240131_142501.xml"_s);
    EXPECT_EQ(AtlasDateiname(u"expEnt_"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0, 9))),
              u"expEnt_20241201_000009.xml"_s);
}

TEST_P(AtlasExportrahmen, DieBedingungNenntVorhandeneBelegeInSchluesselfolgeOhneMaster)
{
    for (qint64 nummer : {3, 7, 12, 15})
        kopf(nummer);
    kopf(master);
    const struct
    {
        QString bedingung;
        QList<qint64> koepfe;
    } faelle[] = {
        {u"BelegNr = 7"_s, {7}},
        {u"BelegNr = 8"_s, {}},
        {u"BelegNr in (15, 3, 99, 7)"_s, {3, 7, 15}},
        {u"BelegNr in (12, 15)"_s, {12, 15}},
        {u"belegnr IN (12,12)"_s, {12}},
        {u"BelegNr = 2000000000"_s, {}},
        {u"BelegNr in (2000000000, 3)"_s, {3}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.bedingung.toStdString());
        EXPECT_EQ(AtlasKoepfe(daten->datenbank, f.bedingung), f.koepfe);
    }
    for (const QString &falsch : {u""_s, u"BelegNr > 3"_s, u"BelegNr = 3; DROP TABLE AtlasKopf"_s, u"BelegNr in ()"_s})
        EXPECT_THROW(AtlasKoepfe(daten->datenbank, falsch), db::DatabaseError) << falsch.toStdString();
}

// "BelegNr wurde nicht gefunden!" for a number that is missing and for the
// master record; nothing is written either time.
TEST_P(AtlasExportrahmen, OhneGefundenenBelegKeineDatei)
{
    kopf(master);
    for (const QString &bedingung : {u"BelegNr = 99"_s, u"BelegNr = 2000000000"_s}) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasNichtGefunden, ui::ModalResult::Ok);
        AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, bedingung, zeit);
        EXPECT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Error);
    }
    EXPECT_TRUE(dateien().isEmpty());
}

// A file of the same name: No leaves it and says nothing more; Yes replaces
// it. The question comes before the search, so a condition that finds
// nothing is asked about first and leaves the file as it was.
TEST_P(AtlasExportrahmen, EineVorhandeneDateiWirdNurNachJaErsetzt)
{
    beispiel();
    vorhanden();
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasUeberschreibenFrage, ui::ModalResult::No);
        AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, u"BelegNr = 17"_s, zeit);
        EXPECT_EQ(dialoge.shown().front().type, ui::MessageType::Warning);
    }
    EXPECT_EQ(inhalt(name), "alt");
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasUeberschreibenFrage, ui::ModalResult::Yes)
            .answerMessage(AtlasNichtGefunden, ui::ModalResult::Ok);
        AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, u"BelegNr = 18"_s, zeit);
    }
    EXPECT_EQ(inhalt(name), "alt");
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasUeberschreibenFrage, ui::ModalResult::Yes)
            .answerMessage(AtlasExportiert, ui::ModalResult::Ok);
        AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, u"BelegNr = 17"_s, zeit);
    }
    EXPECT_TRUE(inhalt(name).startsWith("<?xml"));
    EXPECT_EQ(dateien(), QStringList{name});
}

// Without the folder nothing is asked, the error names it, no success is
// reported and the folder is not made.
TEST_P(AtlasExportrahmen, OhneOrdnerEinFehlerUndKeineErfolgsmeldung)
{
    beispiel();
    ASSERT_TRUE(QDir(ordner()).removeRecursively());
    ScriptedDialogs dialoge;
    try {
        AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, u"BelegNr = 17"_s, zeit);
        ADD_FAILURE() << "kein Fehler";
    } catch (const files::FileError &fehler) {
        EXPECT_TRUE(fehler.message().contains(u"ATLAS_Ausfuhr/importDir"_s)) << fehler.message().toStdString();
    }
    EXPECT_TRUE(dialoge.shown().empty());
    EXPECT_FALSE(QDir(ordner()).exists());
}

// "Atlas_ImportOrdner" in the INI file names another folder; without
// "Atlas_KundenNr" the customer number is an empty element.
TEST_P(AtlasExportrahmen, EinOrdnerAusDerIniUndEineLeereKundennummer)
{
    beispiel();
    const QString anderer = programm.datei(u"Atlas Import"_s);
    QDir().mkpath(anderer);
    IniSchreiben(AtlasImportOrdnerSchluessel, anderer);
    IniSchreiben(u"Atlas_KundenNr"_s, QString());
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasExportiert, ui::ModalResult::Ok);
        AtlasDateiExportieren(AtlasDateiErg(), daten->datenbank, u"BelegNr = 17"_s, zeit);
    }
    EXPECT_EQ(AtlasImportOrdner(), anderer + u'/');
    QFile datei(anderer + u"/expEnt_20240305_142501.xml"_s);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("<idKundenNummer/><idMandantenNummer>M-100</idMandantenNummer>"));
    EXPECT_TRUE(dateien().isEmpty());
}

// The older schema takes several declarations: those that exist, in number
// order whatever the condition's order, the client number of the first.
TEST_P(AtlasExportrahmen, MehrereAnmeldungenInEinerDateiMitDemMandantenDerErsten)
{
    vollstaendig(15);
    vollstaendig(12);
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 15}, {u"Pos"_s, 1}, {u"Rohmasse"_s, u"2,5"_s}});
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 15}, {u"Pos"_s, 2}, {u"Rohmasse"_s, u"1"_s}});
    const QString datei = QString::fromUtf8(exportieren(AtlasDateiAlt(), u"BelegNr in (15, 99, 12)"_s));
    EXPECT_TRUE(datei.startsWith(u"<?xml version=\"1.0\" standalone=\"yes\"?><NewDataSet><idPartnerNummer>431760"
                                 u"</idPartnerNummer><idKundenNummer>K-815</idKundenNummer>"
                                 u"<idMandantenNummer>M-12</idMandantenNummer><ExpDatKopf><refNrVorsystem>12<"_s))
        << datei.left(300).toStdString();
    EXPECT_EQ(datei.count(u"<ExpDatKopf>"_s), 2);
    EXPECT_LT(datei.indexOf(u"<bezugNr>B12<"_s), datei.indexOf(u"<bezugNr>B15<"_s));
    EXPECT_TRUE(datei.contains(u"<gesamtRohmasse/><regNrFremdsystem/><vermerk/><bezugNr>B12</bezugNr>"
                               u"<anzahlPositionen>0</anzahlPositionen>"_s));
    EXPECT_TRUE(datei.contains(u"<gesamtRohmasse>3,5</gesamtRohmasse><regNrFremdsystem/><vermerk/><bezugNr>B15</bezugNr>"
                               u"<anzahlPositionen>2</anzahlPositionen>"_s));
    EXPECT_FALSE(datei.contains(u"M-15"_s));
}

// Declarations the clerk chose in the register's selection, one deleted by
// another workstation while the question before replacing the file stood
// open: the file stays as it was, and the message names the one missing.
TEST_P(AtlasExportrahmen, EineGewaehlteAnmeldungInzwischenGeloeschtSchreibtKeineDatei)
{
    vollstaendig(12);
    vollstaendig(15);
    vorhanden();
    ScriptedDialogs dialoge;
    dialoge.answerMessage(AtlasUeberschreibenFrage, ui::ModalResult::Yes, [&] {
        ZweiterArbeitsplatz(daten->datenbank)
            .datenbank()
            .execute(u"DELETE FROM %1 WHERE \"BelegNr\" = 12"_s.arg(daten->name(u"AtlasKopf"_s)));
    });
    dialoge.answerMessage(AtlasNichtGefunden, ui::ModalResult::Ok);
    AtlasDateiExportieren(AtlasDateiAlt(), daten->datenbank, u"BelegNr in (12, 15)"_s, zeit, true);
    ASSERT_EQ(dialoge.shown().size(), 2u);
    EXPECT_EQ(dialoge.shown().back().text, AtlasNichtGefunden + u"\r\nBelegNr: 12"_s);
    EXPECT_EQ(inhalt(name), "alt");
    EXPECT_EQ(dateien(), QStringList{name});
}

// A declaration whose client, kind or reference is empty (blanks count as
// empty) goes into no file, neither the declaration's nor the supplementary
// one: the export says why, as the entry form does, and writes nothing. Of
// several, it names those it refuses and writes none.
TEST_P(AtlasExportrahmen, EineUnvollstaendigeAnmeldungWirdNichtExportiert)
{
    const auto meldung = [&](const AtlasDatei &datei, const QString &bedingung) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasMussfelderMeldung, ui::ModalResult::Ok);
        AtlasDateiExportieren(datei, daten->datenbank, bedingung, zeit);
        EXPECT_EQ(dialoge.shown().size(), 1u);
        return dialoge.shown().empty() ? QString() : dialoge.shown().front().text;
    };
    for (const auto &[feld, wert] : {std::pair{u"IdMandantenNr"_s, QString()}, std::pair{u"Art1"_s, QString()},
                                     std::pair{u"Art2"_s, u"  "_s}, std::pair{u"Bezugsnummer"_s, QString()}}) {
        SCOPED_TRACE(feld.toStdString());
        daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasKopf"_s)));
        vollstaendig(5, {{feld, wert}});
        for (const AtlasDatei *datei : {&AtlasDateiV3(), &AtlasDateiErg()})
            EXPECT_EQ(meldung(*datei, u"BelegNr = 5"_s), AtlasMussfelderMeldung) << datei->praefix.toStdString();
        EXPECT_TRUE(dateien().isEmpty());
    }
    vollstaendig(6);
    vollstaendig(8, {{u"Bezugsnummer"_s, QString()}});
    EXPECT_EQ(meldung(AtlasDateiAlt(), u"BelegNr in (5, 6, 8)"_s), AtlasMussfelderMeldung + u"\r\nBelegNr: 5, 8"_s);
    EXPECT_TRUE(dateien().isEmpty());
}

// The schemas refuse a file whose required element is empty or blank.
TEST(AtlasSchemata, PflichtelementeDuerfenNichtLeerSein)
{
    const struct
    {
        const AtlasDatei &datei;
        const char *beispiel;
        QStringList elemente;
    } faelle[] = {
        {AtlasDateiV3(), "expDat_v3.xml", {u"idMandantenNummer"_s, u"artAnmeldungAusfuhr"_s, u"artAnmeldungUeberf"_s, u"bezugNr"_s}},
        {AtlasDateiAlt(), "expDat.xml", {u"idMandantenNummer"_s, u"artAnmeldungAusfuhr"_s, u"artAnmeldungUeberf"_s, u"bezugNr"_s}},
        {AtlasDateiErg(), "expEnt_v2.xml", {u"idMandantenNummer"_s, u"bezugNr"_s}},
    };
    for (const auto &fall : faelle) {
        QFile datei(QStringLiteral(RAZAZU_ATLAS_TEST_DATA "/") + QLatin1String(fall.beispiel));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(datei.readAll());
        const files::XmlSchema schema = files::XmlSchema::fromFile(fall.datei.schema);
        EXPECT_FALSE(schema.check(text.toUtf8()).has_value()) << fall.beispiel;
        for (const QString &element : fall.elemente) {
            for (const QString &leer : {QString(), u" "_s}) {
                SCOPED_TRACE(std::string(fall.beispiel) + " " + element.toStdString());
                const QRegularExpression gefuellt(u"<%1>[^<]*</%1>"_s.arg(element));
                ASSERT_TRUE(text.contains(gefuellt));
                QString ohne = text;
                ohne.replace(gefuellt, leer.isEmpty() ? u"<%1/>"_s.arg(element) : u"<%1>%2</%1>"_s.arg(element, leer));
                const auto fehler = schema.check(ohne.toUtf8());
                ASSERT_TRUE(fehler.has_value());
                EXPECT_EQ(fehler->element, element);
            }
        }
    }
}

// The entry form's items post what was typed and write the declaration on
// screen; each file kind once.
TEST_P(AtlasExportrahmen, DieMenuepunkteDerEingabeSchreibenDenBelegAufDemSchirm)
{
    beispiel();
    kopf(master);
    atlas::auswahlenAnmelden();
    TfrmRegieAtlas regie(daten->datenbank);
    auto form = eingabeOeffnen(regie, 17, u"BelegNr: 17"_s);
    form->schreiben(u"DBEditBezugsnummer"_s, u"REF-NEU"_s);
    for (const char *eintrag : {"AMExportieren1", "ErgAMExportieren1"}) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasExportiert, ui::ModalResult::Ok);
        form->findChild<QAction *>(QLatin1String(eintrag))->trigger();
    }
    const QStringList geschrieben = dateien();
    ASSERT_EQ(geschrieben.size(), 2) << geschrieben.join(u' ').toStdString();
    for (const QString &datei : geschrieben) {
        EXPECT_TRUE(inhalt(datei).contains("<refNrVorsystem>17</refNrVorsystem>")) << datei.toStdString();
        EXPECT_TRUE(inhalt(datei).contains("<bezugNr>REF-NEU</bezugNr>")) << datei.toStdString();
    }
    EXPECT_EQ(daten->kopffeld(17, u"Bezugsnummer"_s), u"REF-NEU"_s);
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(AtlasExportrahmen);

} // namespace
