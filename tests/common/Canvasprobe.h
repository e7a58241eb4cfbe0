#pragma once

// A recording canvas with a job open, for the tests of what is drawn on it.

#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/print/RecordingBackend.h"

#include <gtest/gtest.h>
#include <memory>

class Canvasprobe : public testing::Test
{
protected:
    // Arial at this character height in mm.
    explicit Canvasprobe(double hoehe) : hoehe_(hoehe) {}
    void SetUp() override
    {
        job = std::make_unique<print::PrintJob>(canvas, QStringLiteral("Test"));
        canvas.setFont(QStringLiteral("Arial"), hoehe_);
    }

    // The width of the text in the canvas font with this style.
    int breite(const QString &text, print::FontStyles stil = {})
    {
        const print::FontStyles vorher = canvas.font().style;
        canvas.setFontStyle(stil);
        const int ergebnis = canvas.textWidth(text);
        canvas.setFontStyle(vorher);
        return ergebnis;
    }

    print::RecordingBackend aufnahme;
    print::Canvas canvas{aufnahme};
    std::unique_ptr<print::PrintJob> job;

private:
    double hoehe_;
};
