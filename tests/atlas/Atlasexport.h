/*
 * Runs an ATLAS export against a test store and hands back the bytes it left on disk, so that a
 * test can compare them with an expected file. SetUp() makes the import folder and writes the
 * customer number; a test then inserts declarations with kopf(), vollstaendig() or beispiel() and
 * calls exportieren(), or looks into the folder with dateien() and inhalt(). The constant zeit
 * joins the two halves: it goes into the export and into the file name looked up afterwards.
 * Declarations have to be inserted before the export is called.
 */
#pragma once

// The ATLAS store with the import folder of the ATLAS client program in a
// program folder of the test's own, the customer number "K-815" set, and the
// example declaration 17 the expected files in daten/ were written for:
// two seals, two route countries, two goods items (gross masses "12,5" and
// "7.5"), a package under the first and a previous document under the
// second.

#include "Atlasdaten.h"
#include "common/Programmordner.h"

#include "atlas/AtlasExport.h"
#include "common/dienste/Ini.h"
#include "platform/sys/Files.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

#include <algorithm>
#include <QFile>

class Atlasexport : public SpeicherTest<Atlasdaten>
{
protected:
    using Felder = QList<std::pair<QString, QVariant>>;

    void SetUp() override
    {
        SpeicherTest<Atlasdaten>::SetUp();
        // A skip in the base SetUp() leaves only that function, so control comes back here;
        // without this return the folder and the INI entry would be written for a skipped test.
        if (IsSkipped())
            return;
        QDir().mkpath(ordner());
        IniSchreiben(QStringLiteral("Atlas_KundenNr"), QStringLiteral("K-815"));
    }

    // The closing slash is needed: inhalt() appends the bare file name to this path.
    static QString ordner() { return sys::applicationDataFolder() + QStringLiteral("ATLAS_Ausfuhr/importDir/"); }
    // Fixed to the second, so that the file name can be worked out again after the export.
    static inline const QDateTime zeit{QDate(2024, 3, 5), QTime(14, 25, 1)};

    void kopf(qint64 nummer, const Felder &felder = {})
    {
        // BelegNr is put in front here, so felder should not bring its own.
        daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), Felder{{QStringLiteral("BelegNr"), nummer}} + felder);
    }
    // A declaration with its required fields filled, and the fields given.
    void vollstaendig(qint64 nummer, Felder felder = {})
    {
        // The defaults depend on the number: vollstaendig(5) yields "M-5" and "B5", which keeps
        // several declarations apart.
        for (const auto &[feld, wert] : Felder{{QStringLiteral("IdMandantenNr"), QStringLiteral("M-%1").arg(nummer)},
                                               {QStringLiteral("Art1"), QStringLiteral("a")},
                                               {QStringLiteral("Art2"), QStringLiteral("EX")},
                                               {QStringLiteral("Bezugsnummer"), QStringLiteral("B%1").arg(nummer)}}) {
            // Only the field name is compared, case-sensitively. A field given with an empty value
            // therefore counts as given and stays empty, which lets a test blank a required field.
            const bool gegeben = std::any_of(felder.begin(), felder.end(), [&](const auto &f) { return f.first == feld; });
            if (!gegeben)
                felder << std::pair{feld, wert};
        }
        kopf(nummer, felder);
    }

    void beispiel()
    {
        // Decodes UTF-8 because the texts contain umlauts. Values written without s(), such as
        // AdressKonstellation, go in as integers.
        const auto s = [](const char *text) { return QVariant(QString::fromUtf8(text)); };
        kopf(17, {{"Datum", s("05.03.2024")}, {"IdMandantenNr", s("M-100")}, {"Art1", s("EX")}, {"Art2", s("ex")},
                  {"Art3", s("AM")}, {"BestLand", s("CH")}, {"Zeitpunkt", s("202403051200")}, {"Container", s("j")},
                  {"Beteiligten", s("1")}, {"AdressKonstellation", 2}, {"Vermerk", s("Müller & Söhne <Eilt>")},
                  {"Bezugsnummer", s("REF-17")}, {"Bin", s("B1")}, {"Bfm_Inland", s("3")}, {"VershlussArt", s("a")},
                  {"EXP_Name", s("Exporteur GmbH")}, {"EXP_City", s("Köln")}, {"EXP_PLZ", s("50667")},
                  {"EXP_Ident", 1}, {"EMP_Name", s("Kunde AG")}, {"EMP_City", s("Basel")}, {"EMP_PLZ", s("4001")},
                  {"EMP_TIN", s("CH123")}, {"END_Ort", s("Zürich")}, {"END_PLZ", s("8000")}, {"Partner_TIN", s("P1")},
                  {"ANM_ZollNt_DE", s("J")}, {"EXP_ZollNr_DE", s("N")}, {"Liefer_Code", s("FCA")},
                  {"SUB_Felefax", s("0221-9")}, {"BewilligungsNummer", s("BW-1")}, {"Kennumer", s("K-1")},
                  {"AntragAusfuhrerstattung", s("1")}});
        daten->kopfzeilen(17);
        // Rohmasse is text with a decimal comma here and a decimal point in the second item, so
        // both notations reach the export.
        daten->zeileEinfuegen(QStringLiteral("AtlasWare"),
                              {{"BelegNr", 17}, {"Pos", 1}, {"WarenNr", s("84713000")}, {"WarenBez", s("Laptop, grün")},
                               {"Rohmasse", s("12,5")}, {"Eigenmasse", s("10")}, {"Verfahren_angemeldet", s("1000")},
                               {"Menge", s("2")}, {"Wert", s("1500")}, {"Vorpapier_Typ", s("X")}, {"Bundesland", s("05")}});
        // Leaves out Eigenmasse, Vorpapier_Typ and Bundesland, which the first item fills.
        daten->zeileEinfuegen(QStringLiteral("AtlasWare"),
                              {{"BelegNr", 17}, {"Pos", 2}, {"WarenNr", s("61091000")}, {"WarenBez", s("T-Shirts")},
                               {"Rohmasse", s("7.5")}, {"Verfahren_angemeldet", s("10")}, {"Menge", s("100")},
                               {"Wert", s("800")}});
        // WarenPos names the goods item by its Pos; the row's own Pos is a separate number.
        daten->zeileEinfuegen(QStringLiteral("AtlasPackst"),
                              {{"BelegNr", 17}, {"WarenPos", 1}, {"Pos", 1}, {"Anzahl", s("3")}, {"Nummer", s("9")},
                               {"Verpackungsart", s("CT")}, {"ZeichenNummern", s("ABC 1-3")}});
        daten->zeileEinfuegen(QStringLiteral("AtlasVorpapier"), {{"BelegNr", 17}, {"WarenPos", 2}, {"Pos", 1},
                                                                 {"Typ", s("N82")}, {"Referenz", s("VP-1")},
                                                                 {"Zusatz", s("Z")}});
    }

    // Every file in the import folder.
    static QStringList dateien() { return QDir(ordner()).entryList(QDir::Files, QDir::Name); }
    static QByteArray inhalt(const QString &name)
    {
        // A file that cannot be opened gives the same empty result as an empty file.
        QFile datei(ordner() + name);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // Exports as the clerk would, the success message answered; the bytes
    // written.
    QByteArray exportieren(const AtlasDatei &datei, const QString &bedingung)
    {
        {
            // The answer must be registered before the export raises its message. The block ends
            // the script before the file is read.
            ScriptedDialogs dialoge;
            dialoge.answerMessage(AtlasExportiert, ui::ModalResult::Ok);
            AtlasDateiExportieren(datei, daten->datenbank, bedingung, zeit);
        }
        // If the export wrote under another name, this returns empty bytes.
        return inhalt(AtlasDateiname(datei.praefix, zeit));
    }

    Programmordner programm;
};
