/*
 * Assembles the print description of the import declaration and supplies the hook object that
 * works with it. EinfuhranmeldungDruck starts from the shared description for the two page kinds,
 * then fills in sheet 1, the continuation sheet, the prompts and the backs. Its last setting is a
 * factory for EinfuhrDruck, which adjusts the shared print at two moments of the dialog and for
 * one printed value. The tick-box menu ties both halves together: the description names it with
 * emSaetze, and the hooks look it up by the same constant.
 */
#include "sad_import_transit/EinfuhrDruck.h"

#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "private/Einhe2_dTabellen.h"
#include "private/EinfuhrFormular.h"

#include <QAction>
#include <QMenu>

namespace {

Einheitspapierlauf einfuhrLauf()
{
    return {
        .nummerTitel = QStringLiteral("Nummer - Einheitspapier:!"),
        .nummerAufforderung = QStringLiteral("Bitte Nummer - Einheitspapier eingeben :"),
        .nummerMitAufforderung = true,
        .alteSeitennamen = {{QStringLiteral("EINHEITSPAPIER - IMPORT"), EinfuhrDruck::seiteErste},
                            {QStringLiteral("ERGÄNZUNGSBLATT - IMPORT"), EinfuhrDruck::seiteFolge}},
    };
}

// The printer set-up before every sheet; each prompt once a run, the first
// sheet's before sheet 1 and the continuation sheets' before the first of
// them. Cancel ends the run.
QList<Aufforderung> einfuhrAufforderungen()
{
    using enum Aufforderung::Blaetter;
    const QString weiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
    const int formular = EinheitspapierMedium::Formular;
    const int weissesPapier = EinheitspapierMedium::WeissesPapier;
    return {
        {.wann = Aufforderung::Wann::JedesBlatt, .druckerWahl = true},
        {.text = QStringLiteral("Bitte Formular Einheitspapier in den Drucker einlegen !"), .medium = formular,
         .blaetter = Erstes},
        {.text = QStringLiteral("Bitte Ergänzungsblatt in Drucker einlegen !"), .medium = formular,
         .blaetter = Folgende},
        {.text = weiss, .medium = weissesPapier, .blaetter = Erstes},
        {.text = weiss, .medium = weissesPapier, .blaetter = Folgende},
    };
}

// The backs of the first and of the third sheet of the set, after each job
// of sheet 1 on blank paper.
QList<Blattrueckseite> einfuhrRueckseiten()
{
    // The sheet number fills %1, so frage(3) asks for the back of the "3. Blattes"; the list below
    // pairs each question with the drawing that belongs to that back.
    const auto frage = [](int blatt) {
        return QStringLiteral("Bitte legen Sie die Rückseite des %1. Blattes\r\ndes Einheitspapiers in den Drucker ein!")
            .arg(blatt);
    };
    return {{frage(1), einfuhrRueckseite1}, {frage(3), einfuhrRueckseite3}};
}

} // namespace

Belegart::Druck EinfuhranmeldungDruck()
{
    Belegart::Druck druck =
        einheitspapierDruck(EinfuhrDruck::seiteErste, EinfuhrDruck::seiteFolge, QStringLiteral("Einfuhrmeldung"));
    druck.einDrucker = true;
    druck.ohneDruckerFuerAlle = true;
    druck.dialogName = QStringLiteral("frmEinheit_d2");
    druck.blattwahl = Blattwahl::VonEinmal;
    druck.eineSeiteNurMitPositionen = true;
    druck.haekchen = {{.name = EinfuhrDruck::mitExemplar7,
                       .titel = QStringLiteral("&mit Exemplar 7"),
                       .iniSchluessel = QStringLiteral("EinfBlatt7"),
                       .vorgabe = true,
                       .menue = EinfuhrDruck::emSaetze}};
    // On blank paper copies 6, 7 and 8 of the set, copy 7 of sheet 1 only
    // "&mit Exemplar 7"; the backs after sheet 1.
    Blattart &erste = druck.blattarten[0];
    // The set of 3 matches the three drawings behind einfuhrErsteSeiteFormular, whose copies 1, 2
    // and 3 carry the numbers 6, 7 and 8. The 2 in satzHaekchen is therefore a place in the set,
    // not a printed number: it ties the tick to copy 7.
    erste.kopf = einfuhrErsteSeite();
    erste.satz = 3;
    erste.satzFormular = einfuhrErsteSeiteFormular;
    erste.satzHaekchen = {{2, EinfuhrDruck::mitExemplar7}};
    erste.rueckseiten = einfuhrRueckseiten();
    // Index 1 relies on einheitspapierDruck listing the page kinds in the order of its arguments,
    // sheet 1 first. No satzHaekchen is set here, so the tick is not tied to copy 7 of the
    // continuation sheets.
    Blattart &folge = druck.blattarten[1];
    folge.kopf = einfuhrFolgeKopf();
    folge.posten = einfuhrFolgePosten();
    folge.postenStellen = einfuhrFolgeAbgaben();
    folge.satz = 3;
    folge.satzFormular = einfuhrFolgeseiteFormular;
    druck.aufforderungen = einfuhrAufforderungen();
    druck.haken = [] { return std::make_unique<EinfuhrDruck>(); };
    return druck;
}

EinfuhrDruck::EinfuhrDruck()
    : EinheitspapierDruck(einfuhrLauf())
{
}

void EinfuhrDruck::dialogGebaut(TfrmBelegdruck &dialog)
{
    EinheitspapierDruck::dialogGebaut(dialog);
    // Hidden at first; auswahlAngewandt shows it once blank paper is the applied choice.
    dialog.haekchenMenue(emSaetze)->menuAction()->setVisible(false);
}

void EinfuhrDruck::auswahlAngewandt(TfrmBelegdruck &dialog)
{
    EinheitspapierDruck::auswahlAngewandt(dialog);
    // Asked anew at each call, so going back from blank paper to the form set hides the menu
    // again.
    dialog.haekchenMenue(emSaetze)->menuAction()->setVisible(dialog.weissesPapier());
}

QString EinfuhrDruck::wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext)
{
    if (name != QLatin1String("OrtUndDatum"))
        return EinheitspapierDruck::wert(lauf, name, kontext);
    const QString ort = lauf.kopf().fieldByName(QStringLiteral("F54_1")).asString();
    const QString datum = lauf.kopf().fieldByName(QStringLiteral("DATUM")).asString();
    // Only when both parts are missing does the box stay empty. With one part missing the two
    // blanks remain, before a lone date or after a lone place.
    if (ort.isEmpty() && datum.isEmpty())
        return {};
    return ort + QStringLiteral("  ") + datum;
}
