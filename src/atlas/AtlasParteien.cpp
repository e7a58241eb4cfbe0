#include "atlas/AtlasParteien.h"

#include "common/dienste/Datensatzwerte.h"
#include "masterdata/Kunden.h"
#include "masterdata/Lnder_e.h"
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
    partei.Name = feld("_Name").left(105);
    partei.Street = feld("_Street").left(70);
    partei.PLZ = feld("_PLZ").left(5);
    partei.City = feld("_City").left(35);
    partei.Land = feld("_Land").left(3);
}

TKundenAdresse AtlasBeteiligter(const Datensatzwerte &kopf, const QStringList &praefixe)
{
    TKundenAdresse partei;
    partei.TIN = abwesend;
    for (const QString &praefix : praefixe) {
        AtlasBeteiligterLesen(kopf, praefix, partei);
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
