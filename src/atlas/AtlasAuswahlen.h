#pragma once

#include <QDate>
#include <QString>

class QWidget;
class TfrmRegie;

namespace atlas {

// The lookups of the ATLAS forms that are the family's own, by name:
// "AtlasCodeliste" the code-list picker of list Tag placed under its field,
// "AtlasKunde" a customer's address for a party, "AtlasGestellung" the
// presentation's date and time (Tag 0 its begin, 1 its end),
// "AtlasSachbearbeiter" the contact person of the party of kind Tag,
// "AuswahlUnterlage" a document code and "AtlasDatum" a document's date
// ("YYYYMMDD", column "Datum").
void auswahlenAnmelden();

} // namespace atlas

// The presets the date-and-time dialog opens with for a presentation field:
// its text counts where it holds 8 characters or more (the begin) or more
// than 8 (the end); the date is read from its first 8 ("YYYYMMDD"), the
// time from the next 4 ("hhnn"); what is no date or time is today or now.
struct Gestellungsvorgabe
{
    QString datum;  // "dd.mm.yyyy"
    QString zeit;   // "hh:mm:ss"
};
Gestellungsvorgabe GestellungVorgeben(const QString &text, bool ende);

// The day the calendar of a document's date opens on: the field's date
// where it holds exactly 8 characters that make one ("YYYYMMDD"), else today.
QDate UnterlagenDatumVorgeben(const QString &text);

// The ATLAS register the form belongs to; nullptr outside one.
TfrmRegie *atlasRegister(QWidget *formular);
