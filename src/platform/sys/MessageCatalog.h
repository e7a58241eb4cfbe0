#pragma once

#include <QHash>
#include <QString>

namespace sys {

// The translations of a compiled gettext catalog (a ".mo" file): each
// original text with its translation. Texts without a translation, with
// plural forms or a context are left out. A missing or unreadable file, or
// one that is no catalog, gives an empty table.
QHash<QString, QString> readMessageCatalog(const QString &path);

} // namespace sys
