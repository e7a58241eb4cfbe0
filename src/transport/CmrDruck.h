#pragma once

#include "common/belegart/Belegart.h"
#include "common/belegart/Druckpositionen.h"

class Linierung;

// The print of the CMR consignment note ("CMR - DRUCK"): onto the
// pre-printed form, or onto blank paper with the whole form drawn first.
// Each sheet is a job of its own with every header box and up to 11 lines of
// goods; the copies of the page kind "CMR" repeat the sheets in order.
Belegart::Druck CmrDruck();

// "Ausdruck auf"
struct CmrMedium
{
    enum { WeissesPapier = 0, Formular = 1 };
};

// The header boxes, one line of goods (at the first line's height) and the
// permit marks as the print writes them, and the form drawn on blank paper.
const QList<Druckposition> &CmrKopfPositionen();
const QList<Druckposition> &CmrZeilenPositionen();
const QList<Druckposition> &CmrGenehmigungPositionen();
const Linierung &CmrFormular();
