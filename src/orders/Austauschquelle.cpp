/*
 * Opens a file another system wrote, hands out its rows one at a time and turns their values into
 * those of a target table's fields. quelleOeffnen chooses between a delimited source, which reads
 * as it goes, and a table source, which holds the whole file and walks it through a list of row
 * places. strukturPruefen belongs before the first naechste, since asking a delimited source for
 * its field names takes the heading line off. Rows then pass through naechste, their values
 * through zielwert, and a value that fails is reported by wertfehler with the place of the row
 * read last.
 */
#include "orders/Austauschquelle.h"

#include "common/dienste/Austauschlayout.h"
#include "common/dienste/TfrmDatenbank.h"

#include "platform/db/DatabaseError.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/ValueText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;
using files::FileError;

// The NUL check sits above lesen, so both kinds of source get it. By then the row has been read,
// which is why stelle() names the right one.
bool Austauschquelle::naechste(QVariantList &werte)
{
    if (!lesen(werte))
        return false;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const QVariant &wert = werte[i];
        // The type test comes first because the cast reads the QString inside the variant
        // directly. Without a name for the column its number from 1 is told: "Feld 3" for index 2.
        if (wert.typeId() == QMetaType::QString
            && files::valuetext::holdsNul(*static_cast<const QString *>(wert.constData())))
            throw FileError::cannotImport(datei, u"%1, Feld %2: %3"_s.arg(
                                                     stelle(), i < namen_.size() ? namen_[i] : QString::number(i + 1),
                                                     files::valuetext::nulReason()));
    }
    return true;
}

Tabellenquelle::Tabellenquelle(files::ForeignData daten, const QString &name, bool kurzeNamen)
    : daten_(std::move(daten)), kurzeNamen_(kurzeNamen)
{
    datei = name;
    // Until another order is set, the rows come as the file has them: 0, 1, 2 and so on.
    folge_.resize(daten_.rows.size());
    for (std::size_t i = 0; i < folge_.size(); ++i)
        folge_[i] = i;
}

QStringList Tabellenquelle::feldnamen()
{
    // Cleared first, so that asking twice does not double the names.
    namen_.clear();
    for (const db::FieldDef &feld : daten_.definition.fields)
        namen_ << feld.name;
    return namen_;
}

bool Tabellenquelle::lesen(QVariantList &werte)
{
    // satz_ counts places in folge_, not rows of the file, and stands one past the row read last.
    if (satz_ >= folge_.size())
        return false;
    werte = daten_.rows[folge_[satz_++]];
    return true;
}

db::FieldType Tabellenquelle::typ(qsizetype feld) const
{
    return feld < daten_.definition.fields.size() ? daten_.definition.fields[feld].type : db::FieldType::Alpha;
}

// The row's place in the file, counted from 1, whatever the reading order: with folge_ 4, 0 the
// first row read is "Satz 5". Before any read it is "Satz 0".
QString Tabellenquelle::stelle() const
{
    return u"Satz %1"_s.arg(satz_ > 0 ? folge_[satz_ - 1] + 1 : 0);
}

// Keys are compared as trimmed text, so a number and its text match. With file keys 7, 8, 7 and
// heads 8, 7 the order becomes 1, 0, 2: rows of one key keep their file order. A key given twice
// in koepfe brings its rows twice.
void Tabellenquelle::nachKoepfen(const std::vector<QVariantList> &koepfe)
{
    QHash<QString, std::vector<std::size_t>> proKopf;
    for (std::size_t i = 0; i < daten_.rows.size(); ++i)
        proKopf[daten_.rows[i].value(0).toString().trimmed()].push_back(i);
    std::vector<std::size_t> folge;
    folge.reserve(daten_.rows.size());
    for (const QVariantList &kopf : koepfe) {
        const auto gefunden = proKopf.constFind(kopf.value(0).toString().trimmed());
        if (gefunden != proKopf.cend())
            folge.insert(folge.end(), gefunden->begin(), gefunden->end());
    }
    folge_ = std::move(folge);
    // Reading starts over, as the old place would point into a list that is gone.
    satz_ = 0;
}

Textquelle::Textquelle(const QString &name, const files::DelimitedFormat &format, const db::TableDef &tabelle)
    : quelle_(Austauschtext(name, format, tabelle))
{
    datei = name;
    layout = quelle_->layout();
}

QStringList Textquelle::feldnamen()
{
    namen_ = quelle_->fieldNames();
    return namen_;
}

bool Textquelle::lesen(QVariantList &werte)
{
    return quelle_->next(werte);
}

QString Textquelle::stelle() const
{
    return u"Zeile %1"_s.arg(quelle_->line());
}

bool istTextformat(int format)
{
    return format == Datenbankformat::TextDelimited || format == Datenbankformat::CsvDateien;
}

// Choosing dBase, Paradox or fixed text overrides the extension; for the other formats the
// extension's answer stands.
files::OpenOptions tabellenoptionen(const QString &datei, int format)
{
    files::OpenOptions optionen;
    optionen.format = files::formatForPath(datei);
    if (format == Datenbankformat::DBase)
        optionen.format = files::FileFormat::Dbase;
    else if (format == Datenbankformat::Paradox)
        optionen.format = files::FileFormat::Paradox;
    else if (format == Datenbankformat::TextFixed)
        optionen.format = files::FileFormat::TextTable;
    return optionen;
}

std::unique_ptr<Austauschquelle> quelleOeffnen(const QString &datei, int format,
                                               const files::DelimitedFormat &textformat, const db::TableDef &tabelle)
{
    // Asked before the kinds part, so a missing file gets the same message for both.
    if (!QFileInfo::exists(datei))
        throw FileError::notFound(datei);
    if (istTextformat(format))
        return std::make_unique<Textquelle>(datei, textformat, tabelle);
    const files::OpenOptions optionen = tabellenoptionen(datei, format);
    // Short names follow the format settled on, so a file known as dBase only by its extension
    // gets them too.
    auto quelle = std::make_unique<Tabellenquelle>(files::readForeignFile(datei, optionen), datei,
                                                   optionen.format == files::FileFormat::Dbase);
    // A delimited source sets its layout while being built; a table source gets it here, and
    // strukturPruefen needs it.
    quelle->layout = Austauschlayout(tabelle);
    return quelle;
}

void strukturPruefen(Austauschquelle &quelle)
{
    const QStringList quellnamen = quelle.feldnamen();
    const QStringList zielnamen = files::layoutNames(quelle.layout, quelle.kurzeNamen());
    if (const std::optional<qsizetype> stelle = files::firstNameMismatch(quellnamen, zielnamen)) {
        const qsizetype i = *stelle;
        // A file with too few fields can differ at a place it does not have; the name found is
        // then shown empty.
        const QString gefunden = i < quellnamen.size() ? quellnamen[i].trimmed() : QString();
        throw db::DatabaseError(u"Die Struktur Ihrer Datenbank entspricht nicht\n"
                                "               der Vorgabe-Struktur!\n\n"
                                "%1: Feld %2 heißt '%3', erwartet wird '%4'."_s
                                    .arg(FileError::displayName(quelle.datei))
                                    .arg(i + 1)
                                    .arg(gefunden, zielnamen[i]));
    }
}

bool textUebernehmen(const QVariant &wert, db::FieldType zieltyp)
{
    return wert.typeId() == QMetaType::QString
           && (zieltyp == db::FieldType::Alpha || zieltyp == db::FieldType::Memo)
           && !QStringView(*static_cast<const QString *>(wert.constData())).trimmed().isEmpty();
}

// Two kinds of nothing: a null QVariant is a valid result and means an empty field, std::nullopt
// means the value cannot be read as zieltyp.
std::optional<QVariant> zielwert(const QVariant &wert, db::FieldType quelltyp, db::FieldType zieltyp)
{
    if (!wert.isValid() || wert.isNull())
        return QVariant();
    if (textUebernehmen(wert, zieltyp))
        return wert;
    if (wert.typeId() == QMetaType::QString
        && QStringView(*static_cast<const QString *>(wert.constData())).trimmed().isEmpty())
        return QVariant();
    // Text is parsed before the types are compared, because a delimited source calls every field
    // Alpha.
    if (wert.typeId() == QMetaType::QString)
        return files::valuetext::parse(wert.toString(), zieltyp);
    // Equal types skip the way through text, so the value stays exactly as read.
    if (quelltyp == zieltyp)
        return wert;
    return files::valuetext::parse(files::valuetext::format(wert, quelltyp), zieltyp);
}

// To be called before the next row is read, as stelle() moves on with it. The three texts go in by
// one arg call, so a "%1" inside the file's text stays as it is.
FileError wertfehler(const Austauschquelle &quelle, const QString &feld, const QString &text)
{
    return FileError::cannotImport(quelle.datei, u"%1, Feld %2: '%3' ist kein gültiger Wert."_s
                                                     .arg(quelle.stelle(), feld, text));
}

std::optional<QVariant> datumMitZeit(const QString &text)
{
    if (auto datum = files::valuetext::parse(text, db::FieldType::Date))
        return datum;
    // Only text that is no plain date gets here; its time is dropped, so a day at 14:30 gives the
    // day alone.
    if (auto zeit = files::valuetext::parse(text, db::FieldType::Timestamp))
        return zeit->isNull() ? QVariant() : QVariant(zeit->toDateTime().date());
    return std::nullopt;
}
