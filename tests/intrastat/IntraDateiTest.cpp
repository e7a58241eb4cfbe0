#include "Intradaten.h"
#include "support/FileBytes.h"
#include "support/ModalForms.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "intrastat/IntrastatDatei.h"
#include "intrastat/TfrmRegieIntrastat.h"
#include "intrastat/Tfrmexpodis.h"
#include "intrastat/Tfrmparam.h"
#include "platform/files/formats/FileError.h"
#include "platform/sys/Process.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FolderDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace intradatei {

using enum Intrastatrichtung;

QByteArray links(const QByteArray &text, int breite)
{
    return text.leftJustified(breite, ' ');
}
QByteArray rechts(const QByteArray &text, int breite)
{
    return text.rightJustified(breite, ' ');
}
QByteArray blanks(int anzahl)
{
    return QByteArray(anzahl, ' ');
}

const QList<std::pair<QString, QString>> kopfwerte{
    {QStringLiteral("int1_1"), QStringLiteral("DE123456789")}, {QStringLiteral("int1_2"), QStringLiteral("7")},
    {QStringLiteral("int1_3"), QStringLiteral("09")},          {QStringLiteral("int2_1"), QStringLiteral("05")},
    {QStringLiteral("int2_2"), QStringLiteral("24")}};
const QList<std::pair<QString, QString>> zeilenwerte{
    {QStringLiteral("int6_1"), QStringLiteral("Laptops")}, {QStringLiteral("int8_1"), QStringLiteral("FR")},
    {QStringLiteral("int8_2"), QStringLiteral("09")},      {QStringLiteral("int9_1"), QStringLiteral("EXW")},
    {QStringLiteral("int10_1"), QStringLiteral("11")},     {QStringLiteral("int11_1"), QStringLiteral("3")},
    {QStringLiteral("int12_1"), QStringLiteral("DEHAM")},  {QStringLiteral("int13_1"), QStringLiteral("84713000")},
    {QStringLiteral("int14_1"), QStringLiteral("CN")},     {QStringLiteral("int15_1"), QStringLiteral("10000")},
    {QStringLiteral("int16_1"), QStringLiteral("120")},    {QStringLiteral("int17_1"), QStringLiteral("4")},
    {QStringLiteral("int18_1"), QStringLiteral("1.500")},  {QStringLiteral("int19_1"), QStringLiteral("1600")}};

class IntraDateiTest : public IntraTest
{
protected:
    QString pfad() const { return ordner.file(QStringLiteral("INTRA.asc")); }
    Intrastatdatei schreiben(Intrastatrichtung r, const QString &monat = QStringLiteral("05"),
                             const QString &jahr = QStringLiteral("24"))
    {
        return intrastatDateiSchreiben(daten->datenbank, r, monat, jahr, pfad());
    }
    TempFolder ordner;
};

// One declaration with one line, as the statistics office reads it column
// by column; the layouts differ only where the office's table has them
// differ, and no description, delivery terms, port or procedure goes in.
TEST_P(IntraDateiTest, ARecordIsByteExactInEachDirection)
{
    // Columns 1 to 36: code, month, "00", record number, state, VAT number,
    // additional number, country, region.
    const QByteArray eingang = "11" "05" "00" "000001" + blanks(2) + "09" + links("DE123456789", 11) + "007"
        + blanks(1) + links("FR", 3) + "09"
        // 37 to 70: nature of transaction, mode, commodity code, origin.
        + blanks(2) + "11" + "3" + blanks(13) + "84713000" + links("CN", 3) + blanks(5)
        // 71 to 128: mass, unit, amounts in plain digits, month and year again.
        + rechts("120", 11) + rechts("4", 11) + blanks(2) + rechts("1500", 11) + rechts("1600", 11) + "05" + "24"
        + blanks(8) + "\r\n";
    const QByteArray versendung = "22 " "05" "00" "000001" + blanks(2) + "09" + links("DE123456789", 11) + "007"
        + links("FR", 3) + "09" + "11" + "3" + blanks(13) + "84713000" + blanks(3) + blanks(7) + rechts("120", 11)
        + rechts("4", 11) + blanks(2) + rechts("1500", 11) + rechts("1600", 11) + blanks(2) + "05" + "24"
        + blanks(6) + "\r\n";
    for (const auto &[richtung, erwartet] : {std::pair{Eingang, eingang}, std::pair{Versendung, versendung}}) {
        SCOPED_TRACE(int(richtung));
        ASSERT_EQ(erwartet.size(), 130);
        daten->kopf(richtung, 1, kopfwerte);
        daten->zeile(richtung, 1, 1, zeilenwerte);
        const Intrastatdatei datei = schreiben(richtung);
        EXPECT_EQ(readFile(pfad()), erwartet);
        EXPECT_EQ(datei.saetze, 1);
        EXPECT_DOUBLE_EQ(datei.rechnungswert, 1500);
        EXPECT_DOUBLE_EQ(datei.statistischerWert, 1600);
    }
}

// What goes into a file and in which order, read back as bytes.
TEST_P(IntraDateiTest, TheMonthsDeclarationsBecomeNumberedRecords)
{
    struct Fall
    {
        const char *name;
        std::function<void(Intradaten &)> bestand;
        QList<QByteArray> saetze;   // the records' columns 1 to 15 (code to record number), each in order
        QList<int> laengen;         // each record's length without CR LF
        double rechnungswert;
    };
    auto zeile = [](Intradaten &d, qint64 nummer, int pos, const QString &ware) {
        d.zeile(Eingang, nummer, pos, {{QStringLiteral("int13_1"), ware}, {QStringLiteral("int18_1"), QStringLiteral("10")}});
    };
    auto monat = [](const QString &m) {
        return QList<std::pair<QString, QString>>{{QStringLiteral("int2_1"), m}, {QStringLiteral("int2_2"), QStringLiteral("24")}};
    };
    const Fall faelle[] = {
        {"over several heads, other months and the master left out",
         [&](Intradaten &d) {
             d.kopf(Eingang, 1, monat(QStringLiteral("05")));
             zeile(d, 1, 1, QStringLiteral("1"));
             zeile(d, 1, 2, QStringLiteral("2"));
             d.kopf(Eingang, 2, monat(QStringLiteral("06")));
             zeile(d, 2, 1, QStringLiteral("X"));
             d.kopf(Eingang, 3, monat(QStringLiteral("05")));
             zeile(d, 3, 1, QStringLiteral("3"));
             d.kopf(Eingang, intraMaster, monat(QStringLiteral("05")));
             zeile(d, intraMaster, 1, QStringLiteral("M"));
         },
         {"110500000001", "110500000002", "110500000003"},
         {128, 128, 128},
         30},
        {"a month without declarations", [&](Intradaten &d) { d.kopf(Eingang, 1, monat(QStringLiteral("06"))); }, {}, {},
         0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString &tabelle : {QStringLiteral("INTRAE"), QStringLiteral("INTRAE_X")})
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->datenbank.quote(tabelle)));
        QFile::remove(pfad());
        fall.bestand(*daten);
        const Intrastatdatei datei = schreiben(Eingang);
        EXPECT_TRUE(QFile::exists(pfad())) << "an empty month gives an empty file";
        const QByteArray bytes = readFile(pfad());
        QList<QByteArray> saetze = bytes.split('\n');
        EXPECT_EQ(saetze.takeLast(), QByteArray()) << "every record ends with CR LF";
        ASSERT_EQ(saetze.size(), fall.saetze.size());
        EXPECT_EQ(datei.saetze, fall.saetze.size());
        EXPECT_DOUBLE_EQ(datei.rechnungswert, fall.rechnungswert);
        for (int i = 0; i < saetze.size(); ++i) {
            EXPECT_TRUE(saetze[i].endsWith('\r'));
            EXPECT_EQ(saetze[i].left(12), fall.saetze[i]);
            EXPECT_EQ(saetze[i].size() - 1, fall.laengen[i]);
        }
    }
}

// A whole mass or quantity goes in as plain digits, whichever way the clerk
// wrote it; an empty one stays blank.
TEST_P(IntraDateiTest, WholeMassesAndQuantitiesGoInAsPlainDigits)
{
    const auto mit = [](QList<std::pair<QString, QString>> werte, const QString &masse, const QString &menge) {
        for (auto &[name, wert] : werte) {
            if (name == QStringLiteral("int16_1"))
                wert = masse;
            if (name == QStringLiteral("int17_1"))
                wert = menge;
        }
        return werte;
    };
    daten->kopf(Versendung, 4, kopfwerte);
    daten->zeile(Versendung, 4, 1, mit(zeilenwerte, QStringLiteral("1.200"), QStringLiteral("4,0")));
    daten->zeile(Versendung, 4, 2, mit(zeilenwerte, QString(), QStringLiteral(" 12 ")));
    EXPECT_EQ(schreiben(Versendung).saetze, 2);
    const QList<QByteArray> saetze = readFile(pfad()).split('\n');
    ASSERT_EQ(saetze.size(), 3);
    EXPECT_EQ(saetze[0].mid(70, 22), rechts("1200", 11) + rechts("4", 11));
    EXPECT_EQ(saetze[1].mid(70, 22), blanks(11) + rechts("12", 11));
}

// A one-digit month is filled with "0" at the front and a blank at the
// end; the room asked for counts the lines of every month.
TEST_P(IntraDateiTest, AOneDigitMonthAndTheRoomOfEveryMonth)
{
    auto monat = [](const char *m) {
        return QList<std::pair<QString, QString>>{{QStringLiteral("int2_1"), QString::fromLatin1(m)},
                                                  {QStringLiteral("int2_2"), QStringLiteral("24")}};
    };
    const QList<std::pair<QString, QString>> ware{{QStringLiteral("int13_1"), QStringLiteral("84713000")}};
    daten->kopf(Eingang, 1, monat("5"));
    daten->zeile(Eingang, 1, 1, ware);
    daten->kopf(Eingang, 2, monat("06"));
    daten->zeile(Eingang, 2, 1, ware);
    daten->zeile(Eingang, 2, 2, ware);
    EXPECT_EQ(schreiben(Eingang, QStringLiteral("5")).saetze, 1);
    const QByteArray satz = readFile(pfad());
    EXPECT_TRUE(satz.startsWith("110500000001")) << satz.constData();
    EXPECT_EQ(satz.mid(116, 4), " 524");
    EXPECT_EQ(intrastatPlatzbedarf(daten->datenbank, Eingang), 3 * 256);
    EXPECT_EQ(intrastatPlatzbedarf(daten->datenbank, Versendung), 0);
}

// An amount that is no number stops the file before anything is written:
// the file there stays as it was, and the message names declaration, line
// and box.
TEST_P(IntraDateiTest, ABadAmountLeavesTheOldFile)
{
    writeFile(pfad(), "alte Datei\r\n");
    daten->kopf(Versendung, 4, kopfwerte);
    daten->zeile(Versendung, 4, 1, zeilenwerte);
    daten->zeile(Versendung, 4, 2,
                 {{QStringLiteral("int13_1"), QStringLiteral("84713000")}, {QStringLiteral("int19_1"), QStringLiteral("zwölf")}});
    try {
        schreiben(Versendung);
        ADD_FAILURE() << "no error";
    } catch (const files::FileError &fehler) {
        EXPECT_TRUE(fehler.message().contains(QStringLiteral("Intrastatmeldung 4, Position 2"))) << fehler.message().toStdString();
        EXPECT_TRUE(fehler.message().contains(QStringLiteral("zwölf")));
    }
    EXPECT_EQ(readFile(pfad()), "alte Datei\r\n");
}

// A record the office cannot read stops the file before anything is
// written, whichever declaration it comes from: a text longer than its
// columns (it would move every later column), a declaration without lines
// or a line without a goods number. The file there stays as it was, byte
// for byte, and the message names declaration, line and box.
TEST_P(IntraDateiTest, ARecordTheOfficeCannotReadLeavesTheOldFile)
{
    // The values with one of them changed.
    const auto mit = [](QList<std::pair<QString, QString>> werte, const QString &feld, const QString &wert) {
        for (auto &[name, alt] : werte) {
            if (name == feld)
                alt = wert;
        }
        return werte;
    };
    struct Fall
    {
        const char *name;
        Intrastatrichtung richtung;
        QList<std::pair<QString, QString>> kopf;
        QList<QList<std::pair<QString, QString>>> zeilen;
        QStringList meldung;   // parts of the message
    };
    const Fall faelle[] = {
        {"a VAT number of 12 characters", Versendung, mit(kopfwerte, QStringLiteral("int1_1"), QStringLiteral("DE1234567890")),
         {zeilenwerte},
         {QStringLiteral("Intrastatmeldung 4:"), QStringLiteral("'DE1234567890'"),
          QStringLiteral("Feld 1 (Umsatzsteuer-Nr.)"), QStringLiteral("höchstens 11")}},
        {"a declaration without lines", Eingang, kopfwerte, {},
         {QStringLiteral("Intrastatmeldung 4 hat keine Position"), QStringLiteral("Feld 13")}},
        {"a line without a goods number", Versendung, kopfwerte,
         {zeilenwerte, mit(zeilenwerte, QStringLiteral("int13_1"), QString())},
         {QStringLiteral("Intrastatmeldung 4, Position 2"), QStringLiteral("Feld 13 (Warennummer) ist leer")}},
        // The office takes whole kilograms and whole units only.
        {"a net mass that is no whole number", Versendung, kopfwerte,
         {zeilenwerte, mit(zeilenwerte, QStringLiteral("int16_1"), QStringLiteral("67,5"))},
         {QStringLiteral("Intrastatmeldung 4, Position 2:"), QStringLiteral("'67,5'"), QStringLiteral("Feld 16 (Eigenmasse)"),
          QStringLiteral("keine ganze Zahl")}},
        {"a supplementary unit that is no number", Eingang, kopfwerte,
         {mit(zeilenwerte, QStringLiteral("int17_1"), QStringLiteral("vier"))},
         {QStringLiteral("Intrastatmeldung 4, Position 1:"), QStringLiteral("'vier'"),
          QStringLiteral("Feld 17 (Besondere Maßeinheit)"), QStringLiteral("keine ganze Zahl")}},
        // ... and whole euros.
        {"an invoice value that is no whole number", Versendung, kopfwerte,
         {zeilenwerte, mit(zeilenwerte, QStringLiteral("int18_1"), QStringLiteral("474,5"))},
         {QStringLiteral("Intrastatmeldung 4, Position 2:"), QStringLiteral("'474,5'"),
          QStringLiteral("Feld 18 (Rechnungsbetrag)"), QStringLiteral("keine ganze Zahl")}},
        {"a statistical value that is no whole number", Eingang, kopfwerte,
         {mit(zeilenwerte, QStringLiteral("int19_1"), QStringLiteral("1.600,50"))},
         {QStringLiteral("Intrastatmeldung 4, Position 1:"), QStringLiteral("'1.600,50'"),
          QStringLiteral("Feld 19 (Statistischer Wert)"), QStringLiteral("keine ganze Zahl")}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString &tabelle : {QStringLiteral("INTRAE"), QStringLiteral("INTRAE_X"), QStringLiteral("INTRAV"),
                                       QStringLiteral("INTRAV_X")})
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->datenbank.quote(tabelle)));
        writeFile(pfad(), "alte Datei\r\n");
        // A sound declaration first: none of it goes either.
        daten->kopf(fall.richtung, 3, kopfwerte);
        daten->zeile(fall.richtung, 3, 1, zeilenwerte);
        daten->kopf(fall.richtung, 4, fall.kopf);
        for (int pos = 1; pos <= fall.zeilen.size(); ++pos)
            daten->zeile(fall.richtung, 4, pos, fall.zeilen[pos - 1]);
        try {
            schreiben(fall.richtung);
            ADD_FAILURE() << "no error";
        } catch (const files::FileError &fehler) {
            for (const QString &teil : fall.meldung)
                EXPECT_TRUE(fehler.message().contains(teil)) << fehler.message().toStdString();
            EXPECT_TRUE(fehler.message().endsWith(QStringLiteral("Es wurde keine Datei geschrieben.")));
        }
        EXPECT_EQ(readFile(pfad()), "alte Datei\r\n");
    }
}

// The clerk's run: the folder chosen and kept, the room checked, the file
// under the direction's name, the records and totals reported in German
// figures; the diskette drives are never ready and write nothing.
TEST_P(IntraDateiTest, TheExportDialogWritesTheDirectionsFileAndReports)
{
    TempFolder programm;
    qputenv("RAZAZU_HOME", programm.path().toUtf8());
    daten->parameterSetzen(QStringLiteral("Dateinamen"), QStringLiteral("VERS_24"));
    daten->parameterSetzen(QStringLiteral("Dateinamen2"), QStringLiteral("EING_24"));
    daten->kopf(Versendung, 4, kopfwerte);
    daten->zeile(Versendung, 4, 1, zeilenwerte);
    daten->zeile(Versendung, 4, 2, zeilenwerte);
    TfrmRegieIntrastat regie(Versendung, daten->datenbank);
    {
        Tfrmexpodis dialog(regie.regie());
        dialog.Edit1->setText(QStringLiteral("05"));
        dialog.Edit2->setText(QStringLiteral("24"));
        // Two lines and the master's first: 768 bytes.
        dialog.RadioGroup1->setItemIndex(Tfrmexpodis::LaufwerkA);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Die Diskette hat nur noch 0,00 KB freien Platz\nSie benötigen jedoch 0,75 KB !"),
                              ui::ModalResult::Ok);
        EXPECT_FALSE(dialog.Start());
        EXPECT_TRUE(dialoge.allAnswered());

        dialog.RadioGroup1->setItemIndex(Tfrmexpodis::Anderes);
        dialoge.answerFolder(ordner.path());
        dialoge.answerMessage(QStringLiteral("Anzahl der Datensätze  : 2\n\nGesamt Rechnungswert in EUR: 3.000,00\n"
                                             "Gesamt Stat. Wert in EUR       : 3.200,00\n"),
                              ui::ModalResult::Ok);
        EXPECT_TRUE(dialog.Start());
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(readFile(ordner.file(QStringLiteral("VERS_24.asc"))).size(), 2 * 130);
    EXPECT_EQ(IniLesen(QStringLiteral("IntraPfad"), {}), ordner.path());

    // A month that is no number, a cancelled folder, the upload page that
    // does not open: each says so, and nothing is written.
    Tfrmexpodis wieder(regie.regie());
    ScriptedDialogs dialoge;
    wieder.Edit1->setText(QStringLiteral("a5"));
    dialoge.answerMessage(QStringLiteral("Bitte nur Nummerische eingaben !"), ui::ModalResult::Ok);
    EXPECT_FALSE(wieder.Start());
    EXPECT_EQ(wieder.Edit1->text(), QString());
    // An empty month or year is no number either: leaving the month empty
    // says so (switching windows does not), and so does "Start".
    QFocusEvent wechsel(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(wieder.Edit1, &wechsel);
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    dialoge.answerMessage(QStringLiteral("Bitte nur Nummerische eingaben !"), ui::ModalResult::Ok);
    QApplication::sendEvent(wieder.Edit1, &verlassen);
    EXPECT_TRUE(dialoge.allAnswered());
    wieder.Edit1->setText(QStringLiteral("05"));
    wieder.Edit2->clear();
    dialoge.answerMessage(QStringLiteral("Bitte nur Nummerische eingaben !"), ui::ModalResult::Ok);
    EXPECT_FALSE(wieder.Start());
    EXPECT_TRUE(dialoge.allAnswered());
    wieder.Edit2->setText(QStringLiteral("24"));
    dialoge.answerFolder(std::nullopt);
    EXPECT_FALSE(wieder.Start());
    QStringList geoeffnet;
    const sys::ShellOpenHandler vorher = sys::setShellOpenHandler([&](const QUrl &adresse) {
        geoeffnet << adresse.toString();
        return false;
    });
    dialoge.answerMessage(QStringLiteral("konnte nicht geöffnet werden"), ui::ModalResult::Ok);
    wieder.findChild<QAction *>(QStringLiteral("OnlineMeldung1"))->trigger();
    sys::setShellOpenHandler(vorher);
    EXPECT_EQ(geoeffnet, QStringList{intrastatOnlineAdresse});
    EXPECT_TRUE(dialoge.allAnswered());
    qunsetenv("RAZAZU_HOME");
}

// Tried on a fresh data store: a file name not yet set says where it is
// set, before any folder is asked for; a name that is no file name is named
// and points there too; a folder that does not exist is named, and the
// folder kept for next time stays as it was. Nothing is written.
TEST_P(IntraDateiTest, TheExportDialogSaysWhatIsMissing)
{
    TempFolder programm;
    qputenv("RAZAZU_HOME", programm.path().toUtf8());
    IniEintragen(QStringLiteral("IntraPfad"), ordner.path());
    daten->kopf(Versendung, 4, kopfwerte);
    daten->zeile(Versendung, 4, 1, zeilenwerte);
    TfrmRegieIntrastat regie(Versendung, daten->datenbank);
    const QString fehlt = ordner.file(QStringLiteral("fehlt"));
    struct Fall
    {
        const char *name;
        QString dateiname;
        std::optional<QString> ordnerWahl;   // none: no folder is asked for
        QString meldung;
    };
    const QString wo = QStringLiteral("unter \"Parameter\" - \"Einstellungen\" bei \"Datei Namen Versendung\"");
    const Fall faelle[] = {
        {"no file name yet", QString(), std::nullopt,
         QStringLiteral("Es ist noch kein Dateiname eingetragen.\nBitte tragen Sie ihn %1 ein.").arg(wo)},
        {"no file name", QStringLiteral("1abc"), std::nullopt,
         QStringLiteral("\" 1abc \" ist kein gültiger Dateiname !\nBitte ändern Sie ihn %1.").arg(wo)},
        {"a folder that does not exist", QStringLiteral("VERS_24"), fehlt,
         QStringLiteral("Den Ordner \"%1\" gibt es nicht !\nBitte wählen Sie einen vorhandenen Ordner.")
             .arg(QDir::toNativeSeparators(fehlt))},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->parameterSetzen(QStringLiteral("Dateinamen"), fall.dateiname);
        Tfrmexpodis dialog(regie.regie());
        dialog.Edit1->setText(QStringLiteral("05"));
        dialog.Edit2->setText(QStringLiteral("24"));
        ScriptedDialogs dialoge;
        if (fall.ordnerWahl)
            dialoge.answerFolder(*fall.ordnerWahl);
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        EXPECT_FALSE(dialog.Start());
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(dialoge.shown().back().text, fall.meldung);
    }
    EXPECT_EQ(IniLesen(QStringLiteral("IntraPfad"), {}), ordner.path());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList());
    qunsetenv("RAZAZU_HOME");
}

// "anderes" asks for the folder in the chooser captioned "Verzeichnis:",
// preset with the folder kept, its "Neuer Ordner" shown but disabled;
// cancelled, nothing is written.
TEST_P(IntraDateiTest, TheFolderChooserSaysVerzeichnisAndMakesNoFolder)
{
    TempFolder programm;
    qputenv("RAZAZU_HOME", programm.path().toUtf8());
    IniEintragen(QStringLiteral("IntraPfad"), ordner.path());
    daten->parameterSetzen(QStringLiteral("Dateinamen"), QStringLiteral("VERS_24"));
    TfrmRegieIntrastat regie(Versendung, daten->datenbank);
    Tfrmexpodis dialog(regie.regie());
    dialog.Edit1->setText(QStringLiteral("05"));
    dialog.Edit2->setText(QStringLiteral("24"));
    ui::DialogService *skript = ui::setDialogService(nullptr);
    ModalForms formulare;
    formulare.whenShown<ui::FolderDialog>([&](ui::FolderDialog &wahl) {
        QStringList beschriftungen;
        for (const QLabel *beschriftung : wahl.findChildren<QLabel *>()) {
            if (beschriftung->isVisible())
                beschriftungen << beschriftung->text();
        }
        EXPECT_TRUE(beschriftungen.contains(QStringLiteral("Verzeichnis:"))) << beschriftungen.join(u'|').toStdString();
        const QList<QPushButton *> knoepfe = wahl.findChildren<QPushButton *>();
        const auto neu = std::find_if(knoepfe.begin(), knoepfe.end(),
                                      [](const QPushButton *k) { return k->text() == QStringLiteral("Neuer Ordner"); });
        EXPECT_TRUE(neu != knoepfe.end() && (*neu)->isVisible() && !(*neu)->isEnabled());
        EXPECT_EQ(wahl.path(), ordner.path());
        wahl.reject();
    });
    EXPECT_FALSE(dialog.Start());
    ui::setDialogService(skript);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList());
    qunsetenv("RAZAZU_HOME");
}

// The file names: a letter or an underscore first, then letters, digits
// and underscores; "OK" on a bad one names it, goes to its box and stays.
TEST_P(IntraDateiTest, FileNamesAreCheckedBeforeTheyAreStored)
{
    for (const auto &[name, gueltig] : {std::pair{"", false}, std::pair{"1abc", false}, std::pair{"ab-c", false},
                                        std::pair{"_abc1", true}, std::pair{"Intra05", true}})
        EXPECT_EQ(intrastatDateinameGueltig(QString::fromLatin1(name)), gueltig) << name;

    TfrmRegieIntrastat regie(Eingang, daten->datenbank);
    Tfrmparam dialog(regie.regie().parameter());
    ModalForms formulare;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("\" 1abc \" ist kein gültiger Dateiname !"), ui::ModalResult::Ok);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.DBEdit1->setText(QStringLiteral("_vers"));
        dialog.DBEdit2->setText(QStringLiteral("1abc"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.DBEdit2);
        dialog.DBEdit2->setText(QStringLiteral("_eing"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
    EXPECT_EQ(daten->parameter(QStringLiteral("Dateinamen")).toString().trimmed(), QStringLiteral("_vers"));
    EXPECT_EQ(daten->parameter(QStringLiteral("Dateinamen2")).toString().trimmed(), QStringLiteral("_eing"));
}

// The names edited while another workstation stores one meanwhile: the name
// the clerk left keeps the other's; the same name changed on both is said
// once, his stays in its box, and a second "OK" stores it.
TEST_P(IntraDateiTest, OnlyTheNamesTheClerkChangedAreStored)
{
    TfrmRegieIntrastat regie(Eingang, daten->datenbank);
    db::Database andere(daten->datenbank.aliasName());
    andere.setPath(daten->datenbank.path());
    andere.open();
    struct Fall
    {
        const char *was;
        const char *dort;   // the field the other workstation stores "_dort" in
        bool gesagt;
        const char *versendung;
        const char *eingang;
    };
    for (const Fall &fall : {Fall{"another name", "Dateinamen2", false, "_hier", "_dort"},
                             Fall{"the same name", "Dateinamen", true, "_hier", "_eing"}}) {
        SCOPED_TRACE(fall.was);
        daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Dateinamen\" = '_vers', \"Dateinamen2\" = '_eing'"));
        Tfrmparam dialog(regie.regie().parameter());
        RecordingDialogs dialoge;
        QTimer::singleShot(0, &dialog, [&] {
            dialog.DBEdit1->setText(QStringLiteral("_hier"));
            andere.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"%1\" = '_dort'").arg(QLatin1String(fall.dort)));
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            EXPECT_EQ(dialog.isVisible(), fall.gesagt);
            if (!dialog.isVisible())
                return;
            EXPECT_EQ(dialog.DBEdit1->text(), QStringLiteral("_hier"));
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
        EXPECT_EQ(daten->parameter(QStringLiteral("Dateinamen")).toString().trimmed(), QLatin1String(fall.versendung));
        EXPECT_EQ(daten->parameter(QStringLiteral("Dateinamen2")).toString().trimmed(), QLatin1String(fall.eingang));
        EXPECT_EQ(dialoge.messages.size(), fall.gesagt ? 1 : 0) << dialoge.messages.join(u'|').toStdString();
    }
}

SPEICHER_TESTS(IntraDateiTest);

} // namespace intradatei
