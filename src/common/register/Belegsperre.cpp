/*
 * Words lock refusals for the clerk. mitBelegsperre runs the work and, on a db::LockError, throws
 * it again with one of the two messages, which share the bracketed caption; other exceptions pass
 * through unchanged.
 */
#include "common/register/Belegsperre.h"

#include "common/belegart/Belegart.h"
#include "platform/db/DatabaseError.h"

namespace {

// " (Einheitspapier)" after the document; nothing for a family without a caption.
QString inKlammern(const Belegart &art)
{
    const QString name = art.belegname();
    return name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name);
}

} // namespace

QString belegGesperrt(const Belegart &art, qint64 nummer)
{
    return QStringLiteral("Der Beleg %1%2 wird gerade an einem anderen Arbeitsplatz bearbeitet.")
        .arg(nummer)
        .arg(inKlammern(art));
}

QString belegeGesperrt(const Belegart &art)
{
    return QStringLiteral("Die Belege%1 werden gerade an einem anderen Arbeitsplatz bearbeitet.").arg(inKlammern(art));
}

void mitBelegsperre(const Belegart &art, std::optional<qint64> nummer, const std::function<void()> &arbeit)
{
    try {
        arbeit();
    } catch (const db::LockError &sperre) {
        // Deleting 5 to 5 names document 5; deleting 5 to 9 passes no number and gets the plural
        // sentence.
        throw sperre.worded(nummer ? belegGesperrt(art, *nummer) : belegeGesperrt(art));
    }
}
