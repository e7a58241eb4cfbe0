/*
 * Declares how an export declaration becomes a EUR 1, an A.TR or a certificate of origin, and runs
 * these transfers. Each map is built once, on first use, and copies the date and the party lines
 * into the header, while warenzeilen supplies the rule that turns items into numbered header
 * fields. The three functions taking a register pass it with the matching map to
 * FolgebelegUebertragen and return its answer unchanged.
 */
#include "sad_export/Umwandlungen.h"

#include "common/register/Uebertragung.h"

// The preference and origin proofs keep their goods lines in the record:
// per item "n. ", the packages and the first description line, and beside
// it the gross mass. Items past the form's last line stay behind, and the
// clerk is told so.

namespace nachweise {

// In the target names %1 is the number of the goods line, starting at `ab`; in the pattern %1 to
// %3 stand for the three sources in their listed order. Item 2 with "12 KT" and "Schrauben" gives
// "2. 12 KT Schrauben".
ZeilenInKopf warenzeilen(int ab, int hoechstens)
{
    return {.felder = {{.ziel = QStringLiteral("Eintrag%1_1"),
                        .quellen = {QStringLiteral("pos"), QStringLiteral("f31_1"), QStringLiteral("f31_2")},
                        .muster = QStringLiteral("%1. %2 %3")},
                       aus(QStringLiteral("Eintrag%1_2"), QStringLiteral("f35_1"))},
            .hoechstens = hoechstens,
            .erste = ab};
}

} // namespace nachweise

const Uebertragung &AusfuhranmeldungZuEur1()
{
    // Box f17_2 feeds two fields of this form, We2_2 and we5_1. Designated initialisers must keep
    // the order in which Uebertragung declares its members.
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("Eur1Bescheinigung"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("we3_%1"), QStringLiteral("f8_%1"), 1, 5)
            + reihenweise(QStringLiteral("we1_%1"), QStringLiteral("f2_%1"), 1, 5)
            + QList<Feldzuordnung>{aus(QStringLiteral("We2_2"), QStringLiteral("f17_2")),
                                   aus(QStringLiteral("we5_1"), QStringLiteral("f17_2"))},
        .zeilenInKopf = {nachweise::warenzeilen(3, 23)},
    };
    return uebertragung;
}

const Uebertragung &AusfuhranmeldungZuAtr()
{
    // Differs from the EUR 1 map in the names of the party fields and in leaving f17_2 out; the
    // goods lines follow the same rule.
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("AtrBescheinigung"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("Empfaenger_%1"), QStringLiteral("f8_%1"), 1, 5)
            + reihenweise(QStringLiteral("Absender_%1"), QStringLiteral("f2_%1"), 1, 5),
        .zeilenInKopf = {nachweise::warenzeilen(3, 23)},
    };
    return uebertragung;
}

// The certificate shows and prints its goods lines from line 4 on.
const Uebertragung &AusfuhranmeldungZuUrsprungszeugnis()
{
    static const Uebertragung uebertragung{
        .quelle = QStringLiteral("Ausfuhranmeldung"),
        .ziel = QStringLiteral("Ursprungszeugnis"),
        .kopf = QList<Feldzuordnung>{aus(QStringLiteral("Datum"), QStringLiteral("datum"))}
            + reihenweise(QStringLiteral("We2_%1"), QStringLiteral("f8_%1"), 1, 5)
            + reihenweise(QStringLiteral("We1_%1"), QStringLiteral("f2_%1"), 1, 5),
        .zeilenInKopf = {nachweise::warenzeilen(4, 25)},
    };
    return uebertragung;
}

bool Eur1AusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuEur1());
}

bool AtrAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuAtr());
}

bool UrsprungszeugnisAusAusfuhranmeldung(Belegregister &ausfuhr)
{
    return FolgebelegUebertragen(ausfuhr, AusfuhranmeldungZuUrsprungszeugnis());
}
