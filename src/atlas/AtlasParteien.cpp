/*
 * Finds the address of a declaration's party and lays it out for paper documents. AtlasBeteiligter
 * tries one header prefix after another through AtlasBeteiligterLesen, and the TIN of the result
 * serves as the signal between them: "nil" means absent, empty means found. AtlasAnschrift then
 * makes the printed lines and gets the country name from AtlasLandname.
 */
#include "atlas/AtlasParteien.h"

#include "common/dienste/Datensatzwerte.h"
#include "masterdata/Kunden.h"
#include "masterdata/Lnder_e.h"
#include "platform/sys/Characters.h"
#include "platform/ui/Dialogs.h"

#include <exception>

namespace {

const QString abwesend = QStringLiteral("nil");

} // namespace

void AtlasBeteiligterLesen(const Datensatzwerte &kopf, const QString &praefix, TKundenAdresse &partei)
{
    const auto feld = [&](const char *name) { return kopf.text(praefix + QLatin1String(name)).trimmed(); };
    const QString tin = feld("_TIN");
    if (!tin.isEmpty()) {
        try {
            if (TfrmKunden::KundeNachTIN(tin, partei)) {
                // The TIN found with the customer must not remain, as an empty one is the sign for
                // a party found.
                partei.TIN.clear();
                return;
            }
        } catch (const std::exception &) {
            ui::showError(QStringLiteral("Fehler"));
            partei.TIN = abwesend;
            return;
        }
    }
    // A TIN the customer master does not know still leaves the party the
    // declaration names itself.
    if (feld("_Name").isEmpty()) {
        partei.TIN = abwesend;
        return;
    }
    partei.TIN.clear();
    partei.ZollNrDE.clear();
    // Longer texts are cut: a name of 120 characters keeps its first 105.
    partei.Name = sys::leftCharacters(feld("_Name"), 105);
    partei.Street = sys::leftCharacters(feld("_Street"), 70);
    partei.PLZ = sys::leftCharacters(feld("_PLZ"), 5);
    partei.City = sys::leftCharacters(feld("_City"), 35);
    partei.Land = sys::leftCharacters(feld("_Land"), 3);
}

TKundenAdresse AtlasBeteiligter(const Datensatzwerte &kopf, const QStringList &praefixe)
{
    TKundenAdresse partei;
    // Set beforehand, so an empty list of prefixes also answers "nil".
    partei.TIN = abwesend;
    for (const QString &praefix : praefixe) {
        AtlasBeteiligterLesen(kopf, praefix, partei);
        // With ANM before VER, the representative is read only when the declarant is absent.
        if (partei.TIN != abwesend)
            break;
    }
    return partei;
}

QString AtlasLandname(const QString &lkz)
{
    QString name;
    if (!lkz.isEmpty())
        TfrmLnder_e::LandBezeichnung(QStringLiteral("LKZ"), lkz, name);
    return name;
}

QStringList AtlasAnschrift(const TKundenAdresse &partei)
{
    return {partei.Name, partei.Street, partei.PLZ + QLatin1Char(' ') + partei.City, AtlasLandname(partei.Land)};
}
