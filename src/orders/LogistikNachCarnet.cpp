/*
 * Copies a logistics record into an A.T.A. carnet: its positions are reduced to count, value,
 * mass, origin and text lines, then handed over together under the record's number.
 */
#include "orders/LogistikUebertragungen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "national_forms/TfrmRegieATA.h"

using namespace Qt::StringLiterals;

QString AtaZahl(const QString &f31_1)
{
    // "10 Kartons" gives "10"; "Kartons" or an empty field gives an empty string.
    const qsizetype blank = f31_1.indexOf(u' ');
    return blank < 0 ? QString() : f31_1.left(blank);
}

bool AtaAusLogistikbeleg(Belegregister &logistik)
{
    QList<AtaLogistikposition> positionen;
    for (const Datensatzwerte &position : logistik.zeilenwerte({}, logistik.aktuelleNummer())) {
        AtaLogistikposition ata{.zahl = AtaZahl(position.text(u"F31_1"_s)),
                                .wert = position.text(u"Rechnung"_s),
                                .meng = position.text(u"F38"_s),
                                .ur = position.text(u"F34_1"_s)};
        // Empty lines are appended too, so `bez` holds ten entries and entry 0 is F31_2.
        for (int zeile = 2; zeile <= 11; ++zeile)
            ata.bez << position.text(u"F31_%1"_s.arg(zeile));
        positionen << ata;
    }
    return AtaAusLogistik(int(logistik.aktuelleNummer()), positionen);
}
