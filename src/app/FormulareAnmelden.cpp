/*
 * Fills the registry of Formulare.cpp with the factories for the document registers and the
 * master-data forms. The registers go through RegisterErzeugen, apart from Intrastat with its own
 * function; the master-data forms and tables use the plain erzeugen template. Between the two
 * groups the modules' lookups for the entry forms are registered, and at the end the country form
 * receives its code picker. The order of the form lines is free, because the registry is keyed by
 * form and each form appears once.
 */
#include "Formulare.h"

#include "intrastat/TfrmRegieIntrastat.h"
#include "atlas/AtlasAuswahlen.h"
#include "atlas/TfrmRegieAtlas.h"
#include "atlas/Unterlagen.h"
#include "masterdata/Artikel.h"
#include "masterdata/Eingabeauswahlen.h"
#include "masterdata/Geschft.h"
#include "masterdata/Hafen.h"
#include "masterdata/Klausel.h"
#include "masterdata/Kunden.h"
#include "masterdata/Liefer.h"
#include "masterdata/Lnder.h"
#include "masterdata/Lnderbrd.h"
#include "masterdata/Packst.h"
#include "masterdata/Praef.h"
#include "masterdata/Spedit.h"
#include "masterdata/Urzeug.h"
#include "masterdata/Verf.h"
#include "masterdata/Verfahrenscodes.h"
#include "masterdata/Verfan.h"
#include "masterdata/Versand.h"
#include "masterdata/Verzweig.h"
#include "masterdata/Ware.h"
#include "masterdata/Zahlung.h"
#include "masterdata/Zoll.h"
#include "national_forms/TfrmRegie0415.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "national_forms/TfrmRegieATA.h"
#include "national_forms/TfrmRegieDV1.h"
#include "national_forms/Zollauswahlen.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "preference/TfrmRegieEUR1.h"
#include "preference/TfrmRegieLL.h"
#include "sad_export/Ausfuhrauswahlen.h"
#include "sad_export/TfrmEinh_Verfahren.h"
#include "preference/TfrmRegieUZ.h"
#include "sad_export/TfrmRegieAE.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"
#include "sad_import_transit/TfrmRegieImport.h"
#include "transit_notices/TfrmRegieT2L.h"
#include "transport/TfrmRegieCMR.h"
#include "preference/TfrmRegieATR.h"
#include "preference/TfrmRegieEUR2.h"
#include "preference/TfrmRegieEur_Med.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"
#include "transit_notices/TFormRegieT5.h"
#include "transport/TfrmRegieIMO.h"
#include "transport/TfrmRegieShippers.h"
#include "transport/TfrmRegieUPS.h"
#include "transport/TfrmRegieDPD.h"
#include "transport/TfrmRegieTNTWorldWide.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/TfrmRegiePaket.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "transport/TfrmRegiePaketInland.h"
#include "transit_notices/BvdStammauswahl.h"
#include "transit_notices/TfrmRegie_BVD.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"
#include "orders/TfrmRegieLieferschein.h"
#include "orders/TfrmRegiePackliste.h"
#include "orders/TfrmRegieLogistik.h"
#include "orders/TfrmregieVersandauftrag.h"

namespace {

// A form registered before (a test's stand-in) stays.
void anmelden(Formular formular, FormularFabrik fabrik)
{
    // The check is needed here because FormularAnmelden itself would replace the entry. It also
    // means that a second run of FormulareAnmelden leaves the form factories as they are.
    if (!FormularAngemeldet(formular))
        FormularAnmelden(formular, std::move(fabrik));
}

} // namespace

// One line per form as soon as it exists, e.g.
//     anmelden(Formular::CMR, RegisterErzeugen<TfrmRegieCMR>);
// Its menu items, speed button and context-menu item are then enabled and
// open it; until then they stand disabled.
void FormulareAnmelden()
{
    // Nothing compares the class given here with the class name in the form's row in
    // Formulare.cpp, so a new line has to be matched by hand: Formular::CMR goes with TfrmRegieCMR
    // in both places.
    anmelden(Formular::Ausfuhranmeldung, RegisterErzeugen<TfrmRegieAE>);
    anmelden(Formular::Auftragsdaten, RegisterErzeugen<TfrmRegieAuftragsdaten>);
    anmelden(Formular::CMR, RegisterErzeugen<TfrmRegieCMR>);
    // Key and class differ in name here: Versandanmeldung is the T1_T2 register, as its row in
    // Formulare.cpp also says.
    anmelden(Formular::Versandanmeldung, RegisterErzeugen<TfrmRegieT1_T2>);
    anmelden(Formular::Ursprungszeugnis, RegisterErzeugen<TfrmRegieUZ>);
    anmelden(Formular::EUR1, RegisterErzeugen<TfrmRegieEUR1>);
    anmelden(Formular::Langzeitlieferantenerklaerung, RegisterErzeugen<TfrmRegieLL>);
    anmelden(Formular::ATR, RegisterErzeugen<TfrmRegieATR>);
    anmelden(Formular::EUR2, RegisterErzeugen<TfrmRegieEUR2>);
    anmelden(Formular::EurMed, RegisterErzeugen<TfrmRegieEur_Med>);
    anmelden(Formular::Einfuhranmeldung, RegisterErzeugen<TfrmRegieImport>);
    anmelden(Formular::EinheitZusatz, RegisterErzeugen<TFormRegieEinheitZusatz>);
    anmelden(Formular::Abmeldung, RegisterErzeugen<TfrmREGIE_ABMELDUNG>);
    anmelden(Formular::UPS, RegisterErzeugen<TfrmRegieUPS>);
    anmelden(Formular::IMO, RegisterErzeugen<TfrmRegieIMO>);
    anmelden(Formular::Shippers, RegisterErzeugen<TfrmRegieShippers>);
    // The small "r" in TfrmregieVersandauftrag belongs to the class name; the row in Formulare.cpp
    // spells it the same way.
    anmelden(Formular::Speditionsauftrag, RegisterErzeugen<TfrmregieVersandauftrag>);
    anmelden(Formular::Lieferschein, RegisterErzeugen<TfrmRegieLieferschein>);
    anmelden(Formular::Packliste, RegisterErzeugen<TfrmRegiePackliste>);
    anmelden(Formular::Logistik, RegisterErzeugen<TfrmRegieLogistik>);
    anmelden(Formular::DPD, RegisterErzeugen<TfrmRegieDPD>);
    anmelden(Formular::TNTWorldWide, RegisterErzeugen<TfrmRegieTNTWorldWide>);
    anmelden(Formular::TNTInland, RegisterErzeugen<TfrmRegieTNTInland>);
    // The class without a suffix is the one for parcels abroad; inland parcels have
    // TfrmRegiePaketInland further down. Mixing up the two would open the wrong register under the
    // menu entry.
    anmelden(Formular::PaketAusland, RegisterErzeugen<TfrmRegiePaket>);
    anmelden(Formular::DHL, RegisterErzeugen<TfrmRegieDHL>);
    anmelden(Formular::FedEx, RegisterErzeugen<TfrmRegieFedEx>);
    anmelden(Formular::GermanParcel, RegisterErzeugen<TfrmRegieGermanParcel>);
    anmelden(Formular::PaketInland, RegisterErzeugen<TfrmRegiePaketInland>);
    // BVD, T2L and T5 have both settings off in their rows, so FormularOeffnen sets no hourglass
    // for them and leaves the main window's hints alone.
    anmelden(Formular::BVD, RegisterErzeugen<TfrmRegie_BVD>);
    anmelden(Formular::T2L, RegisterErzeugen<TfrmRegieT2L>);
    anmelden(Formular::T5, RegisterErzeugen<TFormRegieT5>);
    anmelden(Formular::SumAnmeldung, RegisterErzeugen<TfrmRegieSumAnmeldung>);
    anmelden(Formular::Rueckwareneigenschaft, RegisterErzeugen<TfrmRegieNachwRueckwEig>);
    anmelden(Formular::Anschreibeverfahren, RegisterErzeugen<TfrmRegieAnschreibMit>);
    anmelden(Formular::GestellungAusfuhr, RegisterErzeugen<TfrmRegieGestAusfuhr>);
    anmelden(Formular::Anmeldung0415, RegisterErzeugen<TfrmRegie0415>);
    anmelden(Formular::Anmeldung0512_0514, RegisterErzeugen<TfrmRegie0512_0514>);
    anmelden(Formular::ATA, RegisterErzeugen<TfrmRegieATA>);
    anmelden(Formular::DV1, RegisterErzeugen<TfrmRegieDV1>);
    // Asks arrivals or dispatches first.
    anmelden(Formular::Intrastat, IntrastatRegisterErzeugen);
    anmelden(Formular::Atlas, RegisterErzeugen<TfrmRegieAtlas>);
    // The lookups of the entry forms, by the names their boxes bind to.
    masterdata::eingabeauswahlenAnmelden();
    // The lookup calls go straight to their modules and not through anmelden(), so its check for
    // an earlier registration does not cover them; they are made on each run of FormulareAnmelden.
    ausfuhrAuswahlenAnmelden();
    transit_notices::bvdAuswahlenAnmelden();
    national_forms::auswahlenAnmelden();
    atlas::auswahlenAnmelden();
    // From here on erzeugen builds the form directly with the parent as its only argument, so the
    // class must derive from QDialog and have a constructor that accepts that. Such a factory
    // never returns nullptr. The row for Unterlagen holds "ZeigeUnterlagen", which is not the name
    // of the class created here.
    anmelden(Formular::Unterlagen, erzeugen<TfrmUnterlagen>);
    // TfrmBundeslnder, like TfrmGeschft and TfrmLnder below, is spelled without the umlaut in the
    // class name and in its row alike.
    anmelden(Formular::Bundeslaender, erzeugen<TfrmBundeslnder>);
    anmelden(Formular::Zollstellen, erzeugen<TfrmZoll>);
    anmelden(Formular::Haefen, erzeugen<TfrmHafen>);
    anmelden(Formular::Geschaeftsart, erzeugen<TfrmGeschft>);
    // Verfahren and VerfahrenAnmeldung are two separate tables whose classes differ only in the
    // ending "an"; swapped, each menu entry would show the other's form.
    anmelden(Formular::Verfahren, erzeugen<TfrmVerf>);
    anmelden(Formular::VerfahrenAnmeldung, erzeugen<TfrmVerfan>);
    anmelden(Formular::Lieferbedingungen, erzeugen<TfrmLieferbedingungen>);
    anmelden(Formular::Verkehrszweige, erzeugen<TfrmVerkehrszweig>);
    anmelden(Formular::UrsprungszeugnisTabelle, erzeugen<TfrmUrzeug>);
    anmelden(Formular::Laender, erzeugen<TfrmLnder>);
    // Both procedure tables, like Unterlagen, keep the main window's hints running while they are
    // open; the rows of the other master-data forms switch them off.
    anmelden(Formular::EinhVerfahren1, erzeugen<TfrmEinh_Verfahren1>);
    anmelden(Formular::EinhVerfahren2, erzeugen<TfrmEinh_Verfahren2>);
    anmelden(Formular::Artikel, erzeugen<TfrmArtikel>);
    anmelden(Formular::Packstuecke, erzeugen<TfrmPackst>);
    anmelden(Formular::Warennummer, erzeugen<TfrmWare>);
    anmelden(Formular::Praeferenzklausel, erzeugen<TfrmPraef>);
    anmelden(Formular::Kunden, erzeugen<TfrmKunden>);
    anmelden(Formular::Spediteure, erzeugen<TfrmSpedit>);
    // This is the master-data form for shipping addresses, not the register
    // TfrmregieVersandauftrag from the first group.
    anmelden(Formular::Versandanschrift, erzeugen<TfrmVersand>);
    anmelden(Formular::Klausel, erzeugen<TfrmKlausel>);
    anmelden(Formular::Zahlungsbedingungen, erzeugen<TfrmZahlung>);

    // The country form picks its default box-37 codes from the code tables
    // of the export declaration's family.
    masterdata::setVerfahrenscodeAuswahl(VerfahrenscodeAusTabelle);
}
