/*
 * Cuts a text into chunks by sliding a window of positions over it and breaking each window at its
 * rightmost separator.
 */
#include "atlas/TextZerlegen.h"

namespace {

bool trennzeichen(QChar zeichen)
{
    return zeichen == u' ' || zeichen == u'-' || zeichen == u'/' || zeichen == u',';
}

} // namespace

QStringList TextZerlegen(const QString &text, int breite)
{
    const qsizetype laenge = text.size();
    if (laenge <= breite || breite < 1)
        return {text};
    // Positions count from 1 as the window rule reads.
    QStringList stuecke;
    qsizetype anfang = 1;
    qsizetype ende = breite;
    for (;;) {
        const bool letzter = ende >= laenge;
        if (letzter)
            ende = laenge;
        qsizetype bruch = 0;
        if (!letzter) {
            for (qsizetype j = ende; j >= anfang; --j) {
                if (trennzeichen(text[j - 1])) {
                    bruch = j;
                    break;
                }
            }
        }
        if (letzter) {
            stuecke << text.mid(anfang - 1);
            return stuecke;
        }
        if (bruch > 0) {
            stuecke << text.mid(anfang - 1, bruch - anfang + 1);
            anfang = bruch + 1;
        } else {
            // Without a separator the window's last character is left to open the next chunk:
            // width 5 cuts "abcdefghij" into "abcd" and "efghij".
            stuecke << text.mid(anfang - 1, ende - anfang);
            anfang = ende;
        }
        // Both ends are inclusive, so this window holds breite + 1 characters.
        ende = anfang + breite;
    }
}
