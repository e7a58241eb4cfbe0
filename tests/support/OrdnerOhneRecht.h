#pragma once

// A folder whose rights are taken away for a while, as a network share's are
// while it reconnects: looking into it is refused (EACCES), what is open in
// it stays usable. File modes do not stop root, so while the object lives
// this thread looks at files as an ordinary user does (root's rights to pass
// over a file's modes set aside from its effective capabilities). Undone
// when the object goes.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class OrdnerOhneRecht
{
public:
    explicit OrdnerOhneRecht(const QString &ordner) : ordner_(QFile::encodeName(ordner))
    {
        struct stat stand;
        if (::stat(ordner_.constData(), &stand) != 0 || !faehigkeiten(false))
            return;
        modus_ = stand.st_mode & 07777;
        gilt_ = ::chmod(ordner_.constData(), 0) == 0;
        if (!gilt_)
            faehigkeiten(true);
    }
    ~OrdnerOhneRecht() { zurueckgeben(); }
    OrdnerOhneRecht(const OrdnerOhneRecht &) = delete;
    OrdnerOhneRecht &operator=(const OrdnerOhneRecht &) = delete;

    // False where the rights could not be taken.
    bool gilt() const { return gilt_; }

    void zurueckgeben()
    {
        if (!gilt_)
            return;
        ::chmod(ordner_.constData(), modus_);
        faehigkeiten(true);
        gilt_ = false;
    }

private:
    // Sets CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH in this thread's
    // effective set, or takes them out; the permitted set keeps them.
    static bool faehigkeiten(bool setzen)
    {
        __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct daten[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &kopf, daten) != 0)
            return false;
        const __u32 bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        daten[0].effective = setzen ? daten[0].effective | (bits & daten[0].permitted) : daten[0].effective & ~bits;
        return ::syscall(SYS_capset, &kopf, daten) == 0;
    }

    QByteArray ordner_;
    mode_t modus_ = 0700;
    bool gilt_ = false;
};
