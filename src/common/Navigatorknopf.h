#pragma once

#include <QString>

// One button of a record navigator: its component name, caption and hint.
struct Navigatorknopf
{
    QString name;
    QString titel;
    QString hinweis = {};
};
