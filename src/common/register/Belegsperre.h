#pragma once

// A lock refusal as the clerk reads it where it meets a document: the
// document's kind and number, not the tables the store keeps it in.
#include <QString>
#include <functional>
#include <optional>

struct Belegart;

// "Der Beleg 5 (Einheitspapier) wird gerade an einem anderen Arbeitsplatz bearbeitet."
QString belegGesperrt(const Belegart &art, qint64 nummer);
// The family's tables held elsewhere as the register opens them:
// "Die Belege (Einheitspapier) werden gerade an einem anderen Arbeitsplatz bearbeitet."
QString belegeGesperrt(const Belegart &art);

// Runs work on the document of that number (none: on the family's
// documents as a whole). Another workstation's lock that refuses it goes on
// as a db::LockError naming the document, the store's own words kept as its
// details.
void mitBelegsperre(const Belegart &art, std::optional<qint64> nummer, const std::function<void()> &arbeit);
