/*
 * Asks for two document numbers and ends only with a usable answer or a cancel. The constructor
 * lays out the fields and buttons; OK leads to okClick, which parses both texts through ganzeZahl
 * and hands the numbers to the derived class's pruefen, whose return value becomes the dialog's
 * result. Derived classes read and fill the edits through zahl and setzeZahl.
 */
#include "common/register/NummernDialog.h"

#include "platform/ui/Dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

NummernDialog::NummernDialog(const QString &caption, const QString &label1, const QString &label2, bool okZuerst,
                             QWidget *parent)
    : ui::Form(parent)
{
    setWindowTitle(caption);
    setFixedSize(270, 121);

    auto *panel = new QFrame(body());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(label1, panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(label2, panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto *felder = new QGridLayout(panel);
    felder->addWidget(Label1, 0, 0);
    felder->addWidget(Edit1, 1, 0);
    felder->addWidget(Label2, 0, 1);
    felder->addWidget(Edit2, 1, 1);

    OKBtn = new QPushButton(QStringLiteral("OK"), body());
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), body());
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    // Only the placement differs: the default and cancel roles set further down are the same in
    // both orders.
    if (okZuerst) {
        knoepfe->addWidget(OKBtn);
        knoepfe->addWidget(CancelBtn);
    } else {
        knoepfe->addWidget(CancelBtn);
        knoepfe->addWidget(OKBtn);
    }
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addLayout(knoepfe);

    setDefaultButton(OKBtn);
    setCancelButton(CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, [this] { okClick(); });
    setButtonResult(CancelBtn, ui::ModalResult::Cancel);
}

std::optional<qint64> NummernDialog::ganzeZahl(const QString &text)
{
    // Blanks around the number are accepted, so " 17 " gives 17; an empty text, "12a" or a number
    // beyond 64 bits gives nothing.
    bool ok = false;
    const qint64 zahl = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return zahl;
}

int NummernDialog::zahl(const QLineEdit *edit) const
{
    // A text that is no whole number reads as 0 here; a caller that must tell it from a typed 0
    // needs ganzeZahl.
    const std::optional<qint64> gelesen = ganzeZahl(edit->text());
    if (!gelesen)
        return 0;
    // Clamped before the narrowing, so 3000000000 becomes the largest int instead of wrapping to
    // some other number.
    return int(std::clamp<qint64>(*gelesen, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void NummernDialog::setzeZahl(QLineEdit *edit, int zahl)
{
    const QString text = QString::number(zahl);
    // Compared as text: an equal text keeps its cursor and selection, which setText would reset,
    // while "007" is rewritten to "7".
    if (edit->text() != text) {
        edit->setText(text);
        update();
    }
}

void NummernDialog::okClick()
{
    std::optional<qint64> nummern[2];
    QLineEdit *edits[2] = {Edit1, Edit2};
    const QLabel *labels[2] = {Label1, Label2};
    // The left field is tried first and the first bad one ends the attempt, so the clerk sees one
    // message at a time, with the focus on the field it names.
    for (int i = 0; i < 2; ++i) {
        nummern[i] = ganzeZahl(edits[i]->text());
        if (!nummern[i]) {
            ui::showWarning(QStringLiteral("Bei \"%1\" steht keine gültige Belegnummer.\n"
                                           "Bitte eine ganze Zahl eingeben.")
                                .arg(labels[i]->text()));
            edits[i]->setFocus();
            edits[i]->selectAll();
            return;
        }
    }
    // Reached only with both numbers present; they go on in full 64 bits, not clamped as zahl
    // would do.
    setModalResult(pruefen(*nummern[0], *nummern[1]));
}
