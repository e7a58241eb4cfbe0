/*
 * Builds the Feldtyp values from which forms describe their fields, and looks up list items by
 * stored value. A builder sets the kind and the options it is given, and leaves the rest at the
 * defaults of the struct. fokusmarke and gekoppelt instead extend a value already built, so they
 * can be nested around a check box. Sums are an ordinary computed field whose rule is supplied
 * here.
 */
#include "common/eingabe/Feldart.h"

#include "common/eingabe/Kastensumme.h"
#include "platform/sys/GermanFormat.h"

Feldtyp kontrollkaestchen(const QString &wahr, const QString &falsch)
{
    Feldtyp typ(Feldart::Kontrollkaestchen);
    typ.wahr = wahr;
    typ.falsch = falsch;
    return typ;
}

Feldtyp jaNein()
{
    return kontrollkaestchen(QStringLiteral("J"), QStringLiteral("N"));
}

Feldtyp fokusmarke(Feldtyp typ, const QStringList &partner)
{
    // The value came in as a copy, so fokusmarke(gekoppelt(jaNein(), name)) carries both options
    // and changes no Feldtyp the caller keeps.
    typ.fokusMarke = true;
    typ.partner = partner;
    return typ;
}

Feldtyp gekoppelt(Feldtyp typ, const QString &gegenstueck)
{
    typ.gegenstueck = gegenstueck;
    return typ;
}

Feldtyp jaNeinPaar()
{
    Feldtyp typ(Feldart::JaNeinPaar);
    typ.werte = {{QStringLiteral("JA"), QStringLiteral("J")}, {QStringLiteral("NEIN"), QStringLiteral("N")}};
    typ.ohneWahl = QStringLiteral("V");
    return typ;
}

Feldtyp optionsgruppe(const QList<Werteintrag> &werte, int spalten)
{
    Feldtyp typ(Feldart::Optionsgruppe);
    typ.werte = werte;
    typ.spalten = spalten;
    return typ;
}

Feldtyp werteliste(const QList<Werteintrag> &werte)
{
    Feldtyp typ(Feldart::Werteliste);
    typ.werte = werte;
    return typ;
}

Feldtyp festeListe(const QStringList &eintraege, bool freierText)
{
    Feldtyp typ(Feldart::FesteListe);
    // Text and stored value are the same, and auchGelesen stays empty, so a stored text finds its
    // item only when it matches exactly.
    for (const QString &eintrag : eintraege)
        typ.werte.append({eintrag, eintrag});
    typ.freierText = freierText;
    return typ;
}

Feldtyp auswahl(const Auswahlliste &liste)
{
    Feldtyp typ(Feldart::Auswahl);
    typ.liste = liste;
    return typ;
}

Feldtyp beschriftung(const QString &schaltet)
{
    Feldtyp typ(Feldart::Beschriftung);
    typ.schaltet = schaltet;
    return typ;
}

Feldtyp bild()
{
    // The kind stays Beschriftung: code that looks only at the kind sees a caption, and the flag
    // alone tells the picture.
    Feldtyp typ(Feldart::Beschriftung);
    typ.bild = true;
    return typ;
}

Feldtyp positionslisteMitTabstopp()
{
    Feldtyp typ(Feldart::Positionsliste);
    typ.tabstopp = true;
    return typ;
}

Feldtyp markup(const QString &schaltet)
{
    Feldtyp typ(Feldart::Markup);
    typ.schaltet = schaltet;
    return typ;
}

Feldtyp maskiert(const QString &maske)
{
    Feldtyp typ(Feldart::Edit);
    typ.maske = maske;
    return typ;
}

Feldtyp berechnet(const QStringList &quellen, std::function<std::optional<QString>(const QStringList &)> regel)
{
    Feldtyp typ(Feldart::Edit);
    // Only the sources and the rule are set, so typed text stays after leaving the field, and a
    // shown record may compute it.
    typ.rechnung = Rechenregel{quellen, std::move(regel)};
    return typ;
}

Feldtyp summe(const QStringList &quellen)
{
    // The rule has three answers: no value leaves the field as it is, an empty text clears it, and
    // a number is written. Sources "12,50", "" and "3" give "15,50".
    return berechnet(quellen, [](const QStringList &werte) -> std::optional<QString> {
        QList<std::optional<double>> teile;
        for (const QString &wert : werte) {
            if (wert.trimmed().isEmpty()) {
                // Kept as no value rather than 0, so that kastensumme can tell boxes that are all
                // empty from boxes that add up to zero.
                teile << std::nullopt;
                continue;
            }
            const std::optional<double> zahl = sys::german::parseNumber(wert, false);
            if (!zahl)
                return std::nullopt;
            teile << zahl;
        }
        const std::optional<double> gesamt = kastensumme(teile);
        return gesamt ? sys::german::formatNumber(*gesamt, 2) : QString();
    });
}

Feldtyp getippteSumme(const QList<Summenteil> &teile, const QString &meldung)
{
    Feldtyp typ(Feldart::Edit);
    // Goes into tippsumme, not rechnung: the two are separate options, and this one follows the
    // typing key by key.
    typ.tippsumme = Tippsumme{teile, meldung};
    return typ;
}

Feldtyp beimTippenBerechnet(const Tipprechnung &rechnung)
{
    Feldtyp typ(Feldart::Edit);
    typ.tipprechnung = rechnung;
    return typ;
}

int eintragZu(const QList<Werteintrag> &eintraege, const QString &wert)
{
    if (wert.isEmpty())
        return -1;
    // The items' own values are tried before any older spelling. If item 0 also reads "X" and item
    // 1 stores "X", the answer is 1; in a single pass item 0 would win. Among equal values the
    // first item counts.
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].wert == wert)
            return i;
    }
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].auchGelesen.contains(wert))
            return i;
    }
    return -1;
}

QStringList eintragsTexte(const QList<Werteintrag> &eintraege)
{
    // Nothing is skipped or sorted, so an index from eintragZu also fits this list.
    QStringList texte;
    for (const Werteintrag &eintrag : eintraege)
        texte << eintrag.text;
    return texte;
}
