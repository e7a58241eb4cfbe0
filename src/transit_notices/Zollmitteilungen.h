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
Auswahlbindung zollstellenAuswahl(const QString &knopf, int erstes);
Auswahlbindung kundenAuswahl(const QString &knopf, int erstes, int danach);
