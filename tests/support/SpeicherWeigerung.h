#pragma once

// A SQLite store turning writes away for the moment while the object lives:
// its disk full (the store on a SmallDisk), or its folder's rights taken away
// as a share's are while it reconnects. Undone when the object goes.

#include "support/OrdnerOhneRecht.h"
#include "support/SmallDisk.h"

#include <QString>

#include <memory>

class SpeicherWeigerung
{
public:
    enum class Art { VollePlatte, OrdnerOhneRecht };

    SpeicherWeigerung(Art art, SmallDisk &platte, const QString &ordner) : art_(art), platte_(platte)
    {
        if (art_ == Art::VollePlatte)
            platte_.fill();
        else
            ohneRecht_ = std::make_unique<OrdnerOhneRecht>(ordner);
    }
    ~SpeicherWeigerung() { aufheben(); }
    SpeicherWeigerung(const SpeicherWeigerung &) = delete;
    SpeicherWeigerung &operator=(const SpeicherWeigerung &) = delete;

    void aufheben()
    {
        if (art_ == Art::VollePlatte)
            platte_.free();
        ohneRecht_.reset();
    }
    // False where the folder's rights could not be taken.
    bool gilt() const { return art_ == Art::VollePlatte || (ohneRecht_ && ohneRecht_->gilt()); }
    // What the clerk is told (a part of the message: the folder's names the file).
    QString gesagt() const
    {
        return art_ == Art::VollePlatte
                   ? QStringLiteral("Der Datenträger der Datenbank ist voll. Die Änderung wurde nicht gespeichert.")
                   : QStringLiteral("ist gerade nicht erreichbar (Zugriff verweigert). "
                                    "Die Änderung wurde nicht gespeichert.");
    }

private:
    Art art_;
    SmallDisk &platte_;
    std::unique_ptr<OrdnerOhneRecht> ohneRecht_;
};
