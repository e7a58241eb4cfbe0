/*
 * Reads and writes settings through a sys::IniFile object made anew for each call, so no state is
 * kept between calls. The functions that take only a key share one file and section through
 * programmEinstellungen; the two for typed values get both from their caller.
 */
#include "Ini.h"

#include "Util.h"

#include "platform/sys/IniFile.h"

namespace {

sys::IniFile programmEinstellungen()
{
    return sys::IniFile(IniDateiName(), IniAbschnitt());
}

} // namespace

QString IniDateiName()
{
    // Joined without a separator, so the folder has to end with one.
    return ProgrammVerzeichnis() + QStringLiteral("Razazu.ini");
}

QString IniAbschnitt()
{
    return QStringLiteral("Kandrel Razazu");
}

void IniEinlesen(const QString &schluessel, QString &text)
{
    // The old text is passed in as the default, so a missing key leaves it unchanged.
    text = programmEinstellungen().readString(schluessel, text);
}

bool IniEintragen(const QString &schluessel, const QString &text)
{
    return programmEinstellungen().writeString(schluessel, text);
}

QString IniLesen(const QString &schluessel, const QString &vorgabe)
{
    return programmEinstellungen().readString(schluessel, vorgabe);
}

bool IniSchreiben(const QString &schluessel, const QString &text)
{
    return programmEinstellungen().writeString(schluessel, text);
}

QVariant IniWertLesen(const QString &dateiName, const QString &abschnitt, const QString &schluessel,
                      const QVariant &vorgabe)
{
    return sys::IniFile(dateiName, abschnitt).readValue(schluessel, vorgabe);
}

bool IniWertSchreiben(const QString &dateiName, const QString &abschnitt, const QString &schluessel,
                      const QVariant &wert)
{
    return sys::IniFile(dateiName, abschnitt).writeValue(schluessel, wert);
}
