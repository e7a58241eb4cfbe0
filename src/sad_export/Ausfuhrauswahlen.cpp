/*
 * Makes the export declaration's dialogs available to the entry forms by name. Each lookup takes
 * an Auswahlanfrage, runs its dialog and returns values keyed by column name, or nullopt when the
 * form is to take nothing over.
 */
#include "sad_export/Ausfuhrauswahlen.h"

#include "sad_export/TfrmEinh_Verfahren.h"
#include "sad_export/TfrmInfoF40.h"
#include "sad_export/TfrmInfoF44.h"

#include "common/eingabe/Eingabeauswahl.h"

#include <QLineEdit>

namespace {

// A box-37 code list positioned on the box's code (the last row when it
// has none); the chosen code, or nullopt.
Auswahlergebnis verfahrenscodeWaehlen(int unterfeld, const Auswahlanfrage &anfrage)
{
    // The box's present code goes in as the start and the chosen one comes back separately, so a
    // cancelled dialog leaves the request as it was.
    QString code;
    if (!VerfahrenscodeAusTabelle(unterfeld, anfrage.start, code))
        return std::nullopt;
    return QHash<QString, QString>{{QStringLiteral("Code"), code}};
}

Auswahlergebnis feld40Waehlen(const Auswahlanfrage &anfrage)
{
    // The dialog lives on the stack; both texts are copied into the result before it is destroyed.
    TfrmInfoF40 dialog(anfrage.eltern);
    if (dialog.showModal() != ui::ModalResult::Ok)
        return std::nullopt;
    // A form's binding has to name these same keys, "Kategorie" and "Code", to receive the values.
    return QHash<QString, QString>{{QStringLiteral("Kategorie"), dialog.Edit1->text()},
                                   {QStringLiteral("Code"), dialog.Edit2->text()}};
}

// For reading only: nothing is taken over.
Auswahlergebnis feld44Zeigen(const Auswahlanfrage &anfrage)
{
    TfrmInfoF44 dialog(anfrage.eltern);
    dialog.showModal();
    return std::nullopt;
}

} // namespace

// Must run before a form asks for one of these names. The lambdas fix the part of box 37, 1 or 2,
// since a registered lookup receives nothing but the request.
void ausfuhrAuswahlenAnmelden()
{
    auswahlRegistrieren(QStringLiteral("AuswahlVerfahren1"),
                        [](const Auswahlanfrage &anfrage) { return verfahrenscodeWaehlen(1, anfrage); });
    auswahlRegistrieren(QStringLiteral("AuswahlVerfahren2"),
                        [](const Auswahlanfrage &anfrage) { return verfahrenscodeWaehlen(2, anfrage); });
    auswahlRegistrieren(QStringLiteral("InfoFeld40"), feld40Waehlen);
    auswahlRegistrieren(QStringLiteral("InfoFeld44"), feld44Zeigen);
}
