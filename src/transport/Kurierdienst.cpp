/*
 * Turns a carrier's short description into the full settings for its register and print, and
 * builds its entry form box by box. The kurier... functions fill in what the carriers have in
 * common and take the rest from the structures passed in. Kurierkasten appends rows to a list
 * owned by the caller; its setters act on the rows added after them, while benannt and inhalt
 * change the row added last.
 */
#include "transport/Kurierdienst.h"

#include "common/eingabe/Feldreihen.h"

Belegart::Regie kurierRegister(const Kurierregister &angaben)
{
    using Spalte = Belegart::Spalte;
    // Put behind "Erster", "Vorheriger", "Nächster" and "Letzter", so it has to be a masculine
    // noun such as "Antrag".
    const QString &wort = angaben.navigationsWort;
    // masterGelistet outweighs masterHeuteDatiert. With neither set, the master is hidden and
    // dated "1"; with only masterHeuteDatiert it is hidden but not dated "1"; once listed, it is
    // never dated "1", whatever the other flag says.
    Belegart::Regie regie{
        .titel = angaben.titel,
        .navigationsHinweise = {QStringLiteral("Erster ") + wort, QStringLiteral("Vorheriger ") + wort,
                                QStringLiteral("Nächster ") + wort, QStringLiteral("Letzter ") + wort},
        .spalten = QList<Spalte>{Spalte{QStringLiteral("BelegNr"), angaben.nummerTitel},
                                 Spalte{QStringLiteral("Datum"), QStringLiteral("Datum")}}
            + angaben.spaltenVorEmpfaenger + QList<Spalte>{Spalte{angaben.empfaenger, angaben.empfaengerTitel}}
            + angaben.spaltenDanach,
        .masterAusblenden = angaben.masterGelistet ? Belegart::MasterAusblenden::Nie
                                                   : Belegart::MasterAusblenden::Schluesselbereich,
        .ausblendenNach = Belegart::AusblendenNach::Neu,
        .masterDatumEins = !angaben.masterGelistet && !angaben.masterHeuteDatiert,
        .aktuelleBelegNr = angaben.nummerNurLesen ? Belegart::AktuelleNummer::Lesen
                                                  : Belegart::AktuelleNummer::LesenUndSchreiben,
        .neuAktualisiert = angaben.neuAktualisiert,
        .suchkriterien = QList<Suchkriterium>{{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                                              {QStringLiteral("Empfänger"), angaben.empfaenger, true}}
            + angaben.weitereSuchkriterien,
        .kopie = Belegart::Kopie::NurKopf,
        .druckTitel = angaben.druckTitel,
        .druckTitelEingabe = angaben.druckTitelEingabe,
    };
    regie.neuwerte = angaben.neuwerte;
    // An unset status leaves the default of Regie in place, whereas an empty string that was set
    // replaces it.
    if (angaben.statusBeleg)
        regie.statusBeleg = *angaben.statusBeleg;
    if (angaben.statusMaster)
        regie.statusMaster = *angaben.statusMaster;
    return regie;
}

Belegart::Druck kurierDruck(const Kurierdruck &angaben)
{
    QList<Aufforderung> aufforderungen;
    if (!angaben.aufforderung.isEmpty())
        aufforderungen << Aufforderung{.text = angaben.aufforderung};
    QList<Druckposition> positionen = angaben.positionen;
    for (Druckposition &position : positionen) {
        // Only a position with neither a height nor a point size gets the usual height, so a 0
        // from kurierFeld becomes 3.5 unless the carrier says otherwise. The loop changes a copy,
        // not the caller's list.
        if (position.hoehe == 0 && position.punkte == 0)
            position.hoehe = angaben.hoehe;
    }
    // The choice and `ausrichtung` must carry the same name, as the print finds the orientation
    // through it. The default "1" is "Quer-Format", the second entry counted from 0.
    Belegart::Druck druck{
        .seitenarten = {Seitenart{angaben.seitenart}},
        .zeilenAnlegen = false,
        .dialogName = angaben.dialogName,
        .dialogTitel = QStringLiteral("EINHEITSPAPIER - DRUCK"),
        .wahlen = {Druckwahl{.name = kurierFormatWahl,
                             .eintraege = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
                             .iniSchluessel = angaben.formatSchluessel,
                             .vorgabe = QStringLiteral("1")}},
        .ausrichtung = kurierFormatWahl,
        .blattarten = {Blattart{.auftrag = {angaben.auftrag}, .kopf = positionen}},
        .aufforderungen = aufforderungen,
    };
    druck.einstellungsMuster = {angaben.einstellungen};
    return druck;
}

Druckposition kurierFeld(const QString &feld, int x, int y, double hoehe)
{
    return {.feld = feld, .x = x, .y = y, .hoehe = hoehe};
}

// Sets no height, so these boxes get the usual one in kurierDruck.
Druckposition kurierGesperrt(const QString &feld, int x, int y, int schritt)
{
    return {.feld = feld, .x = x, .y = y, .ausrichtung = Ausrichtung::Gesperrt, .schritt = schritt};
}

Druckposition kurierKreuz(const QString &feld, int x, int y, const QString &wert, double hoehe)
{
    return kreuz({.art = Bedingung::Art::Genau, .feld = feld, .wert = wert}, x, y, hoehe);
}

// Keeps references to the list and the counter, so both must outlive the box. Passing the same
// counter to every box keeps the label numbers unique in the form.
Kurierkasten::Kurierkasten(QList<Eingabefeld> &felder, int &beschriftungen, const QString &kasten,
                           const Papierplatz &platz, std::optional<QString> titel, std::optional<Stil> titelstil)
    : felder_(felder), beschriftungen_(beschriftungen), kasten_(kasten), platz_(platz), titel_(std::move(titel)),
      titelstil_(std::move(titelstil))
{
}

Kurierkasten &Kurierkasten::blaettern(Blaettern blaettern)
{
    blaettern_ = blaettern;
    return *this;
}

Kurierkasten &Kurierkasten::hilfe(const QString &hilfe)
{
    hilfe_ = hilfe;
    return *this;
}

Kurierkasten &Kurierkasten::markenart(const Feldtyp &art)
{
    markenart_ = art;
    return *this;
}

// The counter is raised before use, so a counter starting at 0 gives "Label1". Four characters or
// more prevent wrapping.
Kurierkasten &Kurierkasten::text(const QString &text, bool neben)
{
    // A caption of words stays on one line, whole: the paper form gives it
    // the room; a unit or a separator keeps to its width.
    return zeile({.steuerelement = QStringLiteral("Label%1").arg(++beschriftungen_), .kasten = kasten_,
                  .art = beschriftung(), .nebenVorigem = neben, .beschriftung = text,
                  .stil = {.ohneUmbruch = text.size() > 3}});
}

Kurierkasten &Kurierkasten::edit(const QString &feld, const QString &hilfe, bool neben)
{
    return zeile({.steuerelement = QStringLiteral("DBEdit") + feld, .feld = feld, .kasten = kasten_,
                  .hilfe = hilfe.isEmpty() ? hilfe_ : hilfe, .nebenVorigem = neben, .blaettern = blaettern_});
}

// `neben` places the caption; the edit always stands beside it. With just two strings the other
// overload is chosen, and the second string is then the help.
Kurierkasten &Kurierkasten::edit(const QString &text, const QString &feld, const QString &hilfe, bool neben)
{
    return this->text(text, neben).edit(feld, hilfe, true);
}

Kurierkasten &Kurierkasten::marke(const QString &feld, const QString &text, const QString &hilfe, bool neben)
{
    return zeile({.steuerelement = QStringLiteral("DBCheckBox") + feld, .feld = feld, .kasten = kasten_,
                  .hilfe = hilfe.isEmpty() ? hilfe_ : hilfe, .art = markenart_, .nebenVorigem = neben,
                  .blaettern = blaettern_, .beschriftung = text});
}

// Needs a row in the list. Before this box has added one, the last row belongs to the box before
// it, and that one would be renamed.
Kurierkasten &Kurierkasten::benannt(const QString &name)
{
    felder_.last() = feldreihen::benannt(felder_.last(), name);
    return *this;
}

Kurierkasten &Kurierkasten::inhalt(const QString &inhalt)
{
    felder_.last().inhalt = inhalt;
    return *this;
}

// Every new row passes through here, so the place and title go to the first one only, whether it
// is a caption, an edit or a mark.
Kurierkasten &Kurierkasten::zeile(Eingabefeld feld)
{
    if (!begonnen_) {
        feld.platz = platz_;
        feld.kastentitel = titel_;
        feld.titelstil = titelstil_;
        begonnen_ = true;
    }
    felder_ << feld;
    return *this;
}
