#pragma once

// A store the clerk may only read, made so by means that hold for root too
// (file modes do not stop root): the store file's immutable flag, or its
// folder on a read-only mount of itself. Undone when the object goes.

#include <QFile>
#include <QString>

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
