#include "private/Tippsumme.h"

#include "common/eingabe/Feldbau.h"
#include "platform/sys/Characters.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

bool nurZiffern(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar zeichen) { return zeichen >= u'0' && zeichen <= u'9'; });
}

qint64 zehnHoch(int stellen)
{
    qint64 wert = 1;
    while (stellen-- > 0)
        wert *= 10;
    return wert;
}

// The places after the comma the total is counted in: the most any part
// takes, so that adding never rounds.
int nachkommastellen(const Tippsumme &summe)
{
    int stellen = 0;
    for (const Summenteil &teil : summe.teile) {
        if (teil.nachkomma)
            stellen = std::max(stellen, teil.stellen);
    }
    return stellen;
}

// A box's text in units of the total's last place; none when it is no
// number of its part. A whole number may carry its sign.
std::optional<qint64> einheiten(const Summenteil &teil, const QString &text, int stellen)
{
    QString ziffern = text.trimmed();
    qint64 vorzeichen = 1;
    if (!teil.nachkomma && (ziffern.startsWith(u'-') || ziffern.startsWith(u'+'))) {
        vorzeichen = ziffern.startsWith(u'-') ? -1 : 1;
        ziffern.remove(0, 1);
        if (ziffern.isEmpty())
            return std::nullopt;
    }
    if (!nurZiffern(ziffern) || ziffern.size() > teil.stellen)
        return std::nullopt;
    if (teil.nachkomma)
        return ziffern.leftJustified(teil.stellen, u'0').toLongLong() * zehnHoch(stellen - teil.stellen);
    return vorzeichen * (ziffern.isEmpty() ? 0 : ziffern.toLongLong()) * zehnHoch(stellen);
}

const Summenteil *teilVon(const Tippsumme &summe, const QString &box)
{
    for (const Summenteil &teil : summe.teile) {
        if (teil.boxen.contains(box))
            return &teil;
    }
    return nullptr;
}

} // namespace

std::optional<QString> tippsummeRechnen(const Tippsumme &summe, const std::function<QString(const QString &)> &text)
{
    const int stellen = nachkommastellen(summe);
    qint64 gesamt = 0;
    for (const Summenteil &teil : summe.teile) {
        for (const QString &box : teil.boxen) {
            const std::optional<qint64> wert = einheiten(teil, text(box), stellen);
            if (!wert)
                return std::nullopt;
            gesamt += *wert;
        }
    }
    if (stellen == 0) {
        const bool passt = gesamt >= std::numeric_limits<int>::min() && gesamt <= std::numeric_limits<int>::max();
        return passt ? std::optional(QString::number(gesamt)) : std::nullopt;
    }
    return sys::german::formatNumber(double(gesamt) / double(zehnHoch(stellen)));
}

void tippsummeEinrichten(const Tippsumme &summe, QWidget *ziel,
                         const std::function<QWidget *(const QString &)> &steuerelement)
{
    if (!ziel)
        return;
    const QPointer<QWidget> gesamt(ziel);
    const auto passt = [gesamt](const std::optional<QString> &wert) {
        auto *box = qobject_cast<QLineEdit *>(gesamt.data());
        return wert && (!box || sys::characterCount(*wert) <= ui::characterLimit(*box));
    };
    // A box refusing what was typed into it counts with what its field holds.
    const auto textVon = [steuerelement](const QString &box) {
        QWidget *control = steuerelement(box);
        return control ? angenommenerWert(control) : QString();
    };
    const auto gezeigt = [steuerelement](const QString &box) {
        QWidget *control = steuerelement(box);
        return control ? feldwert(control) : QString();
    };
    for (const Summenteil &teil : summe.teile) {
        for (const QString &name : teil.boxen) {
            auto *edit = qobject_cast<ui::DataEdit *>(steuerelement(name));
            if (!edit)
                continue;
            // Whatever the box refuses, its total's message says so; the
            // field keeps the last number taken, which the total counts.
            edit->setInvalidMessage(summe.meldung);
            edit->setRefusalKeepsLastValue(true);
            // What this box would make of the total: every other box that
            // holds no number counted as empty.
            edit->addTextCheck([summe, teil, name, textVon, passt](const QString &getippt) {
                const int stellen = nachkommastellen(summe);
                const auto mit = [&](const QString &box) {
                    if (box == name)
                        return getippt;
                    const QString eigener = textVon(box);
                    const Summenteil *seiner = teilVon(summe, box);
                    return seiner && einheiten(*seiner, eigener, stellen) ? eigener : QString();
                };
                const bool gut = einheiten(teil, getippt, stellen) && passt(tippsummeRechnen(summe, mit));
                return gut ? QString() : summe.meldung;
            });
            // The total of what the boxes take; a text shown in any of them
            // that is no such number, or does not fit the total, is said as
            // typed, and the total keeps its text. The clerk goes on typing
            // where he was; the focus is not sent to another box: one whose
            // text is refused would refuse to be left in turn.
            QObject::connect(edit, &QLineEdit::textEdited, gesamt,
                             ui::guarded([summe, textVon, gezeigt, passt, gesamt, edit] {
                const std::optional<QString> wert = tippsummeRechnen(summe, textVon);
                if (passt(wert) && feldwert(gesamt) != *wert)
                    feldSchreiben(gesamt, *wert);
                if (passt(wert) && passt(tippsummeRechnen(summe, gezeigt)) && !edit->hasPendingInput())
                    return;
                ui::showError(summe.meldung);
                edit->returnFocus();
            }));
        }
    }
}
