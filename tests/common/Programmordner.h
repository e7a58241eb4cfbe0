#pragma once

#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A program folder of its own for the test: ProgrammVerzeichnis() points
// into a temporary folder while the object lives, and so does the user's
// application-data folder ("AppData" in it, not created), so that no test
// writes into the real one.
class Programmordner
{
public:
    Programmordner()
        : hadHome_(qEnvironmentVariableIsSet("RAZAZU_HOME")), oldHome_(qgetenv("RAZAZU_HOME")),
          hadAppData_(qEnvironmentVariableIsSet("RAZAZU_APPDATA")), oldAppData_(qgetenv("RAZAZU_APPDATA"))
    {
        qputenv("RAZAZU_HOME", folder_.path().toUtf8());
        qputenv("RAZAZU_APPDATA", folder_.file(QStringLiteral("AppData")).toUtf8());
    }
    ~Programmordner()
    {
        restore("RAZAZU_HOME", hadHome_, oldHome_);
        restore("RAZAZU_APPDATA", hadAppData_, oldAppData_);
    }
    Programmordner(const Programmordner &) = delete;
    Programmordner &operator=(const Programmordner &) = delete;

    QString pfad() const { return folder_.path(); }
    QString datei(const QString &name) const { return folder_.file(name); }

private:
    static void restore(const char *name, bool had, const QByteArray &old)
    {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

    TempFolder folder_;
    bool hadHome_;
    QByteArray oldHome_;
    bool hadAppData_;
    QByteArray oldAppData_;
};
