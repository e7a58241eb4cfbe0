#include "sad_import_transit/VersandDruck.h"

#include "common/druck/TfrmBelegdruck.h"
#include "private/EVersand_dTabellen.h"
#include "private/VersandFormular.h"

namespace {

Einheitspapierlauf versandLauf()
{
    return {
        .vorab = {.unbedruckt = QStringLiteral("VorabT12.KD0"),
                  .bedruckt = QStringLiteral("VorabT12.KD1"),
                  .vorgabe = QStringLiteral("MemoVorabT12")},
        .nummerTitel = QStringLiteral("Nummer - Einheitspapier - Versand:!"),
        .nummerAufforderung = QStringLiteral("Bitte Nummer - Einheitspapier - Versand eingeben :"),
        .vorabMenue = QStringLiteral("&Vorabstempler - Parameter"),
        .alteSeitennamen = {{QStringLiteral("EINHEITSPAPIER - VERSAND"), VersandDruck::seiteErste},
                            {QStringLiteral("ERGÄNZUNGSBLATT - VERSAND"), VersandDruck::seiteFolge}},
    };
}

// Before every sheet of "Alles" and "Druck von Seite bis Seite :" its
// prompt and the printer set-up; for "Seite :" the set-up, then the prompt
// of sheet 1 whichever sheet it is. Cancel ends the run, the dialog stays.
QList<Aufforderung> versandAufforderungen()
{
    using enum Aufforderung::Blaetter;
    const QString weiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
    const QString formular = QStringLiteral("Bitte Formular T1 in den Drucker einlegen !");
    const int formularPapier = EinheitspapierMedium::Formular;
    const int weissesPapier = EinheitspapierMedium::WeissesPapier;
    const QList<int> blattweise{TfrmBelegdruck::Alles, TfrmBelegdruck::VonBis};
    const QList<int> eineSeite{TfrmBelegdruck::EineSeite};
    constexpr auto jedes = Aufforderung::Wann::JedesBlatt;
    constexpr auto einmal = Aufforderung::Wann::EinmalJeLauf;
    return {
        {weiss, weissesPapier, Alle, jedes, true, false, blattweise},
        {formular, formularPapier, Erstes, jedes, true, false, blattweise},
        {QStringLiteral("Bitte Formular T1 - Ergänzungsblätter in den Drucker einlegen !"), formularPapier, Folgende,
         jedes, true, false, {TfrmBelegdruck::Alles}},
        {QStringLiteral("Bitte Formular T1  - Ergänzungsblätter in den Drucker einlegen !"), formularPapier, Folgende,
         jedes, true, false, {TfrmBelegdruck::VonBis}},
        {weiss, weissesPapier, Alle, einmal, true, false, eineSeite, true},
        {formular, formularPapier, Alle, einmal, true, false, eineSeite, true},
    };
}

// The backs of the first five copies of sheet 1, each asked for by its
// copy's place in the set.
QList<Blattrueckseite> versandRueckseiten()
{
    QList<Blattrueckseite> rueckseiten;
    for (int kopie = 1; kopie <= 5; ++kopie) {
        rueckseiten << Blattrueckseite{
            .frage = QStringLiteral("Bitte legen Sie die Rückseite des %1. Blattes\r\ndes Einheitspapiers in den "
                                    "Drucker ein!")
                         .arg(kopie),
            .formular = kopie == 1 ? versandRueckseite1 : kopie <= 3 ? versandRueckseite2 : versandRueckseite4,
        };
    }
    return rueckseiten;
}

} // namespace

Belegart::Druck VersandanmeldungDruck()
{
    Belegart::Druck druck =
        einheitspapierDruck(VersandDruck::seiteErste, VersandDruck::seiteFolge, QStringLiteral("Versandmeldung"));
    druck.zeilenAnlegen = false;
    druck.ohneDruckerFuerAlle = true;
    druck.dialogName = QStringLiteral("frmEVersand_d");
    druck.blattwahl = Blattwahl::VonEinmal;
    Blattart &erste = druck.blattarten[0];
    erste.datenVersatz = {10, -40};
    // The form drawn on blank paper leaves its values less room above than
    // the form set, and its cells stand a little apart from the set's: each
    // value stands inside its box (and cell) below the caption.
    erste.datenVersatzWeiss = QPoint(10, -20);
    erste.kastenVersatzWeiss = {
        {1, {0, -5}},   {3, {0, -5}},   {4, {0, -5}},  {5, {0, -5}},  {6, {0, -5}},
        {7, {0, -5}},   {17, {0, -5}},  {20, {5, 0}},  {22, {5, 0}},  {24, {5, 0}},
        {25, {10, 0}},  {31, {0, -10}}, {32, {10, 0}}, {49, {20, 0}}, {51, {15, 0}},
        {52, {15, 5}},  {53, {10, 0}},  {Druckposition::keinTor, {0, 5}},
    };
    erste.kopf = versandErsteSeite();
    erste.satz = 6;
    erste.satzFormular = versandErsteSeiteFormular;
    erste.rueckseiten = versandRueckseiten();
    Blattart &folge = druck.blattarten[1];
    folge.datenVersatz = {20, 0};
    folge.kopf = versandFolgeKopf();
    folge.posten = versandFolgePosten();
    folge.satz = 6;
    folge.satzFormular = versandFolgeseiteFormular;
    druck.aufforderungen = versandAufforderungen();
    druck.haken = [] { return std::make_unique<VersandDruck>(); };
    return druck;
}

VersandDruck::VersandDruck()
    : EinheitspapierDruck(versandLauf())
{
}
