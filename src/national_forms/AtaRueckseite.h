#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Table;
}
namespace print {
class Canvas;
}

// The general goods list on the back of each sheet of an A.T.A. carnet,
// laid out in three passes over its lines on a running offset: the opening
// texts, a rule, the goods numbered 1, 2, ... in the order met, a double
// rule, the totals at the sheet's foot, then the closing texts. Under
// "Kautionsversicherung" the columns stand elsewhere and every row 7 mm
// higher. Positions in 0.1 mm from the sheet's top-left.
class AtaRueckseite
{
public:
    // One line of the list: its kind ("A", "M", "S", any case; another
    // prints in no pass), its values and its description lines.
    struct Zeile
    {
        QString art;
        QString zahl;
        QString meng;
        QString wert;
        QString ur;
        QStringList bez;      // bez, bez2 ... Bez10
    };
    enum class Ausrichtung {
        Links,                // x is the left end
        Rechts,               // x is the right end
        WertEndetBei,         // "-" value "-", the value alone ending at x
    };
    struct Text
    {
        QString text;
        int x;
        int y;
        Ausrichtung ausrichtung = Ausrichtung::Links;
    };

    AtaRueckseite(const QList<Zeile> &zeilen, const QStringList &summen, bool kaution);

    // The lines of the carnet the table stands limited to, in its order.
    static QList<Zeile> lesen(db::Table &waren);

    const QList<Text> &texte() const { return texte_; }
    // The rules, each at its y from the left x to the right one.
    const QList<int> &linien() const { return linien_; }
    int links() const;
    int rechts() const;
    // The list keeps above the totals at the foot.
    bool passt() const;

    void zeichnen(print::Canvas &canvas) const;

private:
    void zeileSetzen(const Zeile &zeile, int &r, int vorschub, const QString &nummer = {});
    int y(int wert) const;

    bool kaution_;
    QList<Text> texte_;
    QList<int> linien_;
    int unterkante_ = 0;      // the lowest the list reaches above the totals
    int summenY_ = 0;
};
