#include "transport/Gefahrgutseitenarten.h"
#include "transport/Imo.h"

#include "common/belegart/Druckdeklaration.h"

using namespace Qt::StringLiterals;

namespace {

// Heights of the print font in mm: the parties and the voyage, the goods
// and masses, the delivery marks and the signature.
constexpr double kopfhoehe = 3.5;
constexpr double gueterhoehe = 3;
constexpr double fusshoehe = 4;
// The rows of a group lie 4 mm apart.
constexpr int zeilenabstand = 40;

// The fields of one offset group, `muster` with n from 1 to `anzahl`, one
// under the other from y.
QList<Druckposition> gruppe(int nummer, const QString &muster, int anzahl, int x, int y, double hoehe)
{
    QList<Druckposition> positionen =
        untereinander(Druckposition::keinTor, Quelle::Kopf, muster, 1, anzahl, x, y, zeilenabstand, hoehe);
    for (Druckposition &position : positionen)
        position.gruppe = nummer;
    return positionen;
}

Druckposition einzeln(int nummer, const QString &feld, int x, int y, double hoehe)
{
    return {.feld = feld, .x = x, .y = y, .hoehe = hoehe, .gruppe = nummer};
}

// Where the print writes the declaration, x and y in 0.1 mm from the
// sheet's top-left, each field in the group whose S_FelderJust offsets move
// it. Groups 19 and 20 have no fields on this form.
QList<Druckposition> imoPositionen()
{
    QList<Druckposition> p;
    p << gruppe(1, u"ab%1"_s, 3, 200, 370, kopfhoehe) << gruppe(2, u"buch%1"_s, 3, 1100, 370, kopfhoehe)
      << gruppe(3, u"em%1"_s, 3, 200, 560, kopfhoehe) << gruppe(4, u"bef%1"_s, 3, 1100, 560, kopfhoehe);
    p << einzeln(5, u"ContainerNr"_s, 1100, 720, kopfhoehe) << einzeln(6, u"packer"_s, 1100, 830, kopfhoehe)
      << einzeln(7, u"ortdat"_s, 1250, 910, kopfhoehe) << einzeln(8, u"schiff"_s, 200, 1060, kopfhoehe)
      << einzeln(9, u"lade"_s, 650, 1060, kopfhoehe) << einzeln(10, u"hafen"_s, 380, 1150, kopfhoehe);
    p << gruppe(11, u"text%1"_s, 2, 1100, 1120, kopfhoehe);
    p << gruppe(16, u"un%1"_s, imoGueterzeilen, 140, 1340, gueterhoehe)
      << gruppe(14, u"in%1"_s, imoGueterzeilen, 260, 1340, gueterhoehe)
      << gruppe(15, u"kl%1"_s, imoGueterzeilen, 840, 1340, gueterhoehe);
    for (int n = 1; n <= imoGueterzeilen; ++n)
        p << einzeln(18, imoVerpackungsgruppe(n), 1020, 1340 + zeilenabstand * (n - 1), gueterhoehe);
    p << gruppe(12, u"mark%1"_s, imoGueterzeilen, 1140, 1340, gueterhoehe)
      << gruppe(13, u"anz%1"_s, imoGueterzeilen, 1580, 1340, gueterhoehe);
    // A mass of exactly "0" is no mass; "0,0" is one.
    for (Druckposition masse : gruppe(17, u"brut%1"_s, imoMassezeilen, 150, 2010, gueterhoehe)) {
        masse.bedingung = {.art = Bedingung::Art::Ungleich, .feld = masse.feld, .wert = u"0"_s};
        p << masse;
    }
    p << gruppe(21, u"Merk%1"_s, imoMassezeilen, 730, 2010, gueterhoehe)
      << gruppe(22, u"eig%1"_s, imoMassezeilen, 950, 2010, gueterhoehe);
    const std::pair<const char16_t *, int> flaggen[] = {
        {u"Stueck", 1910}, {u"Ladung", 1960}, {u"Bulk", 2000}, {u"Offen", 2150}, {u"Zu", 2190}};
    for (const auto &[feld, y] : flaggen)
        p << einzeln(23, QString::fromUtf16(feld), 1515, y, fusshoehe);
    p << einzeln(24, u"name"_s, 1150, 2560, fusshoehe);
    // The shipper's place and date share one line.
    Druckposition datum = einzeln(25, u"datum"_s, 1150, 2660, fusshoehe);
    datum.format = Format::Datum;
    datum.davor = u"ort"_s;
    p << datum;
    return p;
}

// The row "IMO" of the print settings is the user's own: the print makes
// none, and without it prints nothing.
Seitenart imoSeite()
{
    Seitenart seite = ImoSeitenart();
    seite.anlegen = false;
    return seite;
}

} // namespace

// Onto the pre-printed form, one sheet a copy, each copy a job of its own.
Belegart::Druck ImoDruck()
{
    return {
        .seitenarten = {imoSeite()},
        .zeilenAnlegen = false,
        .dialogName = u"frmimo_d"_s,
        .dialogTitel = u"IMO-ERKLÄRUNG - DRUCK"_s,
        .blattarten = {Blattart{.auftrag = {u"IMO - Erklärung"_s}, .kopf = imoPositionen()}},
        .aufforderungen = {Aufforderung{.text = u"Bitte Formular IMO-Erklärung in Drucker einlegen !"_s}},
    };
}
