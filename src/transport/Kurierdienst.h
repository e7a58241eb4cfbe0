#pragma once

#include "common/belegart/Belegart.h"
#include "common/belegart/Druckpositionen.h"

#include <optional>

// What the carriers' families share (the parcel card, TNT, UPS, DHL, DPD,
// FedEx): one header table without lines, a register that hides its master
// record by a key range until a command lifts it and "&Neu" brings it back,
// and a print onto the carrier's pre-printed form, each copy a job of its
// own, upright or across as the clerk last chose it (kept in Razazu.ini).
// A carrier declares what differs below and keeps the rest of Belegart for
// what is truly its own.

struct Kurierregister
{
    QString titel;                   // the register's caption
    // The field listed as "Empfänger" and searched by its beginning.
    QString empfaenger;
    QString druckTitel;              // the print dialog's caption before the number
    QString druckTitelEingabe = {};  // ... when the entry form opens it; empty: the same

    // Where a carrier's register differs from the others'.
    QString nummerTitel = QStringLiteral("BelegNr");         // the number column's title
    QString empfaengerTitel = QStringLiteral("Empfänger");   // the consignee column's title
    QList<Belegart::Spalte> spaltenVorEmpfaenger = {};       // listed between the date and the consignee
    QList<Belegart::Spalte> spaltenDanach = {};              // listed after the consignee
    QList<Suchkriterium> weitereSuchkriterien = {};
    // The master record a row of the list, dated today like any document.
    bool masterGelistet = false;
    // The master record hidden but dated today all the same, not "1".
    bool masterHeuteDatiert = false;
    // Closing leaves AktuelleBelegNr as it was.
    bool nummerNurLesen = false;
    bool neuAktualisiert = true;
    QString navigationsWort = QStringLiteral("Antrag");     // "Erster Antrag", ...
    std::optional<QString> statusBeleg = {};
    std::optional<QString> statusMaster = {};
    // Fields a new document takes from today (a copy keeps its source's).
    QList<Belegart::Neuwert> neuwerte = {};
};

// The register: "BelegNr" and the date as text listed beside the consignee,
// the master record dated "1", new and copied documents dated today as text,
// copies of the header alone, the
// number of the document left current kept on closing.
Belegart::Regie kurierRegister(const Kurierregister &angaben);

struct Kurierdruck
{
    QString dialogName;              // the print dialog's component name
    QString seitenart;               // the row of the print settings; the print makes none
    // The rows its print settings editor shows: every row beginning so
    // ("UPS*" lists "UPS - FRACHTBRIEF" and "UPS - EXTRA").
    QString einstellungen;
    // Where the orientation is kept: "0" "Hoch-Format", "1" "Quer-Format".
    QString formatSchluessel;
    QString auftrag;                 // the job title after "Razazu / Versand: "
    QString aufforderung = {};       // the insert prompt; empty: none
    double hoehe = 3.5;              // the usual height of the print font in mm
    QList<Druckposition> positionen;
};

// The print dialog of a carrier's form and its run.
Belegart::Druck kurierDruck(const Kurierdruck &angaben);

// The radio group of the orientation in the print dialog.
inline const QString kurierFormatWahl = QStringLiteral("RadioGroupFormat");

// Positions of the carriers' forms: a field's text, a field one character
// every `schritt` (the comb boxes), and "X" where a flag holds exactly `wert`
// (a Boolean: "True"); `hoehe` in mm, 0: the print's usual height.
Druckposition kurierFeld(const QString &feld, int x, int y, double hoehe = 0);
Druckposition kurierGesperrt(const QString &feld, int x, int y, int schritt);
Druckposition kurierKreuz(const QString &feld, int x, int y, const QString &wert = QStringLiteral("J"),
                          double hoehe = 0);

// The rows of one box of a carrier's entry form, in tab order: entry fields
// and marks named after their fields ("DBEditF1_1", "DBCheckBoxF4_1"),
// captions numbered through the form ("Label7"). The box's first row gives
// its place on the paper form, its title and the title's look.
class Kurierkasten
{
public:
    // `beschriftungen` counts the captions of the whole form.
    Kurierkasten(QList<Eingabefeld> &felder, int &beschriftungen, const QString &kasten, const Papierplatz &platz,
                 std::optional<QString> titel = {}, std::optional<Stil> titelstil = {});

    // How the rows that follow scroll the form (their help, their look of a
    // mark): until the next call.
    Kurierkasten &blaettern(Blaettern blaettern);
    Kurierkasten &hilfe(const QString &hilfe);
    Kurierkasten &markenart(const Feldtyp &art);

    // A caption on a line of its own, or beside the control before.
    Kurierkasten &text(const QString &text, bool neben = false);
    // An entry field, beside the control before where `neben`; without a
    // help of its own, the box's.
    Kurierkasten &edit(const QString &feld, const QString &hilfe = {}, bool neben = false);
    // A caption and its entry field beside it.
    Kurierkasten &edit(const QString &text, const QString &feld, const QString &hilfe, bool neben = false);
    // A mark (a check box of the current kind) with its caption.
    Kurierkasten &marke(const QString &feld, const QString &text, const QString &hilfe = {}, bool neben = false);
    // The last row goes by `name` in its messages (a box under a head, or
    // before its unit).
    Kurierkasten &benannt(const QString &name);
    // The last row holds `inhalt` on the row of the caption before it (a
    // part of a date, an amount beside its charge): its messages name it
    // by both (Eingabefeld::inhalt).
    Kurierkasten &inhalt(const QString &inhalt);
    // The last row, to give it what only it has.
    Eingabefeld &letzte() { return felder_.last(); }

private:
    Kurierkasten &zeile(Eingabefeld feld);

    QList<Eingabefeld> &felder_;
    int &beschriftungen_;
    QString kasten_;
    Papierplatz platz_;
    std::optional<QString> titel_;
    std::optional<Stil> titelstil_;
    Blaettern blaettern_ = Blaettern::Keins;
    QString hilfe_;
    Feldtyp markenart_ = Feldart::Kontrollkaestchen;
    bool begonnen_ = false;
};
