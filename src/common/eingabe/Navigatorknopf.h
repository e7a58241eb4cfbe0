#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One button of a record navigator: its component name, caption and hint.
struct Navigatorknopf
{
    QString name;
    QString titel;
    QString hinweis = {};
};

// The buttons under a list of lines, named `vorne` and "Erste", "Vorige",
// "Naechste", "Letzte", "Neu", "Weg", "Bearbeiten", captioned "|<", "<",
// ">", ">|", "+", "-", "...", with the hints in that order; as many as
// there are hints.
inline QList<Navigatorknopf> listenknoepfe(const QString &vorne, const QStringList &hinweise)
{
    static const char *const namen[] = {"Erste", "Vorige", "Naechste", "Letzte", "Neu", "Weg", "Bearbeiten"};
    static const char *const titel[] = {"|<", "<", ">", ">|", "+", "-", "..."};
    QList<Navigatorknopf> knoepfe;
    for (int i = 0; i < hinweise.size() && i < 7; ++i)
        knoepfe << Navigatorknopf{vorne + QLatin1String(namen[i]), QLatin1String(titel[i]), hinweise[i]};
    return knoepfe;
}
