#pragma once

#include "common/eingabe/Eingabeauswahl.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// A lookup registered for the test's lifetime in place of the real one; it
// notes what it was asked and always gives the same answer.
class Auswahlattrappe
{
public:
    Auswahlattrappe(const QString &name, Auswahlergebnis antwort) : name_(name)
    {
        auswahlRegistrieren(name, [this, antwort](const Auswahlanfrage &anfrage) {
            anfragen << anfrage;
            if (plaetzeNotieren_) {
                QDialog picker(anfrage.eltern);
                picker.move(3, 4);
                if (pickergroesse_.isValid())
                    picker.resize(pickergroesse_);
                auswahlPlatzieren(picker, anfrage);
                plaetze << picker.pos();
            }
            if (waehrendDerAnfrage)
                waehrendDerAnfrage();
            return antwort;
        });
    }
    ~Auswahlattrappe() { auswahlRegistrieren(name_, {}); }
    Auswahlattrappe(const Auswahlattrappe &) = delete;
    Auswahlattrappe &operator=(const Auswahlattrappe &) = delete;

    // From now on notes in `plaetze` where a picker (of that size, where one
    // is given) placed as the form asks stands: at (3, 4) when the form
    // leaves it where it opens.
    void plaetzeNotieren(QSize pickergroesse = {})
    {
        plaetzeNotieren_ = true;
        pickergroesse_ = pickergroesse;
    }

    QList<Auswahlanfrage> anfragen;
    QList<QPoint> plaetze;
    // Runs on every request, while the form stands as it was when asked.
    std::function<void()> waehrendDerAnfrage;

private:
    QString name_;
    bool plaetzeNotieren_ = false;
    QSize pickergroesse_;
};

// A customer as the customer lookup hands it back.
inline Auswahlergebnis kundenantwort(const QString &name, const QString &strasse, const QString &ort)
{
    return QHash<QString, QString>{{QStringLiteral("Name1"), name},
                                   {QStringLiteral("Name2"), QStringLiteral("Einkauf")},
                                   {QStringLiteral("Name3"), QString()},
                                   {QStringLiteral("Strasse"), strasse},
                                   {QStringLiteral("Ort"), ort}};
}

// A country as the country lookup hands it back.
inline Auswahlergebnis landantwort(const QString &bezeichnung, const QString &kennzeichen)
{
    return QHash<QString, QString>{{QStringLiteral("Bez"), bezeichnung}, {QStringLiteral("Lkz"), kennzeichen}};
}
