#pragma once

#include "common/belegart/Belegart.h"

#include <QHash>
#include <QString>
#include <optional>

// One print of one document as a value: what the clerk chooses in the print
// dialog, or what a caller that prints without a dialog fills in. The run
// (Drucklauf) reads nothing else from the dialog.
struct Druckjob
{
    // The choice of sheets ("Alles", "Druck von Seite bis Seite :", "Seite :").
    enum Bereich { Alles = 0, VonBis = 1, EineSeite = 2 };

    qint64 belegNr = 0;
    // "Ausdruck auf": the index of the medium (Belegart::Druck::medien).
    int medium = 0;
    Bereich bereich = Alles;
    // The sheets as typed: from and to for VonBis, `von` alone for EineSeite.
    QString von = QStringLiteral("1");
    QString bis = QStringLiteral("1");
    // The declared choices (Druckwahl::name -> item, -1: none made) and
    // ticks (Druckhaekchen::name), and the family's own controls' states
    // by their component names.
    QHash<QString, int> wahlen;
    QHash<QString, bool> haekchen;
    QHash<QString, QString> eingaben;
    // The printer of the whole run; empty: each page kind's own.
    QString drucker;
    // The copies of every sheet in place of its row's; none: the rows'.
    std::optional<int> kopien;
    // Blank paper: whether the printer prints both sides (the backs a
    // family declares for duplex join their copies' jobs); none: the run
    // asks where the family declares the question.
    std::optional<bool> duplex;
};

// A job on the document as the family prints it when nobody chooses: its
// first medium, every sheet, the choices and ticks as Razazu.ini keeps them.
Druckjob druckjobVorgabe(const Belegart::Druck &druck, qint64 belegNr);

// What Razazu.ini keeps for a declared choice (-1: none) and tick.
int druckwahlGespeichert(const Druckwahl &wahl);
bool druckhaekchenGespeichert(const Druckhaekchen &haekchen);
