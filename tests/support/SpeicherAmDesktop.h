#pragma once

// A store of either kind for a dialog tried on a desktop with a window
// manager and real message boxes: skipped without a window manager, and on
// PostgreSQL without a server.

#include "support/Testspeicher.h"
#include "support/WindowManager.h"

#include "platform/db/Query.h"

#include <memory>

class SpeicherAmDesktop : public testing::TestWithParam<Speicher>
{
protected:
    // A fixture's own SetUp calls this first and returns where it skipped.
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        speicher = std::make_unique<Testspeicher>(GetParam());
    }
    void TearDown() override { speicher.reset(); }

    // A field of the table's row whose field `schluessel` holds the line's
    // first key value, as stored.
    QVariant gespeichertIn(const QString &tabelle, const QString &schluessel, const QVariantList &zeile,
                           const QString &feld)
    {
        return db::Query::scalar(speicher->datenbank,
                                 QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?").arg(feld, tabelle, schluessel),
                                 {zeile.value(0)});
    }

    std::unique_ptr<Testspeicher> speicher;
};
