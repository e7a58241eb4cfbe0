#pragma once

#include "common/eingabe/Feldart.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QSet>

namespace db {
class DataSource;
}
namespace ui {
class DataCheckBox;
class DataEdit;
}

// What the fields of one form do to each other, as their Feldtyp declares
// it: check boxes of a group exclude each other, a box switches its
// dependent fields on and empties them when unticked (or only switches
// them off, where its type keeps their values), computed fields
// follow their sources (and refuse a source's text whose result they cannot
// take, as the boxes a leave rule writes do), focus marks colour a box and its partner captions,
// a caption's click toggles its box, linked boxes stay each other's
// opposite, typed totals and fields computed while typing follow their
// boxes key by key, rules run as an
// edit is left, edits take only the characters declared. Groups, dependents and computed fields
// follow the data: a click, a value written by a lookup, a record shown;
// a radio group switches its dependent fields off by value.
//
// Both form engines hand every field they build to it (aufnehmen) and call
// einrichten() once all are in.
class Feldverhalten : public QObject
{
    Q_OBJECT
public:
    explicit Feldverhalten(QObject *eltern);

    void aufnehmen(const QString &name, const QString &feld, const Feldtyp &typ, QWidget *control,
                   db::DataSource *quelle);
    void einrichten();

    // A control the form keeps off (a fixed field in an ordinary document):
    // no group or dependency switches it on.
    void festHalten(QWidget *control);

    QWidget *steuerelement(const QString &name) const;
    // The first control that shows the field (case ignored), or nullptr.
    QWidget *steuerelementFuer(const QString &feld) const;
    // The shown value of the field: of its first control (typed but not yet
    // stored included), else as the data source's record holds it.
    QString wert(const QString &feld) const;

private:
    struct Eintrag
    {
        QString name;
        QString feld;
        Feldtyp typ;
        QPointer<QWidget> control;
        QPointer<db::DataSource> quelle;
    };

    void quelleBeobachten(db::DataSource *quelle);
    void feldGeaendert(db::DataSource *quelle, int feldIndex);
    void allesAnwenden();
    void gruppeAnwenden(const QString &gruppe);
    void koppeln(const Eintrag &kaestchen);
    void quellenPruefen(const Eintrag &ziel);
    // What the box says of a computed result for it: empty when it takes it
    // or shows it already.
    QString ergebnisVerweigert(QWidget *ziel, const QString &ergebnis);
    void verlassensregelEinrichten(const Eintrag &eintrag);
    // What the leave rule of the edit `name` computes from the boxes as they
    // show, that edit showing `getippt` where given; none where it computes
    // nothing or reads a box whose refused text waits to be put right:
    // nothing follows from that.
    std::optional<Regelergebnis> verlassensfolgen(const Verlassensregel &regel, const QString &name,
                                                  const std::optional<QString> &getippt) const;
    void verlassensfolgenPruefen(ui::DataEdit *edit, const QString &name, const Verlassensregel &regel);
    void tippfilterSetzen(const Eintrag &eintrag);
    void tipprechnungEinrichten(const Eintrag &ziel);
    void abhaengigeAnwenden(const Eintrag &schalter);
    void rechnen(const Eintrag &ziel);
    void markieren(const Eintrag &kaestchen, bool an);
    void markieren(const QList<QWidget *> &flaechen, bool an);
    void einschalten(QWidget *control, bool an);
    bool angekreuzt(const Eintrag &kaestchen) const;

    QList<Eintrag> eintraege_;
    QHash<QString, int> namen_;
    QHash<QString, int> felder_;
    QList<QPointer<db::DataSource>> quellen_;
    QSet<QWidget *> fest_;
    QHash<QWidget *, std::pair<QPalette, bool>> vorMarke_;
    // The computed fields' sources as the form showed them last (by lower-
    // case name): a record shown computes only where a source now shows
    // something else, as an edit whose text changed would.
    QHash<QString, QString> gezeigteQuellen_;
    int rechentiefe_ = 0;
    int pruefTiefe_ = 0;
    // A leave rule's boxes are being asked: what they take is their own
    // check, their own leave rules run only when the clerk leaves them.
    bool folgenPruefend_ = false;
    bool koppelnd_ = false;
};
