/*
 * Runs two customs pickers by their registered names and checks what they hand back. Each case
 * queues its answer in a ModalForms first and then calls waehlen, because the answer is given
 * while the picker is open. The result is a hash from field name to text, or nothing.
 */
#include "common/eingabe/Eingabeauswahl.h"
#include "national_forms/Zollauswahlen.h"
#include "support/ModalForms.h"
#include "support/PressKey.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

Auswahlergebnis waehlen(const char *name)
{
    // Registering on each call keeps the tests independent of their order.
    national_forms::auswahlenAnmelden();
    return auswahlNamens(QString::fromLatin1(name))(Auswahlanfrage{});
}

} // namespace

// Enter at once takes the first entries, "COM 0"; a chosen pair is written
// kind, blank, sub-kind; "Abbruch" writes nothing.
TEST(Zollauswahlen, TheDeclarationKindPicker)
{
    {
        // The block ends this ModalForms before the next case queues its own answer.
        ModalForms formulare;
        formulare.whenShown<Tfrmanmeld>([](Tfrmanmeld &dialog) { pressKey(dialog.ListBox1, Qt::Key_Return); });
        EXPECT_EQ(waehlen("AuswahlAnmeldung"), (QHash<QString, QString>{{"Anmeldung", "COM 0"}}));
    }
    {
        ModalForms formulare;
        formulare.whenShown<Tfrmanmeld>([](Tfrmanmeld &dialog) {
            // Rows count from 0: the third kind is "IM" and the second sub-kind "4", which gives
            // "IM 4".
            dialog.ListBox1->setCurrentRow(2);
            dialog.ListBox2->setCurrentRow(1);
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
        });
        EXPECT_EQ(waehlen("AuswahlAnmeldung"), (QHash<QString, QString>{{"Anmeldung", "IM 4"}}));
    }
    ModalForms formulare;
    formulare.whenShown<Tfrmanmeld>([](Tfrmanmeld &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtnAbbruch"))->click();
    });
    EXPECT_FALSE(waehlen("AuswahlAnmeldung"));
}

// The container picker: "0" or "1" by the item chosen; OK without a choice
// writes nothing.
TEST(Zollauswahlen, TheContainerPicker)
{
    struct Fall
    {
        int item;
        std::optional<QString> wert;
    };
    // Row -1 stands for no choice, so no result is expected.
    for (const Fall &fall : {Fall{-1, std::nullopt}, Fall{0, QStringLiteral("0")}, Fall{1, QStringLiteral("1")}}) {
        SCOPED_TRACE(fall.item);
        ModalForms formulare;
        formulare.whenShown<Tfrmcont>([&](Tfrmcont &dialog) {
            dialog.waehlen(fall.item);
            dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
        });
        const Auswahlergebnis ergebnis = waehlen("AuswahlContainer");
        EXPECT_EQ(ergebnis.has_value(), fall.wert.has_value());
        // The EXPECT above does not stop the test, so the values are compared only when both
        // exist.
        if (ergebnis && fall.wert) {
            EXPECT_EQ(ergebnis->value(QStringLiteral("Container")), *fall.wert);
        }
    }
}
