#pragma once

#include "common/Eingabedeklaration.h"

#include <QList>
#include <QObject>

class Eingabeformular;
class QTabBar;
class QWidget;

// The pages of an entry form: a row of tabs (PageControl1) above its scroll
// box, one per page, and the form showing the boxes of the chosen page
// only (boxes on no page show on every one). Leaving the last field of a
// page forwards (Tab, Enter) shows the next page and puts the focus into
// its first field; after the last page comes the first. A page declared
// for some documents only shows its tab while the header's field holds one
// of its values, checked again whenever the header shows another record.
class Seitenwahl : public QObject
{
    Q_OBJECT
public:
    Seitenwahl(Eingabeformular &formular, const QList<Seite> &seiten);

    QTabBar *reiter() const { return reiter_; }
    int aktuelleSeite() const;
    bool seiteSichtbar(int seite) const;
    void zeigen(int seite);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sichtbarkeitPruefen();
    // The controls of the page's boxes that Tab reaches, in the field
    // table's order.
    QList<QWidget *> felderDerSeite(int seite) const;
    int naechsteSichtbare(int seite) const;

    Eingabeformular &formular_;
    QList<Seite> seiten_;
    QTabBar *reiter_;
    QList<QWidget *> letzteFelder_;
};
