/*
 * Runs the dialogs behind the lookup buttons of the ATLAS forms. A form asks for a lookup by its
 * registered name; the function behind it opens a dialog and answers with texts under column
 * names, which the form's assignments put into its boxes. No value means that there is nothing to
 * take over, so the boxes keep their content. Lookups that need the open register find it by
 * climbing from the form through its parents. The column names are shared with the forms and have
 * to be changed on both sides.
 */
#include "atlas/AtlasAuswahlen.h"

#include "atlas/AE_Sachbearbeiter.h"
#include "atlas/TfrmSpecialForm.h"
#include "atlas/Unterlagen.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/Positionsformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TfrmDateTime.h"
#include "common/register/TfrmRegie.h"
#include "masterdata/AuswahlKunden.h"
#include "platform/ui/ModalResult.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// Works only within a register, because the picker reads its lists from that register's database.
Auswahlergebnis codelisteWaehlen(const Auswahlanfrage &anfrage)
{
    TfrmRegie *regie = atlasRegister(anfrage.eltern);
    if (!regie)
        return std::nullopt;
    TfrmSpecialForm picker(regie->regie().datenbank(), anfrage.eltern);
    // The list is set before the placing, which works with the size the picker has by then.
    picker.ZeigeListe(anfrage.tag);
    // Without a parent form the primary screen sets the bounds. Without a field or a screen the
    // picker is not moved at all.
    const QScreen *bildschirm = anfrage.eltern ? anfrage.eltern->screen() : QGuiApplication::primaryScreen();
    if (anfrage.feld && bildschirm)
        picker.move(PositionierePopup(*anfrage.feld, picker.size(), bildschirm->geometry().size()));
    const bool gewaehlt = picker.showModal() == ui::ModalResult::Ok;
    // The focus goes back to the form, chosen or not.
    if (anfrage.eltern)
        anfrage.eltern->activateWindow();
    if (!gewaehlt)
        return std::nullopt;
    return QHash<QString, QString>{{u"Code"_s, picker.gewaehlterCode()}};
}

// Needs nothing from the request. Note that the column "Flag" carries ZollNrDE.
Auswahlergebnis kundeWaehlen(const Auswahlanfrage &)
{
    TKundenAdresse adresse;
    if (!AuswahlKunde(adresse))
        return std::nullopt;
    return QHash<QString, QString>{{u"TIN"_s, adresse.TIN},       {u"Flag"_s, adresse.ZollNrDE},
                                   {u"Name"_s, adresse.Name},     {u"Street"_s, adresse.Street},
                                   {u"PLZ"_s, adresse.PLZ},       {u"City"_s, adresse.City},
                                   {u"Land"_s, adresse.Land}};
}

Auswahlergebnis gestellungWaehlen(const Auswahlanfrage &anfrage)
{
    Gestellungsvorgabe vorgabe = GestellungVorgeben(anfrage.start, anfrage.tag == 1);
    // The dialog gets the presets and leaves the clerk's choice in the same two texts, which are
    // then parsed anew.
    if (!AuswahlDatumZeit(vorgabe.datum, vorgabe.zeit))
        return std::nullopt;
    const QDate datum = QDate::fromString(vorgabe.datum, u"dd.MM.yyyy"_s);
    const QTime zeit = QTime::fromString(vorgabe.zeit.trimmed(), u"h:mm"_s);
    // Without a readable date there is no result, while an unreadable time becomes 0000. A choice
    // of 31.01.2024 and 9:05 gives 202401310905.
    if (!datum.isValid())
        return std::nullopt;
    return QHash<QString, QString>{
        {u"Wert"_s, datum.toString(u"yyyyMMdd"_s) + (zeit.isValid() ? zeit.toString(u"hhmm"_s) : u"0000"_s)}};
}

Auswahlergebnis sachbearbeiterZeigen(const Auswahlanfrage &anfrage)
{
    if (TfrmRegie *regie = atlasRegister(anfrage.eltern))
        ZeigeSachbearbeiter(anfrage.tag, regie->regie().kopfQuelle(), anfrage.eltern);
    // It writes into the header itself; nothing to take over.
    return std::nullopt;
}

Auswahlergebnis unterlageWaehlen(const Auswahlanfrage &anfrage)
{
    TUnterlageRec unterlage;
    if (!TfrmUnterlagen::WaehleUnterlage(unterlage, anfrage.eltern))
        return std::nullopt;
    return QHash<QString, QString>{{u"Code"_s, unterlage.Code}, {u"Quali"_s, unterlage.Quali}};
}

// The text starts empty and is still empty when no day was chosen; that alone tells a cancelled
// calendar from a choice.
Auswahlergebnis datumWaehlen(const Auswahlanfrage &anfrage)
{
    QString datum;
    AuswahlDatum(datum, UnterlagenDatumVorgeben(anfrage.start));
    if (datum.isEmpty())
        return std::nullopt;
    return QHash<QString, QString>{{u"Datum"_s, datum}};
}

} // namespace

namespace atlas {

// Has to run before a form asks for one of these names. The goods item's forms use
// "AtlasCodeliste", "AuswahlUnterlage" and "AtlasDatum".
void auswahlenAnmelden()
{
    auswahlRegistrieren(u"AtlasCodeliste"_s, codelisteWaehlen);
    auswahlRegistrieren(u"AtlasKunde"_s, kundeWaehlen);
    auswahlRegistrieren(u"AtlasGestellung"_s, gestellungWaehlen);
    auswahlRegistrieren(u"AtlasSachbearbeiter"_s, sachbearbeiterZeigen);
    auswahlRegistrieren(u"AuswahlUnterlage"_s, unterlageWaehlen);
    auswahlRegistrieren(u"AtlasDatum"_s, datumWaehlen);
}

} // namespace atlas

Gestellungsvorgabe GestellungVorgeben(const QString &text, bool ende)
{
    // A bare date such as 20240131 serves as preset for the begin, together with the current time.
    // For the end the same text is dropped, giving today and now.
    const bool nutzbar = ende ? text.size() > 8 : text.size() >= 8;
    const QString vorgabe = nutzbar ? text : QString();
    const QDate datum = QDate::fromString(vorgabe.mid(6, 2) + u'.' + vorgabe.mid(4, 2) + u'.' + vorgabe.left(4),
                                          u"dd.MM.yyyy"_s);
    // Date and time fall back separately. 202401310905 gives 31.01.2024 and 09:05:00; with 2561 as
    // its last four digits the date would stay and the time would be now.
    const QTime zeit = QTime::fromString(vorgabe.mid(8, 2) + u':' + vorgabe.mid(10, 2), u"hh:mm"_s);
    return {(datum.isValid() ? datum : heutigesDatum()).toString(u"dd.MM.yyyy"_s),
            (zeit.isValid() ? zeit : QTime::currentTime()).toString(u"hh:mm:ss"_s)};
}

QDate UnterlagenDatumVorgeben(const QString &text)
{
    const QDate datum = text.size() == 8 ? QDate::fromString(text, u"yyyyMMdd"_s) : QDate();
    return datum.isValid() ? datum : heutigesDatum();
}

// The climb starts at the widget itself and the nearest match wins. Entry forms are asked for
// their register, so the way up need not reach the register's own window.
TfrmRegie *atlasRegister(QWidget *formular)
{
    for (QWidget *w = formular; w; w = w->parentWidget()) {
        if (auto *eingabe = qobject_cast<Belegformular *>(w))
            return &eingabe->regie();
        if (auto *zeile = qobject_cast<Positionsformular *>(w))
            return &zeile->regie();
        if (auto *regie = qobject_cast<TfrmRegie *>(w))
            return regie;
    }
    return nullptr;
}
