#include "transport/TntWeltweitSummen.h"

#include "common/Eingabeformular.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QList>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString tntwwUngueltig = u"Ungültige Eingabe !"_s;
// The decimal boxes hold four digits at most: the weight is counted in
// ten-thousandths of a kilogram, so that adding never rounds.
constexpr int tntwwStellen = 4;
constexpr qint64 tntwwTeile = 10000;
// A count or the kilograms: the digits of the largest whole number (the
// totals are added up in 64 bits and must then fit 32).
constexpr int tntwwHoechstens = 10;

const QStringList tntwwPackstueckboxen{u"DBEdit36"_s, u"DBEdit37"_s, u"DBEdit38"_s, u"DBEdit39"_s};
const QStringList tntwwKilogrammboxen{u"DBEdit40"_s, u"DBEdit41"_s, u"DBEdit42"_s, u"DBEdit43"_s};
const QStringList tntwwDezimalboxen{u"DBEdit44"_s, u"DBEdit45"_s, u"DBEdit46"_s, u"DBEdit47"_s};
const QString tntwwPackstueckSumme = u"DBEdit60"_s;
const QString tntwwGewichtSumme = u"DBEdit61"_s;

bool tntwwZiffern(const QString &text)
{
    for (QChar zeichen : text) {
        if (zeichen < u'0' || zeichen > u'9')
            return false;
    }
    return true;
}

// A box's digits as a number; empty counts 0, anything but digits is none.
std::optional<qint64> tntwwZahl(const QString &text)
{
    const QString ziffern = text.trimmed();
    if (!tntwwZiffern(ziffern) || ziffern.size() > tntwwHoechstens)
        return std::nullopt;
    return ziffern.isEmpty() ? 0 : ziffern.toLongLong();
}

// The digits after the comma in ten-thousandths: "5" is 5000, "25" 2500.
std::optional<qint64> tntwwDezimalen(const QString &text)
{
    const QString ziffern = text.trimmed();
    if (!tntwwZiffern(ziffern) || ziffern.size() > tntwwStellen)
        return std::nullopt;
    return ziffern.leftJustified(tntwwStellen, u'0').toLongLong();
}

QLineEdit *tntwwEdit(Eingabeformular &formular, const QString &box)
{
    return qobject_cast<QLineEdit *>(formular.steuerelement(box));
}

QString tntwwText(Eingabeformular &formular, const QString &box)
{
    QLineEdit *edit = tntwwEdit(formular, box);
    return edit ? edit->text() : QString();
}

// The packages of the boxes' texts; none when a text is no count or the
// total does not fit a whole number.
std::optional<QString> tntwwPackstuecke(const QStringList &texte, const QStringList &)
{
    qint64 summe = 0;
    for (const QString &text : texte) {
        const std::optional<qint64> zahl = tntwwZahl(text);
        if (!zahl)
            return std::nullopt;
        summe += *zahl;
    }
    if (summe > std::numeric_limits<int>::max())
        return std::nullopt;
    return QString::number(summe);
}

// The weight of the kilogram and the decimal boxes' texts as the total box
// shows it ("15,75"); none when a text is no such number.
std::optional<QString> tntwwGewicht(const QStringList &kilogramm, const QStringList &dezimalen)
{
    qint64 teile = 0;
    for (const QString &text : kilogramm) {
        const std::optional<qint64> zahl = tntwwZahl(text);
        if (!zahl)
            return std::nullopt;
        teile += *zahl * tntwwTeile;
    }
    for (const QString &text : dezimalen) {
        const std::optional<qint64> zahl = tntwwDezimalen(text);
        if (!zahl)
            return std::nullopt;
        teile += *zahl;
    }
    return sys::german::formatNumber(double(teile) / double(tntwwTeile));
}

bool tntwwZahlGueltig(const QString &text)
{
    return tntwwZahl(text).has_value();
}

bool tntwwDezimalenGueltig(const QString &text)
{
    return tntwwDezimalen(text).has_value();
}

// A total and the boxes it is made of: their texts go to `rechnen` as two
// lists (packages: the boxes and none; weight: kilograms and decimals).
struct TntwwSumme
{
    QString summe;
    QStringList erste;
    QStringList zweite;
    std::optional<QString> (*rechnen)(const QStringList &, const QStringList &);
};

const TntwwSumme tntwwPackstueckSummeArt{tntwwPackstueckSumme, tntwwPackstueckboxen, {}, tntwwPackstuecke};
const TntwwSumme tntwwGewichtSummeArt{tntwwGewichtSumme, tntwwKilogrammboxen, tntwwDezimalboxen, tntwwGewicht};

// The total of the boxes as they stand; with `box` given, with `text` in
// its place and every other box that is no number counted as empty (what
// that box itself would make of the total).
std::optional<QString> tntwwSummeRechnen(Eingabeformular &formular, const TntwwSumme &art,
                                         const QString &box = {}, const QString &text = {})
{
    const auto texte = [&](const QStringList &boxen, bool (*gueltig)(const QString &)) {
        QStringList liste;
        for (const QString &name : boxen) {
            if (name == box)
                liste << text;
            else if (const QString eigener = tntwwText(formular, name); box.isEmpty() || gueltig(eigener))
                liste << eigener;
            else
                liste << QString();
        }
        return liste;
    };
    const bool gewicht = !art.zweite.isEmpty();
    return art.rechnen(texte(art.erste, tntwwZahlGueltig), texte(art.zweite, gewicht ? tntwwDezimalenGueltig
                                                                                     : tntwwZahlGueltig));
}

// The total fits its box: the box never cuts it, so that the stored total
// is always that of its boxes.
bool tntwwPasst(Eingabeformular &formular, const TntwwSumme &art, const std::optional<QString> &summe)
{
    QLineEdit *box = tntwwEdit(formular, art.summe);
    return summe && (!box || summe->size() <= box->maxLength());
}

// "Ungültige Eingabe !" as the clerk types, and the clerk stays in the box
// typed in. The focus is not sent to another box: one whose text is
// refused would refuse to be left in turn.
void tntwwFehlerZeigen(QWidget *getippt)
{
    ui::showError(tntwwUngueltig);
    if (getippt && !getippt->hasFocus())
        getippt->setFocus(Qt::OtherFocusReason);
}

// Typing into each of the boxes recomputes the total. What a box holds is
// stored only when it is a number and the total with it fits its box; a
// refused text stays in the box, which cannot be left (nor the form
// closed) until it is put right.
void tntwwBeobachten(Eingabeformular &formular, const TntwwSumme &art, const QStringList &boxen,
                     bool (*gueltig)(const QString &text))
{
    for (const QString &box : boxen) {
        auto *edit = qobject_cast<ui::DataEdit *>(formular.steuerelement(box));
        if (!edit)
            continue;
        edit->setTextCheck([&formular, &art, box, gueltig](const QString &text) {
            const bool passt = gueltig(text) && tntwwPasst(formular, art, tntwwSummeRechnen(formular, art, box, text));
            return passt ? QString() : tntwwUngueltig;
        });
        QObject::connect(edit, &QLineEdit::textEdited, &formular, ui::guarded([&formular, &art, edit] {
            const std::optional<QString> summe = tntwwSummeRechnen(formular, art);
            if (tntwwPasst(formular, art, summe))
                formular.schreiben(art.summe, *summe);
            else
                tntwwFehlerZeigen(edit);
        }));
    }
}

} // namespace

void tntWeltweitSummenEinrichten(Eingabeformular &formular)
{
    tntwwBeobachten(formular, tntwwPackstueckSummeArt, tntwwPackstueckboxen, tntwwZahlGueltig);
    tntwwBeobachten(formular, tntwwGewichtSummeArt, tntwwKilogrammboxen, tntwwZahlGueltig);
    tntwwBeobachten(formular, tntwwGewichtSummeArt, tntwwDezimalboxen, tntwwDezimalenGueltig);
}
