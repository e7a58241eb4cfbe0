/*
 * Asks the clerk to choose between forms 0512 and 0514 in a small modal dialog. The constructor
 * builds the widgets and ticks the preset; the tick marks themselves are the only record of the
 * choice, which callers read back as text. OK closes the dialog only once a choice exists, while
 * Abbruch ends it at once.
 */
#include "national_forms/TfrmFormular.h"

#include "platform/ui/Dialogs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmFormular::TfrmFormular(const QString &formular, QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"frmFormular"_s);
    setWindowTitle(u"Auswahl"_s);
    auto *gruppe = new QGroupBox(u"Welches Formular möchten Sie bearbeiten?"_s, body());
    gruppe->setObjectName(u"RadioGroup1"_s);
    f0512_ = new QRadioButton(u"0512"_s, gruppe);
    f0514_ = new QRadioButton(u"0514"_s, gruppe);
    // Exclusive, yet with nothing ticked until the clerk chooses.
    auto *knoepfe = new QButtonGroup(gruppe);
    knoepfe->addButton(f0512_);
    knoepfe->addButton(f0514_);
    auto *spalten = new QHBoxLayout(gruppe);
    spalten->addWidget(f0512_);
    spalten->addWidget(f0514_);

    auto *okKnopf = new QPushButton(u"&OK"_s, body());
    okKnopf->setObjectName(u"BitBtnOK"_s);
    okKnopf->setDefault(true);
    auto *abbruch = new QPushButton(u"&Abbruch"_s, body());
    abbruch->setObjectName(u"BitBtnAbbruch"_s);
    // OK runs ok() instead of carrying a fixed result like Abbruch, so that the check can keep the
    // dialog open.
    connect(okKnopf, &QPushButton::clicked, this, [this] { ok(); });
    setButtonResult(abbruch, ui::ModalResult::Cancel);

    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(okKnopf);
    unten->addWidget(abbruch);
    auto *aussen = new QVBoxLayout(body());
    aussen->addWidget(gruppe);
    aussen->addLayout(unten);
    // Must follow the creation of both radio buttons, which waehlen() dereferences. Any text other
    // than 0512 or 0514 leaves both unticked.
    waehlen(formular);
}

QString TfrmFormular::formular() const
{
    if (f0512_->isChecked())
        return u"0512"_s;
    if (f0514_->isChecked())
        return u"0514"_s;
    return {};
}

// Only ever ticks: an exclusive group keeps one button ticked once it has one.
void TfrmFormular::waehlen(const QString &formular)
{
    if (formular == u"0512"_s)
        f0512_->setChecked(true);
    else if (formular == u"0514"_s)
        f0514_->setChecked(true);
}

void TfrmFormular::ok()
{
    // Returning before setModalResult() leaves the dialog open.
    if (formular().isEmpty()) {
        ui::messageDlg(u"Sie haben keine Auswahl getroffen!"_s, ui::MessageType::Information, ui::Buttons::Ok);
        return;
    }
    setModalResult(ui::ModalResult::Ok);
}
