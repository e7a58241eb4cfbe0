#pragma once

// Boxes 8, 9 and 10 of the EUR.1's and the EUR-MED's front: one box on the
// screen, titled by the three boxes' heads.

#include "Bescheinigungsdaten.h"
#include "support/Eingabehilfen.h"

#include "common/eingabe/Eingabeformular.h"
#include "platform/ui/DataControls.h"

#include <QLabel>
#include <QTextDocument>

// The box's title shows the heads of boxes 8, 9 and 10 (`koepfe`) whole;
// box 8's lines across and the boxes of each goods line go by the head of
// their column, and a paste too long for a box is refused naming it, the
// box keeping what it held.
inline void warenkastenNachKoepfen(const Eingabeformular &form, const QStringList &koepfe)
{
    struct Fall
    {
        const char *box;
        int spalte;
        int zeichen;
    };
    const Fall faelle[] = {{"DBEdit30", 0, 50}, {"DBEdit31", 0, 50}, {"DBEdit32", 0, 50}, {"DBEdit33", 1, 15},
                           {"DBEdit34", 2, 20}, {"a", 0, 50},        {"DBEdit99", 1, 15}, {"DBEdit100", 2, 20}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.box);
        auto *edit = namens<ui::DataEdit>(form, QString::fromLatin1(fall.box));
        ASSERT_NE(edit, nullptr);
        // The title is the box frame's, above the lines.
        QLabel *titel = nullptr;
        for (QWidget *rahmen = edit->parentWidget(); rahmen && !titel; rahmen = rahmen->parentWidget())
            titel = rahmen->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(titel, nullptr);
        EXPECT_TRUE(titel->isVisible());
        EXPECT_LE(titel->heightForWidth(titel->width()), titel->height()) << "whole";
        EXPECT_LE(platzIn(titel, &form).bottom(), platzIn(edit, &form).top());
        QTextDocument text;
        text.setHtml(titel->text());
        const QString kopf = koepfe.value(fall.spalte);
        EXPECT_TRUE(text.toPlainText().simplified().contains(kopf)) << kopf.toStdString();
        EXPECT_EQ(edit->caption(), kopf);
        zuLangesEinfuegenVerweigert(edit, kopf, fall.zeichen);
    }
}

// Certificate 1 with a goods line's description and the last line's
// invoice stored, in the entry form of the register `Regie` (panel 1
// "BelegNr. : 1"): the goods box as above, and the store keeps what the
// boxes held before the refused pastes.
template<typename Regie>
void warenkastenPruefen(Bescheinigungsdaten &daten, const QStringList &koepfe)
{
    daten.bescheinigung(1, QStringLiteral("Kunde"),
                        {{QStringLiteral("Eintrag3_1"), QStringLiteral("1. Kiste Schrauben")},
                         {QStringLiteral("Eintrag25_3"), QStringLiteral("RE 4711")}});
    Regie regie(daten.datenbank);
    auto form = eingabeOeffnen(regie, 1, QStringLiteral("BelegNr. : 1"));
    warenkastenNachKoepfen(*form, koepfe);
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten.feld(1, QStringLiteral("Eintrag3_1")), QStringLiteral("1. Kiste Schrauben"));
    EXPECT_EQ(daten.feld(1, QStringLiteral("Eintrag25_3")), QStringLiteral("RE 4711"));
    EXPECT_EQ(daten.feld(1, QStringLiteral("Eintrag1")), QString());
}
