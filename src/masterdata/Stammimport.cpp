#include "Stammimport.h"

#include "common/dienste/Austauschlayout.h"
#include "common/dienste/TfrmDatenbank.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/db/ValueRow.h"
#include "platform/files/TableCopy.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/FileError.h"
#include "platform/files/formats/ForeignFile.h"
#include "platform/files/formats/ValueText.h"
#include "platform/sys/SystemReason.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace masterdata {

Strukturfehler::Strukturfehler()
    : db::DatabaseError(QStringLiteral("Die Struktur Ihrer Datenbank entspricht nicht\n"
                                       "               der Vorgabe-Struktur!"))
{
}

namespace {

using files::FileError;

// The rows of a source file: the values of its fields as the file layer
// reads them (texts for a delimited file), texts as UTF-8.
class Importquelle
{
public:
    virtual ~Importquelle() = default;
    virtual QStringList feldnamen() = 0;
    // Rows in the file; -1 when only reading them all tells.
    virtual qint64 saetze() const { return -1; }
    virtual bool naechste(db::ValueRow &werte) = 0;
    // The type of the source's field, Alpha where the file holds text only.
    virtual db::FieldType typ(qsizetype feld) const = 0;
    // Where the row read last stands, for messages: "Zeile 7", "Satz 6";
    // empty before the first row.
    virtual QString stelle() const = 0;
    // Field names of a dBase file are cut to ten characters.
    virtual bool kurzeNamen() const { return false; }
};

// A value as a text file would carry it: a row's values reach the target
// as their texts read in the target field's type.
QString quelltext(const QVariant &wert, db::FieldType typ)
{
    if (wert.typeId() == QMetaType::QString)
        return wert.toString();
    return files::valuetext::format(wert, typ);
}

// "Satz 6" for the sixth row read; nothing before the first.
QString stelleText(const QString &einheit, qint64 nummer)
{
    return nummer > 0 ? QStringLiteral("%1 %2").arg(einheit).arg(nummer) : QString();
}

bool istText(db::FieldType typ)
{
    return typ == db::FieldType::Alpha || typ == db::FieldType::Memo;
}

bool istZahl(db::FieldType typ)
{
    return typ == db::FieldType::Number || typ == db::FieldType::Money || typ == db::FieldType::BCD;
}

bool istGanzzahl(db::FieldType typ)
{
    return typ == db::FieldType::Short || typ == db::FieldType::Long || typ == db::FieldType::AutoInc;
}

// A text into a text field that is not blank (blank text is null): the
// target takes it as it is.
bool textWieGegeben(const QVariant &wert, db::FieldType zieltyp)
{
    return wert.typeId() == QMetaType::QString && istText(zieltyp)
           && !QStringView(*static_cast<const QString *>(wert.constData())).trimmed().isEmpty();
}

// The same for a text of the row, looked at in its UTF-8.
bool textWieGegeben(const db::ValueRow &zeile, qsizetype feld, db::FieldType zieltyp)
{
    if (!zeile.isText(feld) || !istText(zieltyp))
        return false;
    for (const char zeichen : zeile.utf8(feld)) {
        const auto byte = static_cast<unsigned char>(zeichen);
        // Spaces beyond ASCII (a no-break space) only the decoded text tells.
        if (byte >= 0x80)
            return textWieGegeben(zeile.value(feld), zieltyp);
        if (byte != ' ' && (byte < '\t' || byte > '\r'))
            return true;
    }
    return false;
}

// The target field's value of a source value: what quelltext() reads as in
// the target's type; std::nullopt for none. Texts into text fields, whole
// numbers and logicals of the same kind are taken as they are, which gives
// the same without the text on the way.
std::optional<QVariant> zielwert(const QVariant &wert, db::FieldType quelltyp, db::FieldType zieltyp)
{
    if (!wert.isValid() || wert.isNull())
        return QVariant();
    const int art = wert.typeId();
    if (art == QMetaType::QString && istText(zieltyp))
        return textWieGegeben(wert, zieltyp) ? wert : QVariant();
    const qint64 grenze = zieltyp == db::FieldType::Short ? 32767 : 2147483647;
    if ((art == QMetaType::Int || art == QMetaType::LongLong) && istGanzzahl(quelltyp) && istGanzzahl(zieltyp)) {
        const qint64 zahl = wert.toLongLong();
        if (zahl >= -grenze - 1 && zahl <= grenze)
            return QVariant(int(zahl));
    }
    // A whole number in a number field (dBase keeps wide whole numbers so)
    // has its exact digits as text.
    if (art == QMetaType::Double && istZahl(quelltyp) && istGanzzahl(zieltyp)) {
        const double zahl = wert.toDouble();
        if (zahl == std::floor(zahl) && zahl >= double(-grenze - 1) && zahl <= double(grenze))
            return QVariant(int(zahl));
    }
    if (art == QMetaType::Bool && quelltyp == db::FieldType::Logical && zieltyp == db::FieldType::Logical)
        return wert;
    return files::valuetext::parse(quelltext(wert, quelltyp), zieltyp);
}

class DbaseQuelle : public Importquelle
{
public:
    explicit DbaseQuelle(const QString &datei) : leser_(datei) {}

    QStringList feldnamen() override
    {
        QStringList namen;
        for (const db::FieldDef &feld : leser_.definition().fields)
            namen << feld.name;
        return namen;
    }
    qint64 saetze() const override { return leser_.recordCount(); }
    bool naechste(db::ValueRow &werte) override
    {
        if (!leser_.next(werte))
            return false;
        ++satz_;
        return true;
    }
    db::FieldType typ(qsizetype feld) const override { return leser_.definition().fields[feld].type; }
    QString stelle() const override { return stelleText(QStringLiteral("Satz"), satz_); }
    bool kurzeNamen() const override { return true; }

private:
    files::DbaseReader leser_;
    int satz_ = 0;
};

// Paradox, text tables and whatever else the file layer reads whole.
class TabellenQuelle : public Importquelle
{
public:
    TabellenQuelle(const QString &datei, const files::OpenOptions &optionen)
        : daten_(files::readForeignFile(datei, optionen))
    {
    }

    QStringList feldnamen() override
    {
        QStringList namen;
        for (const db::FieldDef &feld : daten_.definition.fields)
            namen << feld.name;
        return namen;
    }
    qint64 saetze() const override { return qint64(daten_.rows.size()); }
    bool naechste(db::ValueRow &werte) override
    {
        if (satz_ >= daten_.rows.size())
            return false;
        werte.clear();
        for (const QVariant &wert : daten_.rows[satz_++])
            werte.appendValue(wert);
        return true;
    }
    db::FieldType typ(qsizetype feld) const override { return daten_.definition.fields[feld].type; }
    QString stelle() const override { return stelleText(QStringLiteral("Satz"), qint64(satz_)); }

private:
    files::ForeignData daten_;
    std::size_t satz_ = 0;
};

// Control characters, and bytes Windows-1252 leaves undefined, mean the
// file is no text table: looked for in the bytes before anything is read,
// so an image or a program file gets its own message, not the structure's.
void textPruefen(const QString &datei, const files::DelimitedFormat &format)
{
    QFile datei_(datei);
    if (!datei_.open(QIODevice::ReadOnly))
        throw FileError::cannotRead(datei, sys::fileReason(datei_));
    const qint64 groesse = datei_.size();
    const uchar *anfang = datei_.map(0, groesse);
    QByteArray gelesen;
    if (!anfang) {
        gelesen = datei_.readAll();
        anfang = reinterpret_cast<const uchar *>(gelesen.constData());
    }
    const bool utf8 = groesse >= 3 && anfang[0] == 0xEF && anfang[1] == 0xBB && anfang[2] == 0xBF;
    const bool windows1252 = !utf8 && format.codePage.toUpper().contains("1252");
    // The bytes looked for, by value: one look per byte of a large file; the
    // line is counted only for a byte found.
    bool verdaechtig[256] = {};
    for (int c = 0; c < 0x20; ++c)
        verdaechtig[c] = c != '\n' && c != '\t' && c != '\r' && c != 0x1A;
    if (windows1252) {
        for (int c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            verdaechtig[c] = true;
    }
    qint64 i = 0;
    while (i < groesse && !verdaechtig[anfang[i]])
        ++i;
    if (i == groesse)
        return;
    const int zeile = 1 + int(std::count(anfang, anfang + i, uchar('\n')));
    if (anfang[i] < 0x20)
        throw FileError(datei, QStringLiteral("Die Datei '%1' ist keine Textdatei: Zeile %2 enthält Steuerzeichen.")
                                   .arg(FileError::displayName(datei))
                                   .arg(zeile));
    throw FileError(datei, QStringLiteral("Die Datei '%1' enthält in Zeile %2 Bytes, die im Zeichensatz "
                                          "Windows-1252 kein Zeichen sind.")
                               .arg(FileError::displayName(datei))
                               .arg(zeile));
}

// A delimited text file, the table's exchange file (common/dienste/Austauschlayout.h);
// blank lines carry no row.
class GetrenntQuelle : public Importquelle
{
public:
    GetrenntQuelle(const Stammdatei &datei, const db::TableDef &tabelle)
    {
        textPruefen(datei.name, datei.textformat);
        quelle_ = Austauschtext(datei.name, datei.textformat, tabelle);
    }

    QStringList feldnamen() override { return quelle_->fieldNames(); }
    bool naechste(db::ValueRow &werte) override { return quelle_->next(werte); }
    db::FieldType typ(qsizetype) const override { return db::FieldType::Alpha; }
    QString stelle() const override { return stelleText(QStringLiteral("Zeile"), quelle_->line()); }

private:
    std::unique_ptr<files::DelimitedSource> quelle_;
};

std::unique_ptr<Importquelle> quelleOeffnen(const Stammdatei &datei, const db::TableDef &tabelle)
{
    const QFileInfo info(datei.name);
    if (!info.exists())
        throw FileError::notFound(datei.name);
    if (info.size() == 0)
        throw FileError(datei.name,
                        QStringLiteral("Die Datei '%1' ist leer.").arg(FileError::displayName(datei.name)));
    if (datei.format == Datenbankformat::TextDelimited)
        return std::make_unique<GetrenntQuelle>(datei, tabelle);
    const files::OpenOptions optionen = stammdateiOptionen(datei);
    if (optionen.format == files::FileFormat::Dbase)
        return std::make_unique<DbaseQuelle>(datei.name);
    return std::make_unique<TabellenQuelle>(datei.name, optionen);
}

// Reports the steps done, but looks at the clock only: the display must not
// hold the import back.
class Fortschrittsmelder
{
public:
    explicit Fortschrittsmelder(const Importfortschritt &fortschritt) : fortschritt_(fortschritt) { uhr_.start(); }

    void schritte(qint64 anzahl)
    {
        erledigt_ += anzahl;
        // The clock every 64th call: reading it costs more than a row.
        if (fortschritt_.melden && ++aufrufe_ % 64 == 0 && uhr_.elapsed() >= 100) {
            fortschritt_.melden(erledigt_);
            uhr_.restart();
        }
    }
    void ende()
    {
        if (fortschritt_.melden)
            fortschritt_.melden(erledigt_);
    }

private:
    const Importfortschritt &fortschritt_;
    QElapsedTimer uhr_;
    qint64 erledigt_ = 0;
    unsigned aufrufe_ = 0;
};

void strukturPruefen(Importquelle &quelle, const db::TableDef &ziel, Fortschrittsmelder &melder)
{
    if (files::firstNameMismatch(quelle.feldnamen(), files::layoutNames(ziel, quelle.kurzeNamen())))
        throw Strukturfehler();
    melder.schritte(ziel.fields.size());
}

// stelle: where in the file, left out when empty (the store refused the
// import before its first row, a record being in edit elsewhere).
FileError importfehler(const QString &datei, const QString &stelle, const QString &text)
{
    return FileError::cannotImport(datei, stelle.isEmpty() ? text : stelle + QStringLiteral(": ") + text);
}

// A text of plain digits (as most files hold their numbers) into a whole
// number field: the number valuetext::parse() reads, without the text on
// the way; nothing where the general reading must decide.
std::optional<int> ganzzahlAusZiffern(const db::ValueRow &zeile, qsizetype feld, db::FieldType zieltyp)
{
    if (!zeile.isText(feld) || !istGanzzahl(zieltyp))
        return std::nullopt;
    const QByteArrayView ziffern = zeile.utf8(feld);
    if (ziffern.isEmpty() || ziffern.size() > 9)
        return std::nullopt;
    qint64 zahl = 0;
    for (const char ziffer : ziffern) {
        if (ziffer < '0' || ziffer > '9')
            return std::nullopt;
        zahl = zahl * 10 + (ziffer - '0');
    }
    if (zahl > (zieltyp == db::FieldType::Short ? 32767 : 2147483647))
        return std::nullopt;
    return int(zahl);
}

// The row's values as the values of the target's fields, by position, in
// place; a row shorter than the target gets the rest empty. Texts the target
// takes as they are stay as they were read.
void zeileUmsetzen(db::ValueRow &zeile, const db::TableDef &ziel, const Stammdatei &datei, const Importquelle &quelle)
{
    // Texts are the row's text slots: a value of another kind holds none.
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile.isText(i) && files::valuetext::holdsNul(zeile.utf8(i)))
            throw importfehler(datei.name, quelle.stelle(),
                               QStringLiteral("Feld %1: %2")
                                   .arg(i < ziel.fields.size() ? ziel.fields[i].name : QString::number(i + 1),
                                        files::valuetext::nulReason()));
    }
    for (qsizetype i = 0; i < ziel.fields.size(); ++i) {
        const db::FieldDef &feld = ziel.fields[i];
        const bool vorhanden = i < zeile.size();
        if (vorhanden && textWieGegeben(zeile, i, feld.type))
            continue;
        if (const std::optional<int> zahl = vorhanden ? ganzzahlAusZiffern(zeile, i, feld.type) : std::nullopt) {
            zeile.setValue(i, *zahl);
            continue;
        }
        const QVariant quellwert = vorhanden ? zeile.value(i) : QVariant();
        const db::FieldType quelltyp = vorhanden ? quelle.typ(i) : db::FieldType::Alpha;
        std::optional<QVariant> wert = zielwert(quellwert, quelltyp, feld.type);
        if (!wert)
            throw importfehler(datei.name, quelle.stelle(),
                               QStringLiteral("Feld %1: '%2' ist kein gültiger Wert.")
                                   .arg(feld.name, quelltext(quellwert, quelltyp)));
        if (wert->isNull() && ziel.primaryKey.contains(feld.name, Qt::CaseInsensitive))
            throw importfehler(datei.name, quelle.stelle(), QStringLiteral("Feld %1 ist leer.").arg(feld.name));
        zeile.setValue(i, *wert);
    }
}

// The key is the table's primary key: the store updates or inserts each
// row by it, without a cursor.
bool primaerschluesselIst(const db::TableDef &ziel, int schluesselfelder)
{
    if (ziel.primaryKey.size() != schluesselfelder || ziel.fields.size() < schluesselfelder)
        return false;
    for (int i = 0; i < schluesselfelder; ++i) {
        if (ziel.fields[i].name.compare(ziel.primaryKey[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

int perBatch(db::Table &ziel, const db::TableDef &def, Importquelle &quelle, const Stammdatei &datei,
             Fortschrittsmelder &melder)
{
    const qint64 felder = def.fields.size();
    int zeilen = 0;
    const auto naechste = [&](db::ValueRow &werte) {
        if (!quelle.naechste(werte))
            return false;
        zeileUmsetzen(werte, def, datei, quelle);
        ++zeilen;
        melder.schritte(felder);
        return true;
    };
    try {
        db::batchMove(def, std::function<bool(db::ValueRow &)>(naechste), *ziel.database(), ziel.tableName(),
                      db::BatchMode::AppendUpdate);
    } catch (const FileError &) {
        throw;
    } catch (const db::DatabaseError &fehler) {
        throw importfehler(datei.name, quelle.stelle(), fehler.message());
    }
    return zeilen;
}

// The key is a part of the current order (the goods numbers' first five
// fields): the first record with it is changed, as the cursor finds it.
int perCursor(db::Table &ziel, const db::TableDef &def, int schluesselfelder, Importquelle &quelle,
              const Stammdatei &datei, Fortschrittsmelder &melder)
{
    QList<db::Field *> felder;
    for (const db::FieldDef &feld : def.fields)
        felder << &ziel.fieldByName(feld.name);
    db::ValueRow zeile;
    QVariantList werte;
    int zeilen = 0;
    db::Transaction transaktion(*ziel.database());
    QString feldname;
    try {
        while (quelle.naechste(zeile)) {
            zeileUmsetzen(zeile, def, datei, quelle);
            werte.resize(def.fields.size());
            for (qsizetype i = 0; i < werte.size(); ++i)
                werte[i] = i < zeile.size() ? zeile.value(i) : QVariant();
            if (ziel.findKey(werte.mid(0, schluesselfelder)))
                ziel.edit();
            else
                ziel.append();
            for (qsizetype i = 0; i < werte.size(); ++i) {
                feldname = def.fields[i].name;
                if (werte[i].isNull())
                    felder[i]->clear();
                else
                    felder[i]->setValue(werte[i]);
            }
            feldname.clear();
            ziel.post();
            ++zeilen;
            melder.schritte(def.fields.size());
        }
        transaktion.commit();
    } catch (const FileError &) {
        ziel.cancel();
        throw;
    } catch (const db::DatabaseError &fehler) {
        ziel.cancel();
        throw importfehler(datei.name, quelle.stelle(),
                           feldname.isEmpty() ? fehler.message()
                                              : QStringLiteral("Feld %1: %2").arg(feldname, fehler.message()));
    }
    return zeilen;
}

} // namespace

files::OpenOptions stammdateiOptionen(const Stammdatei &datei)
{
    files::OpenOptions optionen;
    optionen.format = files::formatForPath(datei.name);
    if (!optionen.format && datei.format == Datenbankformat::DBase)
        optionen.format = files::FileFormat::Dbase;
    if (!optionen.format && datei.format == Datenbankformat::Paradox)
        optionen.format = files::FileFormat::Paradox;
    if (!optionen.format && datei.format == Datenbankformat::TextFixed)
        optionen.format = files::FileFormat::TextTable;
    return optionen;
}

int formatZurEndung(const QString &dateiName)
{
    switch (files::formatForPath(dateiName).value_or(files::FileFormat::Access)) {
    case files::FileFormat::Dbase:
        return Datenbankformat::DBase;
    case files::FileFormat::Paradox:
        return Datenbankformat::Paradox;
    case files::FileFormat::TextTable:
        return Datenbankformat::TextFixed;
    default:
        return Datenbankformat::Keines;
    }
}

int stammdatenImportieren(db::Table &ziel, int schluesselfelder, const Stammdatei &datei,
                          const Importfortschritt &fortschritt)
{
    std::unique_ptr<Importquelle> quelle = quelleOeffnen(datei, ziel.definition());
    const db::TableDef def = Austauschlayout(ziel.definition());
    if (fortschritt.beginnen && quelle->saetze() >= 0)
        fortschritt.beginnen(quelle->saetze() * def.fields.size() + def.fields.size());
    Fortschrittsmelder melder(fortschritt);
    strukturPruefen(*quelle, def, melder);

    int zeilen = 0;
    ziel.checkBrowseMode();
    ziel.disableControls();
    try {
        zeilen = primaerschluesselIst(def, schluesselfelder)
                     ? perBatch(ziel, def, *quelle, datei, melder)
                     : perCursor(ziel, def, schluesselfelder, *quelle, datei, melder);
    } catch (...) {
        ziel.enableControls();
        ziel.refresh();
        throw;
    }
    melder.ende();
    ziel.enableControls();
    ziel.refresh();
    return zeilen;
}

void stammdatenExportieren(db::Table &ziel, const Stammdatei &datei)
{
    switch (datei.format) {
    case Datenbankformat::DBase:
        return files::writeForeignFile(Austauschdaten(files::tableData(ziel)), datei.name, files::FileFormat::Dbase);
    case Datenbankformat::Paradox:
        return files::writeForeignFile(Austauschdaten(files::tableData(ziel)), datei.name, files::FileFormat::Paradox);
    case Datenbankformat::TextFixed:
        return files::writeForeignFile(Austauschdaten(files::tableData(ziel)), datei.name,
                                       files::FileFormat::TextTable);
    default:
        break;
    }
    ziel.checkBrowseMode();
    files::DelimitedWriter schreiber(datei.name, datei.textformat);
    QStringList namen;
    QList<db::Field *> felder;
    for (const db::FieldDef &feld : Austauschlayout(ziel.definition()).fields) {
        namen << feld.name;
        felder << &ziel.fieldByName(feld.name);
    }
    schreiber.writeHeader(namen);
    QList<files::DelimitedValue> werte;
    ziel.disableControls();
    const auto wieder = qScopeGuard([&ziel] {
        ziel.first();
        ziel.enableControls();
    });
    for (ziel.first(); !ziel.eof(); ziel.next()) {
        werte.clear();
        for (const db::Field *feld : felder) {
            const db::FieldType typ = feld->def().type;
            werte.append({feld->asString(), typ == db::FieldType::Alpha || typ == db::FieldType::Memo});
        }
        schreiber.writeRecord(werte);
    }
    schreiber.commit();
}

} // namespace masterdata
