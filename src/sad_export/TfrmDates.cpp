/*
 * Asks for a date range and the kind of target file. Each date field is checked when it loses
 * focus, leniently, and both are checked again, strictly, when OK is clicked. Only that second
 * check sets the Ok result, so a caller that got Ok can use von and bis without testing them and
 * can count on a ticked target.
 */
#include "sad_export/TfrmDates.h"

#include "platform/db/TextFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Unreadable input becomes an invalid QDate, so callers need just the one isValid test.
QDate datumAus(const QLineEdit *edit)
{
    return db::parseDate(edit->text().trimmed()).value_or(QDate());
}

// The input mask leaves its separators in the text of an untouched field, so the plain text is not
// empty. A started entry such as "12" with its dots keeps the digits and does not count as empty.
bool leer(const QLineEdit *edit)
{
    QString ziffern = edit->text();
    ziffern.remove(u'.').remove(u' ');
    return ziffern.isEmpty();
}

} // namespace

TfrmDates::TfrmDates(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDates"));
    setWindowTitle(QStringLiteral("Von - Bis"));
    Label3 = new QLabel(QStringLiteral("Liste Drucken"), body());
    const QString maske = ui::EditMask::fromOldMask(QStringLiteral("!99/99/0000;1; ")).inputMask;
    MaskEdit1 = new QLineEdit(body());
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit2 = new QLineEdit(body());
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    for (QLineEdit *edit : {MaskEdit1, MaskEdit2}) {
        edit->setInputMask(maske);
        ui::keepMaskedInputWhole(edit);
        // Without this the form's eventFilter would not see the fields lose focus.
        edit->installEventFilter(this);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Razazu in Excel Datei"), body());
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Razazu in ASCII-Datei"), body());
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    BitBtn1 = new ui::SpeedButton(QStringLiteral("BitBtn1"), QStringLiteral("&OK"), body());
    BitBtn2 = new ui::SpeedButton(QStringLiteral("BitBtn2"), QStringLiteral("&Abbrechen"), body());

    auto *layout = new QGridLayout(body());
    layout->addWidget(Label3, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Von"), body()), 1, 0);
    layout->addWidget(MaskEdit1, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Bis"), body()), 2, 0);
    layout->addWidget(MaskEdit2, 2, 1);
    layout->addWidget(CheckBox1, 3, 0, 1, 2);
    layout->addWidget(CheckBox2, 4, 0, 1, 2);
    layout->addWidget(BitBtn1, 5, 0);
    layout->addWidget(BitBtn2, 5, 1);

    // One click decides the target: the other box takes the opposite state.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool an) { CheckBox2->setChecked(!an); });
    // setChecked does not emit clicked, so the two handlers cannot set each other off. Both boxes
    // start unticked; from the first click on, exactly one is ticked, since unticking one ticks
    // the other.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool an) { CheckBox1->setChecked(!an); });
    // OK gets no fixed result, unlike the cancel button: the dialog stays open until the inputs
    // pass.
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] {
        if (eingabenPruefen())
            setModalResult(ui::ModalResult::Ok);
    });
    setButtonResult(BitBtn2, ui::ModalResult::Cancel);
    setEscapeCloses(true);
}

QDate TfrmDates::von() const
{
    return datumAus(MaskEdit1);
}

QDate TfrmDates::bis() const
{
    return datumAus(MaskEdit2);
}

bool TfrmDates::eventFilter(QObject *watched, QEvent *event)
{
    // The message and the setFocus in datumPruefen move the focus themselves. Going from MaskEdit1
    // to MaskEdit2 with a bad date takes the focus back from MaskEdit2, and the flag stops that
    // second FocusOut from starting another check.
    if (event->type() == QEvent::FocusOut && !pruefend_ && (watched == MaskEdit1 || watched == MaskEdit2)) {
        pruefend_ = true;
        datumPruefen(static_cast<QLineEdit *>(watched));
        pruefend_ = false;
    }
    // The event is passed on in any case, as the line edit needs its own FocusOut handling.
    return ui::Form::eventFilter(watched, event);
}

// An empty field passes, so the user can move between the fields before filling them in;
// eingabenPruefen turns it down later.
bool TfrmDates::datumPruefen(QLineEdit *edit)
{
    if (leer(edit) || datumAus(edit).isValid())
        return true;
    ui::showError(QStringLiteral("Sie haben kein gültiges Datum eingegeben!"));
    edit->setFocus();
    return false;
}

bool TfrmDates::eingabenPruefen()
{
    // Stops at the first bad field, so there is one message and the focus lands where the
    // correction is due. An empty field fails here too.
    for (QLineEdit *edit : {MaskEdit1, MaskEdit2}) {
        if (!datumAus(edit).isValid()) {
            ui::showError(QStringLiteral("Sie haben kein gültiges Datum eingegeben!"));
            edit->setFocus();
            return false;
        }
    }
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) {
        ui::showInformation(QStringLiteral("Bitte wählen Sie, ob die Liste in eine Excel- oder eine ASCII-Datei "
                                           "exportiert werden soll."));
        return false;
    }
    return true;
}
