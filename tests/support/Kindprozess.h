#pragma once

// A second workstation in a test: this test program started again on one
// test (the filter), with the store's path in an environment variable; it
// says "offen" once it holds what it was started for.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// Answers an empty text when the child said "offen", otherwise what it
// printed.
inline std::string kindStarten(QProcess &kind, const QString &variable, const QString &pfad, const QString &filter)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(variable, pfad);
    // A sharded run's part would leave the child's one test to another part.
    umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    umgebung.remove(QStringLiteral("GTEST_SHARD_STATUS_FILE"));
    kind.setProcessEnvironment(umgebung);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!kind.waitForStarted(10000))
        return "the child did not start";
    QByteArray ausgabe;
    QElapsedTimer uhr;
    uhr.start();
    while (!ausgabe.contains("offen") && uhr.elapsed() < 30000 && kind.state() == QProcess::Running) {
        kind.waitForReadyRead(200);
        ausgabe += kind.readAllStandardOutput();
    }
    if (ausgabe.contains("offen"))
        return {};
    return (ausgabe + kind.readAllStandardError()).toStdString() + " (no \"offen\")";
}
