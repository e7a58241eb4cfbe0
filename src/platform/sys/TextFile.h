#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace sys {

// The code pages of the files the program reads and writes. Files that leave
// the system (statistics office, spreadsheets, old import files) are
// Windows-1252, a few outside formats ISO-8859-1; the program's own new files
// are UTF-8.
enum class CodePage { Windows1252, Latin1, Utf8 };

enum class LineEnding { CrLf, Lf };

// Characters that have no place in the code page become '?', one byte for
// one character, so fixed-width lines keep their width. unmappable (when
// given) receives how many were replaced.
QByteArray encodeText(const QString &text, CodePage codePage, int *unmappable = nullptr);
QString decodeText(QByteArrayView bytes, CodePage codePage);
// As decodeText(bytes, CodePage::Utf8), into text: in its own room where
// that is unshared and large enough, so that a reader decoding value after
// value allocates nothing.
void decodeUtf8Into(QByteArrayView bytes, QString &text);

// Appends text in the code page to out and returns -1, or, at the first
// character the code page cannot carry, stops and returns that character's
// index in text (out then holds what came before it). For writers that must
// refuse such a character rather than replace it.
qsizetype appendEncoded(QByteArray &out, QStringView text, CodePage codePage);

// The whole file as text; CR LF, CR and LF all end a line and come back as
// "\n". FileSystemError when it cannot be read.
QString readTextFile(const QString &path, CodePage codePage);
QStringList readTextLines(const QString &path, CodePage codePage);

// Writes the text with the given line ending; "\n" in the text marks the
// lines. The file is replaced only when everything was written (FileSystemError
// otherwise, and the old file stays).
void writeTextFile(const QString &path, const QString &text, CodePage codePage,
                   LineEnding lineEnding = LineEnding::CrLf);
// Each line followed by the line ending.
void writeTextLines(const QString &path, const QStringList &lines, CodePage codePage,
                    LineEnding lineEnding = LineEnding::CrLf);
// Appends lines (a report that grows while work runs); creates the file when
// missing. FileSystemError when it cannot be written.
void appendTextLines(const QString &path, const QStringList &lines, CodePage codePage,
                     LineEnding lineEnding = LineEnding::CrLf);

} // namespace sys
