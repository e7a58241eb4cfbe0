/*
 * Writes a one-sheet Excel workbook through libxlsxwriter into the temporary path of a
 * ReplacingFile. The constructor opens the workbook and makes the shared cell formats; header and
 * data rows then go to the row counter in Private, which moves down one row per call. Failed cell
 * writes and a failed close become a FileError through check(). commit() comes last: it closes the
 * workbook, which writes the file, and only then lets it replace the target.
 */
#include "XlsxFile.h"

#include "FileError.h"
#include "private/ReplacingFile.h"
#include "platform/sys/SystemReason.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTime>
#include <cerrno>
#include <xlsxwriter.h>

namespace files {

namespace {

// The library's own texts are English; the file's failures are the
// system's, its other refusals a value the sheet cannot take.
QString reason(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return sys::systemReason(ENOMEM);
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        // errno must still be that of the failed library call, so nothing that may change it
        // belongs between the two.
        return sys::systemReason(errno);
    default:
        return QStringLiteral("Ein Wert passt nicht in die Excel-Tabelle (Fehler %1)").arg(int(error));
    }
}

} // namespace

struct XlsxWriter::Private
{
    QString path;
    std::unique_ptr<ReplacingFile> target;
    // Null once commit() has passed the workbook to workbook_close(), so the destructor does not
    // close it again. The sheet and the formats below belong to the workbook and are freed with
    // it.
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_format *bold = nullptr;
    lxw_format *date = nullptr;
    lxw_format *time = nullptr;
    lxw_format *timestamp = nullptr;
    QHash<int, lxw_format *> numberFormats;
    lxw_row_t row = 0;

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw FileError::cannotWrite(path, reason(error));
    }
};

XlsxWriter::XlsxWriter(const QString &path, const QString &sheetName) : d(std::make_unique<Private>())
{
    d->path = path;
    d->target = std::make_unique<ReplacingFile>(path);
    d->workbook = workbook_new(QFile::encodeName(d->target->temporaryPath()).constData());
    if (!d->workbook)
        throw FileError::cannotWrite(path, QStringLiteral("Die Arbeitsmappe kann nicht angelegt werden."));
    d->sheet = workbook_add_worksheet(d->workbook, sheetName.toUtf8().constData());
    d->bold = workbook_add_format(d->workbook);
    format_set_bold(d->bold);
    d->date = workbook_add_format(d->workbook);
    format_set_num_format(d->date, "dd.mm.yyyy");
    d->time = workbook_add_format(d->workbook);
    format_set_num_format(d->time, "hh:mm:ss");
    d->timestamp = workbook_add_format(d->workbook);
    format_set_num_format(d->timestamp, "dd.mm.yyyy hh:mm:ss");
    if (!d->sheet)
        throw FileError::cannotWrite(path, QStringLiteral("Das Tabellenblatt kann nicht angelegt werden."));
}

XlsxWriter::~XlsxWriter()
{
    // Closing writes the temporary file, which the ReplacingFile then removes.
    if (d->workbook)
        workbook_close(d->workbook);
}

void XlsxWriter::writeHeader(const QStringList &titles)
{
    for (qsizetype column = 0; column < titles.size(); ++column)
        d->check(worksheet_write_string(d->sheet, d->row, lxw_col_t(column), titles[column].toUtf8().constData(),
                                        d->bold));
    ++d->row;
}

// writeRow() looks the format up as it writes a cell, so rows already written keep the one they
// had.
void XlsxWriter::setNumberFormat(int column, const QString &format)
{
    lxw_format *number = workbook_add_format(d->workbook);
    format_set_num_format(number, format.toUtf8().constData());
    d->numberFormats.insert(column, number);
}

void XlsxWriter::writeRow(const QVariantList &cells)
{
    // The counter starts at 0 and includes the header: with LXW_ROW_MAX at 1048576 the last row
    // has index 1048575.
    if (d->row >= LXW_ROW_MAX)
        throw FileError::cannotWrite(d->path, QStringLiteral("Ein Tabellenblatt fasst höchstens %1 Zeilen.")
                                                  .arg(LXW_ROW_MAX));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QVariant &cell = cells[i];
        const auto column = lxw_col_t(i);
        // A null cell stays empty but keeps its place: 1, null, 3 fill columns A and C.
        if (!cell.isValid() || cell.isNull())
            continue;
        switch (cell.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
            d->check(worksheet_write_number(d->sheet, d->row, column, cell.toDouble(),
                                            d->numberFormats.value(int(i), nullptr)));
            break;
        case QMetaType::Bool:
            d->check(worksheet_write_boolean(d->sheet, d->row, column, cell.toBool(), nullptr));
            break;
        case QMetaType::QDate: {
            const QDate date = cell.toDate();
            lxw_datetime value = {date.year(), date.month(), date.day(), 0, 0, 0};
            d->check(worksheet_write_datetime(d->sheet, d->row, column, &value, d->date));
            break;
        }
        case QMetaType::QTime: {
            const QTime time = cell.toTime();
            // With year, month and day at 0 the library stores a bare time as a fraction of a day:
            // 12:00:00 becomes 0.5. Milliseconds go into the seconds, 5 s and 250 ms giving 5.25.
            lxw_datetime value = {0, 0, 0, time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
            d->check(worksheet_write_datetime(d->sheet, d->row, column, &value, d->time));
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime timestamp = cell.toDateTime();
            const QDate date = timestamp.date();
            const QTime time = timestamp.time();
            lxw_datetime value = {date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                  time.second() + time.msec() / 1000.0};
            d->check(worksheet_write_datetime(d->sheet, d->row, column, &value, d->timestamp));
            break;
        }
        default:
            // A text over the library's limit of 32767 characters is refused and ends as the
            // default message of reason().
            d->check(worksheet_write_string(d->sheet, d->row, column, cell.toString().toUtf8().constData(), nullptr));
            break;
        }
    }
    ++d->row;
}

void XlsxWriter::commit()
{
    lxw_workbook *workbook = d->workbook;
    // Cleared before the close, because workbook_close() frees the workbook even when it fails and
    // the destructor would otherwise free it twice. A failed close throws before the rename, so
    // the old file stays.
    d->workbook = nullptr;
    d->check(workbook_close(workbook));
    d->target->commit();
}

} // namespace files
