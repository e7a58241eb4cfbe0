/*
 * Computes the sums over the current document's lines that its declaration asks for, the
 * carry-over for a line form, and reports text that is no number. zeilensummenRechnen first picks
 * the sums of the occasion, then reads the needed fields of the lines in one go and adds up. Its
 * result holds either values or one error, which zeilenfehlerZeigen can show, moving the focus to
 * the line or box concerned.
 */
#include "common/register/Zeilensummen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Cent.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Kastensumme.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/Dialogs.h"

using Positionssumme = Belegart::Tabellen::Positionssumme;

namespace {

bool alsText(db::Table &zeilen, const QString &feld)
{
    // Fields of these types hold typed text, which has to be parsed and can fail; others are read
    // as numbers directly.
    const db::FieldType art = zeilen.fieldByName(feld).type();
    return art == db::FieldType::Alpha || art == db::FieldType::Memo;
}

QString keineZahl(const Positionssumme &summe, int position, const QString &text)
{
    const QString meldung = summe.keineZahl.isEmpty()
                                ? QStringLiteral("Position %1: \"%2\" ist keine gültige Zahl!")
                                : summe.keineZahl;
    // A family's message may leave out the text.
    return meldung.contains(QStringLiteral("%2")) ? meldung.arg(QString::number(position), text)
                                                  : meldung.arg(position);
}

} // namespace

Zeilensummen zeilensummenRechnen(Belegregister &regie, const QString &anlass)
{
    Zeilensummen ergebnis;
    db::Table *zeilen = regie.positionen();
    if (!zeilen)
        return ergebnis;
    QList<Positionssumme> summen;
    // This field carries the line's position, which an error names and zeilenfehlerZeigen uses as
    // the second key value.
    const QString positionsfeld = zeilen->field(1).name();
    QStringList felder{positionsfeld};
    for (const Positionssumme &summe : regie.art().tabellen.positionssummen) {
        if (summe.anlass.compare(anlass, Qt::CaseInsensitive) != 0 || (summe.bedingung && !summe.bedingung()))
            continue;
        summen << summe;
        // Two sums over the same field need it read once, whatever the case of its name.
        if (!summe.feld.isEmpty() && !felder.contains(summe.feld, Qt::CaseInsensitive))
            felder << summe.feld;
    }
    if (summen.isEmpty())
        return ergebnis;
    const QList<Datensatzwerte> werte = regie.zeilenwerte({}, regie.aktuelleNummer(), felder);
    for (const Positionssumme &summe : std::as_const(summen)) {
        QList<std::optional<double>> teile;
        if (!summe.feld.isEmpty()) {
            const bool text = alsText(*zeilen, summe.feld);
            for (const Datensatzwerte &zeile : werte) {
                const QVariant wert = zeile.wert(summe.feld);
                if (!text) {
                    teile << (wert.isNull() ? std::nullopt : std::optional(wert.toDouble()));
                    continue;
                }
                const QString getippt = wert.toString();
                const std::optional<double> zahl = sys::german::parseNumber(getippt, sys::german::handTyped);
                if (!zahl) {
                    const int position = zeile.wert(positionsfeld).toInt();
                    // The first bad text ends everything: sums already computed are dropped, so no
                    // caller gets half a result.
                    return {{}, Zeilenfehler{keineZahl(summe, position, getippt), position, summe.feld}};
                }
                // Blank text that passed the parser counts as no value, not as 0, just like a null
                // in a number field.
                teile << (getippt.trimmed().isEmpty() ? std::nullopt : zahl);
            }
        }
        std::optional<double> wert = kastensumme(teile);
        // A sum without a value becomes 0 unless the declaration wants it left empty.
        if (!wert && !summe.leerOhneWerte)
            wert = 0.0;
        // Rounding is done on the finished sum, not line by line.
        if (wert && summe.aufCent)
            wert = aufCent(*wert);
        ergebnis.werte.append({summe, wert});
    }
    return ergebnis;
}

QString zeilensummeText(const Positionssumme &summe, double wert, int breite)
{
    if (summe.text)
        return summe.text(wert);
    return breite > 0 ? sys::german::formatNumberWithin(wert, breite) : sys::german::formatNumber(wert);
}

QList<double> zeilenUebertrag(Belegregister &regie, const QStringList &felder, int position)
{
    QList<double> summen(felder.size(), 0.0);
    db::Table *zeilen = regie.positionen();
    if (!zeilen || felder.isEmpty())
        return summen;
    const QString positionsfeld = zeilen->field(1).name();
    for (const Datensatzwerte &zeile : regie.zeilenwerte({}, regie.aktuelleNummer(), QStringList{positionsfeld} + felder)) {
        if (zeile.wert(positionsfeld).toInt() >= position)
            continue;
        for (int i = 0; i < felder.size(); ++i)
            summen[i] += zeile.wert(felder[i]).toDouble();
    }
    return summen;
}

void zeilenfehlerZeigen(Eingabeformular &formular, Belegregister &regie, const Zeilenfehler &fehler)
{
    ui::messageDlg(fehler.meldung, ui::MessageType::Error, ui::Buttons::Ok);
    QWidget *ziel = nullptr;
    // Position 0 stands for a header box, so there is no line to look for.
    if (fehler.position > 0) {
        regie.positionen()->findKey({regie.aktuelleNummer(), fehler.position});
        ziel = formular.positionsliste();
    } else {
        ziel = formular.steuerelementFuer(fehler.feld);
    }
    if (ziel)
        formular.fokusAuf(ziel);
}
