#include "sad_import_transit/VersandDruck.h"

#include "common/TfrmBelegdruck.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "private/EVersand_dTabellen.h"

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
    erste.kopf = versandErsteSeite();
    Blattart &folge = druck.blattarten[1];
    folge.datenVersatz = {20, 0};
    folge.kopf = versandFolgeKopf();
    folge.posten = versandFolgePosten();
    druck.aufforderungen = versandAufforderungen();
    druck.haken = [] { return std::make_unique<VersandDruck>(); };
    return druck;
}

VersandDruck::VersandDruck()
    : EinheitspapierDruck(versandLauf())
{
}

QString VersandDruck::wert(TfrmBelegdruck &dialog, const QString &name, const Druckkontext &kontext)
{
    if (name != QLatin1String("Waehrung"))
        return EinheitspapierDruck::wert(dialog, name, kontext);
    db::Table *posten = dialog.positionen();
    if (!posten || posten->isEmpty() || posten->eof())
        return {};
    if (posten->fieldByName(QStringLiteral("DM")).asBoolean())
        return QStringLiteral("DEM");
    if (posten->fieldByName(QStringLiteral("EURO")).asBoolean())
        return QStringLiteral("EUR");
    return {};
}
