/*
 * Runs SQL statements and bulk appends over one libpq connection, whose state the statements share
 * in a PostgresSession. A statement with parameters is prepared on the server when it is made, and
 * the first step() after a reset() sends the bound values; the result then lies in the client and
 * is decoded row by row. Savepoint releases, new savepoints and the freeing of prepared statements
 * wait in the session and travel ahead of the next command, through exchange() or copyIn(). A
 * failure in either goes through fail(), which tells a lost connection from a refused command.
 * guardedWrite() marks the session so that a failed write can be taken back without losing the
 * transaction around it.
 */
#include "private/PostgresStatement.h"

#include "DatabaseError.h"
#include "private/StoreConnection.h"
#include "WaitTurning.h"

#include <QHash>
#include <QStringList>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace db::store {

namespace {

// Type numbers of the built-in types the layer's columns use.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// One fixed name is enough, as guardedWrite() takes no second savepoint inside a guarded write.
const char *const statementSavepoint = "razazu_statement";

// Without a result, or without an SQLSTATE in it, the kind is General.
ErrorKind errorKind(const PGresult *result)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return state ? postgresErrorKind(QString::fromLatin1(state), QString::fromUtf8(primary)) : ErrorKind::General;
}

// The server's primary message where the result has one, else libpq's text for the connection.
// That text ends in a line break, which trimmed() takes off. The message is not empty in either
// case.
QString errorText(PGconn *handle, const PGresult *result)
{
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(handle)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("Unbekannter Fehler der Datenbankverbindung.");
    return message;
}

// A command of the session that failed; once the connection is gone,
// every one fails for that reason alone.
[[noreturn]] void fail(PostgresSession &session, const PGresult *result, const QString &sql);

// A null result counts as failed too, since PQresultStatus gives PGRES_FATAL_ERROR for it.
// PGRES_PIPELINE_ABORTED is what a command gets that was skipped because an earlier one in its
// pipeline failed.
bool failed(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE || status == PGRES_NONFATAL_ERROR
           || status == PGRES_PIPELINE_ABORTED;
}

using ResultPointer = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A unique_ptr with a function pointer as its deleter cannot be default constructed, so the empty
// one gets PQclear here; a later reset() with a result relies on it.
ResultPointer noResult()
{
    return ResultPointer(nullptr, &PQclear);
}

// The next result; where the wait shows, it turns while the server works.
PGresult *nextResult(PGconn *handle)
{
    // PQgetResult blocks, so while the wait shows, the socket is polled for 40 ms at a time with a
    // turn after each. If polling or reading fails, the loop ends and PQgetResult finds out what
    // happened.
    if (waitTurns()) {
        while (PQisBusy(handle)) {
            pollfd socket{PQsocket(handle), POLLIN, 0};
            if (socket.fd < 0 || ::poll(&socket, 1, 40) < 0 || (socket.revents && !PQconsumeInput(handle)))
                break;
            turnWhileWaiting();
        }
    }
    return PQgetResult(handle);
}

} // namespace

// The state that the statements of one connection share. Nothing in it closes the handle:
// closePostgresSession() only sets it to null, and check() then refuses further commands.
class PostgresSession
{
public:
    PGconn *handle = nullptr;
    QString store;                  // the store it serves (Database::storeName)
    bool ended = false;             // the server said it ended the session
    // Gives each prepared statement a name of its own on the connection: rz_1, rz_2 and so on.
    int serial = 0;
    // Is 0 or 1, since a nested guardedWrite() does not count itself.
    int guardDepth = 0;
    bool savepointWanted = false;   // a guarded write has not sent a command yet
    bool savepointTaken = false;    // ... and has
    bool releasePending = false;    // goes out ahead of the next command
    QStringList unused;             // prepared statements to free

    void check(const QString &sql) const
    {
        if (!handle)
            throw DatabaseError(QStringLiteral("Die Datenbankverbindung ist geschlossen."), sql);
    }

    // Commands that go ahead of the next one: the savepoint's release and
    // freeing unused statements, which a failed transaction refuses.
    QList<QByteArray> prefix()
    {
        // The order counts. Both savepoints have the same name, so a RELEASE sent after the new
        // SAVEPOINT would release the new one. Two guarded writes in a row send the first one's
        // command, then RELEASE, SAVEPOINT and the second one's command.
        QList<QByteArray> commands;
        const PGTransactionStatusType status = PQtransactionStatus(handle);
        if (releasePending && status == PQTRANS_INTRANS)
            commands << QByteArray("RELEASE SAVEPOINT ") + statementSavepoint;
        // Cleared even when it is not sent: once the transaction is over, the savepoint went with
        // it.
        releasePending = false;
        // In a failed transaction the names stay listed and go out with a later command.
        if (status != PQTRANS_INERROR) {
            for (const QString &name : std::as_const(unused))
                commands << "DEALLOCATE " + name.toUtf8();
            unused.clear();
        }
        // SAVEPOINT is an error outside a transaction, so it is taken ahead of the first command
        // that finds one open, and once per guarded write. A write that sends nothing takes none.
        if (savepointWanted && !savepointTaken && status == PQTRANS_INTRANS) {
            commands << QByteArray("SAVEPOINT ") + statementSavepoint;
            savepointTaken = true;
        }
        return commands;
    }

    // Sends the pending commands and then the one `send` puts out, in one
    // round trip; returns the result of the latter.
    ResultPointer exchange(const std::function<int(PGconn *)> &send, const QString &sql)
    {
        check(sql);
        const QList<QByteArray> ahead = prefix();
        // With nothing pending, the command goes out on its own without pipeline mode.
        const bool pipeline = !ahead.isEmpty();
        if (pipeline && !PQenterPipelineMode(handle))
            fail(*this, nullptr, sql);
        bool sent = true;
        for (const QByteArray &command : ahead)
            sent = sent && PQsendQueryParams(handle, command.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        sent = sent && send(handle);
        // The sync flushes what was queued and marks where the server takes up work again after a
        // failed command.
        if (pipeline)
            sent = sent && PQpipelineSync(handle);
        ResultPointer failure = noResult();
        ResultPointer last = noResult();
        if (sent) {
            // Every result up to the end of the exchange, the first failure kept.
            const int commands = pipeline ? int(ahead.size()) + 1 : 1;
            // PQgetResult ends each command's results with a null, so the inner loop runs once per
            // command. With a RELEASE and a SAVEPOINT ahead, `commands` is 3 and only results read
            // at i == 2 become `last`. A text of several statements gives several results there,
            // and the final one stays.
            for (int i = 0; i < commands; ++i) {
                while (PGresult *result = nextResult(handle)) {
                    ResultPointer owned(result, &PQclear);
                    // An aborted command only echoes an earlier failure and has no message worth
                    // keeping in its place.
                    if (failed(result) && !failure && PQresultStatus(result) != PGRES_PIPELINE_ABORTED)
                        failure = std::move(owned);
                    else if (i == commands - 1)
                        last = std::move(owned);
                }
            }
            if (pipeline) {
                // The sync's own result, then out of the pipeline.
                while (PGresult *result = PQgetResult(handle)) {
                    const bool sync = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
                    PQclear(result);
                    if (sync)
                        break;
                }
                // Possible only once the sync's result has been read. Still in the pipeline, the
                // connection would refuse the PQsendQuery of copyIn().
                PQexitPipelineMode(handle);
            }
        } else {
            // Sending stopped partway: the results there are get drained, and fail() has to take
            // libpq's own message, as `failure` stays null.
            while (PGresult *result = PQgetResult(handle))
                PQclear(result);
            if (pipeline)
                PQexitPipelineMode(handle);
        }
        if (!sent || failure)
            fail(*this, failure.get(), sql);
        // No result for the command itself counts as a failure, so callers can use the returned
        // pointer without testing it.
        if (!last || failed(last.get()))
            fail(*this, last.get(), sql);
        return last;
    }

    // COPY ... FROM STDIN with data in the text form of COPY.
    void copyIn(const QByteArray &command, const QByteArray &data, const QString &sql)
    {
        check(sql);
        // The pending commands go in the same text, ahead of the COPY.
        QList<QByteArray> commands = prefix();
        // COPY is not allowed in pipeline mode, so the pending commands are joined to it with
        // semicolons and go as one simple query.
        commands << command;
        ResultPointer failure = noResult();
        // Takes over the result either way: the first failure is kept, the others are freed.
        auto keepFailure = [&](PGresult *result) {
            if (failed(result) && !failure)
                failure.reset(result);
            else
                PQclear(result);
        };
        if (PQsendQuery(handle, commands.join("; ").constData())) {
            while (PGresult *result = PQgetResult(handle)) {
                // The commands ahead and the finished COPY report here; PGRES_COPY_IN is the
                // server asking for the data.
                if (PQresultStatus(result) != PGRES_COPY_IN) {
                    keepFailure(result);
                    continue;
                }
                PQclear(result);
                // Ending with a text makes the server give up the COPY, and that failure comes
                // back through this same loop; ending with null closes the data normally.
                if (PQputCopyData(handle, data.constData(), int(data.size())) != 1)
                    PQputCopyEnd(handle, "the data could not be sent");
                else
                    PQputCopyEnd(handle, nullptr);
            }
        }
        if (failure || PQstatus(handle) != CONNECTION_OK)
            fail(*this, failure.get(), sql);
    }
};

namespace {

// The result may be null when sending itself failed; `state` is then empty and the text comes from
// the connection.
[[noreturn]] void fail(PostgresSession &session, const PGresult *result, const QString &sql)
{
    PGconn *handle = session.handle;
    const QString state = QString::fromLatin1(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
    // The first statement after the server ended an idle session may get
    // its word before the client sees the connection close.
    session.ended = session.ended || sessionEndedBy(state);
    // `ended` stays set once the server has said so. Later failures on the session then count as a
    // lost connection too, even while libpq still shows its status as good.
    if (session.ended || PQstatus(handle) == CONNECTION_BAD)
        throw connectionLost(session.store, errorText(handle, result), sql, state);
    raise(errorKind(result), errorText(handle, result), sql,
          storingStatement(sql, PQtransactionStatus(handle) != PQTRANS_IDLE));
}

// One bound value, which stays until it is bound again. Binding a null leaves the old bytes in
// `data`, so `null` has to be looked at first.
struct Parameter
{
    QByteArray data;
    bool null = true;
    bool binary = false;
};

// Keeps the buffer of earlier bindings: no allocation per row.
void setBytes(QByteArray &data, const char *bytes, qsizetype size)
{
    data.resize(size);
    // With size 0 the source may be a null pointer, which memcpy does not accept even for no
    // bytes.
    if (size > 0)
        std::memcpy(data.data(), bytes, size_t(size));
}

// to_chars writes the shortest text that reads back as the same number, with a point whatever the
// locale is. 32 characters are enough: a 64-bit integer takes at most 20, a double at most 24.
template<typename Number>
void setNumber(QByteArray &data, Number number)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    setBytes(data, buffer, end - buffer);
}

// Numbers, dates and texts go as text, and the server works out each type from the statement, as
// the prepare names none. Bytes go in binary form and need no escaping.
void setParameter(Parameter &parameter, const QVariant &value)
{
    parameter.binary = false;
    parameter.null = false;
    switch (storedKind(value)) {
    case StoredKind::Null:
        parameter.null = true;
        break;
    case StoredKind::Integer:
        setNumber(parameter.data, value.toLongLong());
        break;
    case StoredKind::Real:
        setNumber(parameter.data, value.toDouble());
        break;
    case StoredKind::Bytes:
        parameter.data = value.toByteArray();
        parameter.binary = true;
        break;
    case StoredKind::Date:
        parameter.data = storedDate(value.toDate()).toUtf8();
        break;
    case StoredKind::Time:
        parameter.data = storedTime(value.toTime()).toUtf8();
        break;
    case StoredKind::DateTime: {
        // No 'T', no zone: the column's type gives the meaning.
        const QDateTime dateTime = value.toDateTime();
        parameter.data = (storedDate(dateTime.date()) + QLatin1Char(' ') + storedTime(dateTime.time())).toUtf8();
        break;
    }
    case StoredKind::Text:
        parameter.data = value.toString().toUtf8();
        break;
    }
}

// A cell of a fetched or built row, as the store gave it.
void setParameter(Parameter &parameter, const Row &row, int column)
{
    // The cell holds only an offset and a size into row.bytes. The bytes are copied out, so the
    // row may be refilled before the statement runs. The column must exist in the row.
    const Cell &cell = row.cells[size_t(column)];
    parameter.binary = false;
    parameter.null = false;
    switch (cell.kind) {
    case Cell::Null:
        parameter.null = true;
        break;
    case Cell::Integer:
        setNumber(parameter.data, cell.integer);
        break;
    case Cell::Real:
        setNumber(parameter.data, cell.real);
        break;
    case Cell::Text:
        setBytes(parameter.data, row.bytes.constData() + cell.offset, cell.size);
        break;
    case Cell::Bytes:
        setBytes(parameter.data, row.bytes.constData() + cell.offset, cell.size);
        parameter.binary = true;
        break;
    }
}

// Bind, then step() until it returns false, then reset() before the next run. While a result is
// held, new bindings have no effect, because step() only moves on through that result.
class PostgresStatement : public Statement
{
public:
    PostgresStatement(PostgresSessionPointer session, const QString &sql)
        : session_(std::move(session)), sql_(sql)
    {
        // Fills names_ as well, so it has to come before parameters_ is sized and before the test
        // for no parameters.
        const QByteArray text = numberedParameters(sql);
        parameters_.resize(size_t(names_.size()));
        // Statements without parameters (SET, BEGIN, CREATE ...) run as
        // they are, several in one text if need be.
        if (names_.isEmpty()) {
            text_ = text;
            return;
        }
        // When the server refuses the text, exchange() throws out of the constructor; the
        // destructor does not run then, and no name is queued for freeing.
        name_ = "rz_" + QByteArray::number(++session_->serial);
        session_->exchange([&](PGconn *handle) {
            return PQsendPrepare(handle, name_.constData(), text.constData(), 0, nullptr);
        }, sql_);
    }

    ~PostgresStatement() override
    {
        // Only queued here: prefix() sends the DEALLOCATE ahead of a later command. On a closed
        // session nothing is queued.
        if (!name_.isEmpty() && session_->handle)
            session_->unused << QString::fromLatin1(name_);
    }

    void bind(int position, const QVariant &value) override { setParameter(at(position), value); }

    void bindCell(int position, const Row &row, int column, FieldType) override
    {
        setParameter(at(position), row, column);
    }

    bool bindNamed(const QString &name, const QVariant &value) override
    {
        // Names are stored with their colon, so the caller passes ":id" and not "id". A name that
        // stands twice in the text is one parameter, and one binding serves both places.
        const int index = int(names_.indexOf(name));
        if (index < 0)
            return false;
        bind(index, value);
        return true;
    }

    bool step() override
    {
        if (!result_) {
            run();
            row_ = -1;
        }
        // With two rows, row_ goes to 0 and 1, and the third call returns false. row_ stays at 1
        // then, so value() still reads the last row until reset(). A command without rows gives
        // false at once.
        if (row_ + 1 >= PQntuples(result_.get()))
            return false;
        ++row_;
        return true;
    }

    void reset() override
    {
        result_.reset();
        row_ = -1;
    }

    // Does nothing: a parameter keeps its value until it is bound again, across reset() too.
    void clearBindings() override {}

    // Known only once step() has run the statement; 0 before that and after reset().
    int columnCount() const override { return result_ ? PQnfields(result_.get()) : 0; }

    QString columnName(int column) const override
    {
        return result_ ? QString::fromUtf8(PQfname(result_.get(), column)) : QString();
    }

    void readRow(Row &row) override
    {
        // Needs a step() that returned true. The caller's row is refilled in place, so its buffers
        // serve row after row.
        const PGresult *result = result_.get();
        const int count = PQnfields(result);
        // The types are looked up once and kept for further rows and runs while the number of
        // columns stays the same.
        if (types_.size() != size_t(count)) {
            types_.resize(size_t(count));
            for (int i = 0; i < count; ++i)
                types_[size_t(i)] = PQftype(result, i);
        }
        row.cells.resize(size_t(count));
        // Keeps the allocated buffer, which clear() would give up.
        row.bytes.resize(0);
        for (int i = 0; i < count; ++i) {
            Cell &cell = row.cells[size_t(i)];
            cell = Cell();
            if (PQgetisnull(result, row_, i))
                continue;
            const char *text = PQgetvalue(result, row_, i);
            const int size = PQgetlength(result, row_, i);
            switch (types_[size_t(i)]) {
            case BoolOid:
                cell.kind = Cell::Integer;
                cell.integer = text[0] == 't' ? 1 : 0;
                break;
            case Int2Oid:
            case Int4Oid:
            case Int8Oid:
            case OidOid:
                cell.kind = Cell::Integer;
                std::from_chars(text, text + size, cell.integer);
                break;
            case Float4Oid:
            case Float8Oid:
            case NumericOid:
                cell.kind = Cell::Real;
                // A numeric can lie outside the range of a double. from_chars then reports an
                // error, and Qt's conversion decides the value.
                if (std::from_chars(text, text + size, cell.real).ec != std::errc())
                    cell.real = QByteArray(text, size).toDouble();
                break;
            case ByteaOid:
                putBytes(row, cell, text, size);
                break;
            default:
                // Dates and times stay in the server's text form here too; value() converts them
                // by the column's type.
                cell.kind = Cell::Text;
                // An offset and not a pointer, because a later append may move the buffer.
                cell.offset = quint32(row.bytes.size());
                cell.size = quint32(size);
                row.bytes.append(text, size);
                break;
            }
        }
    }

    QVariant value(int column) override
    {
        if (!result_ || row_ < 0 || column < 0 || column >= PQnfields(result_.get()))
            return {};
        // The row is decoded once for all its columns. Its number alone is not enough to go by:
        // row 0 of a second run has the same number as row 0 of the first, so run() clears
        // rowRead_.
        if (!rowRead_ || readAt_ != row_) {
            readRow(current_);
            readAt_ = row_;
            rowRead_ = true;
        }
        const Cell &cell = current_.cells[size_t(column)];
        switch (types_[size_t(column)]) {
        case Int8Oid:
        case OidOid:
            // 64-bit values go out whole as qlonglong instead of through FieldType::Long.
            return cell.kind == Cell::Null ? QVariant() : QVariant(qlonglong(cell.integer));
        case Int2Oid:
        case Int4Oid:
            return cellValue(current_, column, FieldType::Long);
        case BoolOid:
            return cellValue(current_, column, FieldType::Logical);
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
            return cellValue(current_, column, FieldType::Number);
        case DateOid:
            return cellValue(current_, column, FieldType::Date);
        case TimeOid:
            return cellValue(current_, column, FieldType::Time);
        case TimestampOid:
        case TimestampTzOid:
            return cellValue(current_, column, FieldType::Timestamp);
        case ByteaOid:
            return cellValue(current_, column, FieldType::Blob);
        default:
            return cellValue(current_, column, FieldType::Memo);
        }
    }

    int rowsAffected() const override { return affected_; }
    QString sql() const override { return sql_; }
    int parameterCount() const override { return int(names_.size()); }

private:
    Parameter &at(int position)
    {
        // Positions count from 0, while the message counts from 1.
        if (position < 0 || position >= int(parameters_.size()))
            throw DatabaseError(QStringLiteral("Die Anweisung hat keinen Parameter %1.").arg(position + 1), sql_);
        return parameters_[size_t(position)];
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    }

    // bytea in its text form: "\x" and two hex digits a byte.
    static void putBytes(Row &row, Cell &cell, const char *text, int size)
    {
        cell.kind = Cell::Bytes;
        cell.offset = quint32(row.bytes.size());
        // For example \x4a6f has 6 characters, so count is (6 - 2) / 2 = 2, and the bytes are 4 *
        // 16 + 10 = 74 and 6 * 16 + 15 = 111.
        if (size >= 2 && text[0] == '\\' && text[1] == 'x') {
            const int count = (size - 2) / 2;
            cell.size = quint32(count);
            row.bytes.resize(row.bytes.size() + count);
            // Taken after the resize, which may have moved the buffer.
            char *out = row.bytes.data() + cell.offset;
            for (int i = 0; i < count; ++i)
                out[i] = char(hexDigit(text[2 + 2 * i]) * 16 + hexDigit(text[3 + 2 * i]));
            return;
        }
        size_t length = 0;
        // The other text form of bytea, with escapes, which the server sends when bytea_output is
        // set to it. libpq allocates the bytes, so PQfreemem has to free them.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        cell.size = quint32(length);
        row.bytes.append(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
    }

    void run()
    {
        rowRead_ = false;
        if (name_.isEmpty()) {
            result_ = session_->exchange([&](PGconn *handle) {
                // A pipeline takes no simple query: the text then goes as
                // one statement of the extended protocol.
                if (PQpipelineStatus(handle) != PQ_PIPELINE_OFF)
                    return PQsendQueryParams(handle, text_.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
                return PQsendQuery(handle, text_.constData());
            }, sql_);
        } else {
            const int count = int(parameters_.size());
            values_.resize(size_t(count));
            lengths_.resize(size_t(count));
            formats_.resize(size_t(count));
            for (int i = 0; i < count; ++i) {
                const Parameter &parameter = parameters_[size_t(i)];
                // A null pointer is SQL NULL. The others point into the parameters' own buffers,
                // so nothing may be bound before the send below. For text values libpq ignores the
                // length and stops at the zero that QByteArray keeps behind its data.
                values_[size_t(i)] = parameter.null ? nullptr : parameter.data.constData();
                lengths_[size_t(i)] = int(parameter.data.size());
                formats_[size_t(i)] = parameter.binary ? 1 : 0;
            }
            result_ = session_->exchange([&](PGconn *handle) {
                return PQsendQueryPrepared(handle, name_.constData(), count, values_.data(), lengths_.data(),
                                           formats_.data(), 0);
            }, sql_);
        }
        // The count comes as text: "3" after an UPDATE of three rows, empty after a CREATE, which
        // makes 0.
        const char *tuples = PQcmdTuples(result_.get());
        affected_ = tuples && *tuples ? std::atoi(tuples) : 0;
        if (PQresultStatus(result_.get()) != PGRES_TUPLES_OK)
            types_.clear();
    }

    // '?' and ':name' outside quotes become $1, $2 ...; "::type" is a cast.
    QByteArray numberedParameters(const QString &sql)
    {
        // "a = :id AND b = ? OR c = :id" becomes "a = $1 AND b = $2 OR c = $1", and names_ holds
        // ":id" and an empty name. Each '?' is a parameter of its own, while a repeated name
        // reuses its number.
        QString out;
        out.reserve(sql.size() + 16);
        QChar quote;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            const QChar c = sql[i];
            // Only the same kind of quote closes the text. A doubled one, as in 'it''s', closes
            // and opens again at once, so it comes through unchanged.
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                out += c;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
                out += c;
            } else if (c == QLatin1Char('?')) {
                names_ << QString();
                out += QLatin1Char('$') + QString::number(names_.size());
            } else if (c == QLatin1Char(':') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char(':')) {
                // Both colons are taken together; otherwise the second one in "::date" would start
                // a parameter ":date".
                out += QLatin1String("::");
                ++i;
            } else if (c == QLatin1Char(':') && i + 1 < sql.size()
                       && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
                qsizetype end = i + 1;
                while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == QLatin1Char('_')))
                    ++end;
                const QString name = sql.mid(i, end - i);
                qsizetype index = names_.indexOf(name);
                if (index < 0) {
                    names_ << name;
                    index = names_.size() - 1;
                }
                out += QLatin1Char('$') + QString::number(index + 1);
                // The loop's ++i then lands on the character after the name.
                i = end - 1;
            } else {
                out += c;
            }
        }
        return out.toUtf8();
    }

    PostgresSessionPointer session_;
    QString sql_;
    QByteArray text_;                 // runs as it is
    QByteArray name_;                 // or prepared under this name
    QStringList names_;               // per parameter: its name, empty for '?'
    std::vector<Parameter> parameters_;
    std::vector<const char *> values_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
    std::vector<Oid> types_;          // per result column
    ResultPointer result_ = noResult();
    int row_ = -1;
    int affected_ = 0;
    Row current_;
    bool rowRead_ = false;
    int readAt_ = -1;
};

// Appends rows with COPY: each run adds the bound values to a buffer, which
// goes to the server when it is full and at flush(). The connection stays
// free in between, so the rows may come from a cursor on it.
class PostgresCopy : public Statement
{
public:
    PostgresCopy(PostgresSessionPointer session, const QString &table, const QStringList &columns)
        : session_(std::move(session)),
          command_(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QLatin1String(", "))).toUtf8()),
          parameters_(size_t(columns.size()))
    {
        // Only the open handle is checked here. The server first sees the command when a buffer
        // goes out, so a wrong table or column shows there.
        session_->check(sql());
    }

    // Rows still in the buffer are dropped, so flush() has to be called after the last step().
    ~PostgresCopy() override = default;

    void bind(int position, const QVariant &value) override { setParameter(at(position), value); }
    void bindCell(int position, const Row &row, int column, FieldType) override
    {
        setParameter(at(position), row, column);
    }
    bool bindNamed(const QString &, const QVariant &) override { return false; }

    bool step() override
    {
        for (size_t i = 0; i < parameters_.size(); ++i) {
            if (i > 0)
                buffer_ += '\t';
            // A null is written as \N; a text that itself reads \N stays distinct, as its
            // backslash is doubled. Bytes get two backslashes before the x because COPY takes one
            // off, and bytea then reads \x and the hex digits.
            const Parameter &parameter = parameters_[i];
            if (parameter.null)
                buffer_ += "\\N";
            else if (parameter.binary)
                buffer_ += "\\\\x" + parameter.data.toHex();
            else
                appendEscaped(parameter.data);
        }
        buffer_ += '\n';
        // The server may refuse a row only now, many steps after it was added, or at the final
        // flush().
        if (buffer_.size() >= flushSize)
            flush();
        // There is no row to read; it does not mean a failure.
        return false;
    }

    void reset() override {}
    void clearBindings() override {}
    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    void readRow(Row &row) override { row = Row(); }
    QVariant value(int) override { return {}; }
    // Each run adds one row, counted before the server has seen it.
    int rowsAffected() const override { return 1; }
    QString sql() const override { return QString::fromUtf8(command_); }
    int parameterCount() const override { return int(parameters_.size()); }

    void flush() override
    {
        if (buffer_.isEmpty())
            return;
        // The buffer is emptied before sending, so rows of a failed COPY are not sent again by the
        // next flush().
        QByteArray data;
        data.swap(buffer_);
        session_->copyIn(command_, data, sql());
    }

private:
    // 1048576 bytes, compared after a whole row is added, so no COPY ends in the middle of one.
    static constexpr qsizetype flushSize = 1 << 20;

    Parameter &at(int position)
    {
        if (position < 0 || position >= int(parameters_.size()))
            throw DatabaseError(QStringLiteral("Die Anweisung hat keinen Parameter %1.").arg(position + 1), sql());
        return parameters_[size_t(position)];
    }

    void appendEscaped(const QByteArray &text)
    {
        // Unescaped, a tab in a text would start the next column and a line break the next row.
        // UTF-8 uses none of these four bytes inside a longer character, so going byte by byte is
        // enough.
        for (const char c : text) {
            switch (c) {
            case '\\':
                buffer_ += "\\\\";
                break;
            case '\t':
                buffer_ += "\\t";
                break;
            case '\n':
                buffer_ += "\\n";
                break;
            case '\r':
                buffer_ += "\\r";
                break;
            default:
                buffer_ += c;
                break;
            }
        }
    }

    PostgresSessionPointer session_;
    QByteArray command_;
    std::vector<Parameter> parameters_;
    QByteArray buffer_;
};

} // namespace

PostgresSessionPointer makePostgresSession(PGconn *handle, const QString &store)
{
    // Each statement holds a share, so the session outlives a closed connection for as long as one
    // of them exists.
    auto session = std::make_shared<PostgresSession>();
    session->handle = handle;
    session->store = store;
    return session;
}

std::unique_ptr<Statement> preparePostgresCopy(const PostgresSessionPointer &session, const QString &table,
                                               const QStringList &columns)
{
    return std::make_unique<PostgresCopy>(session, table, columns);
}

bool connectionLost(const PostgresSession &session)
{
    // A session that was closed has no handle and does not count as lost.
    return session.handle && (session.ended || PQstatus(session.handle) == CONNECTION_BAD);
}

void closePostgresSession(PostgresSession &session)
{
    // Statements may live on: with the handle null, check() refuses their commands and their
    // destructors queue nothing.
    session.handle = nullptr;
    session.unused.clear();
    session.releasePending = false;
}

std::unique_ptr<Statement> preparePostgres(const PostgresSessionPointer &session, const QString &sql)
{
    // A statement without parameters sends nothing when it is made, so without this a closed
    // connection would show only at its first step().
    session->check(sql);
    return std::make_unique<PostgresStatement>(session, sql);
}

// After an error PostgreSQL refuses everything in the transaction until a rollback, so a failed
// write is rolled back to a savepoint and the transaction stays usable. The savepoint is not sent
// here: prefix() puts it ahead of the write's first command within a transaction.
void guardedWrite(PostgresSession &session, const std::function<void()> &write)
{
    // A write inside a guarded one is covered by its savepoint.
    if (session.guardDepth > 0) {
        write();
        return;
    }
    ++session.guardDepth;
    session.savepointWanted = true;
    session.savepointTaken = false;
    // Resets the marks and tells whether the savepoint was taken; runs once on either way out.
    auto leave = [&] {
        --session.guardDepth;
        session.savepointWanted = false;
        const bool taken = session.savepointTaken;
        session.savepointTaken = false;
        return taken;
    };
    try {
        write();
    } catch (...) {
        // Without a savepoint there is nothing to go back to. ROLLBACK TO leaves the savepoint
        // itself in place, hence the RELEASE behind it. The result is only freed, so the caller
        // hears the write's own error whatever becomes of the rollback.
        if (leave() && session.handle) {
            const QByteArray undo = QByteArray("ROLLBACK TO SAVEPOINT ") + statementSavepoint
                                    + "; RELEASE SAVEPOINT " + statementSavepoint;
            PQclear(PQexec(session.handle, undo.constData()));
        }
        throw;
    }
    // The release waits for the next command and so costs no round trip of its own.
    session.releasePending = leave();
}

} // namespace db::store
