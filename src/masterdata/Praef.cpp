/*
 * Describes the table S_PRAEFZ to an upkeep form and a list print; the base classes do the rest
 * from these declarations. Card and print both build their text lines in a loop over the same line
 * count. The form differs from the plain declaration in one point, what Enter does in its list,
 * and changes that after the base class has set up its connections.
 */
#include "Praef.h"

#include "common/dienste/TSR_dbGrid.h"

namespace {

// Each line stands for a field text1 to text6, so the table must have as many. The six records per
// sheet further down are a separate number.
constexpr int praefZeilen = 6;

masterdata::Stammdeklaration praefDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmPraef");
    d.titel = QStringLiteral("Präferenzklausel");
    d.tabelle = QStringLiteral("S_PRAEFZ");
    d.suche = {
        {QStringLiteral("Präferenz"), QStringLiteral("Praefz"), true, 11},
        {QStringLiteral("Bezeichnung"), QStringLiteral("Text1"), true, 0},
    };
    d.ordnungNachSuche = QStringLiteral("iText1");
    d.hinweise = {
        QStringLiteral("Erste Präferenzklausel"),
        QStringLiteral("Vorherige Präferenzklausel"),
        QStringLiteral("Nächste Präferenzklausel"),
        QStringLiteral("Letzte Präferenzklausel"),
        QStringLiteral("Präferenzklausel hinzufügen"),
        QStringLiteral("Aktuelle Präferenzklausel löschen"),
        QStringLiteral("Aktuelle Präferenzklausel bearbeiten"),
    };
    d.karte = {{.feld = QStringLiteral("praefz"), .beschriftung = QStringLiteral("Präferenz")}};
    // On the card only the first line has a caption and the others stand below it without one. In
    // the list each field needs a title of its own, "Bezeichnung 1" to "Bezeichnung 6".
    for (int zeile = 1; zeile <= praefZeilen; ++zeile)
        d.karte.append({.feld = QStringLiteral("text%1").arg(zeile),
                        .beschriftung = zeile == 1 ? QStringLiteral("Bezeichnung") : QString(),
                        .spalte = QStringLiteral("Bezeichnung %1").arg(zeile)});
    d.uebernahme = {QStringLiteral("bbtUebernehmen"), QStringLiteral("bbtAbbruch"), QStringLiteral("Abbrechen"), true};
    d.listendruck = masterdata::listendruck<TfrmPraef_d>;
    return d;
}

masterdata::Listenlayout praefListenlayout()
{
    masterdata::Listenlayout l;
    l.name = QStringLiteral("frmPraef_d");
    l.titel = QStringLiteral("Präferenzklauseln");
    l.fortschritt = QStringLiteral("Die Präferenzklauseln werden gedruckt...");
    l.auftrag = QStringLiteral("Präferenzkluaseln");
    l.ueberschrift = QStringLiteral("Präferenzkluaseln");
    l.ueberschriftX = 850;
    l.tabelle = QStringLiteral("S_PRAEFZ");
    l.proBlatt = 6;
    l.rahmenRechts = 2020;
    l.rahmenUnten = 2560;
    l.abstand = 400;
    // The first separating line lies at 560 and the sixth at 560 + 5 * 400 = 2560, the frame's
    // lower edge, so these values depend on each other.
    l.trennlinie = 200 + 360;
    const QString wertSpalte = QStringLiteral("Präferenz : ");
    l.felder = {
        {QStringLiteral("Präferenz :"), 150, 200, wertSpalte, {QStringLiteral("praefz")}},
        {QStringLiteral("Text      :"), 150, 300, wertSpalte, {QStringLiteral("text1")}},
    };
    for (int zeile = 2; zeile <= praefZeilen; ++zeile)
        l.felder.append({{}, 150, 300 + 42 * (zeile - 1), wertSpalte, {QStringLiteral("text%1").arg(zeile)}});
    return l;
}

} // namespace

TfrmPraef::TfrmPraef(QWidget *parent) : Stammformular(praefDeklaration(), parent)
{
    // Enter in the list goes to the code; only a double click takes the row.
    disconnect(dbgrBenutzer, &ui::DataGrid::enterPressed, this, nullptr);
    // Connected only after the disconnect, which drops every connection of this signal to the form
    // and would take this one with it.
    connect(dbgrBenutzer, &ui::DataGrid::enterPressed, this, [this] {
        if (!eingaben().isEmpty())
            eingaben().first()->setFocus();
    });
}

TfrmPraef_d::TfrmPraef_d(QWidget *parent) : Listendruck(praefListenlayout(), parent)
{
}
