/*
 * Tests InstallationEinrichten, which turns a program folder into a working installation with ini
 * file, data stores, code tables, administrator, pre-stamper lists and logo. The Neuinstallation
 * tests run it on new, complete and partly emptied folders and check what it makes as well as what
 * it must leave alone. Its result follows the ini file: Eingerichtet where that was missing,
 * Vorhanden where it was there. The NeuerProgrammordner tests then insert one record by SQL into a
 * new store and print it, looking for its texts in the recorded output.
 */
#include "StartUmgebung.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/druck/Drucklauf.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmDrucker.h"
#include "common/druck/TfrmFelderJustieren.h"
#include "orders/Auftrag.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "transport/Imo.h"
#include "transport/Shippers.h"

#include "platform/sys/UnhandledException.h"
#include "support/Druckumgebung.h"
#include "support/FileBytes.h"
#include "support/ModalForms.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPushButton>

namespace {

using Neuinstallation = StartUmgebung;

// Counts through a table opened just for this call, so earlier positions or filters play no part.
// The database need not be open yet: the test of the lost ini file passes one with only its path
// set.
int zeilen(db::Database &store, const QString &tabelle)
{
    db::Table table(store, tabelle);
    table.open();
    return table.recordCount();
}

TEST_F(Neuinstallation, GivesANewClerkAProgramFolderADataStoreAndTheAdministrator)
{
    ASSERT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Eingerichtet);

    EXPECT_EQ(ini().readString(QStringLiteral("DatenBankPfad")), daten());
    // Stored with a trailing separator, so that file names can be appended directly.
    EXPECT_EQ(ini().readString(QStringLiteral("ProgrammPfad")), sys::withTrailingSeparator(programm.pfad()));

    db::Database store(QStringLiteral("Z_Tavero"));
    store.setPath(daten());
    store.open();
    for (const QString &tabelle : {QStringLiteral("Rechnung"), QStringLiteral("S_PARAME"), QStringLiteral("S_BEARB"),
                                   QStringLiteral("S_SPRACH"), QStringLiteral("S_BENUTZ")})
        EXPECT_TRUE(store.tableExists(tabelle)) << tabelle.toStdString();
    EXPECT_EQ(zeilen(store, QStringLiteral("S_PARAME")), 1);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_SPRACH")), 5);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_BENUTZ")), 66);
    // The code tables of public standards, the countries from iso-codes.
    EXPECT_EQ(zeilen(store, QStringLiteral("S_LIEFER")), 11);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_VERKZG")), 8);
    // The country list comes from a system package. On a machine without it these checks are left
    // out instead of failing.
    if (QFile::exists(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"))) {
        // A lower bound only, because the number of countries depends on the installed package.
        EXPECT_GT(zeilen(store, QStringLiteral("S_LANDBZ")), 200);
        db::Table laender(store, QStringLiteral("S_LANDBZ"));
        laender.open();
        // The key is the numeric ISO 3166-1 code held as text: 276 is Germany, 756 Switzerland.
        ASSERT_TRUE(laender.findKey({QStringLiteral("276")}));
        EXPECT_EQ(laender[QStringLiteral("Bez")].asString(), QStringLiteral("Deutschland"));
        EXPECT_EQ(laender[QStringLiteral("Lkz")].asString(), QStringLiteral("DE"));
        EXPECT_EQ(laender[QStringLiteral("Waehrung")].asString(), QStringLiteral("EUR"));
        EXPECT_EQ(laender[QStringLiteral("WaerBez")].asString(), QStringLiteral("Euro"));
        ASSERT_TRUE(laender.findKey({QStringLiteral("756")}));
        EXPECT_EQ(laender[QStringLiteral("Bez")].asString(), QStringLiteral("Schweiz"));
        EXPECT_EQ(laender[QStringLiteral("Waehrung")].asString(), QStringLiteral("CHF"));
    }

    db::Table benutzer(store, QStringLiteral("S_BEARB"));
    benutzer.open();
    // Must hold before the fields are read, since they are taken from the one record the table
    // stands on after opening.
    ASSERT_EQ(benutzer.recordCount(), 1);
    EXPECT_EQ(benutzer[QStringLiteral("Kurzname")].asString(), QStringLiteral("Systemverwalter"));
    EXPECT_EQ(benutzer[QStringLiteral("Funktion")].asString(), QStringLiteral("Systemverwalter"));
    EXPECT_EQ(benutzer[QStringLiteral("Passwort")].asString(), QString());
    EXPECT_EQ(benutzer[QStringLiteral("UserNr")].asInteger(), 1);

    // A second store, in the folder User1, with the same 66 rows in S_BENUTZ as the common one.
    db::Database eigene(QStringLiteral("Razazu"));
    eigene.setPath(programm.datei(QStringLiteral("User1")));
    eigene.open();
    EXPECT_EQ(zeilen(eigene, QStringLiteral("S_BENUTZ")), 66);
}

// The captions of the order print come with the new store: one row per
// caption in the order the print takes them, each language in its column
// (German a, English d, French e, Portuguese f, Spanish s); every caption
// the print uses has a text in each.
TEST_F(Neuinstallation, TheNewStoreHasTheOrderPrintsCaptionsInFiveLanguages)
{
    einrichten();
    db::Database store(QStringLiteral("Z_Tavero"));
    store.setPath(daten());
    store.open();
    db::Table captions(store, QStringLiteral("S_SP"));
    // The sort order gives the captions their numbers: the first row in it is caption 1, whatever
    // order the rows were inserted in.
    captions.setIndexFieldNames(QStringLiteral("Bezeichnung"));
    captions.open();
    QList<QStringList> raenge;
    for (captions.first(); !captions.eof(); captions.next()) {
        QStringList texte;
        // The same order of languages as in the expected lists below: German, English, French,
        // Portuguese, Spanish.
        for (const char *spalte : {"a", "d", "e", "f", "s"})
            texte << captions[QString::fromLatin1(spalte)].asString();
        raenge << texte;
    }
    // An ASSERT, because the index rang - 1 below runs up to 32 and would leave a shorter list.
    ASSERT_EQ(raenge.size(), 33);
    struct Fall
    {
        int rang;
        QStringList texte;
    };
    // Samples by caption number, which counts from 1. Number 24 is compared with raenge[23] and
    // must read Rechnung, Invoice, Facture, Fatura, Factura.
    const QList<Fall> faelle{
        {2, {"Auftragsbestätigung", "Order Confirmation", "Confirmation de commande", "Confirmação de encomenda",
             "Confirmación de pedido"}},
        {15, {"Gutschrift", "Credit Note", "Avoir", "Nota de crédito", "Nota de crédito"}},
        {20, {"Lieferschein", "Delivery Note", "Bon de livraison", "Guia de remessa", "Albarán"}},
        {24, {"Rechnung", "Invoice", "Facture", "Fatura", "Factura"}},
        {9, {"Datum", "Date", "Date", "Data", "Fecha"}},
        {21, {"Menge", "Qty", "Qté", "Qtd.", "Cant."}},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(raenge[fall.rang - 1], fall.texte) << "caption " << fall.rang;
    for (int rang = 1; rang <= 33; ++rang) {
        // Caption 28 may have empty texts. Its row still counts among the 33, so the captions
        // after it keep their numbers.
        if (rang == 28)
            continue;
        for (const QString &text : raenge[rang - 1])
            EXPECT_FALSE(text.isEmpty()) << "caption " << rang;
    }
}

TEST_F(Neuinstallation, AnExistingInstallationIsLeftAlone)
{
    einrichten();
    // A path the set-up would not choose itself, so an ini file written anew would show.
    ini().writeString(QStringLiteral("DatenBankPfad"), QStringLiteral("/srv/razazu/Daten"));
    // From here on the name ini means this file and hides the function ini(), which is why the
    // path is written before it.
    QFile ini(iniDatei());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray vorher = ini.readAll();
    // Closed before the set-up runs, so that no handle of the test is open on the file. Opening it
    // again below also reads from the start.
    ini.close();

    EXPECT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Vorhanden);

    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), vorher);
}

TEST_F(Neuinstallation, ALostIniFileIsWrittenAgainWithoutTouchingTheData)
{
    einrichten();
    benutzerAnlegen(QStringLiteral("meier"), QStringLiteral("x"), 2);
    {
        // The clerk's own delivery terms only, and none of the captions.
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(daten());
        store.open();
        // Leaves one delivery term of 11 and no caption at all. A set-up that filled the tables
        // again would show in the counts at the end.
        store.execute(QStringLiteral("DELETE FROM \"S_LIEFER\" WHERE \"Lieferb\" <> 'EXW'"));
        store.execute(QStringLiteral("DELETE FROM \"S_SP\""));
    }
    // The ini file alone is gone, and that is enough for the set-up to answer Eingerichtet
    // although the store is still there.
    QFile::remove(iniDatei());

    EXPECT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Eingerichtet);

    EXPECT_EQ(ini().readString(QStringLiteral("DatenBankPfad")), daten());
    db::Database store(QStringLiteral("Z_Tavero"));
    store.setPath(daten());
    // The administrator and meier: the store already has users, so no second administrator is
    // added.
    EXPECT_EQ(zeilen(store, QStringLiteral("S_BEARB")), 2);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_PARAME")), 1);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_LIEFER")), 1);
    EXPECT_EQ(zeilen(store, QStringLiteral("S_SP")), 0);
}

// The pre-stamper lists are made empty where they are missing, also in an
// existing installation; a list that is there keeps what it holds.
TEST_F(Neuinstallation, CreatesMissingPreStamperListsEmptyAndKeepsExistingOnes)
{
    const QString unbedruckt = programm.datei(QStringLiteral("Vorab.KD0"));
    const QString bedruckt = programm.datei(QStringLiteral("Vorab.KD1"));
    // There before the first set-up, while Vorab.KD0 is missing, so one run shows both the
    // creating and the keeping.
    writeFile(bedruckt, "2\r\n8\r\n");
    einrichten();
    EXPECT_TRUE(QFile::exists(unbedruckt));
    EXPECT_EQ(readFile(unbedruckt), QByteArray());
    EXPECT_EQ(readFile(bedruckt), QByteArray("2\r\n8\r\n"));

    // Now the other way round and in an existing installation: KD0 has content and KD1 is missing.
    QFile::remove(unbedruckt);
    QFile::remove(bedruckt);
    writeFile(unbedruckt, "44\r\n");
    EXPECT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Vorhanden);
    EXPECT_EQ(readFile(unbedruckt), QByteArray("44\r\n"));
    EXPECT_TRUE(QFile::exists(bedruckt));
    EXPECT_EQ(readFile(bedruckt), QByteArray());
}

// A logo that is there stays byte for byte, in a new installation and in
// an existing one; where there is none, the set-up leaves a bitmap the
// order print can read.
TEST_F(Neuinstallation, WritesAPlaceholderLogoOnlyWhereThereIsNone)
{
    const QString logo = programm.datei(QStringLiteral("Logo.Bmp"));
    // A picture of the clerk's own, small and plain blue. It only has to be a real bitmap whose
    // bytes can be compared.
    QImage firma(8, 4, QImage::Format_RGB32);
    firma.fill(Qt::blue);
    ASSERT_TRUE(firma.save(logo, "BMP"));
    const QByteArray vorher = readFile(logo);
    einrichten();
    EXPECT_EQ(readFile(logo), vorher);

    ASSERT_TRUE(QFile::remove(logo));
    EXPECT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Vorhanden);
    // Decoded and not just looked for, because a file that exists but cannot be read would not
    // help the order print.
    QImageReader leser(logo);
    EXPECT_EQ(leser.format(), QByteArray("bmp"));
    EXPECT_FALSE(leser.read().isNull());
    const QByteArray platzhalter = readFile(logo);
    // From now on the placeholder counts as the logo that is there, so another run leaves its
    // bytes as they are.
    EXPECT_EQ(InstallationEinrichten(programm.pfad()), Einrichtung::Vorhanden);
    EXPECT_EQ(readFile(logo), platzhalter);
}

// A program folder as the set-up leaves it for a new clerk, its data store
// open, every print on the page kinds given recorded.
struct NeuerOrdner
{
    explicit NeuerOrdner(const QStringList &seitenarten) : druck(seitenarten)
    {
        // EXPECT and not ASSERT: the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_EQ(InstallationEinrichten(druck.programm.path()), Einrichtung::Eingerichtet);
        daten.setPath(druck.programm.file(QStringLiteral("Daten")));
        daten.open();
    }

    // Declared before daten on purpose. It is built first, as the constructor takes the store's
    // path from its folder, and destroyed last, after the store has been released.
    Druckumgebung druck;
    db::Database daten{QStringLiteral("Z_Tavero")};
};

// A new clerk's first invoice prints: the order print finds the logo it
// cannot do without.
TEST(NeuerProgrammordner, PrintsTheFirstInvoice)
{
    NeuerOrdner ordner({QStringLiteral("RECHNUNG")});
    Druckumgebung &druck = ordner.druck;
    db::Database &daten = ordner.daten;
    daten.execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", \"proforma\", "
                                 "\"sprache\") VALUES (1, ?, 'Kunde', 'N', 'd')"),
                  {QDate(2024, 5, 2)});

    Druckjob job = druckjobVorgabe(Auftragsdaten().druck, 1);
    // No print dialog runs here, so the choice it would supply is set by hand.
    job.wahlen.insert(QStringLiteral("rgAuswahl"), 0);
    bool gedruckt = false;
    // Two failures are told apart: an exception, and a print that returns false.
    EXPECT_NO_THROW(gedruckt = belegDrucken(Auftragsdaten(), daten, job));
    EXPECT_TRUE(gedruckt);
    ASSERT_EQ(druck.aufnahme.jobs().size(), 1);
    // The one image on the invoice is the logo. The customer's name below shows that the inserted
    // record was printed too.
    EXPECT_EQ(druck.aufnahme.images().size(), 1);
    EXPECT_TRUE(druck.aufnahme.findText(QStringLiteral("Kunde")).has_value());
}

// A new clerk's first export declaration prints: it does not stop at the
// list of boxes printed in advance.
TEST(NeuerProgrammordner, PrintsTheFirstExportDeclaration)
{
    // Two page kinds are given, the declaration and its supplementary sheet, but a record without
    // positions must give a single job.
    NeuerOrdner ordner({QStringLiteral("AUSFUHRANMELDUNG"), QStringLiteral("AUSFUHRANMELDUNG - ERGÄNZ")});
    Druckumgebung &druck = ordner.druck;
    db::Database &daten = ordner.daten;
    daten.execute(QStringLiteral("INSERT INTO \"EINHEIT\" (\"belegnr\", \"datum\", \"AnzPos\", \"f8_1\") "
                                 "VALUES (1, ?, 0, 'Empfaenger')"),
                  {QDate(2024, 5, 2)});

    std::vector<sys::ExceptionReport> berichte;
    // The print starts from a button's click, so an exception in it goes to this handler and not
    // to the test. The reports are collected here and turned into failures after the dialog is
    // gone.
    const auto vorher = sys::setExceptionHandler([&](const sys::ExceptionReport &r) { berichte.push_back(r); });
    {
        TfrmBelegdruck dialog(Ausfuhranmeldung(), daten);
        ASSERT_TRUE(dialog.belegSuchen(1));
        dialog.show();
        ScriptedDialogs dialoge;
        // The click on OK runs the message and the printer setup before it returns, so both
        // answers are queued first.
        dialoge.answerMessage(QStringLiteral("Bitte Formular Ausfuhranmeldung"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(std::nullopt);
        dialog.BtnOK->click();
    }
    sys::setExceptionHandler(vorher);
    for (const sys::ExceptionReport &bericht : berichte)
        ADD_FAILURE() << bericht.message.toStdString();
    ASSERT_EQ(druck.aufnahme.jobs().size(), 1);
    bool empfaenger = false;
    // Looks for a text equal to the consignee's name as a whole; one that merely contains it does
    // not count.
    for (const auto &text : druck.aufnahme.texts())
        empfaenger = empfaenger || text.text == QStringLiteral("Empfaenger");
    EXPECT_TRUE(empfaenger);
}

// The field offsets of the IMO and the shipper's declaration come with the
// new store, every one 0: the print-settings editor offers "Felder
// Justieren" on each form's row, its click opens the field adjustment on
// that row alone, and each print stands where it stands without a row.
TEST(NeuerProgrammordner, OffersTheFieldAdjustmentOfTheDangerousGoodsFormsWithoutMovingTheirPrints)
{
    NeuerOrdner ordner({QStringLiteral("IMO"), QStringLiteral("SHIPPERS DECLARATION")});
    db::Database &daten = ordner.daten;
    db::Database eigene(QStringLiteral("Razazu"));
    eigene.setPath(ordner.druck.programm.file(QStringLiteral("User1")));
    eigene.open();
    daten.execute(QStringLiteral("INSERT INTO \"B_GSEE\" (\"belegnr\", \"datum\", \"ab1\", \"em1\", \"un1\", "
                                 "\"ort\") VALUES (1, ?, 'Versender', 'Empfaenger', '1830', 'Bremen')"),
                  {QDate(2024, 5, 2)});
    daten.execute(QStringLiteral("INSERT INTO \"SHIP\" (\"BelegNr\", \"S1_1\", \"S16_3\") "
                                 "VALUES (1, 'Absender', 'Unterschrift')"));
    // Each text printed with where it stands.
    const auto drucken = [&](const Belegart &art) {
        // Drops what earlier prints left, so the list returned holds this print alone.
        ordner.druck.aufnahme.clear();
        ScriptedDialogs dialoge;
        // Compared by address: each kind of document is one object handed out by reference. Only
        // the IMO declaration asks for its form to be inserted.
        if (&art == &ImoErklaerung())
            dialoge.answerMessage(QStringLiteral("Bitte Formular IMO-Erklärung in Drucker einlegen !"),
                                  ui::ModalResult::Ok);
        Druckjob job = druckjobVorgabe(art.druck, 1);
        job.wahlen.insert(shippersLayoutWahl, 0);
        EXPECT_TRUE(belegDrucken(art, daten, job));
        QStringList texte;
        for (const auto &text : ordner.druck.aufnahme.texts())
            texte << QStringLiteral("%1@%2,%3").arg(text.text).arg(text.position.x()).arg(text.position.y());
        return texte;
    };

    // The page kind as the store names it, the document to print, and the number of grid columns
    // including the name's.
    struct Fall
    {
        const char *seite;
        const Belegart &art;
        qsizetype spalten;
    };
    for (const Fall &fall : {Fall{"IMO", ImoErklaerung(), 51}, Fall{"SHIPPERS DECLARATION", ShippersDeclaration(), 49}}) {
        const QString seite = QString::fromUtf8(fall.seite);
        SCOPED_TRACE(fall.seite);
        {
            // Lives only in this inner block, so the editor is gone before the prints and the
            // DELETE below use the same store.
            TfrmDrucker editor(eigene, daten);
            editor.aufSeitenart(seite);
            editor.show();
            ASSERT_EQ(editor.Table1->fieldByName(QStringLiteral("name")).asString(), seite);
            EXPECT_TRUE(editor.btnFelderJustieren->isVisible());
            QStringList namen;
            QStringList versaetze;
            qsizetype spalten = 0;
            ModalForms formulare;
            // Registered before the click that opens the dialog. The lists it fills belong to the
            // test and are checked once the click has returned.
            formulare.whenShown<TfrmFelderJustieren>([&](TfrmFelderJustieren &dialog) {
                spalten = dialog.DBGrid1->columns().size();
                db::Table &zeilen = *editor.Table2;
                // Walks through all rows the dialog can reach. The list of names must end up with
                // just this form's, so other forms' rows are out of reach.
                for (zeilen.first(); !zeilen.eof(); zeilen.next())
                    namen << zeilen.fieldByName(QStringLiteral("Name")).asString();
                // Back to the first row, since the loop has left the table at its end.
                zeilen.first();
                // Column 0 holds the name, so the offsets start at 1: 51 columns give 50 offsets
                // for the IMO, 49 give 48 for the shipper's declaration.
                for (qsizetype spalte = 1; spalte < spalten; ++spalte)
                    versaetze << dialog.DBGrid1->cellText(0, int(spalte));
                dialog.btnOK->click();
            });
            editor.btnFelderJustieren->click();
            EXPECT_EQ(spalten, fall.spalten);
            EXPECT_EQ(namen, QStringList{seite});
            // Shown as the store holds them: an empty offset would show no 0.
            EXPECT_EQ(versaetze, QStringList(fall.spalten - 1, QStringLiteral("0")));
        }
        const QStringList mitZeile = drucken(fall.art);
        // Needed for the comparison below, as two empty prints would also be equal.
        EXPECT_FALSE(mitZeile.isEmpty());
        // Takes the form's row away, so the second print runs without offsets. Equal lists show
        // that a row of zeros moves nothing.
        daten.execute(QStringLiteral("DELETE FROM \"S_FelderJust\" WHERE \"Name\" = ?"), {seite});
        EXPECT_EQ(drucken(fall.art), mitZeile);
    }
}

} // namespace
