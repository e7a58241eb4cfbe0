#include "transport/TntWeltweitSummen.h"

#include "common/Eingabeformular.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QList>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString tntwwUngueltig = u"Ungültige Eingabe !"_s;
// The decimal boxes hold four digits at most: the weight is counted in
// ten-thousandths of a kilogram, so that adding never rounds.
constexpr int tntwwStellen = 4;
constexpr qint64 tntwwTeile = 10000;
// A count or the kilograms: more digits would not fit a whole number.
constexpr int tntwwHoechstens = 9;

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

QString tntwwText(Eingabeformular &formular, const QString &box)
{
    auto *edit = qobject_cast<QLineEdit *>(formular.steuerelement(box));
    return edit ? edit->text() : QString();
}

QStringList tntwwTexte(Eingabeformular &formular, const QStringList &boxen)
{
    QStringList texte;
    for (const QString &box : boxen)
        texte << tntwwText(formular, box);
    return texte;
}

// The packages of the boxes' texts; none when a text is no count or the
// total does not fit.
std::optional<int> tntwwPackstuecke(const QStringList &texte)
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
    return int(summe);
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

// The first of the boxes whose text is no number, or nullptr.
QWidget *tntwwErsteUngueltige(Eingabeformular &formular, const QStringList &boxen,
                              bool (*gueltig)(const QString &text))
{
    for (const QString &box : boxen) {
        if (!gueltig(tntwwText(formular, box)))
            return formular.steuerelement(box);
    }
    return nullptr;
}

// The message, and the clerk back in the box that is wrong (the box typed
// into where the total alone is too large to keep).
void tntwwFehlerZeigen(QWidget *box)
{
    ui::showError(tntwwUngueltig);
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

void tntwwPackstueckeRechnen(Eingabeformular &formular, QWidget *getippt)
{
    if (const std::optional<int> summe = tntwwPackstuecke(tntwwTexte(formular, tntwwPackstueckboxen))) {
        formular.schreiben(tntwwPackstueckSumme, QString::number(*summe));
        return;
    }
    QWidget *falsch = tntwwErsteUngueltige(formular, tntwwPackstueckboxen, tntwwZahlGueltig);
    tntwwFehlerZeigen(falsch ? falsch : getippt);
}

void tntwwGewichtRechnen(Eingabeformular &formular, QWidget *getippt)
{
    if (const std::optional<QString> summe = tntwwGewicht(tntwwTexte(formular, tntwwKilogrammboxen),
                                                               tntwwTexte(formular, tntwwDezimalboxen))) {
        formular.schreiben(tntwwGewichtSumme, *summe);
        return;
    }
    QWidget *falsch = tntwwErsteUngueltige(formular, tntwwKilogrammboxen, tntwwZahlGueltig);
    if (!falsch)
        falsch = tntwwErsteUngueltige(formular, tntwwDezimalboxen, tntwwDezimalenGueltig);
    tntwwFehlerZeigen(falsch ? falsch : getippt);
}

// Typing into each of the boxes recomputes the total; what the box holds is
// stored only when it is a number.
void tntwwBeobachten(Eingabeformular &formular, const QStringList &boxen, bool (*gueltig)(const QString &text),
                     void (*rechnen)(Eingabeformular &, QWidget *))
{
    for (const QString &box : boxen) {
        auto *edit = qobject_cast<ui::DataEdit *>(formular.steuerelement(box));
        if (!edit)
            continue;
        edit->setTextCheck([gueltig](const QString &text) { return gueltig(text) ? QString() : tntwwUngueltig; });
        QObject::connect(edit, &QLineEdit::textEdited, &formular,
                         ui::guarded([&formular, rechnen, edit] { rechnen(formular, edit); }));
    }
}

} // namespace

void tntWeltweitSummenEinrichten(Eingabeformular &formular)
{
    tntwwBeobachten(formular, tntwwPackstueckboxen, tntwwZahlGueltig, tntwwPackstueckeRechnen);
    tntwwBeobachten(formular, tntwwKilogrammboxen, tntwwZahlGueltig, tntwwGewichtRechnen);
    tntwwBeobachten(formular, tntwwDezimalboxen, tntwwDezimalenGueltig, tntwwGewichtRechnen);
}
