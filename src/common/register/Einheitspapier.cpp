/*
 * Describes, as plain values, the controls that forms on the single administrative document share:
 * navigator buttons, a text menu and lookup bindings. The functions keep no state and touch no
 * form; they refer to controls by name, either passed in by the caller or fixed in the code. Only
 * the hook works on a form that already exists, setting its scroll position.
 */
#include "common/register/Einheitspapier.h"

#include "common/register/Belegformular.h"
#include "platform/ui/ScrollBox.h"

void EinheitspapierHaken::eingabeformularGebaut(Belegformular &formular)
{
    formular.ScrollBox1->setPosition(0);
}

QList<Navigatorknopf> positionsknoepfe(const QString &bearbeitenHinweis)
{
    return {
        {QStringLiteral("sbPosErste"), QStringLiteral("|<"), QStringLiteral("Erste Position")},
        {QStringLiteral("sbPosVorherige"), QStringLiteral("<"), QStringLiteral("Vorherige Position")},
        {QStringLiteral("sbPosNaechste"), QStringLiteral(">"), QStringLiteral("Nächste Position")},
        {QStringLiteral("sbPosLetzte"), QStringLiteral(">|"), QStringLiteral("Letzte Position")},
        {QStringLiteral("sbPosHinzufuegen"), QStringLiteral("+"), QStringLiteral("Position hinzufügen")},
        {QStringLiteral("sbPosLoeschen"), QStringLiteral("-"), QStringLiteral("Aktuelle Position löschen")},
        {QStringLiteral("sbPosBearbeiten"), QStringLiteral("..."), bearbeitenHinweis},
    };
}

Textmenue vertretungsmenue(const QString &zeile1)
{
    return {.knopf = QStringLiteral("SpeedButton14_1"),
            .menue = QStringLiteral("PopupMenu14_1"),
            .steuerelement = zeile1,
            .eintraege = {{QStringLiteral("1 - Anmelder"), QStringLiteral("[1] ")},
                          {QStringLiteral("2 - Vertreter (direkte Vertretung im Sinne von Artikel 5 Abs. 2 erster "
                                          "Gedankenstrich Zollkodex)"),
                           QStringLiteral("[2] ")},
                          {QStringLiteral("3- -Vertreter (indirekte Vertretung im Sinne von Artikel 5 Abs. 2 zweiter "
                                          "Gedankenstrich Zollkodex)"),
                           QStringLiteral("[3] ")}}};
}

QList<Auswahlbindung> feld37Auswahlen(const QString &erstes, const QString &zweites, const QString &danach,
                                      bool tasteBeimDruecken)
{
    // Each sub-field serves its own binding twice, as the control the table belongs beside and as
    // the target of the Code column. `zweites` also takes the focus after the first choice, so
    // swapped arguments would misdirect both the codes and the focus.
    return {
        Auswahlbindung{.knopf = Verfahren1Knopf, .auswahl = QStringLiteral("AuswahlVerfahren1"),
                       .nebenSteuerelement = erstes, .zuordnungen = {{erstes, {QStringLiteral("Code")}}},
                       .fokus = FokusDanach::Ziel, .fokusZiel = zweites, .tasteBeimDruecken = tasteBeimDruecken},
        Auswahlbindung{.knopf = Verfahren2Knopf, .auswahl = QStringLiteral("AuswahlVerfahren2"),
                       .nebenSteuerelement = zweites, .zuordnungen = {{zweites, {QStringLiteral("Code")}}},
                       .fokus = FokusDanach::Ziel, .fokusZiel = danach, .tasteBeimDruecken = tasteBeimDruecken},
    };
}

Auswahlbindung feld40Auswahl(const QString &steuerelement)
{
    // The columns fill the pattern in the order listed, Kategorie as %1 and Code as %2; reordering
    // them would turn "Z-380-" into "380-Z-".
    return {.knopf = Feld40Knopf, .auswahl = QStringLiteral("InfoFeld40"), .nebenSteuerelement = steuerelement,
            .zuordnungen = {{steuerelement, {QStringLiteral("Kategorie"), QStringLiteral("Code")}, QStringLiteral("%1-%2-")}},
            .fokus = FokusDanach::ZielAmEnde, .fokusZiel = steuerelement};
}

Auswahlbindung feld44Information(const QString &neben)
{
    // Without `zuordnungen` a chosen row has no field to go to.
    return {.knopf = Feld44Knopf, .auswahl = QStringLiteral("InfoFeld44"), .nebenSteuerelement = neben,
            .fokus = FokusDanach::Unveraendert, .buchen = false,
            .hinweis = QStringLiteral("Information zu Feld 44 - Keine Übernahme ")};
}
