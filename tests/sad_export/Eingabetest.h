#pragma once

// Acting on the export declaration's entry and item forms as the clerk does:
// keys into the focused control, lookups registered as fakes.

#include "Ausfuhrdaten.h"
#include "support/Eingabehilfen.h"
#include "support/FalscheAuswahl.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "platform/ui/DataControls.h"

#include <QApplication>
#include <QLineEdit>

// Types into the edit as the clerk would: the text replaces what was there.
inline void eintippen(QWidget *edit, const QString &text)
{
    auto *zeile = qobject_cast<QLineEdit *>(edit);
    ASSERT_NE(zeile, nullptr);
    zeile->setFocus();
    zeile->selectAll();
    zeile->insert(text);
}

// A customer as the customer lookup hands it back: box 2's or box 8's lines.
inline QHash<QString, QString> kundeMueller()
{
    return {{QStringLiteral("Name1"), QStringLiteral("Müller GmbH")},
            {QStringLiteral("Name2"), QStringLiteral("Einkauf")},
            {QStringLiteral("Name3"), QString()},
            {QStringLiteral("Strasse"), QStringLiteral("Hafenstr. 1")},
            {QStringLiteral("Ort"), QStringLiteral("20457 Hamburg")}};
}

inline QString speicherText(Ausfuhrdaten &daten, const QString &sql, const QVariantList &werte = {})
{
    return db::Query::scalar(daten.datenbank, sql, werte).toString().trimmed();
}
