/*
 * Two modal pickers and their registration as named lookups. A lookup builds its dialog on the
 * stack, places it, runs it and reads the choice from it before it goes out of scope: one column
 * with its text, or nullopt when nothing was taken. Both dialogs get their foot buttons, with the
 * results and Escape, from one helper.
 */
#include "national_forms/Zollauswahlen.h"

#include "common/eingabe/Eingabeauswahl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "OK" and "Abbruch" at the foot of a picker.
QHBoxLayout *okUndAbbruch(ui::Form &form, QPushButton *&ok)
{
    ok = new QPushButton(u"OK"_s, form.body());
    ok->setObjectName(u"BitBtnOK"_s);
    ok->setDefault(true);
    auto *abbruch = new QPushButton(u"Abbruch"_s, form.body());
    abbruch->setObjectName(u"BitBtnAbbruch"_s);
    form.setButtonResult(ok, ui::ModalResult::Ok);
    form.setButtonResult(abbruch, ui::ModalResult::Cancel);
    form.setEscapeCloses(true);
    // The row has no parent yet; the caller must add it to a layout of the form.
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addWidget(abbruch);
    return zeile;
}

QListWidget *liste(const QString &name, const QStringList &eintraege, QWidget *eltern)
{
    auto *liste = new QListWidget(eltern);
    liste->setObjectName(name);
    liste->addItems(eintraege);
    // A current row from the start lets OK at once yield a full pair, "COM 0".
    liste->setCurrentRow(0);
    return liste;
}

} // namespace

Tfrmanmeld::Tfrmanmeld(QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"frmanmeld"_s);
    setWindowTitle(u"Anmeldung"_s);
    ListBox1 = liste(u"ListBox1"_s, {u"COM"_s, u"EU"_s, u"IM"_s}, body());
    ListBox2 = liste(u"ListBox2"_s, {u"0"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"9"_s}, body());
    auto *listen = new QHBoxLayout;
    listen->addWidget(ListBox1);
    listen->addWidget(ListBox2);
    QPushButton *ok = nullptr;
    QHBoxLayout *knoepfe = okUndAbbruch(*this, ok);
    auto *aussen = new QVBoxLayout(body());
    aussen->addLayout(listen);
    aussen->addLayout(knoepfe);
    // Key presses go to the focused widget first, so the lists are watched as well as the form.
    for (QWidget *ziel : std::initializer_list<QWidget *>{this, ListBox1, ListBox2})
        ziel->installEventFilter(this);
    resize(260, 220);
}

// Joins the entries' texts, not their row numbers: row 2 and row 1 give "IM 4". A list without a
// current item leaves its half empty, but the space stays.
QString Tfrmanmeld::anmeldung() const
{
    const QListWidgetItem *art = ListBox1->currentItem();
    const QListWidgetItem *unterart = ListBox2->currentItem();
    return (art ? art->text() : QString()) + u' ' + (unterart ? unterart->text() : QString());
}

bool Tfrmanmeld::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main key as Return and the keypad's as Enter. Returning true ends the
        // event here, so the list does not handle it too.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            setModalResult(ui::ModalResult::Ok);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

Tfrmcont::Tfrmcont(QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"frmcont"_s);
    setWindowTitle(QApplication::applicationDisplayName());
    auto *auswahl = new QGroupBox(body());
    auswahl->setObjectName(u"RadioGroup1"_s);
    gruppe_ = new QButtonGroup(auswahl);
    auto *spalte = new QVBoxLayout(auswahl);
    int nummer = 0;
    for (const QString &text : {u"Nicht in Containern befördert"_s, u"In Containern befördert"_s}) {
        auto *knopf = new QRadioButton(text, auswahl);
        // The ids count from 0 in the order of the texts, and container() returns the id as the
        // code: reordering the texts would change what is written.
        gruppe_->addButton(knopf, nummer++);
        spalte->addWidget(knopf);
    }
    QPushButton *ok = nullptr;
    QHBoxLayout *knoepfe = okUndAbbruch(*this, ok);
    auto *aussen = new QVBoxLayout(body());
    aussen->addWidget(auswahl);
    aussen->addLayout(knoepfe);
    // Focus goes to the first button without checking it, so the choice stays open.
    setFocusProxy(gruppe_->button(0));
}

QString Tfrmcont::container() const
{
    // checkedId() is -1 while no button is checked.
    const int gewaehlt = gruppe_->checkedId();
    return gewaehlt < 0 ? QString() : QString::number(gewaehlt);
}

void Tfrmcont::waehlen(int item)
{
    // An id without a button, such as 2, leaves the choice as it was.
    if (QAbstractButton *knopf = gruppe_->button(item))
        knopf->setChecked(true);
}

namespace national_forms {

void auswahlenAnmelden()
{
    auswahlRegistrieren(u"AuswahlAnmeldung"_s, [](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        Tfrmanmeld dialog(anfrage.eltern);
        auswahlPlatzieren(dialog, anfrage);
        if (dialog.showModal() != ui::ModalResult::Ok)
            return std::nullopt;
        return QHash<QString, QString>{{u"Anmeldung"_s, dialog.anmeldung()}};
    });
    auswahlRegistrieren(u"AuswahlContainer"_s, [](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        Tfrmcont dialog(anfrage.eltern);
        auswahlPlatzieren(dialog, anfrage);
        // Unlike the lists above, the radio buttons start without a choice, hence the second test.
        if (dialog.showModal() != ui::ModalResult::Ok || dialog.container().isEmpty())
            return std::nullopt;
        return QHash<QString, QString>{{u"Container"_s, dialog.container()}};
    });
}

} // namespace national_forms
