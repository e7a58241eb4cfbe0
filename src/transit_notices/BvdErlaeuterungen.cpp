// The back of copy 1 on blank paper: the explanatory notes in two columns
// of justified lines. The wording is the client's: every printed line is a
// line of the text table below, a paragraph's last line written plainly.
#include "transit_notices/BvdFormular.h"

#include "common/druck/Linierung.h"

#include <QStringList>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// One note: its mark ("1.1.", "Feld 3.", "-") and its lines; an item of an
// enumeration inside a note stands further right and narrower.
struct Notiz
{
    const char *marke;
    // UTF-8 literals, one for each printed line; the code below does no wrapping of its own, so a
    // changed wording needs its breaks set by hand.
    QList<const char *> zeilen;
    // The tables give the flags by position, so the order of these members is part of the data:
    // note 1.5 passes false, false, true to set only liste.
    bool aufzaehlung = false;
    // Set for box 12 alone: the table of member states is drawn under its lines.
    bool mitgliedstaaten = false;
    // A list line by line rather than a paragraph: no line justified.
    bool liste = false;
};

// A numbered section of the left column. It brings its own positions because the marks differ in
// width: "1.1." has 50 between mark and text, "Feld 10." has 110.
struct Notizabschnitt
{
    const char *nummer;
    const char *titel;
    int markeX;
    int textX;
    int breite;
    QList<Notiz> notizen;
};

// Where a column's marks and texts stand and how its lines follow.
struct Notizspalte
{
    int y;
    int zeile;
    int absatz;
    int markeX;
    int textX;
    int breite;
};

const QList<Notizabschnitt> &linkeSpalte()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Notizabschnitt> text{
        {"1.", "Allgemeines", 90, 140, 820,
         {{"1.1.", {"Das begleitende Verwaltungsdokument ist gemäß Artikel 18 und 19 der Richtlinie",
                    "92/12/EWG auszufüllen."}},
          {"1.2.", {"Das Dokument ist leserlich und in dauerhafter Schrift auszufüllen. Die Angaben können",
                    "mit mechanischen oder elektronischen Mitteln eingetragen werden."}},
          {"1.3.", {"Die allgemeinen Spezifizierungen hinsichtlich des zu verwendeten Papiers und",
                    "der Abmessungen der Felder richten sich nach dem Gemeinschaftsrecht."}},
          {"1.4.", {"Nicht genutzter Raum in den Feldern 18a bis 22c ist so durchzustreichen, dass keine",
                    "zusätzlichen Eintragungen vorgenommen werden können."}},
          {"1.5.", {"Das Begleitpapier umfasst vier Ausfertigungen:", "Ausfertigung 1: für den Versender,",
                    "Ausfertigung 2: für den Empfänger,", "Ausfertigung 3: Rückschein zur Rücksendung an den Versender,",
                    "Ausfertigung 4: für die Behörden des Bestimmungslandes."},
           false, false, true},
          {"1.6.", {"Die Ausfertigungen 2, 3 und 4 müssen die Waren während der Beförderung begleiten",
                    "und sind dem Empfänger auszuhändigen."}},
          {"1.7.", {"Falls dieses Dokument für Beförderungen unter Einsatz fest installierter Leitungen ver-",
                    "wendet wird, können die Angaben vereinfacht werden."}}}},
        {"2.", "Titel der Felder", 140, 250, 700,
         {{"Feld 1.", {"Versender: Name und Anschrift"}},
          {"Feld 2.", {"Verbrauchsteuernummer des Versenders"}},
          {"Feld 3.", {"Bezugsnummer: Nummer, anhand derer die Nämlichkeit der Sendung in den",
                       "Unterlagen des Versenders festgestellt werden kann."}},
          {"Feld 4.", {"Verbrauchsteuernummer des Empfängers"}},
          {"Feld 5.", {"Rechnungsnummer"}},
          {"Feld 6.", {"Rechnungsdatum"}},
          {"Feld 7.", {"Empfänger: Name und Anschrift"}},
          {"Feld 8.", {"Zuständige Behörde am Abgangsort"}},
          {"Feld 9.", {"Beförderer: Name und Anschrift"}},
          {"Feld 10.", {"Sicherheitsleistung"}},
          {"Feld 11.", {"Sonstige Angaben zur Beförderung"}},
          {"Feld 12.", {"Abgangsland: Abkürzungen der Mitgliedstaaten:"}, false, true},
          {"Feld 13.", {"Bestimmungsland: Abkürzungen wie in Feld 12."}}}},
    };
    return text;
}

// The right column has no section headings, so its notes are one flat list sharing a single set of
// positions. The items of box 20 and box 23 are notes of their own with aufzaehlung set; only
// their order ties them to the note above.
const QList<Notiz> &rechteSpalte()
{
    static const QList<Notiz> text{
        {"Feld 14.", {"Steuerlicher Beauftragter"}},
        {"Feld 15.", {"Abgangsort"}},
        {"Feld 16.", {"Versanddatum"}},
        {"Feld 17.", {"Beförderungsdauer"}},
        {"Feld 18.", {"Zeichen, Anzahl und Art der Packstücke, Warenbeschreibung"}},
        {"Feld 19.", {"Warencode: KN-Code"}},
        {"Feld 20.", {"Menge:"}},
        {"-", {"bei Mineralölen: Liter bei 15 °C,"}, true},
        {"-", {"bei Alkohol und alkoholischen Getränken: Liter,"}, true},
        {"-", {"bei Tabakwaren: Stück oder Kilogramm."}, true},
        {"Feld 21.", {"Rohgewicht"}},
        {"Feld 22.", {"Eigengewicht"}},
        {"Feld 23.", {"Bescheinigungen:"}},
        {"1.", {"für bestimmte Weine,"}, true},
        {"2.", {"für bestimmte Spirituosen,"}, true},
        {"3.", {"für Bier kleiner Brauereien,"}, true},
        {"4.", {"für Alkohol kleiner Brennereien."}, true},
        {"Feld 24.", {"Für die Richtigkeit der Angaben"}},
        {"Feld A", {"Kontrollvermerk: Die zuständigen Behörden vermerken die durchgeführten",
                    "Kontrollen auf den Ausfertigungen 2, 3 und 4."}},
        {"Feld B", {"Falls während der Beförderung die Sendung an einen anderen als den in",
                    "Feld 7 genannten Empfänger geliefert wird, ist dies hier anzugeben."}},
        {"Feld C", {"Eingangsbescheinigung: Vom Empfänger zu erteilen. Erfolgt die Aufnahme",
                    "in ein Steuerlager, ist dies zu vermerken."}},
    };
    return text;
}

// Code and name of the member states under box 12, three pairs a row.
constexpr std::array<int, 3> codeX{250, 450, 680};
// Distance from code to name, the same for all three pairs: the code at 450 has its name at 490.
constexpr int nameAbstand = 40;
// Each row alternates code and name, so its six entries must remain twice the number of positions
// in codeX. The states run down the columns, not along the rows.
const QList<std::array<const char *, 6>> &mitgliedstaaten()
{
    static const QList<std::array<const char *, 6>> tabelle{
        {"BE", "Belgien", "IT", "Italien", "RO", "Rumänien"},
        {"BG", "Bulgarien", "LV", "Lettland", "SE", "Schweden"},
        {"DK", "Dänemark", "LT", "Litauen", "SK", "Slowakei"},
        {"DE", "Deutschland", "LU", "Luxemburg", "SI", "Slowenien"},
        {"EE", "Estland", "MT", "Malta", "ES", "Spanien"},
        {"FI", "Finnland", "NL", "Niederlande", "CZ", "Tschechische Republik"},
        {"FR", "Frankreich", "AT", "Östereich", "HU", "Ungarn"},
        {"GR", "Griechenland", "PL", "Polen", "GB", "Vereinigtes Königreich"},
        {"IE", "Irland", "PT", "Portugal", "CY", "Zypern"},
    };
    return tabelle;
}

// The first section's heading stands 10 below this; the second section goes on from wherever the
// notes before it ended.
constexpr int linkeSpalteOben = 120;
const Linierung::Schriftart grundschrift{.hoehe = 2.5, .breite = 0.9, .gewicht = 400, .zelle = true};
// An enumeration's items stand 20 right of the note's text and 20 narrower.
constexpr int einzug = 20;

// A paragraph line by line from y: all but the last justified. Answers the
// y after it.
int absatz(Linierung &l, const Notizspalte &s, const Notiz &n, int y)
{
    // The text moves right and narrows by the same amount, so the right edge stays put: in the
    // right column 1190 + 700 and 1210 + 680 both end at 1890.
    const int x = n.aufzaehlung ? s.textX + einzug : s.textX;
    const int breite = n.aufzaehlung ? s.breite - einzug : s.breite;
    // An item's mark takes the place where an ordinary note's text begins. Mark and first line
    // share the same y, because y advances only after a line is drawn.
    l.text(n.aufzaehlung ? s.textX : s.markeX, y, QString::fromUtf8(n.marke));
    for (qsizetype i = 0; i < n.zeilen.size(); ++i, y += s.zeile) {
        const QString zeile = QString::fromUtf8(n.zeilen[i]);
        // Justifying a short last line would pull its words apart across the full width. A
        // one-line note is its own last line and so stays plain too, and a list keeps all of its
        // lines plain.
        if (i + 1 < n.zeilen.size() && !n.liste)
            l.blocksatz(x, y, zeile, breite);
        else
            l.text(x, y, zeile);
    }
    // y already stands one line below the note's last line, so the table follows without a gap.
    // Its positions are absolute and do not come from s: 250 matches the text position of the
    // section holding box 12 and has to be moved along with it.
    if (n.mitgliedstaaten) {
        for (const auto &reihe : mitgliedstaaten()) {
            // p = 1 takes entries 2 and 3, in the first row IT at 450 and Italien at 490.
            for (size_t p = 0; p < codeX.size(); ++p)
                l.text(codeX[p], y, QString::fromUtf8(reihe[2 * p]))
                    .text(codeX[p] + nameAbstand, y, QString::fromUtf8(reihe[2 * p + 1]));
            y += s.zeile;
        }
    }
    // The gap is added once for each note: on the left a one-line note takes 28 + 17 = 45, a
    // two-line note 73, and box 12 with its nine rows of states 10 * 28 + 17 = 297.
    return y + s.absatz;
}

} // namespace

const Linierung &bvdErlaeuterungen()
{
    static const Linierung seite = [] {
        Linierung l;
        l.schrift({.hoehe = 4, .breite = 1.6, .gewicht = 700, .zelle = true}).text(90, 80, u"ERLÄUTERUNGEN"_s);
        int y = linkeSpalteOben;
        for (const Notizabschnitt &abschnitt : linkeSpalte()) {
            const Notizspalte s{120, 28, 17, abschnitt.markeX, abschnitt.textX, abschnitt.breite};
            l.schrift(2.2)
                .auszeichnung(90, y + 10, u"<b>%1</b>"_s.arg(QString::fromUtf8(abschnitt.nummer)), 5)
                .auszeichnung(140, y + 10, u"<b>%1</b>"_s.arg(QString::fromUtf8(abschnitt.titel)), 5);
            // Section 1 starts at 120, so its heading is at 130 and its first note at 120 + 10 +
            // 28 + 17 = 175. Its six two-line notes and one five-line note take 595, which puts
            // the start of section 2 at 770.
            y += 10 + s.zeile + s.absatz;
            // The heading has switched the font, so the note font must be set again in each
            // section.
            l.schrift(grundschrift);
            for (const Notiz &n : abschnitt.notizen)
                y = absatz(l, s, n, y);
        }
        // Lines are a little tighter and gaps a little wider than on the left, 27 and 18 against
        // 28 and 17, so a one-line note takes 45 in both columns.
        const Notizspalte rechts{130, 27, 18, 1080, 1190, 700};
        // Restarts at the top of the right column, whatever height the left one reached.
        y = rechts.y;
        l.schrift(grundschrift);
        for (const Notiz &n : rechteSpalte())
            y = absatz(l, rechts, n, y);
        return l;
    }();
    return seite;
}
