#pragma once

// The ATLAS register on a test store holding declaration 1 with the header
// fields a test gives, the family's lookups registered, a program folder of
// its own for "Mandant.dat"; the lookups a test replaced come back after it.

#include "Atlasdaten.h"
#include "atlas/AtlasAuswahlen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "common/Programmordner.h"
#include "platform/db/Table.h"

#include <memory>

class Atlasformular : public SpeicherTest<Atlasdaten>
{
protected:
    explicit Atlasformular(QList<std::pair<QString, QVariant>> kopf = {}) : kopf_(std::move(kopf)) {}

    void SetUp() override
    {
        SpeicherTest<Atlasdaten>::SetUp();
        if (IsSkipped())
            return;
        atlas::auswahlenAnmelden();
        regie = std::make_unique<TfrmRegieAtlas>(daten->datenbank);
        daten->zeileEinfuegen(QStringLiteral("AtlasKopf"), QList<std::pair<QString, QVariant>>{{QStringLiteral("BelegNr"), 1}} + kopf_);
        regie->kopf().refresh();
    }
    void TearDown() override
    {
        atlas::auswahlenAnmelden();
        SpeicherTest<Atlasdaten>::TearDown();
    }

    Programmordner ordner;
    std::unique_ptr<TfrmRegieAtlas> regie;

private:
    QList<std::pair<QString, QVariant>> kopf_;
};
