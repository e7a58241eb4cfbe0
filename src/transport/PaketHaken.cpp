#include "transport/PaketHaken.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Feldbau.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"
#include "transport/Paket.h"

#include <QRadioButton>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString waehlen = u"Bitte Auswählen"_s;

// The help of "when": field 4 alone.
QString wannHilfe(const Eingabeformular &formular)
{
    const QString wann = formular.feldText(u"4"_s);
    if (wann == u"S")
        return u"Sofort zurücksenden"_s;
    if (wann == u"N")
        return u"Nach X Tagen zurücksenden"_s;
    return waehlen;
}

// The help of "how", worded with "when" and its days; with "how" chosen
// but not "when", none (the panel keeps what it shows).
std::optional<QString> wieHilfe(const Eingabeformular &formular)
{
    const QString wann = formular.feldText(u"4"_s);
    const QString wie = formular.feldText(u"5"_s);
    QString weg;
    if (wie == u"P")
        weg = u"auf den preiswertesten Weg zurücksenden"_s;
    else if (wie == u"L")
        weg = u"auf dem Luftweg zurücksenden"_s;
    else
        return waehlen;
    if (wann == u"S")
        return u"Sofort "_s + weg;
    if (wann == u"N")
        return u"Nach "_s + formular.feldText(u"Nach"_s) + u" Tagen "_s + weg;
    return std::nullopt;
}

// Entering the group and clicking one of its buttons show its help.
void hilfeBeiWahl(Belegformular &formular, const QString &gruppe,
                  const std::function<std::optional<QString>()> &hilfe)
{
    auto *optionen = qobject_cast<ui::DataRadioGroup *>(formular.steuerelement(gruppe));
    if (!optionen)
        return;
    const auto zeigen = [&formular, hilfe] {
        if (const std::optional<QString> text = hilfe())
            formular.statusBar()->setPanelText(0, *text);
    };
    // After the engine's own help on entering, which is none.
    beiFokus(optionen, &formular, zeigen, [] {});
    for (int i = 0; QRadioButton *knopf = optionen->button(i); ++i)
        QObject::connect(knopf, &QRadioButton::clicked, &formular, zeigen);
}

// The chosen goods number into the contents line whose description had
// the focus: its first description line, its country's name as the goods
// form shows it, the goods number and the net weight; the clerk goes on at
// the line's value. Outside a description nothing is written.
void wareUebernehmen(Belegformular &formular, QWidget *fokus, const QHash<QString, QString> &ware)
{
    for (int zeile = 1; zeile <= 6; ++zeile) {
        const QString n = QString::number(zeile);
        if (!fokus || formular.steuerelementFuer(u"Bez_"_s + n) != fokus)
            continue;
        const auto schreiben = [&](const QString &feld, const QString &text) {
            if (QWidget *control = formular.steuerelementFuer(feld + n))
                feldSchreiben(control, text);
        };
        schreiben(u"Bez_"_s, spaltenwert(ware, u"bez1"_s));
        schreiben(u"Ur_"_s, spaltenwert(ware, u"dblcLand"_s));
        schreiben(u"Zoll_"_s, spaltenwert(ware, u"waren"_s));
        // A weight the goods master holds as no number leaves the box as it is.
        const QString netto = spaltenwert(ware, u"Netto"_s);
        if (netto.trimmed().isEmpty() || sys::german::parseNumber(netto))
            schreiben(u"Netto_"_s, netto.trimmed());
        if (QWidget *wert = formular.steuerelementFuer(u"Wert_"_s + n))
            wert->setFocus(Qt::OtherFocusReason);
        return;
    }
}

} // namespace

void PaketHaken::eingabeformularGebaut(Belegformular &formular)
{
    hilfeBeiWahl(formular, u"DBRadioGroup3"_s, [&formular] { return std::optional(wannHilfe(formular)); });
    hilfeBeiWahl(formular, u"DBRadioGroup4"_s, [&formular] { return wieHilfe(formular); });
    formular.uebernahmeSetzen(paketWarenKnopf, [&formular](QWidget *fokus, const QHash<QString, QString> &ware) {
        wareUebernehmen(formular, fokus, ware);
    });
}
