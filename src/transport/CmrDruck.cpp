/*
 * Puts the CMR's print together as data, from the position lists, the drawn form and the texts of
 * the print dialog.
 */
#include "transport/CmrDruck.h"

Belegart::Druck CmrDruck()
{
    // The entries of .medien stand in the order of CmrMedium's values, 0 and 1. Eleven lines at a
    // distance of 42 just fit: the first is at y 1145, the eleventh at 1145 + 10 * 42 = 1565, and
    // a twelfth at 1607 would hit the rule at 1610. CmrFormular is passed uncalled, so the drawing
    // is not built here.
    return {
        // The print settings row "CMR" is the user's own; the print makes none.
        .seitenarten = {Seitenart{QStringLiteral("CMR")}},
        .zeilenAnlegen = false,
        .dialogName = QStringLiteral("frmCmr_d"),
        .dialogTitel = QStringLiteral("CMR - DRUCK"),
        .medien = {QStringLiteral("Weißem Papier"), QStringLiteral("Formular")},
        .medium = CmrMedium::Formular,
        .weissesPapier = CmrMedium::WeissesPapier,
        .aufteilung = {11, 11},
        .abstand = {42},
        .blattarten = {Blattart{.auftrag = {QStringLiteral("CMR - Frachtbrief")},
                                .formular = CmrFormular,
                                .kopf = CmrKopfPositionen(),
                                .posten = CmrZeilenPositionen(),
                                .fuss = CmrGenehmigungPositionen(),
                                .fortschritt = {10, 30, 50, 80, 100}}},
        .aufforderungen = {{.text = QStringLiteral("Bitte Weißes Papier in den Drucker einlegen !"),
                            .medium = CmrMedium::WeissesPapier},
                           {.text = QStringLiteral("Bitte Formular Cmr in den Drucker einlegen !"),
                            .medium = CmrMedium::Formular}},
        .ohnePositionen =
            QStringLiteral("Bitte geben Sie eine Position ein, \r\ndamit ein gültiger Beleg gedruckt werden kann !"),
    };
}
