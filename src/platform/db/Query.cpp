/*
 * Holds one SQL text with its parameter values and runs it on a Database, as rows to walk through
 * or as a write. Binding only stores values; open and exec prepare the statement when there is
 * none yet and hand it the stored values anew. The statement and the values outlive close, so the
 * same query can run again with just the changed values bound. The Database is kept as a plain
 * pointer and must outlive the query.
 */
#include "Query.h"

#include "Database.h"
#include "PostGroup.h"
#include "private/StoreStatement.h"

#include <QMap>

namespace db {

struct Query::Private
{
    Database *database = nullptr;
    QString sql;
    std::unique_ptr<store::Statement> statement;
    QMap<QString, QVariant> named;
    QMap<int, QVariant> positional;
    bool onRow = false;
    bool active = false;

    void prepare()
    {
        if (!statement)
            statement = database->prepare(sql);
        statement->reset();
        for (auto it = positional.cbegin(); it != positional.cend(); ++it)
            statement->bind(it.key(), it.value());
        // A name the SQL lacks is noticed here, when the query runs, not when bind is called.
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (!statement->bindNamed(it.key(), it.value()))
                throw DatabaseError(QStringLiteral("Die Abfrage hat keinen Parameter %1.").arg(it.key()), sql);
        }
    }
};

Query::Query(Database &database, const QString &sql) : d(std::make_unique<Private>())
{
    d->database = &database;
    d->sql = sql;
}

Query::~Query() = default;

void Query::setSql(const QString &sql)
{
    close();
    d->sql = sql;
    // The next run must compile the new text, and values of the old one must not reach it: bind
    // after setSql, not before.
    d->statement.reset();
    d->named.clear();
    d->positional.clear();
}

void Query::bind(const QString &name, const QVariant &value)
{
    // "id" and ":id" share one entry, so the later value replaces the earlier.
    d->named.insert(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
}

void Query::bind(int position, const QVariant &value)
{
    d->positional.insert(position, value);
}

void Query::open()
{
    close();
    d->database->guarded([&] {
        d->prepare();
        // If the step throws, onRow is still false from close, so next and eof report no row.
        d->active = true;
        d->onRow = d->statement->step();
    });
}

int Query::exec()
{
    close();
    int affected = 0;
    // A write like Database::execute: part of a living write group.
    PostGroup::joinStore(*d->database);
    try {
        d->database->guarded([&] {
            d->prepare();
            affected = d->statement->execute();
        });
    } catch (...) {
        PostGroup::statementFailed();
        throw;
    }
    // Leading blanks and case do not matter: "  create table" gives "CREATE". Layouts are
    // forgotten only after the statement succeeded.
    const QString start = d->sql.trimmed().left(6).toUpper();
    if (start.startsWith(QLatin1String("CREATE")) || start.startsWith(QLatin1String("ALTER"))
        || start.startsWith(QLatin1String("DROP")))
        d->database->forgetLayouts();
    return affected;
}

bool Query::next()
{
    // A finished statement is not stepped again.
    if (!d->active || !d->onRow)
        return false;
    d->onRow = d->statement->step();
    return d->onRow;
}

bool Query::eof() const
{
    return !d->onRow;
}

void Query::close()
{
    if (d->statement)
        d->statement->reset();
    d->active = false;
    d->onRow = false;
}

int Query::columnCount() const
{
    return d->statement ? d->statement->columnCount() : 0;
}

QStringList Query::columnNames() const
{
    QStringList names;
    for (int i = 0; i < columnCount(); ++i)
        names << d->statement->columnName(i);
    return names;
}

QVariant Query::value(int column) const
{
    if (!d->onRow || column < 0 || column >= columnCount())
        return {};
    return d->statement->value(column);
}

QVariant Query::value(const QString &column) const
{
    // The first column of that name wins. Before the first run there are no columns, so any name
    // throws.
    for (int i = 0; i < columnCount(); ++i) {
        if (d->statement->columnName(i).compare(column, Qt::CaseInsensitive) == 0)
            return value(i);
    }
    throw DatabaseError(QStringLiteral("Die Abfrage hat keine Spalte %1.").arg(column), d->sql);
}

QVariant Query::scalar(Database &database, const QString &sql, const QVariantList &params)
{
    Query query(database, sql);
    for (int i = 0; i < params.size(); ++i)
        query.bind(i, params[i]);
    query.open();
    // Read before close, which clears onRow and would make value return nothing.
    const QVariant result = query.eof() ? QVariant() : query.value(0);
    query.close();
    return result;
}

} // namespace db
