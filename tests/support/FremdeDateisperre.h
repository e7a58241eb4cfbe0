#pragma once

// Another program's lock on a file, by default a write lock on the whole of
// it (as a backup program or an editor takes one), held by a child process
// while the object lives or until freigeben().

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class FremdeDateisperre
{
public:
    explicit FremdeDateisperre(const QString &datei, short art = F_WRLCK, off_t anfang = 0, off_t laenge = 0)
    {
        const QByteArray name = QFile::encodeName(datei);
        int gesperrt[2];
        if (::pipe(gesperrt) != 0)
            return;
        kind_ = ::fork();
        if (kind_ == 0) {
            // Only what a child of a threaded process may call.
            const int descriptor = ::open(name.constData(), O_RDWR);
            struct flock sperre{};
            sperre.l_type = art;
            sperre.l_whence = SEEK_SET;
            sperre.l_start = anfang;
            sperre.l_len = laenge;
            const char antwort = descriptor >= 0 && ::fcntl(descriptor, F_SETLK, &sperre) == 0 ? 'j' : 'n';
            [[maybe_unused]] const ssize_t geschrieben = ::write(gesperrt[1], &antwort, 1);
            for (;;)
                ::pause();
        }
        ::close(gesperrt[1]);
        char antwort = 'n';
        if (kind_ > 0 && ::read(gesperrt[0], &antwort, 1) == 1)
            haelt_ = antwort == 'j';
        ::close(gesperrt[0]);
    }
    ~FremdeDateisperre() { freigeben(); }
    FremdeDateisperre(const FremdeDateisperre &) = delete;
    FremdeDateisperre &operator=(const FremdeDateisperre &) = delete;

    // Whether the child holds the lock.
    bool haelt() const { return haelt_; }
    pid_t prozess() const { return kind_; }

    void freigeben()
    {
        if (kind_ <= 0)
            return;
        ::kill(kind_, SIGKILL);
        ::waitpid(kind_, nullptr, 0);
        kind_ = -1;
        haelt_ = false;
    }

private:
    pid_t kind_ = -1;
    bool haelt_ = false;
};
