/*
 * Exports and imports master data through the import form and compares the table before and after.
 * A test opens an import window on a customer, article or goods table, queues the file name for
 * the file dialog, presses the button, and then reads the table by SQL or as text lines. Files
 * come from the form's own export, from bytes written by hand, or from dBase writers, so that
 * encodings, field types and damage can be set exactly. Two rules run through it: a row whose key
 * is known is updated and others are inserted, and a refused import leaves the table as it was.
 * The chooser for format and separators is checked as well.
 */
#include "Stammdatenbestand.h"
#include "support/FileBytes.h"

#include "masterdata/Artikel.h"
#include "masterdata/DatenImport.h"
#include "masterdata/Kunden.h"
#include "masterdata/TfrmKundenImport.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TfrmDatenbank.h"

#include "platform/db/Table.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <shapefil.h>

namespace {

// The line break and the run of spaces belong to the text looked for in the message, so they must
// not be tidied.
const QString strukturText = QStringLiteral("Die Struktur Ihrer Datenbank entspricht nicht\n"
                                            "               der Vorgabe-Struktur!");
const QString nichtGespeichert = QStringLiteral("Daten konnten nicht gespeichert werden!");

// What a master hands to the import form: the table, the order by which rows are matched, and the
// form's tag. It stands apart from the table names used in SQL, which carry no ".DB".
struct Ziel
{
    QString tabelle;
    QString ordnung;
    int tag;
};

// Table names are given with the ".DB" ending and, for the articles, in mixed case; the import has
// to reach the same tables that the SQL here calls S_KUNDEN, S_ARTIST and S_WARENN.
const Ziel kundenZiel{QStringLiteral("S_KUNDEN.DB"), QStringLiteral("Nummer"), 1};
const Ziel artikelZiel{QStringLiteral("S_Artist.DB"), QStringLiteral("Artikel"), 2};
// The goods table is ordered by seven fields joined with semicolons, but a row is already
// recognised by the first five, as the goods test shows.
const Ziel warenZiel{QStringLiteral("S_WARENN.DB"), QStringLiteral("waren;bez1;bez2;bez3;bez4;bez5;Land"), 3};

// The import form as a master opens it, with its chooser.
struct Importfenster
{
    // The table gets its name, its order and the form's tag before it is opened, so the form
    // starts on a table that is ready for matching.
    Importfenster(const Ziel &ziel, int format)
    {
        datenbank.setFormatIndex(format);
        form.Table1->setTableName(ziel.tabelle);
        masterdata::ordnungSetzen(*form.Table1, ziel.ordnung);
        form.Tag = ziel.tag;
        form.Table1->open();
    }

    // Must be declared before form: members are built in this order and destroyed in reverse, and
    // the form receives the chooser in its constructor.
    TfrmDatenbank datenbank;
    TfrmKundenImport form{datenbank};
};

// Adds the sample rows, the file helpers and the import and export steps to the database fixture.
// Answers to dialogs are queued inside the steps, so a test names only the file and the message it
// expects.
class Stammimport : public Stammdatenbestand
{
protected:
    // Every record of the table as text, in a fixed order.
    QStringList inhalt(const QString &tabelle)
    {
        // The columns come from the table's definition, so a field added there is compared without
        // a change here.
        const db::TableDef def = datenbank().tableDef(tabelle);
        QStringList spalten;
        for (const db::FieldDef &feld : def.fields)
            spalten << datenbank().quote(feld.name);
        // Sorting by the complete column list makes the result independent of the order in which
        // rows were written; two tables with the same content give the same list.
        db::Query abfrage(datenbank(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                           .arg(spalten.join(u','), datenbank().quote(tabelle)));
        abfrage.open();
        QStringList zeilen;
        while (!abfrage.eof()) {
            QStringList werte;
            // A null and an empty text both become an empty string here. Where the difference
            // matters, the tests ask with IS NULL instead.
            for (int i = 0; i < abfrage.columnCount(); ++i)
                werte << abfrage.value(i).toString();
            zeilen << werte.join(u'|');
            abfrage.next();
        }
        return zeilen;
    }

    // Three customers, 1, 2 and 17, whose texts hold quotes, a semicolon, a comma, an apostrophe,
    // a euro sign and Nordic letters, with some fields left null. These are the characters a
    // delimited file or a code page could damage.
    void kunden()
    {
        anlegen(QStringLiteral("S_KUNDEN"),
                {QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("name2"), QStringLiteral("ort"),
                 QStringLiteral("land"), QStringLiteral("IsDeuZoll"), QStringLiteral("PLZ")},
                {{1, QStringLiteral("Müller \"Söhne\"; Co"), QStringLiteral("Großhandel, Nord"),
                  QStringLiteral("Köln"), QStringLiteral("004"), QStringLiteral("Z"), QStringLiteral("50667")},
                 {2, QStringLiteral("Brandt's Erben"), QVariant(), QStringLiteral("Bremen"), QStringLiteral("004"),
                  QVariant(), QVariant()},
                 {17, QStringLiteral("Øresund A/S"), QStringLiteral("€-Konto"), QStringLiteral("København"),
                  QStringLiteral("008"), QStringLiteral("E"), QStringLiteral("1050")}});
    }

    // Two articles with decimals (1234.5, 0.125, 0.07), both logical values and a null number, so
    // that an export has to carry more than texts; their key is a text, unlike the customers'
    // number.
    void artikel()
    {
        anlegen(QStringLiteral("S_ARTIST"),
                {QStringLiteral("artikel"), QStringLiteral("waren"), QStringLiteral("bez1"), QStringLiteral("preis"),
                 QStringLiteral("netto"), QStringLiteral("urland"), QStringLiteral("E1"),
                 QStringLiteral("Praefberech")},
                {{QStringLiteral("A-100"), QStringLiteral("84713000"), QStringLiteral("Rechner; tragbar"), 1234.5,
                  0.125, QStringLiteral("004"), QStringLiteral("Laptop"), true},
                 {QStringLiteral("B-7"), QStringLiteral("73181595"), QStringLiteral("Schraube \"M6\""), 0.07,
                  QVariant(), QStringLiteral("720"), QVariant(), false}});
    }

    // The rows follow the field list below: goods number, four description lines, country, unit.
    void waren(const QList<QVariantList> &zeilen)
    {
        anlegen(QStringLiteral("S_WARENN"),
                {QStringLiteral("waren"), QStringLiteral("bez1"), QStringLiteral("bez2"), QStringLiteral("bez3"),
                 QStringLiteral("bez4"), QStringLiteral("Land"), QStringLiteral("Einheit")},
                zeilen);
    }

    // The header line of a delimited file for the table: all its fields.
    QByteArray kopf(const QString &tabelle)
    {
        // Takes the names from the table's definition in their order, because the import compares
        // them by position. Test lines can then stop after the values they care about.
        QStringList namen;
        for (const db::FieldDef &feld : datenbank().tableDef(tabelle).fields)
            namen << u'"' + feld.name + u'"';
        return namen.join(u';').toLatin1() + "\r\n";
    }

    // A field of the record whose key field holds schluessel.
    QString feld(const QString &tabelle, const QString &name, const QString &schluesselfeld, const QVariant &schluessel)
    {
        // The table and field names are put into the statement quoted, while the key is bound as a
        // value, so a text or a number can serve as key.
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(datenbank().quote(name), datenbank().quote(tabelle), datenbank().quote(schluesselfeld)),
                    {schluessel})
            .toString();
    }

    // Writes the bytes untouched, so the test itself decides on encoding and line ends, and
    // returns the path for the file dialog.
    QString textdatei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = ordner.file(name);
        writeFile(pfad, inhalt);
        return pfad;
    }

    // Chooses the file in "Datenbank öffnen" and presses "Importieren".
    // meldung: a part of the message the import shows.
    void importieren(Importfenster &fenster, const QString &pfad, const QString &meldung = {})
    {
        // The file name is queued before the dialog opens. The message is queued only after the
        // file is chosen, so it stands for what the import says and not for a complaint on
        // opening.
        dialoge.answerOpenFile(pfad);
        fenster.form.DatenbankOeffnen();
        if (!meldung.isEmpty())
            dialoge.answerMessage(meldung, ui::ModalResult::Ok);
        fenster.form.SpeedButton1->click();
    }

    // The answer for the save dialog has to be waiting before the button is pressed, as the press
    // opens it.
    void exportieren(Importfenster &fenster, const QString &pfad)
    {
        dialoge.answerSaveFile(pfad);
        fenster.form.SpeedButton2->click();
    }
};

// For each master and format the table is exported, damaged and imported again, and must then
// match its first state line for line. Since one row is missing and the others are changed, both
// the insert and the update path are needed to get there.
TEST_P(Stammimport, EveryFormatExportedAndImportedBackLeavesTheTableAsItWas)
{
    // trenner is set for every case but only counts for the delimited format, which appears twice.
    struct Fall
    {
        int format;
        QString datei;
        QChar trenner;
    };
    // The delimited format runs with a semicolon and with a comma; the customer texts contain
    // both, so a separator inside a quoted text is covered each time.
    const QList<Fall> faelle{
        {Datenbankformat::DBase, QStringLiteral("export.DBF"), u';'},
        {Datenbankformat::Paradox, QStringLiteral("export.DB"), u';'},
        {Datenbankformat::TextFixed, QStringLiteral("export.TXT"), u';'},
        {Datenbankformat::TextDelimited, QStringLiteral("getrennt.TXT"), u';'},
        {Datenbankformat::TextDelimited, QStringLiteral("komma.TXT"), u','},
    };
    kunden();
    artikel();
    // land names the field that is emptied to force an update, schluessel the one that picks the
    // record to delete.
    struct Master
    {
        Ziel ziel;
        QString tabelle;
        QString schluessel;
        QString land;
    };
    for (const Master &master : {Master{kundenZiel, QStringLiteral("S_KUNDEN"), QStringLiteral("nummer"),
                                        QStringLiteral("land")},
                                 Master{artikelZiel, QStringLiteral("S_ARTIST"), QStringLiteral("artikel"),
                                        QStringLiteral("urland")}}) {
        const QString &tabelle = master.tabelle;
        // Taken once per master and not per format: each round has to restore this state, so an
        // error in one round is not carried silently into the next comparison.
        const QStringList vorher = inhalt(tabelle);
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(tabelle, fall.datei).toStdString());
            Importfenster fenster(master.ziel, fall.format);
            fenster.datenbank.ComboBox1->setCurrentText(QString(fall.trenner));
            // The table's name is put in front, so the exports of the two masters do not overwrite
            // each other.
            const QString pfad = ordner.file(tabelle + fall.datei);
            exportieren(fenster, pfad);
            // Everything changed or gone comes back from the file.
            datenbank().execute(QStringLiteral("UPDATE %1 SET %2 = NULL")
                                    .arg(datenbank().quote(tabelle), datenbank().quote(master.land)));
            // Removes the record with the smallest key, customer 1 or article A-100, which the
            // import must insert again; the rest lost their country above and must be updated.
            datenbank().execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT MIN(%2) FROM %1)")
                                    .arg(datenbank().quote(tabelle), datenbank().quote(master.schluessel)));
            // Guards the test itself: if the damage had changed nothing, the comparison after the
            // import would prove nothing.
            ASSERT_NE(inhalt(tabelle), vorher);
            importieren(fenster, pfad);
            EXPECT_EQ(inhalt(tabelle), vorher);
            EXPECT_FALSE(fenster.form.ProgressBar1->isVisible());
        }
    }
}

// Pins the delimited layout down to the byte: quoted names in the first line, numbers bare, texts
// in quotes, null texts as an empty pair of quotes, and CR LF after each line.
TEST_P(Stammimport, TheDelimitedExportWritesTheLayoutByteForByte)
{
    // Inserted with 4711 before 12, though the file is expected with 12 first: the export follows
    // the number order, not the order of entry.
    anlegen(QStringLiteral("S_KUNDEN"), {QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("ort")},
            {{4711, QStringLiteral("Müller GmbH"), QStringLiteral("Köln")}, {12, QVariant(), QVariant()}});
    Importfenster fenster(kundenZiel, Datenbankformat::TextDelimited);
    const QString pfad = ordner.file(QStringLiteral("kunden.txt"));
    exportieren(fenster, pfad);
    const QByteArray kopf = "\"nummer\";\"name1\";\"name2\";\"name3\";\"strasse\";\"ort\";\"land\";\"telefon\";"
                            "\"telefax\";\"telex\";\"sprache\";\"ustnr\";\"franka\";\"TIN\";\"IsDeuZoll\";\"PLZ\"\r\n";
    const QByteArray zwoelf = "12;\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n";
    // The umlauts are single bytes here, ü as FC and ö as F6, so a file written in UTF-8 would
    // fail the comparison.
    const QByteArray muller = "4711;\"M\xFCller GmbH\";\"\";\"\";\"\";\"K\xF6ln\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";"
                              "\"\";\"\";\"\"\r\n";
    EXPECT_EQ(readFile(pfad), kopf + zwoelf + muller);
}

TEST_P(Stammimport, AnImportUpdatesByOneKeyFieldAndInsertsWhatIsNew)
{
    kunden();
    Importfenster fenster(kundenZiel, Datenbankformat::TextDelimited);
    // Customer 2 is known and gets updated, the blank line is passed over, and 99 is new, so three
    // customers become four.
    const QString pfad = textdatei(QStringLiteral("neu.txt"),
                                   kopf(QStringLiteral("S_KUNDEN")) + "2;\"Brandt & Co\";\"Zentrale\"\r\n"
                                   "\r\n"
                                   "99;\"Neukunde\"\r\n");
    importieren(fenster, pfad);
    EXPECT_EQ(anzahl(QStringLiteral("S_KUNDEN")), 4);
    EXPECT_EQ(feld(QStringLiteral("S_KUNDEN"), QStringLiteral("name1"), QStringLiteral("nummer"), 2), u"Brandt & Co");
    // The fields after the line's last value are cleared.
    EXPECT_TRUE(feld(QStringLiteral("S_KUNDEN"), QStringLiteral("ort"), QStringLiteral("nummer"), 2).isEmpty());
    EXPECT_EQ(feld(QStringLiteral("S_KUNDEN"), QStringLiteral("name1"), QStringLiteral("nummer"), 99), u"Neukunde");
    // Customer 1 does not occur in the file and must stay untouched; an import does not remove
    // what the file leaves out.
    EXPECT_EQ(feld(QStringLiteral("S_KUNDEN"), QStringLiteral("ort"), QStringLiteral("nummer"), 1), u"Köln");
    // The target grid shows the result.
    EXPECT_EQ(fenster.form.Table1->recordCount(), 4);
}

// A dBase file whose fields have other types than the table's, by
// position: each value arrives as its text would read in the target's type
// (a whole number from a number field, a number or a logical into a text
// field, blank text as empty), the known number updated, the new inserted;
// a value that is no whole number names its record and field.
TEST_P(Stammimport, DbaseValuesOfOtherTypesArriveAsTheirTextAndUpdateOrInsert)
{
    kunden();
    files::ForeignData daten;
    daten.definition = datenbank().tableDef(QStringLiteral("S_KUNDEN"));
    QList<db::FieldDef> &felder = daten.definition.fields;
    // Only the types in the file are changed; names and positions stay those of the table, so the
    // structure check passes and the conversion of the values is what gets tested.
    felder[0].type = db::FieldType::Number;   // nummer
    felder[1].type = db::FieldType::Long;     // name1
    felder[2].type = db::FieldType::Logical;  // name2
    // Fills a short row with nulls up to the full number of fields, so the cases need to give only
    // the leading values.
    const auto zeile = [&](const QVariantList &vorn) {
        QVariantList werte = vorn;
        while (werte.size() < felder.size())
            werte << QVariant();
        return werte;
    };
    // Record one updates customer 2: 4711 turns into "4711", true into "T", and the three blanks
    // into null. Record two inserts customer 40 with "-5" and "F".
    daten.rows = {zeile({2.0, 4711, true, QStringLiteral("   "), QStringLiteral("Hafenstraße 1")}),
                  zeile({40.0, -5, false, QStringLiteral("Zusatz")})};
    const QString pfad = ordner.file(QStringLiteral("typen.DBF"));
    files::writeDbaseFile(daten, pfad);
    {
        Importfenster fenster(kundenZiel, Datenbankformat::DBase);
        importieren(fenster, pfad);
    }
    const QString kunden = QStringLiteral("S_KUNDEN");
    const QString nummer = QStringLiteral("nummer");
    EXPECT_EQ(anzahl(kunden), 4);
    EXPECT_EQ(feld(kunden, QStringLiteral("name1"), nummer, 2), u"4711");
    EXPECT_EQ(feld(kunden, QStringLiteral("name2"), nummer, 2), u"T");
    EXPECT_EQ(anzahl(kunden, datenbank().quote(QStringLiteral("name3")) + QStringLiteral(" IS NULL AND ")
                                 + datenbank().quote(nummer) + QStringLiteral(" = 2")),
              1);
    EXPECT_EQ(feld(kunden, QStringLiteral("strasse"), nummer, 2), u"Hafenstraße 1");
    // The fields the file leaves empty are cleared.
    EXPECT_TRUE(feld(kunden, QStringLiteral("ort"), nummer, 2).isEmpty());
    EXPECT_EQ(feld(kunden, QStringLiteral("name1"), nummer, 40), u"-5");
    EXPECT_EQ(feld(kunden, QStringLiteral("name2"), nummer, 40), u"F");
    EXPECT_EQ(feld(kunden, QStringLiteral("name3"), nummer, 40), u"Zusatz");
    EXPECT_EQ(feld(kunden, QStringLiteral("ort"), nummer, 1), u"Köln");

    // The state after the first import is the one the refused second import has to leave behind.
    const QStringList vorher = inhalt(kunden);
    // The first record is good and comes before the bad one, so an unchanged table shows that the
    // whole import was undone and not just stopped.
    daten.rows = {zeile({3.0, 1}), zeile({7.5, 2})};
    files::writeDbaseFile(daten, pfad);
    Importfenster fenster(kundenZiel, Datenbankformat::DBase);
    importieren(fenster, pfad, nichtGespeichert);
    // The last message shown is the import's refusal; it must name file, record and field and give
    // the value with a decimal comma, '7,5'.
    const QString gezeigt = dialoge.shown().back().text;
    for (const QString &teil : {QStringLiteral("typen.DBF"), QStringLiteral("Satz 2"), QStringLiteral("nummer"),
                                QStringLiteral("'7,5'")})
        EXPECT_TRUE(gezeigt.contains(teil)) << gezeigt.toStdString();
    EXPECT_EQ(inhalt(kunden), vorher);
}

// Texts reach the table as the file holds them, from a delimited and from a
// dBase file alike: umlauts whole, a text as long as the field kept though
// its UTF-8 is longer, a longer one cut to the field, leading spaces kept,
// blank texts (also a no-break space) and empty values null, a whole number
// from plain digits.
TEST_P(Stammimport, TextsArriveAsTheFileHoldsThemFromBothFileKinds)
{
    this->kunden();
    const QString kunden = QStringLiteral("S_KUNDEN");
    const QString passend = QStringLiteral("Müller & Söhne Großhändlerüßä");   // 29 characters
    // At 32 characters this is three more than the field holds, so "Nördlingen" at its end arrives
    // as "Nördlin".
    const QString zuLang = QStringLiteral("Ölmühle Äußere Straße Nördlingen");
    // Checks the sample itself: 29 characters, but more bytes in UTF-8. Without that difference a
    // limit wrongly counted in bytes would go unnoticed.
    ASSERT_EQ(passend.size(), 29);
    ASSERT_GT(passend.toUtf8().size(), 29);
    // The first row is new and its number must arrive as 42 in spite of the leading zeros; the
    // second updates customer 1. The blank and empty texts stand in fields where a null is
    // expected.
    const QList<QStringList> zeilen{
        {QStringLiteral("0042"), passend, zuLang, QStringLiteral("   "), QStringLiteral("\u00A0"),
         QStringLiteral("  Köln"), QString()},
        {QStringLiteral("1"), QStringLiteral("Ærø"), QString(), QStringLiteral("Zusatz"), QStringLiteral("Weg 1"),
         QStringLiteral("Århus"), QStringLiteral("008")},
    };
    // The same checks serve both kinds of file, so a difference between the two readers would show
    // as a failure in one of the two passes.
    const auto pruefen = [&] {
        const QString nummer = QStringLiteral("nummer");
        EXPECT_EQ(anzahl(kunden), 4);
        EXPECT_EQ(feld(kunden, QStringLiteral("name1"), nummer, 42), passend);
        EXPECT_EQ(feld(kunden, QStringLiteral("name2"), nummer, 42), zuLang.left(29));
        EXPECT_EQ(feld(kunden, QStringLiteral("ort"), nummer, 42), u"  Köln");
        // Asked with IS NULL because reading the field as text could not tell a null from an empty
        // string.
        for (const QString &leer : {QStringLiteral("name3"), QStringLiteral("strasse"), QStringLiteral("land")})
            EXPECT_EQ(anzahl(kunden, datenbank().quote(leer) + QStringLiteral(" IS NULL AND ")
                                         + datenbank().quote(nummer) + QStringLiteral(" = 42")),
                      1)
                << leer.toStdString();
        EXPECT_EQ(feld(kunden, QStringLiteral("name1"), nummer, 1), u"Ærø");
        EXPECT_EQ(feld(kunden, QStringLiteral("ort"), nummer, 1), u"Århus");
        // Customer 1 had "Großhandel, Nord" here; the empty value in the file must clear it to
        // null rather than leave it.
        EXPECT_EQ(anzahl(kunden, datenbank().quote(QStringLiteral("name2")) + QStringLiteral(" IS NULL AND ")
                                     + datenbank().quote(nummer) + QStringLiteral(" = 1")),
                  1);
        // The key index finds the umlauts in either case.
        EXPECT_EQ(anzahl(kunden, QStringLiteral("lower(%1) = lower(?)").arg(datenbank().quote(QStringLiteral("name1"))),
                         {QStringLiteral("ærø")}),
                  1);
    };

    QByteArray text = kopf(kunden);
    for (const QStringList &zeile : zeilen) {
        QStringList werte;
        // Only the number, the first value, goes without quotes. Empty texts become an empty pair
        // of quotes, which the import has to treat as null.
        for (qsizetype i = 0; i < zeile.size(); ++i)
            werte << (i == 0 ? zeile[i] : u'"' + zeile[i] + u'"');
        text += werte.join(u';').toLatin1() + "\r\n";
    }
    {
        Importfenster fenster(kundenZiel, Datenbankformat::TextDelimited);
        importieren(fenster, textdatei(QStringLiteral("texte.txt"), text));
    }
    pruefen();

    // The second pass starts from the same three customers, so that 42 is again inserted and 1
    // again updated.
    datenbank().execute(QStringLiteral("DELETE FROM %1").arg(datenbank().quote(kunden)));
    // The local string kunden hides the method of that name, so this-> is needed to reach it.
    this->kunden();
    files::ForeignData daten;
    daten.definition = datenbank().tableDef(kunden);
    // The number is stored as text in the file so that "0042" keeps its zeros; a numeric field
    // would have dropped them before the import saw them.
    daten.definition.fields[0] = {QStringLiteral("nummer"), db::FieldType::Alpha, 10};
    daten.definition.fields[2].size = 40;   // room for the text to cut
    for (const QStringList &zeile : zeilen) {
        // An empty text is written as null, but the blank ones and the no-break space stay texts,
        // so it is the import that has to clear them.
        QVariantList werte;
        for (const QString &wert : zeile)
            werte << (wert.isEmpty() ? QVariant() : QVariant(wert));
        while (werte.size() < daten.definition.fields.size())
            werte << QVariant();
        daten.rows.push_back(werte);
    }
    const QString pfad = ordner.file(QStringLiteral("texte.DBF"));
    files::writeDbaseFile(daten, pfad);
    {
        Importfenster fenster(kundenZiel, Datenbankformat::DBase);
        importieren(fenster, pfad);
    }
    pruefen();
}

// A customer file of a DOS program in code page 850, named by a ".CPG"
// file beside it or by the language-driver mark of its header, arrives with
// its umlauts whole.
TEST_P(Stammimport, ACustomerFileInCodePage850ArrivesWithItsUmlauts)
{
    const QString kunden = QStringLiteral("S_KUNDEN");
    const QString nummer = QStringLiteral("nummer");
    const QList<db::FieldDef> felder = datenbank().tableDef(kunden).fields;
    QStringList namen;
    for (const db::FieldDef &feld : felder)
        namen << feld.name;
    // A dBase field name has room for ten characters, so the file carries shortened names; the
    // positions still match the table's fields.
    namen = files::shortenedFieldNames(namen, 10);
    // Bytes as they stand in code page 850. "Königstraße" is split into two literals because the e
    // after E1 would otherwise be read as another hex digit.
    const QList<std::pair<QString, QByteArray>> werte = {
        {nummer, "42"},
        {QStringLiteral("name1"), "M\x81ller & S\x94hne GmbH"},
        {QStringLiteral("strasse"), "K\x94nigstra\xE1" "e 12"},
        {QStringLiteral("ort"), "D\x81sseldorf"},
    };
    // The first pass names the code page in a file beside the table, the second in the header
    // alone.
    for (const char *codepage : {"850", "LDID/16"}) {
        SCOPED_TRACE(codepage);
        this->kunden();
        // A new folder for each pass; in a shared one the kunden.cpg of the first pass would still
        // lie beside the second file and the header mark would not be tested.
        TempFolder dateien;
        const QString pfad = dateien.file(QStringLiteral("kunden.dbf"));
        // Written with shapelib as the DOS program would; "850" goes into
        // kunden.cpg, "LDID/16" (German, code page 850) into the header.
        DBFHandle datei = DBFCreateEx(QFile::encodeName(pfad).constData(), codepage);
        ASSERT_NE(datei, nullptr);
        // All fields are written as text. The width is the table's, but at least 10, so a number
        // without a size gets room, and at most 254, the longest a dBase text field can be.
        for (qsizetype i = 0; i < felder.size(); ++i)
            DBFAddField(datei, namen[i].toLatin1().constData(), FTString, std::clamp(felder[i].size, 10, 254), 0);
        for (const auto &[name, wert] : werte) {
            // Compared without regard to case, as only the position is wanted; the assertion stops
            // a name that was shortened away from being written to a wrong column.
            const auto stelle = std::find_if(namen.begin(), namen.end(), [&](const QString &n) {
                return n.compare(name, Qt::CaseInsensitive) == 0;
            });
            ASSERT_NE(stelle, namen.end()) << name.toStdString();
            // Record 0 does not exist yet; writing to the index just past the end adds it, and the
            // later values go into the same record.
            DBFWriteStringAttribute(datei, 0, int(stelle - namen.begin()), wert.constData());
        }
        // The file is complete only once it is closed, so this must come before the import opens
        // it.
        DBFClose(datei);
        {
            Importfenster fenster(kundenZiel, Datenbankformat::DBase);
            importieren(fenster, pfad);
        }
        EXPECT_EQ(feld(kunden, QStringLiteral("name1"), nummer, 42), u"Müller & Söhne GmbH");
        EXPECT_EQ(feld(kunden, QStringLiteral("strasse"), nummer, 42), u"Königstraße 12");
        EXPECT_EQ(feld(kunden, QStringLiteral("ort"), nummer, 42), u"Düsseldorf");
        // Empties the table, since the next pass inserts the same three customers and would meet
        // their keys.
        datenbank().execute(QStringLiteral("DELETE FROM %1").arg(datenbank().quote(kunden)));
    }
}

// A goods number alone does not identify a row: the number and the four description lines must
// agree together, and an empty text in the file counts as equal to a null in the table.
TEST_P(Stammimport, GoodsNumbersAreFoundByAllOfTheirFirstFiveFields)
{
    waren({{QStringLiteral("84713000"), QStringLiteral("Rechner"), QStringLiteral("tragbar"), QVariant(), QVariant(),
            QStringLiteral("004"), QStringLiteral("Stück")},
           {QStringLiteral("73181595"), QStringLiteral("Schrauben"), QVariant(), QVariant(), QVariant(),
            QStringLiteral("720"), QStringLiteral("kg")}});
    Importfenster fenster(warenZiel, Datenbankformat::TextDelimited);
    // The first line agrees in its first five values and updates the row, whose unit becomes
    // "Paar". The second has the same number as a stored row but another description, "Schrauben
    // aus Stahl", and is therefore added.
    const QString pfad = textdatei(
        QStringLiteral("waren.txt"),
        kopf(QStringLiteral("S_WARENN")) + "\"84713000\";\"Rechner\";\"tragbar\";\"\";\"\";\"008\";\"Paar\"\r\n"
        "\"73181595\";\"Schrauben aus Stahl\";\"\";\"\";\"\";\"720\";\"kg\"\r\n");
    importieren(fenster, pfad);
    // Two rows before, one updated and one added, gives three; the number 73181595 then stands
    // there twice.
    EXPECT_EQ(anzahl(QStringLiteral("S_WARENN")), 3);
    EXPECT_EQ(feld(QStringLiteral("S_WARENN"), QStringLiteral("Einheit"), QStringLiteral("waren"), QStringLiteral("84713000")), u"Paar");
    EXPECT_EQ(anzahl(QStringLiteral("S_WARENN"), datenbank().quote(QStringLiteral("waren")) + QStringLiteral(" = ?"),
                     {QStringLiteral("73181595")}), 2);
}

TEST_P(Stammimport, ASourceWhoseFieldsDifferByPositionImportsNothing)
{
    kunden();
    const QStringList vorher = inhalt(QStringLiteral("S_KUNDEN"));
    struct Fall
    {
        // The header line decides the outcome; the data line with customer 55 is the same in each
        // case.
        QByteArray kopf;
        bool passt;
    };
    // The first header has "ort" in the place of "name2". The last has the table's names in their
    // order and one more at the end, which does no harm.
    const QList<Fall> faelle{
        {"\"nummer\";\"name1\";\"ort\"", false},
        {"\"Nummer\";\"NAME1\"", false},
        {"\"nummer\";\"name1\";\"name2\";\"name3\";\"strasse\";\"ort\";\"land\";\"telefon\";\"telefax\";\"telex\";"
         "\"sprache\";\"ustnr\";\"franka\";\"TIN\";\"IsDeuZoll\";\"PLZ\";\"Extra\"",
         true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.kopf.toStdString());
        Importfenster fenster(kundenZiel, Datenbankformat::TextDelimited);
        const QString pfad = textdatei(QStringLiteral("struktur.txt"), fall.kopf + "\r\n55;\"Neu\"\r\n");
        importieren(fenster, pfad, fall.passt ? QString() : strukturText);
        // The accepted header has to stay last in the list: its customer 55 raises the count to 4
        // and would spoil the count of 3 expected for a refused one after it.
        EXPECT_EQ(anzahl(QStringLiteral("S_KUNDEN")), fall.passt ? 4 : 3);
    }
    // Takes out the one row that was rightly imported, so the comparison below shows that the
    // three original customers were not altered.
    datenbank().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 55")
                            .arg(datenbank().quote(QStringLiteral("S_KUNDEN")), datenbank().quote(QStringLiteral("nummer"))));
    EXPECT_EQ(inhalt(QStringLiteral("S_KUNDEN")), vorher);
}

// In each case a good row comes before the bad one or the refusal, so the unchanged table proves
// that the finished part was undone. The message must name the file and, where a row is to blame,
// its line and usually its field.
TEST_P(Stammimport, ABadRowInTheMiddleRollsEverythingBackAndIsNamed)
{
    kunden();
    artikel();
    waren({{QStringLiteral("84713000"), QStringLiteral("Rechner")}});
    struct Fall
    {
        Ziel ziel;
        QString tabelle;
        QByteArray datei;
        QStringList meldung;
        // Customer 1 is in edit at another workstation meanwhile.
        bool gesperrt = false;
    };
    const QList<Fall> faelle{
        {kundenZiel, QStringLiteral("S_KUNDEN"),
         kopf(QStringLiteral("S_KUNDEN")) + "1;\"Geändert\"\r\n50;\"Neu\"\r\nzwoelf;\"Falsch\"\r\n60;\"Neu\"\r\n",
         {QStringLiteral("Zeile 4"), QStringLiteral("nummer"), QStringLiteral("zwoelf")}},
        {kundenZiel, QStringLiteral("S_KUNDEN"), kopf(QStringLiteral("S_KUNDEN")) + "1;\"Geändert\"\r\n;\"Ohne Nummer\"\r\n",
         {QStringLiteral("Zeile 3"), QStringLiteral("nummer")}},
        // A name whose quote the line does not close; the separators after
        // it would have gone into the name.
        {kundenZiel, QStringLiteral("S_KUNDEN"),
         kopf(QStringLiteral("S_KUNDEN")) + "1;\"Geändert\"\r\n7;\"Offen;\"Zweite Zeile\";\"\";\"\";\"Köln\"\r\n",
         {QStringLiteral("Zeile 3"), QStringLiteral("Das Textbegrenzungszeichen \" wird in der Zeile nicht geschlossen.")}},
        {artikelZiel, QStringLiteral("S_ARTIST"),
         kopf(QStringLiteral("S_ARTIST")) +
         "\"A-100\";\"1\"\r\n\"C-1\";\"2\";;;;;;;;;;;;;;;;;;;;;;;;;\"teuer\"\r\n",
         {QStringLiteral("Zeile 3"), QStringLiteral("preis"), QStringLiteral("teuer")}},
        // The goods numbers go through the cursor: a bad line after a
        // changed one undoes the change too.
        {warenZiel, QStringLiteral("S_WARENN"),
         kopf(QStringLiteral("S_WARENN")) + "\"84713000\";\"Rechner\";;;;\"004\"\r\n"
         "\"1\";\"Bad \x81\"\r\n",
         {QStringLiteral("Zeile 3"), QStringLiteral("Windows-1252")}},
        // Refused before the first row: the message names no line.
        {kundenZiel, QStringLiteral("S_KUNDEN"), kopf(QStringLiteral("S_KUNDEN")) + "1;\"Geändert\"\r\n50;\"Neu\"\r\n",
         {QStringLiteral("fehler.txt' kann nicht eingelesen werden: In der Tabelle S_KUNDEN werden gerade an einem "
                         "anderen Arbeitsplatz Datensätze bearbeitet.")},
         true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        const QStringList vorher = inhalt(fall.tabelle);
        // A database object of its own under the same alias, playing the other workstation. It is
        // declared before the table that uses it, so it outlives that table, and both end with the
        // case, which also ends the edit.
        db::Database anderer(QStringLiteral("Z_Tavero"));
        db::Table bearbeitet(anderer, QStringLiteral("S_KUNDEN"));
        if (fall.gesperrt) {
            // Opened only for the locked case and on the same path, so both connections see the
            // same store.
            anderer.setPath(datenbank().path());
            anderer.open();
            bearbeitet.open();
            // The edit needs a current record, so the table is placed on customer 1 first; edit()
            // is what makes the record count as being worked on.
            ASSERT_TRUE(bearbeitet.findKey({1}));
            bearbeitet.edit();
        }
        Importfenster fenster(fall.ziel, Datenbankformat::TextDelimited);
        const QString pfad = textdatei(QStringLiteral("fehler.txt"), fall.datei);
        importieren(fenster, pfad, nichtGespeichert);
        const QString gezeigt = dialoge.shown().back().text;
        EXPECT_TRUE(gezeigt.contains(QStringLiteral("fehler.txt"))) << gezeigt.toStdString();
        EXPECT_FALSE(gezeigt.contains(QStringLiteral("Zeile 0"))) << gezeigt.toStdString();
        for (const QString &teil : fall.meldung)
            EXPECT_TRUE(gezeigt.contains(teil)) << gezeigt.toStdString();
        EXPECT_EQ(inhalt(fall.tabelle), vorher);
        // The form's own table must not be left in an insert or edit state by the row that failed.
        EXPECT_EQ(fenster.form.Table1->state(), db::DatasetState::Browse);
    }
}

// A text with a NUL character inside, from a dBase file or a text table, is
// refused with file, record and field on every store (one store would keep
// it, the other refuse it in its own words); nothing changes. (A Paradox
// text ends at its first NUL; a delimited file with one is no text file.)
TEST_P(Stammimport, ATextWithANulCharacterIsRefusedFromEveryKindOfTableFile)
{
    kunden();
    const QStringList vorher = inhalt(QStringLiteral("S_KUNDEN"));
    for (const auto &[format, datei] : {std::pair{Datenbankformat::DBase, QStringLiteral("nul.DBF")},
                                        std::pair{Datenbankformat::TextFixed, QStringLiteral("nul.TXT")}}) {
        SCOPED_TRACE(datei.toStdString());
        // The same window exports and imports, so the file is a valid one in every respect except
        // the byte changed in between.
        Importfenster fenster(kundenZiel, format);
        const QString pfad = ordner.file(datei);
        exportieren(fenster, pfad);
        QByteArray bytes = readFile(pfad);
        // If the name were not found, the replacement would do nothing and the import would
        // succeed for the wrong reason.
        ASSERT_TRUE(bytes.contains("Brandt"));
        // The replacement has the same six bytes in length, which keeps the fixed record layout
        // intact. The length is given explicitly because a plain literal would end at the NUL.
        bytes.replace("Brandt", QByteArray("Br\0ndt", 6));
        writeFile(pfad, bytes);
        importieren(fenster, pfad, nichtGespeichert);
        const QString gezeigt = dialoge.shown().back().text;
        for (const QString &teil : {datei, QStringLiteral("Feld name1: Der Text enthält ein Nullzeichen (NUL)")})
            EXPECT_TRUE(gezeigt.contains(teil)) << gezeigt.toStdString();
        EXPECT_EQ(inhalt(QStringLiteral("S_KUNDEN")), vorher);
    }
}

// Damaged, foreign and empty files of several formats. Whatever is wrong, the message has to
// contain the file's name and the customers must stay as they are.
TEST_P(Stammimport, FilesThatAreNoUsableTableNameTheFileAndImportNothing)
{
    kunden();
    const QStringList vorher = inhalt(QStringLiteral("S_KUNDEN"));
    // A good export of each table format to damage.
    {
        Importfenster fenster(kundenZiel, Datenbankformat::DBase);
        exportieren(fenster, ordner.file(QStringLiteral("gut.DBF")));
        // The chooser is changed while the form exists; the next export already follows the new
        // format, so one window is enough for all three files.
        fenster.datenbank.setFormatIndex(Datenbankformat::Paradox);
        exportieren(fenster, ordner.file(QStringLiteral("gut.DB")));
        fenster.datenbank.setFormatIndex(Datenbankformat::TextFixed);
        exportieren(fenster, ordner.file(QStringLiteral("gut.TXT")));
    }
    const QByteArray dbase = readFile(ordner.file(QStringLiteral("gut.DBF")));
    const QByteArray paradox = readFile(ordner.file(QStringLiteral("gut.DB")));
    // The fixed-width export puts its field layout in a .SCH file beside the text, which is what
    // gets altered here.
    QByteArray schema = readFile(ordner.file(QStringLiteral("gut.SCH")));
    // The number reaches into the name beside it.
    schema.replace("Field1=nummer,LONGINT,11", "Field1=nummer,LONGINT,20");
    struct Fall
    {
        int format;
        QString datei;
        QByteArray inhalt;
        QByteArray schema;
    };
    // Files cut short or empty, a letter under a table's name, a text with a wrong layout file,
    // the start of a PNG image, and a byte with no character in Windows-1252. The image bytes
    // contain NULs, so their length of 16 is given.
    const QList<Fall> faelle{
        {Datenbankformat::DBase, QStringLiteral("leer.DBF"), QByteArray()},
        {Datenbankformat::DBase, QStringLiteral("kurz.DBF"), dbase.left(dbase.size() - 40)},
        {Datenbankformat::DBase, QStringLiteral("brief.DBF"), "Sehr geehrte Damen und Herren,\r\n"},
        {Datenbankformat::Paradox, QStringLiteral("kurz.DB"), paradox.left(paradox.size() / 2)},
        {Datenbankformat::Paradox, QStringLiteral("brief.DB"), QByteArray(3000, 'x')},
        {Datenbankformat::TextFixed, QStringLiteral("falsch.TXT"), readFile(ordner.file(QStringLiteral("gut.TXT"))),
         schema},
        {Datenbankformat::TextDelimited, QStringLiteral("leer.TXT"), QByteArray()},
        {Datenbankformat::TextDelimited, QStringLiteral("bild.TXT"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {Datenbankformat::TextDelimited, QStringLiteral("cp.TXT"), kopf(QStringLiteral("S_KUNDEN")) + "5;\"A\x9D\"\r\n"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        // For the fixed-width case the altered layout has to lie beside this file under the same
        // base name, as falsch.SCH for falsch.TXT.
        const QString pfad = textdatei(fall.datei, fall.inhalt);
        if (!fall.schema.isEmpty())
            writeFile(ordner.file(QFileInfo(fall.datei).completeBaseName() + QStringLiteral(".SCH")), fall.schema);
        Importfenster fenster(kundenZiel, fall.format);
        dialoge.answerOpenFile(pfad);
        // Opening a table file already tells what is wrong with it.
        if (fall.format != Datenbankformat::TextDelimited)
            dialoge.answerMessage(fall.datei, ui::ModalResult::Ok);
        fenster.form.DatenbankOeffnen();
        // Pressing import after the failed opening must complain again; a delimited file is
        // refused here for the first time.
        dialoge.answerMessage(fall.datei, ui::ModalResult::Ok);
        fenster.form.SpeedButton1->click();
        EXPECT_EQ(inhalt(QStringLiteral("S_KUNDEN")), vorher);
    }
}

// The chooser has to stay open while its entries are unusable, and it must ask when no format was
// picked at all.
TEST_P(Stammimport, TheChooserChecksSeparatorAndQuoteAndAsksWithoutAFormat)
{
    struct Fall
    {
        QString trenner;
        QString begrenzer;
        QString meldung;
    };
    // No character, two characters, a missing quote, and the same character for both: each has its
    // own message.
    const QList<Fall> faelle{
        {QString(), QStringLiteral("\""), QStringLiteral("Feldtrennzeichen muss genau EIN Zeichen enthalten !")},
        {QStringLiteral(";;"), QStringLiteral("\""), QStringLiteral("Feldtrennzeichen muss genau EIN Zeichen enthalten !")},
        {QStringLiteral(";"), QString(), QStringLiteral("Textbegrenzungszeichen muss genau EIN Zeichen enthalten !")},
        {QStringLiteral(","), QStringLiteral(","),
         QStringLiteral("Feldtrennzeichen und Textbegrenzungszeichen müssen unterschiedlich sein !")},
    };
    for (const Fall &fall : faelle) {
        // A new chooser for each case, so no entry or state of the one before has an influence.
        TfrmDatenbank chooser;
        chooser.setFormatIndex(Datenbankformat::TextDelimited);
        // Separator and quote can be entered for the delimited format only; for dBase they are
        // disabled, as checked below.
        EXPECT_TRUE(chooser.ComboBox1->isEnabled());
        chooser.ComboBox1->setCurrentText(fall.trenner);
        chooser.ComboBox2->setCurrentText(fall.begrenzer);
        chooser.show();
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        chooser.BitBtn1->click();
        EXPECT_TRUE(chooser.isVisible()) << fall.meldung.toStdString();
    }
    TfrmDatenbank chooser;
    chooser.setFormatIndex(Datenbankformat::DBase);
    EXPECT_FALSE(chooser.ComboBox1->isEnabled());

    // No format: Yes keeps the chooser open, No closes it with result 2.
    TfrmDatenbank ohne;
    ohne.show();
    dialoge.answerMessage(QStringLiteral("Sie haben kein Datenbank-Format angegeben!"), ui::ModalResult::Yes);
    ohne.BitBtn1->click();
    EXPECT_TRUE(ohne.isVisible());
    dialoge.answerMessage(QStringLiteral("Möchten Sie nun eines wählen"), ui::ModalResult::No);
    ohne.BitBtn1->click();
    EXPECT_FALSE(ohne.isVisible());
    EXPECT_EQ(ohne.modalResult(), ui::ModalResult::Cancel);
    EXPECT_EQ(ohne.formatIndex(), Datenbankformat::Keines);
}

// Opens the import three times from the same customer form: without a choice, with Paradox chosen,
// and with that choice remembered. The entry in the INI file is read after each.
TEST_P(Stammimport, TheMasterKeepsTheChosenFormatInTheIniFile)
{
    TfrmKunden kundenform;
    QAction *import = kundenform.findChild<QAction *>(QStringLiteral("mnuDatenImport"));
    ASSERT_NE(import, nullptr);

    // Nothing kept: the chooser asks; leaving it without a format keeps -1.
    formulare.whenShown<TfrmDatenbank>([this](TfrmDatenbank &chooser) {
        // Two modal windows follow each other here, the chooser and then the import form; both
        // handlers must be in place before the menu entry is triggered, which returns only when
        // both are closed.
        dialoge.answerMessage(QStringLiteral("kein Datenbank-Format"), ui::ModalResult::No);
        chooser.BitBtn1->click();
    });
    formulare.whenShown<TfrmKundenImport>([](TfrmKundenImport &form) {
        EXPECT_EQ(form.windowTitle(), u"Stammdaten Import !          * Kunden *");
        form.mnuSchliessen->trigger();
    });
    import->trigger();
    // The default "x" differs from any number, so "-1" can only come from an entry that was really
    // written.
    EXPECT_EQ(IniLesen(QStringLiteral("KundenImport"), QStringLiteral("x")), u"-1");

    // A choice made in the import form is kept; next time no question.
    formulare.whenShown<TfrmDatenbank>([](TfrmDatenbank &chooser) {
        chooser.RadioGroup1->setItemIndex(Datenbankformat::Paradox);
        chooser.BitBtn1->click();
    });
    formulare.whenShown<TfrmKundenImport>([](TfrmKundenImport &form) {
        form.mnuSchliessen->trigger();
    });
    import->trigger();
    // Paradox is kept as its index in the chooser's list, 1.
    EXPECT_EQ(IniLesen(QStringLiteral("KundenImport"), QStringLiteral("x")), u"1");

    // The kept format makes the question needless, so a chooser that appears from here on is a
    // failure.
    formulare.failIfShown<TfrmDatenbank>();
    formulare.whenShown<TfrmKundenImport>([](TfrmKundenImport &form) { form.mnuSchliessen->trigger(); });
    import->trigger();
    EXPECT_EQ(IniLesen(QStringLiteral("KundenImport"), QStringLiteral("x")), u"1");
}

TEST_P(Stammimport, CsvFilesAreNotExported)
{
    // No file name is queued for this export: the message has to come without a save dialog being
    // asked for first.
    Importfenster fenster(kundenZiel, Datenbankformat::CsvDateien);
    dialoge.answerMessage(QStringLiteral("Diese Option ist leider noch nicht verfügbar!"), ui::ModalResult::Ok);
    fenster.form.SpeedButton2->click();
}

// Every import test runs against both stores, since values such as nulls, logicals and locks pass
// through different drivers there.
INSTANTIATE_TEST_SUITE_P(Speicher, Stammimport, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
