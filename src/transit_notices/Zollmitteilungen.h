#pragma once

#include "common/belegart/Belegart.h"

// The customs notices, each one record per notice in a table of its own:
// the summary declaration for temporary storage (SummarAnmeldung), the
// proof of returned-goods status (NachwRueckEig), the entry-in-records
// notification (AnschreibMit) and the presentation of an export consignment
// (GestAusfuhr). The first three draw their numbers and fixed fields from
// the EUR.1's (VorschlagNr_3, Memo_3), the presentation from its own
// (VorschlagNr_29, Memo_29).
const Belegart &SummarischeAnmeldung();
const Belegart &NachweisRueckwareneigenschaft();
const Belegart &Anschreibungsmitteilung();
const Belegart &GestellungAusfuhrsendung();

// The summary declaration's two-sided entry form, its lookups and its print
// on the front and back of the official form.
QList<Eingabefeld> SummarischeAnmeldungFelder();
QList<Auswahlbindung> SummarischeAnmeldungAuswahlen();
QList<Formschmuck> SummarischeAnmeldungSchmuck();
Belegart::Druck SummarischeAnmeldungDruck();

// The other three notices' one-page entry forms, their lookups and their
// prints, each page a job of its own without a question.
QList<Eingabefeld> NachweisRueckwareneigenschaftFelder();
QList<Auswahlbindung> NachweisRueckwareneigenschaftAuswahlen();
QList<Formschmuck> NachweisRueckwareneigenschaftSchmuck();
Belegart::Druck NachweisRueckwareneigenschaftDruck();
QList<Eingabefeld> AnschreibungsmitteilungFelder();
QList<Auswahlbindung> AnschreibungsmitteilungAuswahlen();
QList<Formschmuck> AnschreibungsmitteilungSchmuck();
Belegart::Druck AnschreibungsmitteilungDruck();
QList<Eingabefeld> GestellungAusfuhrsendungFelder();
QList<Formschmuck> GestellungAusfuhrsendungSchmuck();
Belegart::Druck GestellungAusfuhrsendungDruck();

// The name line the notices take from a customer: Name1, Name2 and Name3,
// each that holds text followed by ", " but the last (so the line ends in
// ", " when Name3 is empty), into the control.
Zuordnung namenszeile(const QString &steuerelement);

// The lookups the notices share, each posting the record whether a row was
// taken or not, a cancelled one putting the focus on the box's first line:
// the customs office's place into the edit `erstes` (DBEdit<n>), its
// number into the next, the focus on to the third; the customer's name line,
// street and town into the edits `erstes` to `erstes + 2`, the focus then
// on to `danach`.
// A check box without a caption of its own, white on navy while it has the
// focus, and the text beside it (the caption `beschriftung`); a click on the
// text toggles the box where `schaltet` says so; the text as wide as
// `zeichen` characters. Left, the box stands in the border colour.
QList<Eingabefeld> kaestchenMitBeschriftung(const QString &kaestchen, const QString &beschriftung,
                                            const QString &feld, const QString &kasten, const QString &text,
                                            const QString &hilfe, const Papierplatz &platz = {},
                                            bool schaltet = true, int zeichen = 90);

// A caption as wide as so many characters, so a sentence of the paper form
// keeps to a line where the box has room.
Eingabefeld breit(Eingabefeld feld, int zeichen = 110);
// A heading of the paper form in bold on one line, standing as a box of its
// own without a title.
Eingabefeld ueberschrift(const QString &name, const QString &text, const Papierplatz &platz, int seite = -1);

// A box of one line: the edit DBEdit<nummer> on the field.
Eingabefeld einzeiler(int nummer, const QString &feld, const QString &kasten, const QString &hilfe,
                      const Papierplatz &platz = {}, const QString &auswahl = {});

Auswahlbindung zollstellenAuswahl(const QString &knopf, int erstes);
Auswahlbindung kundenAuswahl(const QString &knopf, int erstes, int danach);
