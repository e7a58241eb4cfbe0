#pragma once

#include "support/PdfWords.h"

#include "platform/print/RecordingBackend.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Every upright text of two characters or more the recording drew stands in
// the PDF where it was drawn, within `toleranz` (0.1 mm); pieces that run on
// after a blank are left out, as they start where the blank does. Answers
// how many texts were compared.
inline int aufgenommeneTexteImPdf(const print::RecordingBackend &aufnahme, const PdfWords &woerter, double toleranz)
{
    int geprueft = 0;
    for (const auto &text : aufnahme.texts()) {
        const QString wort = text.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (text.angle != 0 || wort.size() < 2 || text.text.startsWith(u' '))
            continue;
        // A caption touching the box number before it reads back as one
        // word with it ("17Bestimm.L.Code"): it ends that word's box.
        const bool gefunden = std::any_of(woerter.words.begin(), woerter.words.end(), [&](const PdfWord &w) {
            if (w.page != text.page || std::abs(w.yMin - text.device.y()) > toleranz)
                return false;
            if (w.text.startsWith(wort))
                return std::abs(w.xMin - text.device.x()) <= toleranz;
            return w.text.contains(wort) && w.xMin < text.device.x() && text.device.x() < w.xMax;
        });
        EXPECT_TRUE(gefunden) << text.text.toStdString() << " at " << text.device.x() << "," << text.device.y()
                              << " page " << text.page;
        ++geprueft;
    }
    return geprueft;
}

// A word of the PDF: its page and where it starts (0.1 mm).
struct PdfStelle
{
    int seite;
    const char *wort;
    QPoint bei;
};

// Each word stands where the form says, within `toleranz`.
inline void pdfWorteBei(const PdfWords &woerter, std::initializer_list<PdfStelle> stellen, double toleranz)
{
    for (const PdfStelle &s : stellen) {
        const auto gefunden = std::find_if(woerter.words.begin(), woerter.words.end(), [&](const PdfWord &w) {
            return w.page == s.seite && w.text == QString::fromUtf8(s.wort);
        });
        ASSERT_NE(gefunden, woerter.words.end()) << s.wort;
        EXPECT_NEAR(gefunden->xMin, s.bei.x(), toleranz) << s.wort;
        EXPECT_NEAR(gefunden->yMin, s.bei.y(), toleranz) << s.wort;
    }
}
