/*
 * Asks for a month and a year and ends with Ok or Cancel, by button or by key. The caller reads
 * the entries through monat and jahr, which return the text as typed, neither trimmed nor checked.
 */
#include "intrastat/TfrmIntraSend.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmIntraSend::TfrmIntraSend(QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"frmIntraSend"_s);
    setWindowTitle(u"Instrastat"_s);
    Edit1 = new QLineEdit(body());
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaxLength(2);
    Edit2 = new QLineEdit(body());
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setMaxLength(4);
    // Lets eventFilter see the keys before the fields handle them; a field left out here would
    // lose its Return and Escape handling.
    for (QLineEdit *edit : {Edit1, Edit2})
        edit->installEventFilter(this);

    auto *start = new QPushButton(u"&Start"_s, body());
    start->setObjectName(u"BitBtn1"_s);
    auto *abbrechen = new QPushButton(u"&Abbrechen"_s, body());
    abbrechen->setObjectName(u"BitBtn2"_s);
    setButtonResult(start, ui::ModalResult::Ok);
    setButtonResult(abbrechen, ui::ModalResult::Cancel);

    auto *felder = new QFormLayout;
    felder->addRow(u"Monat:"_s, Edit1);
    felder->addRow(u"Jahr:"_s, Edit2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(start);
    knoepfe->addWidget(abbrechen);
    auto *aussen = new QVBoxLayout(body());
    aussen->addLayout(felder);
    aussen->addLayout(knoepfe);
}

QString TfrmIntraSend::monat() const
{
    return Edit1->text();
}

QString TfrmIntraSend::jahr() const
{
    return Edit2->text();
}

bool TfrmIntraSend::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the month leads on to the year, and in the year it confirms the dialog. Returning
    // true uses the key up, so the same press is not handled a second time by the field.
    if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2)) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_Escape) {
            setModalResult(ui::ModalResult::Cancel);
            return true;
        }
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (watched == Edit1)
                Edit2->setFocus(Qt::TabFocusReason);
            else
                setModalResult(ui::ModalResult::Ok);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
