#pragma once

// Answers the next copy or delete dialog of a register as the clerk would:
// notes what it proposes ("von/nach"), types the numbers given (empty: as
// proposed) and clicks OK.

#include "support/ModalForms.h"

#include "common/register/NummernDialog.h"

#include <QLineEdit>
#include <QPushButton>

inline void nummernAntworten(ModalForms &formulare, const QString &von, const QString &bis,
                             QString *vorgeschlagen = nullptr)
{
    formulare.whenShown<NummernDialog>([=](NummernDialog &dialog) {
        if (vorgeschlagen)
            *vorgeschlagen = dialog.Edit1->text() + u'/' + dialog.Edit2->text();
        if (!von.isEmpty())
            dialog.Edit1->setText(von);
        if (!bis.isEmpty())
            dialog.Edit2->setText(bis);
        dialog.OKBtn->click();
    });
}
