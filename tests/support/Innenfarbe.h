#pragma once

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

// The colour most of a control's inside shows as it is painted, its frame
// left out: what the clerk sees as the box's colour.
inline QColor innenfarbe(QWidget *control)
{
    const QImage bild = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int rand = 4;
    std::map<QRgb, int> haeufigkeit;
    for (int y = rand; y < bild.height() - rand; ++y) {
        for (int x = rand; x < bild.width() - rand; ++x)
            ++haeufigkeit[bild.pixel(x, y)];
    }
    if (haeufigkeit.empty())
        return {};
    QRgb meiste = haeufigkeit.begin()->first;
    for (const auto &[farbe, anzahl] : haeufigkeit) {
        if (anzahl > haeufigkeit[meiste])
            meiste = farbe;
    }
    return QColor(meiste);
}

// The colour as the eye takes it: a list to choose from shows its colour on
// a face shaded as a button's is, a little paler.
inline testing::AssertionResult wieFarbe(const QColor &ist, const QColor &soll)
{
    const int abstand = std::max({std::abs(ist.red() - soll.red()), std::abs(ist.green() - soll.green()),
                                  std::abs(ist.blue() - soll.blue())});
    if (abstand <= 40)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << ist.name().toStdString() << " instead of " << soll.name().toStdString();
}
