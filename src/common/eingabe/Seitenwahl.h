#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <memory>
#include <vector>

class Eingabeformular;
class Kastenraster;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace ui {
class ScrollBox;
}

// The pages of an entry form: a row of tabs (PageControl1) above the pages,
// each page a scroll box of its own holding its boxes on a grid of their
// paper form (the first page is the form's ScrollBox1, the others
// ScrollBox2, ...). A box stands on the page its rows name, else on the page
// that lists it, else on the first. Leaving a field forwards (Tab, Enter)
// shows the page it names; leaving the last field of a page forwards shows
// the next page; either way the focus goes into that page's first field,
// and after the last page comes the first. A page declared for some
// documents only shows its tab while the header's field holds one of its
// values, checked again whenever the header shows another record; a page
// the family hides stays hidden.
class Seitenwahl : public QObject
{
    Q_OBJECT
public:
    Seitenwahl(Eingabeformular &formular, const QList<Seite> &seiten, const Seitenreiter &reiter = {});
    ~Seitenwahl() override;

    QTabBar *reiter() const { return reiter_; }
    int aktuelleSeite() const;
    bool seiteSichtbar(int seite) const;
    void zeigen(int seite);
    // The family hides a page (the page of the other kind of document).
    void setSeiteVerborgen(int seite, bool verborgen);

    int anzahl() const { return int(seiten_.size()); }
    ui::ScrollBox *scrollBox(int seite) const { return boxen_.value(seite); }
    // The page the control stands on; -1: on none.
    int seiteVon(const QWidget *control) const;
    // Shows the page the control stands on.
    void zeigenMit(const QWidget *control);
    // Tab from the last box of the page shown turns to the next page and
    // its first box; false where the control is no such box.
    bool weiterVon(const QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kaestenVerteilen();
    void sichtbarkeitPruefen();
    // The controls of the page's boxes that Tab reaches, in the field
    // table's order.
    QList<QWidget *> felderDerSeite(int seite) const;
    int naechsteSichtbare(int seite) const;
    bool weiterNach(int seite);

    Eingabeformular &formular_;
    QList<Seite> seiten_;
    QTabBar *reiter_;
    QStackedWidget *stapel_;
    QList<ui::ScrollBox *> boxen_;
    std::vector<std::unique_ptr<Kastenraster>> raster_;
    QHash<QString, int> kastenSeite_;
    // The fields whose leaving shows another page: the page, or -1 for the
    // next one shown.
    QHash<QWidget *, int> weiter_;
    QSet<int> verborgen_;
    bool wechselnd_ = false;
};
