#pragma once

#include <QStringList>

// A remark cut into chunks for text fields of the given width: at the
// rightmost blank, hyphen, slash or comma of each window (the break
// character stays with its chunk), hard at the window's end where there is
// none. The first window spans `breite` characters, every later one
// `breite` + 1, as the paper forms' remarks have always been cut; a text
// that fits is its only chunk (an empty text one empty chunk).
QStringList TextZerlegen(const QString &text, int breite);
