#pragma once

// A small file system of its own (tmpfs) mounted on a folder while the object
// lives; fill() takes what room is left on it, free() gives it back.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mount.h>

class SmallDisk
{
public:
    SmallDisk(const QString &folder, const char *size) : folder_(folder), point_(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", point_.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) == 0)
            mounted_ = true;
        else
            refusal_ = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(point_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return mounted_; }
    const std::string &refusal() const { return refusal_; }

    // The disk full: a file beside the store takes every block left.
    void fill()
    {
        QFile filler(fillerName());
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // Whatever a smaller write still finds.
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1 && filler.flush()) {
        }
    }
    void free() { QFile::remove(fillerName()); }

private:
    QString fillerName() const { return folder_ + QStringLiteral("/Fueller"); }

    QString folder_;
    QByteArray point_;
    bool mounted_ = false;
    std::string refusal_;
};
