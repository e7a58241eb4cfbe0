#include "preference/Zeilengrenze.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

Zeilengrenze::Zeilengrenze(ui::DataMemo &memo, int zeilen, const QString &meldung)
    : QObject(&memo), memo_(memo), zeilen_(zeilen), meldung_(meldung), zeilenVorher_(memo.document()->blockCount())
{
    connect(memo.document(), &QTextDocument::contentsChange, this, [this](int stelle, int, int hinzu) {
        // Several changes before the text reports one: their whole range.
        anfang_ = anfang_ < 0 ? stelle : std::min(anfang_, stelle);
        ende_ = std::max(ende_, stelle + hinzu);
    });
    // After the memo has stored the change; the cut is a change it stores
    // again.
    connect(&memo, &QPlainTextEdit::textChanged, this, &Zeilengrenze::geaendert);
}

void Zeilengrenze::geaendert()
{
    const int anfang = std::exchange(anfang_, -1);
    const int ende = std::exchange(ende_, -1);
    QTextDocument &text = *memo_.document();
    if (kuerzt_)
        return;
    const int grenze = std::max(zeilen_, zeilenVorher_);
    if (memo_.showingField() || text.blockCount() <= grenze || anfang < 0) {
        zeilenVorher_ = text.blockCount();
        return;
    }
    // The last lines of what the change brought in go: whole lines where
    // it ends with a line break (the clerk's line after it stays as it
    // was), else from the line break before its last piece.
    const int schluss = std::min(ende, text.characterCount() - 1);
    QList<int> umbrueche;
    for (int stelle = anfang; stelle < schluss; ++stelle) {
        if (text.characterAt(stelle) == QChar::ParagraphSeparator)
            umbrueche << stelle;
    }
    const int zuViel = text.blockCount() - grenze;
    const int n = int(umbrueche.size());
    int ab = anfang;
    if (n > 0 && umbrueche.last() == schluss - 1)
        ab = n > zuViel ? umbrueche[n - zuViel - 1] + 1 : anfang;
    else if (n >= zuViel)
        ab = umbrueche[n - zuViel];
    kuerzt_ = true;
    QTextCursor schnitt(&text);
    schnitt.setPosition(ab);
    schnitt.setPosition(schluss, QTextCursor::KeepAnchor);
    schnitt.removeSelectedText();
    kuerzt_ = false;
    zeilenVorher_ = text.blockCount();
    ui::showInformation(meldung_);
}
