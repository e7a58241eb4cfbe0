/*
 * Describes how an order fills three certificate forms and starts the transfer to each. A map is a
 * function-local static, built on the first call and then shared by reference, so nothing that
 * depends on a single order may go into it. The goods positions become numbered fields of the
 * target's header, not lines of their own.
 */
#include "orders/AuftragUebertragungen.h"

#include "common/register/Uebertragung.h"

using namespace Qt::StringLiterals;

namespace {

// The goods text: number, quantity, unit gross mass and description, the
// A.TR. without the mass.
const Feldzuordnung mitGewicht{.ziel = u"Eintrag%1_1"_s,
                               .quellen = {u"Pos"_s, u"anzahl"_s, u"brutto"_s, u"bez1"_s},
                               .muster = u"%1.  %2 * %3  kg  %4"_s};
// With three sources the description is %3, the place the unit mass has in mitGewicht. The order
// of quellen and the numbers in muster have to change together.
const Feldzuordnung ohneGewicht{.ziel = u"Eintrag%1_1"_s,
                                .quellen = {u"Pos"_s, u"anzahl"_s, u"bez1"_s},
                                .muster = u"%1.  %2 * %3"_s};

// Each position in the goods row of its own number: a position that does
// not go leaves its row, and rows past the form's last stay unwritten.
ZeilenInKopf warenzeilen(const Feldzuordnung &text, int erste, int letzte, const QString &nurWenn = {})
{
    // Both ends count: rows 3 to 25 give 23 rows, rows 4 to 30 give 27. The total gross mass goes
    // beside the text, in the second column.
    return {.felder = {text, aus(u"Eintrag%1_2"_s, u"bruttoges"_s)},
            .hoechstens = letzte - erste + 1,
            .erste = erste,
            .nurWenn = nurWenn};
}

} // namespace

const Uebertragung &AuftragZuEur1()
{
    // The country's name goes into two fields of this form. The other two maps pass no condition
    // for their goods rows.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Eur1Bescheinigung"_s,
        .kopf = reihenweise(u"we3_%1"_s, u"kunde%1"_s, 1, 5) + QList{Landname(u"We2_2"_s), Landname(u"we5_1"_s)},
        .zeilenInKopf = {warenzeilen(mitGewicht, 3, 25, u"Praefberech"_s)},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

const Uebertragung &AuftragZuUrsprungszeugnis()
{
    // Takes a sixth address line and maps no country name.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Ursprungszeugnis"_s,
        .kopf = reihenweise(u"We2_%1"_s, u"kunde%1"_s, 1, 6),
        .zeilenInKopf = {warenzeilen(mitGewicht, 4, 30)},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

const Uebertragung &AuftragZuAtr()
{
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"AtrBescheinigung"_s,
        .kopf = reihenweise(u"Empfaenger_%1"_s, u"kunde%1"_s, 1, 5)
            + QList{aus(u"Ort_datum"_s, u"vedatum"_s), Landname(u"Staat2"_s)},
        .zeilenInKopf = {warenzeilen(ohneGewicht, 3, 25)},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

bool Eur1AusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuEur1());
}

bool UrsprungszeugnisAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuUrsprungszeugnis());
}

bool AtrAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuAtr());
}
