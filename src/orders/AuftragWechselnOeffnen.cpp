#include "orders/AuftragUmwandlungen.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "orders/AuftragBerechnung.h"

using namespace Qt::StringLiterals;

void AuftragWechselnOeffnen(Belegformular &formular)
{
    if (Seitenwahl *seiten = formular.seiten()) {
        const QList<Seite> &liste = formular.art().eingabe.seiten;
        for (int i = 0; i < liste.size(); ++i) {
            if (liste[i].titel == u"Artikelpositionen / Absummierung"_s)
                seiten->zeigen(i);
        }
    }
    AuftragBerechnen(formular.regie().regie());
}
