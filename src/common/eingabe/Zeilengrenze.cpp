#include "private/Zeilengrenze.h"

#include "platform/sys/Characters.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

Zeilengrenze::Zeilengrenze(ui::DataMemo &memo, const Memogrenze &grenze)
    : QObject(&memo), memo_(memo), grenze_(grenze), zeilenVorher_(memo.document()->blockCount())
{
    connect(memo.document(), &QTextDocument::contentsChange, this, [this](int stelle, int, int hinzu) {
        // Several changes before the text reports one: their whole range.
        anfang_ = anfang_ < 0 ? stelle : std::min(anfang_, stelle);
        ende_ = std::max(ende_, stelle + hinzu);
    });
    // After the memo has stored the change; the cut is a change it stores
    // again.
    connect(&memo, &QPlainTextEdit::textChanged, this, &Zeilengrenze::geaendert);
    if (grenze_.zeichen > 0)
        memo.installEventFilter(this);
}

bool Zeilengrenze::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &memo_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QString getippt = ui::typedText(*static_cast<QKeyEvent *>(event));
    if (sys::characterCount(getippt) != 1)
        return false;
    if (!grenze_.begrenzt.isEmpty()
        && !QRegularExpression(QRegularExpression::anchoredPattern(grenze_.begrenzt)).match(getippt).hasMatch())
        return false;
    const QString text = memo_.toPlainText();
    if (sys::characterCount(text) + text.count(QLatin1Char('\n')) < grenze_.zeichen)
        return false;
    QApplication::beep();
    return true;
}

void Zeilengrenze::geaendert()
{
    const int anfang = std::exchange(anfang_, -1);
    int ende = std::exchange(ende_, -1);
    if (kuerzt_)
        return;
    QTextDocument &text = *memo_.document();
    if (memo_.showingField() || anfang < 0) {
        zeilenVorher_ = text.blockCount();
        return;
    }
    gekuerzt_ = false;
    kuerzt_ = true;
    ende -= zeilenKuerzen(anfang, ende);
    zeilenZaehlen(anfang, ende);
    kuerzt_ = false;
    zeilenVorher_ = text.blockCount();
    if (gekuerzt_)
        ui::showInformation(grenze_.meldung);
}

int Zeilengrenze::zeilenKuerzen(int anfang, int ende)
{
    if (grenze_.zeichenJeZeile <= 0)
        return 0;
    QTextDocument &text = *memo_.document();
    int weg = 0;
    // From the last line up, so the places before stay where they are.
    for (QTextBlock zeile = text.findBlock(std::max(0, ende - 1));
         zeile.isValid() && zeile.position() + zeile.length() > anfang; zeile = zeile.previous()) {
        const QString zeilentext = zeile.text();
        const int laenge = int(zeilentext.size());
        const int zuViel = sys::characterCount(zeilentext) - grenze_.zeichenJeZeile;
        const int bisNeu = std::min(ende, zeile.position() + laenge);
        const int vonNeu = std::max(anfang, zeile.position());
        if (zuViel > 0 && bisNeu > vonNeu) {
            // The new piece keeps its first characters, never half of one.
            const QString neu = zeilentext.mid(vonNeu - zeile.position(), bisNeu - vonNeu);
            const int ab = vonNeu + int(sys::leftCharacters(neu, sys::characterCount(neu) - zuViel).size());
            QTextCursor schnitt(&text);
            schnitt.setPosition(ab);
            schnitt.setPosition(bisNeu, QTextCursor::KeepAnchor);
            schnitt.removeSelectedText();
            weg += bisNeu - ab;
            gekuerzt_ = true;
        }
    }
    return weg;
}

void Zeilengrenze::zeilenZaehlen(int anfang, int ende)
{
    QTextDocument &text = *memo_.document();
    const int grenze = std::max(grenze_.zeilen, zeilenVorher_);
    if (grenze_.zeilen <= 0 || text.blockCount() <= grenze)
        return;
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
    QTextCursor schnitt(&text);
    schnitt.setPosition(ab);
    schnitt.setPosition(schluss, QTextCursor::KeepAnchor);
    schnitt.removeSelectedText();
    gekuerzt_ = true;
}
