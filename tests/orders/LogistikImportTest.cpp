// The logistics import: the splitter of delimited lines, the structure
// check, the reading of each format and the register's way into it.
#include "Austauschdateien.h"
#include "Logistikdaten.h"

#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/dienste/TfrmDatenbank.h"
#include "orders/LogistikEinlesen.h"
#include "orders/TfrmRegieLogistik.h"
#include "platform/files/formats/FileError.h"
#include "platform/files/TableCopy.h"
#include "platform/files/formats/TextTable.h"
#include "platform/ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace logistiktest {

namespace {

// A delimited file: the header line, then the rows, ";" between columns.
QString textdatei(const QTemporaryDir &ordner, const QString &name, const QStringList &kopfzeile,
                  const QStringList &zeilen)
{
    const QString pfad = ordner.filePath(name);
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write((kopfzeile.join(u';') + u"\r\n"_s).toLatin1());
    for (const QString &zeile : zeilen)
        datei.write((zeile + u"\r\n"_s).toLatin1());
    return pfad;
}

} // namespace

TEST(FeldAbtrennen, TakesTheNextColumnOffTheRest)
{
    struct Fall
    {
        QString rest;
        QString feld;
        QString danach;
    };
    const QList<Fall> faelle{
        {u"\"Meier; Söhne\";12"_s, u"Meier; Söhne"_s, u"12"_s},
        {u"abc;def;ghi"_s, u"abc"_s, u"def;ghi"_s},
        {u"\"allein\""_s, u"allein"_s, u""_s},
        {u"\"Zoll \"\"Nord\"\"\";x"_s, u"Zoll \"Nord\""_s, u"x"_s},
        {u";x"_s, u""_s, u"x"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.rest.toStdString());
        QString rest = fall.rest;
        EXPECT_EQ(FeldAbtrennen(rest, u'"', u';'), fall.feld);
        EXPECT_EQ(rest, fall.danach);
    }
}

class LogistikImportTest : public SpeicherTest<Logistikdaten>
{
protected:
    Logistikquelle getrennt(const QStringList &kopfzeilen, const QStringList &positionszeilen,
                            QStringList koepfe = {}, QStringList positionen = {})
    {
        if (koepfe.isEmpty())
            koepfe = feldnamen(Tabelle_Logistik());
        if (positionen.isEmpty())
            positionen = feldnamen(Tabelle_LogPos());
        Logistikquelle quelle;
        quelle.format = Datenbankformat::TextDelimited;
        quelle.kopfdatei = textdatei(ordner, u"kopf.txt"_s, koepfe, kopfzeilen);
        quelle.positionsdatei = textdatei(ordner, u"pos.txt"_s, positionen, positionszeilen);
        return quelle;
    }
    // The message the import refused the source with; empty when it went in.
    QString einlesen(const Logistikquelle &quelle)
    {
        try {
            logistikEinlesen(daten->datenbank, quelle);
        } catch (const db::DatabaseError &fehler) {
            return fehler.message();
        }
        return {};
    }

    QTemporaryDir ordner;
};

// A position line: number, position, description, then empty columns up to
// DM and EURO.
QString positionszeile(const QString &nummer, const QString &pos, const QString &dm, const QString &euro)
{
    QStringList spalten(Tabelle_LogPos().fields.size(), QString());
    spalten[0] = nummer;
    spalten[1] = pos;
    spalten[spalten.size() - 3] = dm;
    spalten[spalten.size() - 2] = euro;
    return spalten.join(u';');
}

// The header names in lower case pass; two neighbours swapped fail before
// anything changes, the message naming the first field that differs.
TEST_P(LogistikImportTest, TheStructureIsCheckedByPlaceBeforeAnythingChanges)
{
    daten->beleg(4, 2);
    QStringList klein = feldnamen(Tabelle_Logistik());
    for (QString &name : klein)
        name = name.toLower();
    EXPECT_EQ(einlesen(getrennt({u"7;01.02.2024;\"DE\""_s}, {}, klein)), QString());
    EXPECT_EQ(daten->belege(), 1);
    EXPECT_EQ(daten->kopf(7, u"F1_1"_s), u"DE"_s);

    QStringList vertauscht = feldnamen(Tabelle_Logistik());
    vertauscht.swapItemsAt(3, 4);
    const QString meldung = einlesen(getrennt({u"9;01.02.2024"_s}, {}, vertauscht));
    EXPECT_TRUE(meldung.startsWith(u"Die Struktur Ihrer Datenbank entspricht nicht\n"
                                   "               der Vorgabe-Struktur!"_s))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(u"Feld 4"_s)) << meldung.toStdString();
    EXPECT_EQ(daten->belege(), 1);
    EXPECT_EQ(daten->kopf(7, u"F1_1"_s), u"DE"_s);
}

// Positions: a number with a decimal comma stored whole, logical texts,
// an empty logical true; positions without a header are gone afterwards.
TEST_P(LogistikImportTest, DelimitedPositionsAndTheirLogicalColumns)
{
    daten->beleg(4, 2);
    daten->zeileEinfuegen(u"LogPos"_s, {{u"BELEGNR"_s, 99}, {u"POS"_s, 1}});
    struct Fall
    {
        QString pos;
        QString dm;
        QString euro;
        int gespeichert;
        bool dmWert;
        bool euroWert;
    };
    const QList<Fall> faelle{
        {u"1,0"_s, u"FALSCH"_s, u""_s, 1, false, true},
        {u"2"_s, u"false"_s, u"0"_s, 2, false, false},
        {u"2,6"_s, u"Wahr"_s, u"T"_s, 3, true, true},
    };
    QStringList zeilen;
    for (const Fall &fall : faelle)
        zeilen << positionszeile(u"5"_s, fall.pos, fall.dm, fall.euro);
    ASSERT_EQ(einlesen(getrennt({u"5;03.04.2024 10:30"_s}, zeilen)), QString());
    EXPECT_EQ(daten->kopf(5, u"DATUM"_s), QDate(2024, 4, 3).toString(Qt::ISODate));
    EXPECT_EQ(daten->belege(), 1);
    EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"LogPos\""_s).toInt(), 3);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.pos.toStdString());
        EXPECT_EQ(daten->position(5, fall.gespeichert, u"DM"_s) == u"true"_s || daten->position(5, fall.gespeichert, u"DM"_s) == u"1"_s, fall.dmWert);
        EXPECT_EQ(daten->position(5, fall.gespeichert, u"EURO"_s) == u"true"_s || daten->position(5, fall.gespeichert, u"EURO"_s) == u"1"_s, fall.euroWert);
    }
}

// A row that cannot be read deep in a large file: both tables stay as they
// were, the message names file, line and field.
TEST_P(LogistikImportTest, ABadRowLeavesBothTablesAsTheyWere)
{
    daten->beleg(4, 2);
    QStringList koepfe;
    QStringList positionen;
    for (int i = 1; i <= 3000; ++i) {
        koepfe << u"%1;01.02.2024"_s.arg(i);
        positionen << positionszeile(QString::number(i), u"1"_s, {}, {});
    }
    positionen[2499] = positionszeile(u"2500"_s, u"eins"_s, {}, {});
    const QString meldung = einlesen(getrennt(koepfe, positionen));
    EXPECT_TRUE(meldung.contains(u"pos.txt"_s)) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(u"Zeile 2501"_s)) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(u"Feld POS"_s)) << meldung.toStdString();
    EXPECT_EQ(daten->belege(), 1);
    EXPECT_EQ(daten->positionen(4), 2);

    // An unclosed quote is refused with its line, not taken as the rest.
    const QString offen = einlesen(getrennt({u"1;01.02.2024;\"DE;x"_s}, {}));
    EXPECT_TRUE(offen.contains(u"kopf.txt"_s)) << offen.toStdString();
    EXPECT_EQ(daten->belege(), 1);

    // A text with a NUL character: the same German refusal on every store
    // (one store would keep it, the other refuse it in its own words).
    const QString nul = einlesen(getrennt({u"1;01.02.2024;\"D"_s + QChar(0) + u"E\""_s}, {}));
    EXPECT_EQ(nul, u"Die Datei '%1' kann nicht eingelesen werden: Zeile 2, Feld F1_1: Der Text enthält ein "
                   "Nullzeichen (NUL), das die Datenbank nicht speichern kann."_s
                       .arg(QDir::toNativeSeparators(ordner.filePath(u"kopf.txt"_s))));
    EXPECT_EQ(daten->belege(), 1);
}

// Files another system wrote with the 73 header fields up to box B and the
// position fields, as delimited text and as tables of each kind: each
// comes in whole.
TEST_P(LogistikImportTest, FilesWithTheRecordsFieldsComeInInEveryFormat)
{
    const db::TableDef kopfdef = dateilayout(Tabelle_Logistik());
    const db::TableDef posdef = dateilayout(Tabelle_LogPos());
    ASSERT_EQ(kopfdef.fields.size(), 73);
    ASSERT_EQ(kopfdef.fields.last().name, u"FB4"_s);
    ASSERT_EQ(posdef.fields.last().name, u"Bestland"_s);
    QVariantList kopf = dateizeile(kopfdef, {12, QDate(2024, 6, 3)});
    kopf.last() = u"Konto 4"_s;
    const files::ForeignData koepfe{kopfdef, {kopf}};
    const files::ForeignData positionen{posdef, {dateizeile(posdef, {12, 1, u"10 FS"_s})}};

    struct Fall
    {
        int format;
        QString endung;
        files::FileFormat dateiformat;
    };
    const QList<Fall> faelle{
        {Datenbankformat::DBase, u"dbf"_s, files::FileFormat::Dbase},
        {Datenbankformat::Paradox, u"db"_s, files::FileFormat::Paradox},
        {Datenbankformat::TextFixed, u"txt"_s, files::FileFormat::TextTable},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.endung.toStdString());
        Logistikquelle quelle;
        quelle.format = fall.format;
        quelle.kopfdatei = ordner.filePath(u"kopf."_s + fall.endung);
        quelle.positionsdatei = ordner.filePath(u"pos."_s + fall.endung);
        files::writeForeignFile(koepfe, quelle.kopfdatei, fall.dateiformat);
        files::writeForeignFile(positionen, quelle.positionsdatei, fall.dateiformat);
        ASSERT_EQ(einlesen(quelle), QString());
        EXPECT_EQ(daten->belege(), 1);
        EXPECT_EQ(daten->kopf(12, u"FB4"_s), u"Konto 4"_s);
        EXPECT_EQ(daten->position(12, 1, u"F31_1"_s), u"10 FS"_s);
    }

    const QString meldung = einlesen(getrennt({u"13;04.06.2024"_s}, {positionszeile(u"13"_s, u"1"_s, {}, {})},
                                              feldnamen(kopfdef), feldnamen(posdef)));
    EXPECT_EQ(meldung, QString());
    EXPECT_EQ(daten->belege(), 1);
    EXPECT_EQ(daten->positionen(13), 1);
}

// Engine tables bring each header's positions under it; a position of no
// header in the source stays out.
TEST_P(LogistikImportTest, TablePositionsFollowTheirHeaders)
{
    daten->zeileEinfuegen(u"LogPos"_s, {{u"BELEGNR"_s, 99}, {u"POS"_s, 1}});
    files::ForeignData koepfe{Tabelle_Logistik(), {}};
    for (int nummer : {20, 10})
        koepfe.rows.push_back({nummer, QDate(2024, 1, nummer / 10)});
    files::ForeignData positionen{Tabelle_LogPos(), {}};
    for (const auto &[nummer, pos] : {std::pair{10, 1}, {20, 1}, {10, 2}, {30, 1}, {20, 2}})
        positionen.rows.push_back({nummer, pos, u"Ware %1/%2"_s.arg(nummer).arg(pos)});
    Logistikquelle quelle;
    quelle.format = Datenbankformat::TextFixed;
    quelle.kopfdatei = ordner.filePath(u"kopf.txt"_s);
    quelle.positionsdatei = ordner.filePath(u"pos.txt"_s);
    files::writeTextTableFile(koepfe, quelle.kopfdatei);
    files::writeTextTableFile(positionen, quelle.positionsdatei);
    ASSERT_EQ(einlesen(quelle), QString());
    EXPECT_EQ(daten->belege(), 2);
    EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"LogPos\""_s).toInt(), 4);
    EXPECT_EQ(daten->position(20, 2, u"F31_1"_s), u"Ware 20/2"_s);
    EXPECT_EQ(daten->positionen(30), 0);
    EXPECT_EQ(daten->positionen(99), 0);
}

// From the register: Yes with a stored format and existing files runs
// without a dialog; the button asks for another format and the files, and
// a cancelled file dialog leaves everything as it was.
TEST_P(LogistikImportTest, TheRegisterRunsTheImport)
{
    daten->beleg(4, 2);
    const Logistikquelle quelle = getrennt({u"8;01.02.2024"_s}, {positionszeile(u"8"_s, u"1"_s, {}, {})});
    IniSchreiben(u"LogistikDBFormat"_s, u"3"_s);
    IniSchreiben(u"LogistikDBPfad"_s, quelle.kopfdatei);
    IniSchreiben(u"LogistikDB2"_s, quelle.positionsdatei);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"Wollen Sie die Daten importieren?"_s, ui::ModalResult::Yes);
        TfrmRegieLogistik regie(daten->datenbank);
        regie.show();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->belege(), 1);
        EXPECT_EQ(daten->positionen(8), 1);

        ui::SpeedButton *import = regie.zusatzbefehl(u"bbtImport"_s);
        ASSERT_NE(import, nullptr);
        EXPECT_TRUE(import->isEnabled());
        daten->beleg(4, 2);
        dialoge.answerMessage(u"Möchten Sie ein anderes Datenbank-Format importieren?"_s, ui::ModalResult::No);
        dialoge.answerOpenFile(std::nullopt);
        import->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->belege(), 2);
        EXPECT_TRUE(regie.regie().kopf().isOpen());
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    IniSchreiben(u"LogistikDBFormat"_s, u"0"_s);
    IniSchreiben(u"LogistikDBPfad"_s, {});
    IniSchreiben(u"LogistikDB2"_s, {});
}

SPEICHER_TESTS(LogistikImportTest);

} // namespace logistiktest
