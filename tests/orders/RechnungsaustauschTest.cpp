// Invoices to and from other systems: every format read back as written,
// files laid out by the invoice's fields as other systems write them, the
// template never in a file, the imported invoices numbered anew.
#include "Auftragsspeicher.h"
#include "Austauschdateien.h"

#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/belegart/Belegart.h"
#include "common/dienste/Ini.h"
#include "common/dienste/TfrmDatenbank.h"
#include "orders/Rechnungsaustausch.h"
#include "orders/TfrmRechnungimport.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/files/TableCopy.h"
#include "platform/files/formats/ForeignFile.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;


// A name with both separators and the double quote in it.
const QString kniffligerName = u"Meier; \"Nord\", Söhne"_s;


// The fixture's store holds invoice 5 with two positions, invoice 7 with none and the template
// with one. The tests export these or write files of their own into the temporary folder, import
// them and compare the new rows with the originals.
class RechnungsaustauschTest : public SpeicherTest<Auftragsspeicher>
{
protected:
    void SetUp() override
    {
        SpeicherTest<Auftragsspeicher>::SetUp();
        // A skip inside the base SetUp ends that function alone, so this one has to return by
        // itself before it uses daten.
        if (IsSkipped())
            return;
        daten->auftrag(5, kniffligerName);
        daten->auftrag(7, u"Schulz"_s);
        daten->auftrag(Belegart::MasterFormularNr, u"Vorlage"_s);
        daten->zeilen(u"ARTIKE"_s, 5, {1, 2});
        daten->zeilen(u"ARTIKE"_s, Belegart::MasterFormularNr, {1});
        // The comparison itself yields the value: true for position 2, false for position 1. The
        // files thus have both logical values to carry.
        daten->datenbank.execute(u"UPDATE \"ARTIKE\" SET \"Praefberech\" = (\"Pos\" = 2) WHERE \"Belegnr\" = 5"_s);
    }
    // Counts the template's header too, so the freshly set up store gives 3.
    int rechnungen() { return daten->wert(u"SELECT COUNT(*) FROM \"RECHNUNG\""_s).toInt(); }
    QVariant position(qint64 nummer, int pos, const QString &feld)
    {
        return daten->wert(u"SELECT \"%1\" FROM \"ARTIKE\" WHERE \"Belegnr\" = ? AND \"Pos\" = ?"_s.arg(feld),
                           {nummer, pos});
    }
    // A header file of these invoice numbers and a position file, each
    // invoice with positions 1 and 2, as delimited text.
    std::pair<Rechnungsdatei, Rechnungsdatei> textdateien(const QList<int> &nummern)
    {
        // Writes the quoted field names and then the rows, separated by semicolons, ended by CR LF
        // and encoded as Latin-1. A row may have fewer values than there are names: the header
        // rows below fill the first four fields and leave the rest out.
        const auto schreiben = [this](const QString &name, const db::TableDef &def, const QStringList &zeilen) {
            QStringList namen;
            for (const QString &feld : feldnamen(dateilayout(def)))
                namen << u"\"%1\""_s.arg(feld);
            QFile datei(ordner.filePath(name));
            datei.open(QIODevice::WriteOnly);
            datei.write((namen.join(u';') + u"\r\n"_s + zeilen.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
            return Rechnungsdatei{datei.fileName(), Datenbankformat::TextDelimited, {}};
        };
        QStringList koepfe;
        QStringList positionen;
        for (int nummer : nummern) {
            // Both %1 are replaced by the same number, so 31 gives 31;01.03.2024;7;"Kunde 31". The
            // values must follow the order of the file layout.
            koepfe << u"%1;01.03.2024;7;\"Kunde %1\""_s.arg(nummer);
            positionen << u"%1;1;\"Ware %1\""_s.arg(nummer) << u"%1;2;\"Ware %1\""_s.arg(nummer);
        }
        // The file names are fixed, so a second call within a test overwrites the files of the
        // first.
        return {schreiben(u"kopf.txt"_s, Tabelle_RECHNUNG(), koepfe),
                schreiben(u"pos.txt"_s, Tabelle_ARTIKE(), positionen)};
    }

    QTemporaryDir ordner;
};

// Exported in each format and imported again: the invoices come back under
// the next free numbers with their names and positions as they were. The
// files hold the invoice's fields without the lock mark and no line of the
// template, which stays as it was.
TEST_P(RechnungsaustauschTest, EveryFormatReadsBackWhatItWrote)
{
    struct Fall
    {
        int format;
        QString kopf;
        QString positionen;
        QChar trenner;
        QChar quote;
    };
    // The tricky name tests the two delimited cases differently: with semicolon and double quote
    // it contains both the separator and the quote, with comma and single quote it contains the
    // separator but not the quote.
    const QList<Fall> faelle{
        {Datenbankformat::DBase, u"r.dbf"_s, u"a.dbf"_s, u';', u'"'},
        {Datenbankformat::Paradox, u"r.db"_s, u"a.db"_s, u';', u'"'},
        {Datenbankformat::TextFixed, u"r.txt"_s, u"a.txt"_s, u';', u'"'},
        {Datenbankformat::TextDelimited, u"r.csv"_s, u"a.csv"_s, u';', u'"'},
        {Datenbankformat::TextDelimited, u"r2.csv"_s, u"a2.csv"_s, u',', u'\''},
    };
    // Takes letter case out of the comparison of the header's field names, since dBase keeps field
    // names in capitals.
    const auto grossgeschrieben = [](QStringList namen) {
        for (QString &name : namen)
            name = name.toUpper();
        return namen;
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.kopf.toStdString());
        files::DelimitedFormat text;
        text.separator = fall.trenner;
        text.quote = fall.quote;
        const Rechnungsdatei kopf{ordner.filePath(fall.kopf), fall.format, text};
        Rechnungsdatei positionen{ordner.filePath(fall.positionen), fall.format, text};
        rechnungenExportieren(daten->datenbank, Rechnungsteil::Koepfe, kopf);
        rechnungenExportieren(daten->datenbank, Rechnungsteil::Positionen, positionen);
        // For these formats the position file just written is a text table, even under the name
        // a.dbf. The format is therefore changed after the export and before both the check here
        // and the import further down.
        if (fall.format != Datenbankformat::TextDelimited) {
            positionen.format = Datenbankformat::TextFixed;
            // Read as a table of its own: the fields, the rows of 5 and 7.
            const files::ForeignData koepfe = files::readForeignFile(kopf.name);
            EXPECT_EQ(grossgeschrieben(feldnamen(koepfe.definition)),
                      grossgeschrieben(feldnamen(dateilayout(Tabelle_RECHNUNG()))));
            // The store has three headers, so two rows mean the template was left out. This is an
            // ASSERT because the next line indexes the second row.
            ASSERT_EQ(koepfe.rows.size(), 2u);
            EXPECT_EQ(koepfe.rows[1].value(0).toLongLong(), 7);
            const files::ForeignData zeilen =
                files::readForeignFile(positionen.name, {.format = files::FileFormat::TextTable});
            EXPECT_EQ(feldnamen(zeilen.definition), feldnamen(dateilayout(Tabelle_ARTIKE())));
            EXPECT_EQ(zeilen.rows.size(), 2u);
        }

        const int vorher = rechnungen();
        // Has to be asked before the import, which uses up free numbers. The proposal is the
        // highest number in use below the template, here 7, so the two invoices get 8 and 9.
        const qint64 start = rechnungsstartVorschlag(daten->datenbank);
        const QList<qint64> neu = Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, start);
        ASSERT_EQ(neu, (QList<qint64>{start + 1, start + 2}));
        EXPECT_EQ(rechnungen(), vorher + 2);
        EXPECT_EQ(daten->kopf(neu[0], u"kunde1"_s), kniffligerName);
        EXPECT_EQ(daten->kopf(neu[0], u"Waehrung"_s), u"USD"_s);
        EXPECT_EQ(daten->wert(u"SELECT \"Redatum\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"_s, {neu[0]}).toDate(),
                  QDate(2024, 2, 1));
        // Compares with the positions still stored under 5, so the expected texts need not be
        // written out here.
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[0]), daten->zeilenliste(u"ARTIKE"_s, 5));
        EXPECT_TRUE(position(neu[0], 2, u"Praefberech"_s).toBool());
        EXPECT_FALSE(position(neu[0], 1, u"Praefberech"_s).toBool());
        EXPECT_EQ(daten->kopf(neu[1], u"kunde1"_s), u"Schulz"_s);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[1]), QStringList());
        EXPECT_EQ(daten->kopf(Belegart::MasterFormularNr, u"kunde1"_s), u"Vorlage"_s);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, Belegart::MasterFormularNr), QStringList{u"1=200"_s});
        // Back to the store the next format starts from.
        for (qint64 nummer : neu) {
            daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"_s, {nummer});
            daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = ?"_s, {nummer});
        }
    }

    // Delimited text: the field names first, texts quoted, numbers and dates
    // bare, logical values as words.
    const auto lesen = [this](const QString &name) {
        QFile datei(ordner.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return QString::fromLatin1(datei.readAll());
    };
    // These files were left in the folder by the fourth case, the one with semicolon and double
    // quote.
    const QString koepfe = lesen(u"r.csv"_s);
    EXPECT_TRUE(koepfe.startsWith(u"\"Belegnr\";\"Redatum\";\"ReMwst\";"_s)) << koepfe.left(40).toStdString();
    // AnzPack ends the line of names and 5 starts the first row. One search thus covers the last
    // field, the line end and the row order.
    EXPECT_TRUE(koepfe.contains(u";\"AnzPos\";\"AnzPack\"\r\n5;"_s)) << koepfe.left(2000).toStdString();
    EXPECT_FALSE(koepfe.contains(u"IsLockedByUser"_s));
    const QString text = lesen(u"a.csv"_s);
    EXPECT_TRUE(text.startsWith(u"\"Belegnr\";\"Pos\";"_s)) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(u"\r\n5;2;\"5/2\";"_s)) << text.toStdString();
    // The word directly follows the separator, which shows that it stands without quotes.
    EXPECT_TRUE(text.contains(u";Wahr"_s));
    EXPECT_TRUE(text.contains(u";Falsch"_s));
    // The invoice number is the first field in both files, so a row of the template would start
    // with 2000000000 right after a line end.
    for (const QString &datei : {koepfe, text})
        EXPECT_FALSE(datei.contains(u"\r\n2000000000;"_s)) << datei.toStdString();
}

// Files another system wrote with the invoice's fields, as tables (a dBase
// header file with a text table of positions, a Paradox one) and as
// delimited text: each comes in.
TEST_P(RechnungsaustauschTest, FilesOfAnotherSystemWithTheInvoicesFieldsComeIn)
{
    const db::TableDef kopfdef = dateilayout(Tabelle_RECHNUNG());
    const db::TableDef posdef = dateilayout(Tabelle_ARTIKE());
    // Pins the layout that other systems have to write. If a field is added to or dropped from the
    // file, the test stops here and not at some later mismatch.
    ASSERT_EQ(kopfdef.fields.size(), 70);
    ASSERT_EQ(kopfdef.fields.last().name, u"AnzPack"_s);
    // The values are given in the layout's order from its first field on, as in the delimited rows
    // of textdateien.
    const files::ForeignData koepfe{kopfdef, {dateizeile(kopfdef, {31, QDate(2024, 3, 1), 19.0, u"Fremdkunde"_s})}};
    const files::ForeignData zeilen{posdef, {dateizeile(posdef, {31, 1, u"Fremdware"_s})}};

    struct Fall
    {
        QString kopf;
        files::FileFormat kopfformat;
        int format;
    };
    const QList<Fall> faelle{
        {u"fremd.dbf"_s, files::FileFormat::Dbase, Datenbankformat::DBase},
        {u"fremd.db"_s, files::FileFormat::Paradox, Datenbankformat::Paradox},
        {u"fremd.txt"_s, files::FileFormat::TextTable, Datenbankformat::TextFixed},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.kopf.toStdString());
        const Rechnungsdatei kopf{ordner.filePath(fall.kopf), fall.format, {}};
        const Rechnungsdatei positionen{ordner.filePath(u"fremdpos.txt"_s), Datenbankformat::TextFixed, {}};
        files::writeForeignFile(koepfe, kopf.name, fall.kopfformat);
        files::writeForeignFile(zeilen, positionen.name, files::FileFormat::TextTable);
        // Here the start itself is free, so the invoice gets exactly 10; in the round trip above
        // the start was in use and was skipped.
        const QList<qint64> neu = Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, 10);
        ASSERT_EQ(neu, QList<qint64>{10});
        EXPECT_EQ(daten->kopf(10, u"kunde1"_s), u"Fremdkunde"_s);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, 10), QStringList{u"1=Fremdware"_s});
        // Number 10 must be free again for the next round and for the delimited files below, or
        // the import would move on to 11.
        daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = 10"_s);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = 10"_s);
    }

    const auto [kopf, positionen] = textdateien({31});
    EXPECT_EQ(Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, 10), QList<qint64>{10});
    EXPECT_EQ(daten->kopf(10, u"kunde1"_s), u"Kunde 31"_s);
}

// An invoice brought in counts what came in with it: its positions as they
// arrived, and no packages, which no file carries, whatever the other
// store counted (order 5 has two positions and two packages, order 7 none
// of either but counts of 3 and 1).
TEST_P(RechnungsaustauschTest, AnImportedInvoiceCountsWhatCameIn)
{
    // The packages exist before the export, so the count of 0 expected after the import cannot
    // come from a store that never had any.
    daten->zeilen(u"PACK"_s, 5, {1, 2});
    daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"AnzPos\" = 2, \"AnzPack\" = 2 WHERE \"Belegnr\" = 5"_s);
    daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"AnzPos\" = 3, \"AnzPack\" = 1 WHERE \"Belegnr\" = 7"_s);
    for (const int format : {Datenbankformat::TextDelimited, Datenbankformat::DBase}) {
        SCOPED_TRACE(format);
        const Rechnungsdatei kopf{ordner.filePath(format == Datenbankformat::DBase ? u"k.dbf"_s : u"k.txt"_s), format, {}};
        // The format's number in the name keeps the position files of the two rounds apart. As in
        // the round trip, positions that go with a dBase header are handled as fixed text.
        const Rechnungsdatei positionen{ordner.filePath(u"p%1.txt"_s.arg(format)),
                                        format == Datenbankformat::DBase ? Datenbankformat::TextFixed : format, {}};
        rechnungenExportieren(daten->datenbank, Rechnungsteil::Koepfe, kopf);
        rechnungenExportieren(daten->datenbank, Rechnungsteil::Positionen, positionen);
        const QList<qint64> neu = Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, 20);
        ASSERT_EQ(neu.size(), 2);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[0]).size(), 2);
        // The file's counts are not taken over. Order 5 arrives with 2 and 2 and is stored with 2
        // and 0; order 7 arrives with 3 and 1 and is stored with 0 and 0. It is order 7 that shows
        // the positions are really counted, since for order 5 copying would give the same 2.
        EXPECT_EQ(daten->kopf(neu[0], u"AnzPos"_s), u"2"_s);
        EXPECT_EQ(daten->kopf(neu[0], u"AnzPack"_s), u"0"_s);
        EXPECT_EQ(daten->kopf(neu[1], u"AnzPos"_s), u"0"_s);
        EXPECT_EQ(daten->kopf(neu[1], u"AnzPack"_s), u"0"_s);
        EXPECT_EQ(daten->zeilenliste(u"PACK"_s, neu[0]), QStringList());
        for (qint64 nummer : neu) {
            daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"_s, {nummer});
            daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = ?"_s, {nummer});
        }
    }
}

// The new numbers: from the start on, each the first free one; a template
// in the file is no invoice and takes none.
TEST_P(RechnungsaustauschTest, ImportedInvoicesTakeTheFreeNumbersFromTheStart)
{
    // vorhanden lists the numbers already in the store, start is the number asked for, and neu
    // holds what the file's invoices 1 and 2 are to get.
    struct Fall
    {
        QList<int> vorhanden;
        qint64 start;
        QList<qint64> neu;
    };
    // In the second case 120 and 121 are taken, so the first invoice gets 122, and as 123 is taken
    // too, the second gets 124. In the last case 119 is free, 120 is skipped and 121 follows. The
    // third shows that a start below the existing numbers is allowed.
    const QList<Fall> faelle{
        {{120}, 120, {121, 122}},
        {{120, 121, 123}, 120, {122, 124}},
        {{120}, 3, {3, 4}},
        {{120}, 119, {119, 121}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.start);
        // Clears everything below the template's number. The template itself stays, because each
        // round checks that the import left it alone.
        daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" < ?"_s, {Belegart::MasterFormularNr});
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" < ?"_s, {Belegart::MasterFormularNr});
        for (int nummer : fall.vorhanden)
            daten->auftrag(nummer, u"Bestand"_s);
        // The template stands between the two invoices, so if it used up a number, the second
        // invoice would end up one free number too high.
        const auto [kopf, positionen] = textdateien({1, Belegart::MasterFormularNr, 2});
        EXPECT_EQ(Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, fall.start), fall.neu);
        EXPECT_EQ(daten->kopf(fall.neu[0], u"kunde1"_s), u"Kunde 1"_s);
        EXPECT_EQ(daten->kopf(fall.neu[1], u"kunde1"_s), u"Kunde 2"_s);
        // Shows that positions follow their header to its new number: the file has them under 2,
        // the store under the second new number.
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, fall.neu[1]), (QStringList{u"1=Ware 2"_s, u"2=Ware 2"_s}));
        EXPECT_EQ(daten->kopf(Belegart::MasterFormularNr, u"kunde1"_s), u"Vorlage"_s);
        // The file also carried two positions for the template; the stored one still has its own
        // single position.
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, Belegart::MasterFormularNr), QStringList{u"1=200"_s});
    }

    struct Eingabe
    {
        QString text;
        std::optional<qint64> start;
    };
    // The accepted range ends at 1999999999, one below the template's number, and 0 is already too
    // low. Blanks around the number do not matter, but trailing letters or an empty text give no
    // start at all.
    for (const Eingabe &eingabe : QList<Eingabe>{{u"120"_s, 120},
                                                 {u" 1999999999 "_s, 1999999999},
                                                 {u"2000000000"_s, std::nullopt},
                                                 {u"0"_s, std::nullopt},
                                                 {u"12a"_s, std::nullopt},
                                                 {u""_s, std::nullopt}}) {
        SCOPED_TRACE(eingabe.text.toStdString());
        EXPECT_EQ(rechnungsstartLesen(eingabe.text), eingabe.start);
    }
    // The last round left 119, 120 and 121 in the store. The template's far higher number does not
    // count, or the proposal would be 2000000000.
    EXPECT_EQ(rechnungsstartVorschlag(daten->datenbank), 121);
}

// A row that cannot be read brings nothing in; a structure that differs
// is named before anything is read.
TEST_P(RechnungsaustauschTest, AFaultyFileBringsNothingIn)
{
    auto [kopf, positionen] = textdateien({1, 2, 3});
    QFile datei(positionen.name);
    datei.open(QIODevice::Append);
    datei.write("3;zwei;\"x\"\r\n");
    datei.close();
    try {
        Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, 10);
        // Reached when no exception was thrown; without it a missing error would let the test
        // pass.
        ADD_FAILURE() << "kein Fehler";
    } catch (const db::DatabaseError &fehler) {
        EXPECT_TRUE(fehler.message().contains(u"pos.txt"_s)) << fehler.message().toStdString();
        EXPECT_TRUE(fehler.message().contains(u"Zeile 8, Feld Pos"_s)) << fehler.message().toStdString();
    }
    // Still the three headers from the set-up, although the header file is sound and six good
    // positions come before the faulty row.
    EXPECT_EQ(rechnungen(), 3);

    // Opening for writing alone empties the file, so the two lines below replace the earlier
    // headers.
    QFile kopfdatei(kopf.name);
    kopfdatei.open(QIODevice::WriteOnly);
    kopfdatei.write("\"Belegnr\";\"Kunde1\"\r\n1;x\r\n");
    kopfdatei.close();
    try {
        // Constructing the import has to raise the error by itself; einlesen is not called, so no
        // start number is needed for the structure to be checked.
        Rechnungsimport import(kopf, positionen);
        ADD_FAILURE() << "kein Fehler";
    } catch (const db::DatabaseError &fehler) {
        EXPECT_TRUE(fehler.message().contains(u"der Vorgabe-Struktur!"_s));
        EXPECT_TRUE(fehler.message().contains(u"Feld 2 heißt 'Kunde1', erwartet wird 'Redatum'"_s))
            << fehler.message().toStdString();
    }
}

// From the order register: the format kept in the INI file, the two save
// dialogs, the two open dialogs and the start number asked.
TEST_P(RechnungsaustauschTest, TheOrderRegisterExchangesInvoices)
{
    // Must be written before the import form opens. The same value is expected after the exchange,
    // so the form has to leave the chosen format as it was.
    IniSchreiben(u"Rechnung-Import"_s, u"3"_s);
    const QString kopf = ordner.filePath(u"k.txt"_s);
    const QString positionen = ordner.filePath(u"p.txt"_s);
    ScriptedDialogs dialoge;
    ModalForms formulare;
    // The form is modal, so its whole use is scripted here in advance and runs during the click on
    // the register's button below.
    formulare.whenShown<TfrmRechnungimport>([&](TfrmRechnungimport &form) {
        EXPECT_EQ(form.windowTitle(), u"Stammdaten Import !          * Rechnung *"_s);
        // The answers are queued before the click that raises the dialogs, the header file first
        // and then the position file. The two open dialogs below follow the same order.
        dialoge.answerSaveFile(kopf).answerSaveFile(positionen);
        form.SpeedButton2->click();
        dialoge.answerOpenFile(kopf).answerOpenFile(positionen);
        form.mnuDatenbankOeffnen->trigger();
        // The template's number is not a valid start, so this attempt ends with the message and
        // imports nothing. The form stays open, and the button can be clicked again.
        dialoge.answerInput(u"Rechnungen Importieren ab BelegNr."_s, u"2000000000"_s);
        dialoge.answerMessage(u"Sie haben keine gültige BelegNr. eingegeben!"_s, ui::ModalResult::Ok);
        form.SpeedButton1->click();
        // Takes the proposed number as it stands. That is 7, which is in use, so the invoices land
        // on 8 and 9.
        dialoge.acceptInput(u"Rechnungen Importieren ab BelegNr."_s);
        form.SpeedButton1->click();
        form.mnuSchliessen->trigger();
    });
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    ui::SpeedButton *import = regie.zusatzbefehl(u"SpeedButton13"_s);
    // A disabled button would ignore the click, and the failure would then show up further down as
    // unused answers.
    ASSERT_TRUE(import->isEnabled());
    import->click();
    // The click returns after the import form has closed, so an answer still waiting here belongs
    // to a dialog that never appeared.
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->kopf(8, u"kunde1"_s), kniffligerName);
    EXPECT_EQ(daten->kopf(9, u"kunde1"_s), u"Schulz"_s);
    // Three headers from the set-up, template included, plus the two imported ones. The refused
    // first attempt added none.
    EXPECT_EQ(rechnungen(), 5);
    EXPECT_EQ(IniLesen(u"Rechnung-Import"_s, {}), u"3"_s);
    regie.setModalResult(ui::ModalResult::Cancel);
    // Replaces the 3 so that it is not left behind for whatever reads this entry next.
    IniSchreiben(u"Rechnung-Import"_s, u"-1"_s);
}

SPEICHER_TESTS(RechnungsaustauschTest);

} // namespace
