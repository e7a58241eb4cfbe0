/*
 * Holds the lookups and the type-ahead tables registered by name for the whole program, and turns
 * a lookup's chosen row into the text for a control. Registering a name again replaces its entry.
 * Asking for an unknown name gives an empty function, or a source with empty functions, so callers
 * must test before they call.
 */
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Formhelfer.h"

#include <QWidget>

namespace {

QHash<QString, Auswahlfunktion> &registrierteAuswahlen()
{
    // Built on first use, so registering works even while other static objects are still being set
    // up.
    static QHash<QString, Auswahlfunktion> auswahlen;
    return auswahlen;
}

QHash<QString, Tippquelle> &registrierteTippquellen()
{
    static QHash<QString, Tippquelle> quellen;
    return quellen;
}

} // namespace

// A lookup's column by name; store field names match in any case.
QString spaltenwert(const QHash<QString, QString> &werte, const QString &spalte)
{
    // An exact name wins over one that differs in case. A missing column gives an empty text just
    // as an empty one does; hatSpalte tells the two apart.
    if (const auto treffer = werte.constFind(spalte); treffer != werte.constEnd())
        return *treffer;
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it) {
        if (it.key().compare(spalte, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

bool hatSpalte(const QHash<QString, QString> &werte, const QString &spalte)
{
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it) {
        if (it.key().compare(spalte, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Pattern "%1 %2" over the columns' values, each placeholder replaced once
// and in one pass, so a value holding "%2" stays as it is.
QString zugeordneterText(const Zuordnung &zuordnung, const QHash<QString, QString> &werte)
{
    QStringList teile;
    for (const QString &spalte : zuordnung.spalten)
        teile << spaltenwert(werte, spalte);
    if (!zuordnung.nachGefuelltem.isEmpty()) {
        QString zeile;
        for (int i = 0; i < teile.size(); ++i) {
            // An empty value drops its following text as well: "A", "" and "C" with ", " after the
            // first two give "A, C".
            if (!teile[i].isEmpty())
                zeile += teile[i] + zuordnung.nachGefuelltem.value(i);
        }
        return zeile;
    }
    if (zuordnung.muster.isEmpty())
        return zuordnung.zeichen < 0 ? teile.value(0) : teile.value(0).mid(zuordnung.zeichen, 1);
    QString ergebnis;
    const QString &muster = zuordnung.muster;
    for (int i = 0; i < muster.size(); ++i) {
        if (muster[i] == u'%' && i + 1 < muster.size() && muster[i + 1].isDigit()) {
            // Just one digit counts, so "%12" is the first column followed by "2". A number
            // without a column, "%0" included, gives nothing.
            ergebnis += teile.value(muster[i + 1].digitValue() - 1);
            ++i;
        } else {
            ergebnis += muster[i];
        }
    }
    return ergebnis;
}

void tippquelleRegistrieren(const QString &name, Tippquelle quelle)
{
    // One of the two functions is enough to keep the entry.
    if (quelle.filtern || quelle.aufloesen)
        registrierteTippquellen().insert(name, std::move(quelle));
    else
        registrierteTippquellen().remove(name);
}

Tippquelle tippquelleNamens(const QString &name)
{
    return registrierteTippquellen().value(name);
}

void auswahlRegistrieren(const QString &name, Auswahlfunktion auswahl)
{
    if (auswahl)
        registrierteAuswahlen().insert(name, std::move(auswahl));
    else
        registrierteAuswahlen().remove(name);
}

Auswahlfunktion auswahlNamens(const QString &name)
{
    return registrierteAuswahlen().value(name);
}

void auswahlPlatzieren(QWidget &dialog, const Auswahlanfrage &anfrage)
{
    if (anfrage.platz) {
        dialog.move(*anfrage.platz);
        return;
    }
    if (!anfrage.nebenKnopf)
        return;
    // The dialog's height enters the calculation, so it should have its final size by now.
    dialog.move(anfrage.nebenKnopf->links, DialogTopNearButton(anfrage.nebenKnopf->knopfOben, dialog.height()));
}
