#pragma once

// A store the clerk may only read, made so by means that hold for root too
// (file modes do not stop root): the store file's immutable flag, or its
// folder on a read-only mount of itself. Undone when the object goes.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

class Schreibschutz
{
public:
    enum class Art { Datei, Ordner };

    Schreibschutz(Art art, const QString &pfad) : art_(art), pfad_(QFile::encodeName(pfad))
    {
        if (art_ == Art::Datei) {
            gilt_ = unveraenderlich(true);
        } else {
            gilt_ = ::mount(pfad_.constData(), pfad_.constData(), nullptr, MS_BIND, nullptr) == 0;
            if (gilt_ && ::mount(nullptr, pfad_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                ::umount2(pfad_.constData(), MNT_DETACH);
                gilt_ = false;
            }
        }
    }
    ~Schreibschutz() { aufheben(); }
    Schreibschutz(const Schreibschutz &) = delete;
    Schreibschutz &operator=(const Schreibschutz &) = delete;

    // False where the file system or the user may not set it.
    bool gilt() const { return gilt_; }

    void aufheben()
    {
        if (!gilt_)
            return;
        if (art_ == Art::Datei)
            unveraenderlich(false);
        else
            ::umount2(pfad_.constData(), MNT_DETACH);
        gilt_ = false;
    }

private:
    bool unveraenderlich(bool setzen)
    {
        const int datei = ::open(pfad_.constData(), O_RDONLY | O_CLOEXEC);
        if (datei < 0)
            return false;
        int flags = 0;
        bool getan = ::ioctl(datei, FS_IOC_GETFLAGS, &flags) == 0;
        if (getan) {
            flags = setzen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            getan = ::ioctl(datei, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(datei);
        return getan;
    }

    Art art_;
    QByteArray pfad_;
    bool gilt_ = false;
};

// Each way the store Z_Tavero in the folder is made read-only, with the
// reason its refusal names ("Die Datenbankdatei ... ist schreibgeschützt");
// `tun` runs while it holds. A way that cannot be set here is left out.
inline void jederSchreibschutz(const QString &ordner, const std::function<void(Schreibschutz &, const QString &grund)> &tun)
{
    const QString datei = QDir(ordner).filePath(QStringLiteral("Z_Tavero.sqlite"));
    const struct
    {
        const char *name;
        Schreibschutz::Art art;
        QString pfad;
        QString grund;
    } faelle[] = {
        {"the store file", Schreibschutz::Art::Datei, datei, QStringLiteral("Die Datenbankdatei %1 ist schreibgeschützt").arg(datei)},
        {"the folder on a read-only mount", Schreibschutz::Art::Ordner, ordner,
         QStringLiteral("Der Datenbankordner %1 ist schreibgeschützt").arg(ordner)},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Schreibschutz schutz(fall.art, fall.pfad);
        if (!schutz.gilt()) {
            std::cout << "skipped: " << fall.name << " cannot be made read-only here\n";
            continue;
        }
        tun(schutz, fall.grund);
    }
}
