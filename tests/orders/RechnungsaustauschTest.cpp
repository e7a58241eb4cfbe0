// Invoices to and from other systems: every format read back as written,
// the master record with them, the imported invoices numbered anew.
#include "Auftragsspeicher.h"

#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/Belegart.h"
#include "common/Ini.h"
#include "common/TfrmDatenbank.h"
#include "orders/Rechnungsaustausch.h"
#include "orders/TfrmRechnungimport.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;


// A name with both separators and the double quote in it.
const QString kniffligerName = u"Meier; \"Nord\", Söhne"_s;

class RechnungsaustauschTest : public SpeicherTest<Auftragsspeicher>
{
protected:
    void SetUp() override
    {
        SpeicherTest<Auftragsspeicher>::SetUp();
        daten->auftrag(5, kniffligerName);
        daten->auftrag(7, u"Schulz"_s);
        daten->auftrag(Belegart::MasterFormularNr, u"Vorlage"_s);
        daten->zeilen(u"ARTIKE"_s, 5, {1, 2});
        daten->zeilen(u"ARTIKE"_s, Belegart::MasterFormularNr, {1});
        daten->datenbank.execute(u"UPDATE \"ARTIKE\" SET \"Praefberech\" = (\"Pos\" = 2) WHERE \"Belegnr\" = 5"_s);
    }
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
        const auto schreiben = [this](const QString &name, const db::TableDef &def, const QStringList &zeilen) {
            QStringList namen;
            for (const db::FieldDef &feld : def.fields)
                namen << u"\"%1\""_s.arg(feld.name);
            QFile datei(ordner.filePath(name));
            datei.open(QIODevice::WriteOnly);
            datei.write((namen.join(u';') + u"\r\n"_s + zeilen.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
            return Rechnungsdatei{datei.fileName(), Datenbankformat::TextDelimited, {}};
        };
        QStringList koepfe;
        QStringList positionen;
        for (int nummer : nummern) {
            koepfe << u"%1;01.03.2024;7;\"Kunde %1\""_s.arg(nummer);
            positionen << u"%1;1;\"Ware %1\""_s.arg(nummer) << u"%1;2;\"Ware %1\""_s.arg(nummer);
        }
        return {schreiben(u"kopf.txt"_s, Tabelle_RECHNUNG(), koepfe),
                schreiben(u"pos.txt"_s, Tabelle_ARTIKE(), positionen)};
    }

    QTemporaryDir ordner;
};

// Exported in each format and imported again: the invoices come back under
// the next free numbers with their names and positions as they were; the
// master record comes back as an ordinary invoice and stays as it was.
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
    const QList<Fall> faelle{
        {Datenbankformat::DBase, u"r.dbf"_s, u"a.dbf"_s, u';', u'"'},
        {Datenbankformat::Paradox, u"r.db"_s, u"a.db"_s, u';', u'"'},
        {Datenbankformat::TextFixed, u"r.txt"_s, u"a.txt"_s, u';', u'"'},
        {Datenbankformat::TextDelimited, u"r.csv"_s, u"a.csv"_s, u';', u'"'},
        {Datenbankformat::TextDelimited, u"r2.csv"_s, u"a2.csv"_s, u',', u'\''},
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
        if (fall.format != Datenbankformat::TextDelimited)
            positionen.format = Datenbankformat::TextFixed;

        const int vorher = rechnungen();
        const qint64 start = rechnungsstartVorschlag(daten->datenbank);
        const QList<qint64> neu = Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, start);
        ASSERT_EQ(neu, (QList<qint64>{start + 1, start + 2, start + 3}));
        EXPECT_EQ(rechnungen(), vorher + 3);
        EXPECT_EQ(daten->kopf(neu[0], u"kunde1"_s), kniffligerName);
        EXPECT_EQ(daten->kopf(neu[0], u"Waehrung"_s), u"USD"_s);
        EXPECT_EQ(daten->wert(u"SELECT \"Redatum\" FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"_s, {neu[0]}).toDate(),
                  QDate(2024, 2, 1));
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[0]), daten->zeilenliste(u"ARTIKE"_s, 5));
        EXPECT_TRUE(position(neu[0], 2, u"Praefberech"_s).toBool());
        EXPECT_FALSE(position(neu[0], 1, u"Praefberech"_s).toBool());
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[1]), QStringList());
        EXPECT_EQ(daten->kopf(neu[2], u"kunde1"_s), u"Vorlage"_s);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, neu[2]),
                  daten->zeilenliste(u"ARTIKE"_s, Belegart::MasterFormularNr));
        EXPECT_EQ(daten->kopf(Belegart::MasterFormularNr, u"kunde1"_s), u"Vorlage"_s);
        // Back to the store the next format starts from.
        for (qint64 nummer : neu) {
            daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" = ?"_s, {nummer});
            daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" = ?"_s, {nummer});
        }
    }

    // Delimited text: names quoted, numbers and dates bare, logical values
    // as words; the master's line too.
    QFile positionen(ordner.filePath(u"a.csv"_s));
    ASSERT_TRUE(positionen.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(positionen.readAll());
    EXPECT_TRUE(text.startsWith(u"\"Belegnr\";\"Pos\";"_s)) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(u"\r\n5;2;\"5/2\";"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u";Wahr"_s));
    EXPECT_TRUE(text.contains(u";Falsch"_s));
    EXPECT_TRUE(text.contains(u"\r\n2000000000;1;"_s)) << text.toStdString();
}

// The new numbers: from the start on, each the first free one.
TEST_P(RechnungsaustauschTest, ImportedInvoicesTakeTheFreeNumbersFromTheStart)
{
    struct Fall
    {
        QList<int> vorhanden;
        qint64 start;
        QList<qint64> neu;
    };
    const QList<Fall> faelle{
        {{120}, 120, {121, 122, 123}},
        {{120, 121, 123}, 120, {122, 124, 125}},
        {{120}, 3, {3, 4, 5}},
        {{120}, 119, {119, 121, 122}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.start);
        daten->datenbank.execute(u"DELETE FROM \"RECHNUNG\" WHERE \"Belegnr\" < ?"_s, {Belegart::MasterFormularNr});
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\" WHERE \"Belegnr\" < ?"_s, {Belegart::MasterFormularNr});
        for (int nummer : fall.vorhanden)
            daten->auftrag(nummer, u"Bestand"_s);
        const auto [kopf, positionen] = textdateien({1, Belegart::MasterFormularNr, 2});
        EXPECT_EQ(Rechnungsimport(kopf, positionen).einlesen(daten->datenbank, fall.start), fall.neu);
        EXPECT_EQ(daten->kopf(fall.neu[1], u"kunde1"_s), u"Kunde 2000000000"_s);
        EXPECT_EQ(daten->kopf(fall.neu[2], u"kunde1"_s), u"Kunde 2"_s);
        EXPECT_EQ(daten->zeilenliste(u"ARTIKE"_s, fall.neu[2]), (QStringList{u"1=Ware 2"_s, u"2=Ware 2"_s}));
        EXPECT_EQ(daten->kopf(Belegart::MasterFormularNr, u"kunde1"_s), u"Vorlage"_s);
    }

    struct Eingabe
    {
        QString text;
        std::optional<qint64> start;
    };
    for (const Eingabe &eingabe : QList<Eingabe>{{u"120"_s, 120},
                                                 {u" 1999999999 "_s, 1999999999},
                                                 {u"2000000000"_s, std::nullopt},
                                                 {u"0"_s, std::nullopt},
                                                 {u"12a"_s, std::nullopt},
                                                 {u""_s, std::nullopt}}) {
        SCOPED_TRACE(eingabe.text.toStdString());
        EXPECT_EQ(rechnungsstartLesen(eingabe.text), eingabe.start);
    }
    EXPECT_EQ(rechnungsstartVorschlag(daten->datenbank), 122);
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
        ADD_FAILURE() << "kein Fehler";
    } catch (const db::DatabaseError &fehler) {
        EXPECT_TRUE(fehler.message().contains(u"pos.txt"_s)) << fehler.message().toStdString();
        EXPECT_TRUE(fehler.message().contains(u"Zeile 8, Feld Pos"_s)) << fehler.message().toStdString();
    }
    EXPECT_EQ(rechnungen(), 3);

    QFile kopfdatei(kopf.name);
    kopfdatei.open(QIODevice::WriteOnly);
    kopfdatei.write("\"Belegnr\";\"Kunde1\"\r\n1;x\r\n");
    kopfdatei.close();
    try {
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
    IniSchreiben(u"Rechnung-Import"_s, u"3"_s);
    const QString kopf = ordner.filePath(u"k.txt"_s);
    const QString positionen = ordner.filePath(u"p.txt"_s);
    ScriptedDialogs dialoge;
    ModalForms formulare;
    formulare.whenShown<TfrmRechnungimport>([&](TfrmRechnungimport &form) {
        EXPECT_EQ(form.windowTitle(), u"Stammdaten Import !          * Rechnung *"_s);
        dialoge.answerSaveFile(kopf).answerSaveFile(positionen);
        form.SpeedButton2->click();
        dialoge.answerOpenFile(kopf).answerOpenFile(positionen);
        form.mnuDatenbankOeffnen->trigger();
        dialoge.answerInput(u"Rechnungen Importieren ab BelegNr."_s, u"2000000000"_s);
        dialoge.answerMessage(u"Sie haben keine gültige BelegNr. eingegeben!"_s, ui::ModalResult::Ok);
        form.SpeedButton1->click();
        dialoge.acceptInput(u"Rechnungen Importieren ab BelegNr."_s);
        form.SpeedButton1->click();
        form.mnuSchliessen->trigger();
    });
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    regie.show();
    ui::SpeedButton *import = regie.zusatzbefehl(u"SpeedButton13"_s);
    ASSERT_TRUE(import->isEnabled());
    import->click();
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->kopf(8, u"kunde1"_s), kniffligerName);
    EXPECT_EQ(daten->kopf(9, u"kunde1"_s), u"Schulz"_s);
    EXPECT_EQ(daten->kopf(10, u"kunde1"_s), u"Vorlage"_s);
    EXPECT_EQ(rechnungen(), 6);
    EXPECT_EQ(IniLesen(u"Rechnung-Import"_s, {}), u"3"_s);
    regie.setModalResult(ui::ModalResult::Cancel);
    IniSchreiben(u"Rechnung-Import"_s, u"-1"_s);
}

SPEICHER_TESTS(RechnungsaustauschTest);

} // namespace
