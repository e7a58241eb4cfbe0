/*
 * Builds one document type and the table definitions it refers to, so that a test can create the
 * tables and run the engine on them. auftrag() describes a header table with three line lists
 * spread over the pages of one entry form, and takes the navigation buttons of each list from
 * knoepfe(). tabellen() defines the same tables by name, so a table renamed in one function has to
 * be renamed in the other.
 */
#pragma once

// An order declared for the engine's tests and benchmarks: articles (the
// lines), calculation lines typed into their grid, and packages with a line
// form of their own, each list on a page of the entry form.

#include "common/belegart/Belegart.h"
#include "platform/db/TableDef.h"

namespace auftragsart {

// Makes the seven navigation buttons of one line list. The prefix goes in front of each button's
// name: "art" gives "artErste" labelled by "Erste", and so on to "artBearbeiten". The three lists
// pass different prefixes, so their buttons keep distinct names within the one form.
inline QList<Navigatorknopf> knoepfe(const QString &vorne)
{
    QList<Navigatorknopf> liste;
    for (const char *name : {"Erste", "Vorige", "Naechste", "Letzte", "Neu", "Weg", "Bearbeiten"})
        liste << Navigatorknopf{vorne + QLatin1String(name), QLatin1String(name), QString()};
    return liste;
}

// Page numbers count from 0 in the order of `seiten`: the articles and the calculation lines share
// page 1, the packages have page 2. The article list is wired as a field of kind Positionsliste,
// the other two as `zeilengruppen`, and their tables are named again in `weiterePositionen`.
inline const Belegart &auftrag()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and each call hands out the same object.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("AKOPF"),
                     .positionen = QStringLiteral("AARTIKEL"),
                     .positionsanzahl = QStringLiteral("Positionen"),
                     .weiterePositionen = {QStringLiteral("ATEXTE"), QStringLiteral("APACK")}},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_10")},
        .eingabe = {.name = QStringLiteral("frmAuftrag"),
                    .titel = QStringLiteral("Auftragsdaten"),
                    .felder = {{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"),
                                .kasten = QStringLiteral("Kunde"), .seite = 0},
                               {.steuerelement = QStringLiteral("DBGrid1"), .kasten = QStringLiteral("Artikel"),
                                .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen, .seite = 1}},
                    .positionsspalten = {{QStringLiteral("Text"), QStringLiteral("Bezeichnung")}},
                    .positionsknoepfe = knoepfe(QStringLiteral("art")),
                    .seiten = {{QStringLiteral("Rechnungskopf")}, {QStringLiteral("Artikelpositionen")},
                               {QStringLiteral("Packdaten")}},
                    .zeilengruppen = {{.tabelle = QStringLiteral("ATEXTE"),
                                       .steuerelement = QStringLiteral("DBGrid2"),
                                       .kasten = QStringLiteral("Absummierung"),
                                       .seite = 1,
                                       .spalten = {{QStringLiteral("Text"), QStringLiteral("Bezeichnug")}},
                                       .knoepfe = knoepfe(QStringLiteral("txt")),
                                       .bearbeitbar = true},
                                      {.tabelle = QStringLiteral("APACK"),
                                       .steuerelement = QStringLiteral("DBGrid3"),
                                       .kasten = QStringLiteral("Packdaten"),
                                       .seite = 2,
                                       .spalten = {{QStringLiteral("Text"), QStringLiteral("Bezeichnung")}},
                                       .knoepfe = knoepfe(QStringLiteral("pack")),
                                       .formular = {.name = QStringLiteral("frmPack"),
                                                    .titel = QStringLiteral("Packstücke"),
                                                    .felder = {{.steuerelement = QStringLiteral("DBEdit1"),
                                                                .feld = QStringLiteral("Text"),
                                                                .kasten = QStringLiteral("Packart"),
                                                                .quelle = Datenquelle::Positionen}}}}}},
    };
    return art;
}

// Its header and its three line tables, keyed as the engine wants them.
inline QList<db::TableDef> tabellen()
{
    using enum db::FieldType;
    // One record per number. The field "Positionen" is the one auftrag() names as
    // `positionsanzahl`.
    QList<db::TableDef> alle{{.name = QStringLiteral("AKOPF"),
                              .fields = {{QStringLiteral("BelegNr"), Long},
                                         {QStringLiteral("Datum"), Date},
                                         {QStringLiteral("Positionen"), Long},
                                         {QStringLiteral("Name"), Alpha, 30},
                                         {QStringLiteral("IsLockedByUser"), Alpha, 1}},
                              .primaryKey = {QStringLiteral("BelegNr")}}};
    // The line tables share one layout. Their key joins number and position, so position 1 can
    // exist under documents 5 and 6, but not twice under either.
    for (const char *tabelle : {"AARTIKEL", "ATEXTE", "APACK"})
        alle << db::TableDef{.name = QLatin1String(tabelle),
                             .fields = {{QStringLiteral("BelegNr"), Long},
                                        {QStringLiteral("Pos"), Long},
                                        {QStringLiteral("Text"), Alpha, 20}},
                             .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}};
    return alle;
}

} // namespace auftragsart
