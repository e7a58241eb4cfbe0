#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

// The contrast ratio between a caption's darkest pixels and its background
// (the colour most of the picture shows), as screen readability is
// measured: 1 is none, 21 black on white; 4.5 reads well.
inline double kontrastVerhaeltnis(const QImage &bild)
{
    const auto leuchtdichte = [](QRgb farbe) {
        const auto kanal = [](int wert) {
            const double c = wert / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
    };
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> haeufigkeit;
    double dunkelste = 1.0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            ++haeufigkeit[p];
            dunkelste = std::min(dunkelste, leuchtdichte(p));
        }
    }
    if (haeufigkeit.empty())
        return 1;
    const auto grund = std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                                        [](const auto &a, const auto &b) { return a.second < b.second; });
    return (leuchtdichte(grund->first) + 0.05) / (dunkelste + 0.05);
}
