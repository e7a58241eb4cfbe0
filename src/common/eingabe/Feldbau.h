#pragma once

#include "common/eingabe/Feldart.h"

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

namespace db {
class DataSource;
class Table;
}

// Makes the control of one field and binds it: named `name`, on `feld` of
// `quelle`. `beschriftung` is a check box's caption, a radio group's title
// or a caption's text. The caller places the control.
//
//   Edit              ui::DataEdit            Optionsgruppe  Werteoptionen
//   Memo              ui::DataMemo            Werteliste     Werteauswahl
//   Kontrollkaestchen ui::DataCheckBox        FesteListe     ui::DataComboBox
//   Positionsliste    TSR_dbGrid (read-only)  Auswahl        Tabellenauswahl
//   JaNeinPaar        JaNeinPaar              Beschriftung   QLabel (text or picture)
//   Markup            TMyHtmlLabel
QWidget *feldBauen(const Feldtyp &typ, const QString &name, db::DataSource *quelle, const QString &feld,
                   const QString &beschriftung, QWidget *eltern);

// Calls betreten when the focus comes into the control and verlassen when
// it leaves it for good; a control of the kinds above, or any other.
void beiFokus(QWidget *control, QObject *kontext, const std::function<void()> &betreten,
              const std::function<void()> &verlassen);

// The look of a focused mark: white on navy, filled (a check box fills from
// its button role). Whoever sets it keeps the look to give back.
void alsFokusmarke(QWidget *widget);

// A left click on the widget (a caption, a picture) runs the action; the
// click goes no further.
void beiKlick(QWidget *widget, std::function<void()> aktion);

// A left click on the box, or text typed into it, runs the action once the
// click or the keys have been handled (a dialog it opens never opens inside
// them), with the text typed until then (empty for a click); the typed
// characters go to the action, not into the box.
void beiKlickOderTippen(QWidget *box, std::function<void(const QString &getippt)> aktion);

// What the control holds now: the text of an edit or memo (typed but not
// yet stored included), the value a check box writes, the stored value of
// the other kinds; empty for a caption or a grid.
QString feldwert(const QWidget *control);
// Whether the control already shows what writing the value would put in
// (a long number as its box rounds it, ui::DataEdit::fitted).
bool zeigtSchon(const QWidget *control, const QString &wert);
// What the control holds as the boxes computed from it see it: its value
// (feldwert), but while an edit refuses the text typed into it, what its
// field holds (the value from before the first key).
QString angenommenerWert(const QWidget *control);

// Puts the value into the control as if the clerk had typed or chosen it
// (a data-aware control stores it at once). A number longer than an edit
// takes is never cut: the edit refuses it with a message and keeps what it
// had (ui::DataEdit::enterText).
void feldSchreiben(QWidget *control, const QString &wert);

// A box left stores its record (a rule or a type-ahead that posts): on Tab
// at once; left by an action (a close, a menu item, a button, a record
// move), with the action's own writes in one write group
// (ui::storeAfterLeaving).
void beimVerlassenBuchen(db::Table *tabelle);

// Appends the lines to a memo after what it holds, each a line of its own
// (empty ones too), as one change the clerk could have typed; an empty memo
// starts with the first of them.
void zeilenAnhaengen(QWidget *control, const QStringList &zeilen);
