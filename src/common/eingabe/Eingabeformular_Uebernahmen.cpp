// The entry form's take-overs beside its lookups: type-ahead into a table of
// the data module, and menus of texts put before or after a box's text.
#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Feldbau.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

// A text without the menu's prefixes it begins with, so that a chosen
// prefix replaces the one before rather than stacking on it.
QString ohneVorsatz(QString text, const QStringList &vorsaetze)
{
    for (bool gefunden = true; gefunden;) {
        gefunden = false;
        for (const QString &vorsatz : vorsaetze) {
            if (!vorsatz.isEmpty() && text.startsWith(vorsatz)) {
                text.remove(0, vorsatz.size());
                gefunden = true;
            }
        }
    }
    return text;
}

} // namespace

void Eingabeformular::tippuebernahmenEinrichten(const QList<Tippuebernahme> &tippuebernahmen)
{
    tippuebernahmen_ = tippuebernahmen;
    // The connections keep pointers to the rows: the list is the form's own.
    tippuebernahmen_.detach();
    for (const Tippuebernahme &tipp : std::as_const(tippuebernahmen_)) {
        auto *edit = qobject_cast<ui::DataEdit *>(steuerelement(tipp.steuerelement));
        if (!edit)
            continue;
        connect(edit, &QLineEdit::textChanged, this, ui::guarded([&tipp](const QString &text) {
                    const Tippquelle quelle = tippquelleNamens(tipp.tabelle);
                    if (!text.isEmpty() && quelle.filtern)
                        quelle.filtern(tipp.schluessel, text);
                }));
        connect(edit, &ui::DataEdit::exited, this, ui::guarded([this, &tipp, edit] { tippAufloesen(tipp, edit); }));
    }
}

void Eingabeformular::tippAufloesen(const Tippuebernahme &tipp, QLineEdit *edit)
{
    const Tippquelle quelle = tippquelleNamens(tipp.tabelle);
    if (tippAufloesend_ || edit->text().isEmpty() || !quelle.aufloesen)
        return;
    QScopedValueRollback sperre(tippAufloesend_, true);
    Tippanfrage anfrage;
    anfrage.schluessel = tipp.schluessel;
    anfrage.text = edit->text();
    anfrage.neuFiltern = tipp.aufloesung == Tippaufloesung::EigenerText;
    anfrage.keinTreffer = tipp.keinTreffer;
    anfrage.eltern = this;
    const Auswahlergebnis ergebnis = quelle.aufloesen(anfrage);
    if (ergebnis) {
        for (const Zuordnung &zuordnung : tipp.zuordnungen)
            schreiben(zuordnung.steuerelement, zugeordneterText(zuordnung, *ergebnis));
    }
    for (const Eingabefeld &feld : felder_) {
        if (feld.steuerelement != tipp.steuerelement)
            continue;
        beimVerlassenBuchen(tabelle(feld.quelle));
    }
}

void Eingabeformular::textmenueBauen(const Textmenue &menue)
{
    auto *knopf = new ui::SpeedButton(menue.knopf, QStringLiteral("v"), ScrollBox1->content());
    knopf->setFlat(!Erscheinungsbild().framedSpeedButtons);
    // As a lookup, the menu opens on what is typed: closed without a choice
    // it has left nothing.
    knopf->setLeavesBox(false);
    steuerelemente_.insert(menue.knopf, knopf);
    if (QHBoxLayout *zeile = zeileVon(menue.steuerelement))
        zeile->addWidget(knopf);
    else
        knopf->hide();
    auto *popup = new QMenu(this);
    popup->setObjectName(menue.menue);
    connect(knopf, &QAbstractButton::clicked, popup, [popup] { popup->popup(QCursor::pos()); });
    QStringList vorsaetze;
    for (const auto &[beschriftung, text] : menue.eintraege)
        vorsaetze << text;
    for (int i = 0; i < menue.eintraege.size(); ++i) {
        const QString text = menue.eintraege[i].second;
        QAction *eintrag = ui::addMenuItem(popup, menue.menue + QString::number(i + 1), menue.eintraege[i].first);
        connect(eintrag, &QAction::triggered, this,
                ui::guarded([this, ziel = menue.steuerelement, text, vorsaetze, voran = menue.voran] {
                    const QString bisher = feldwert(steuerelement(ziel));
                    schreiben(ziel, voran ? text + ohneVorsatz(bisher, vorsaetze) : bisher + text);
                }));
    }
}
