/*
 * Declares the article picker as plain data: the shared selection dialog builds everything from
 * this one record, so behaviour changes belong there and not here.
 */
#include "Artikel_e.h"

namespace {

masterdata::Auswahldeklaration artikelAuswahl()
{
    // The first typed character switches the list to iBez1, and the order stays so afterwards.
    return {.name = QStringLiteral("frmArtikel_e"),
            .titel = QStringLiteral("Auswahl: Artikel"),
            .tabelle = QStringLiteral("S_ARTIST"),
            .ordnung = QString(),
            .suchIndex = QStringLiteral("iBez1"),
            .tasten = masterdata::Tippsuche::JedeTaste,
            .spalten = {{QStringLiteral("artikel")}, {QStringLiteral("waren")}, {QStringLiteral("bez1")}},
            // Wide enough for the article's first text line.
            .groesse = {640, 320},
            .festeGroesse = true,
            .raumSpalte = QStringLiteral("bez1")};
}

} // namespace

TfrmArtikel_e::TfrmArtikel_e(QWidget *parent) : Auswahldialog(artikelAuswahl(), parent)
{
}
