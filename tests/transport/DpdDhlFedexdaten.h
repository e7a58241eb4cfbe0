#pragma once

// The DPD, DHL and FedEx tables in a temporary data store (see
// Praeferenzdaten), and the print around them (Druckumgebung): the
// family's page kind on the printer "Laser", one copy, each print recorded.

#include "../preference/Praeferenzdaten.h"
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "platform/db/TableDef.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_DPD.h"
#include "transport/Tabelle_FEDEX.h"

#include <QDate>

#include <algorithm>

inline constexpr int kurierMaster = masterNr;

// The carrier's table, its documents given no date unless a test gives one.
struct Kurierbelege : Praeferenzdaten
{
    Kurierbelege(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagFeld,
                 const QString &empfaengerFeld = {})
        : Praeferenzdaten(speicher, tabelle, vorschlagFeld, empfaengerFeld)
    {
        undatiert = true;
    }
    // Document `nummer` with these fields, the others empty.
    void beleg(int nummer, const QList<std::pair<QString, QVariant>> &felder = {})
    {
        Praeferenzdaten::beleg<QVariant>(nummer, felder);
    }
    // Document `nummer` to `empfaenger` (empty: none) dated "01.03.2024"
    // (the master "1"), with the given fields besides; a date given wins.
    void datierterBeleg(int nummer, const QString &empfaenger, QList<std::pair<QString, QVariant>> felder = {})
    {
        if (!empfaenger.isEmpty())
            felder.prepend({empfaengerfeld, empfaenger});
        const bool datumGegeben = std::any_of(felder.cbegin(), felder.cend(),
                                              [this](const auto &feld) { return feld.first == datum; });
        if (!datumGegeben)
            felder.prepend({datum, nummer == master ? QStringLiteral("1") : QStringLiteral("01.03.2024")});
        beleg(nummer, felder);
    }
    void vorschlagSetzen(int vorschlag) { parameter(vorschlagsfeld, vorschlag); }
};

struct Dpddaten : Kurierbelege
{
    explicit Dpddaten(Speicher speicher) : Kurierbelege(speicher, Tabelle_DPD(), QStringLiteral("VorschlagNr_28"))
    {
    }
};
struct Dhldaten : Kurierbelege
{
    explicit Dhldaten(Speicher speicher) : Kurierbelege(speicher, Tabelle_B_DHL(), QStringLiteral("VorschlagNr_23"))
    {
    }
};
struct Fedexdaten : Kurierbelege
{
    explicit Fedexdaten(Speicher speicher) : Kurierbelege(speicher, Tabelle_FEDEX(), QStringLiteral("VorschlagNr_30"))
    {
    }
};

// Every field but the key and a date filled, to look at the whole form: a
// Boolean true, a one-character flag "J", a text its field's name and more
// as far as the field holds; the fields `ausser` left out.
inline QList<std::pair<QString, QVariant>> jedesFeldGefuellt(const db::TableDef &tabelle, const QStringList &ausser)
{
    QList<std::pair<QString, QVariant>> felder;
    for (const db::FieldDef &feld : tabelle.fields) {
        if (ausser.contains(feld.name) || feld.name == tabelle.fields.first().name)
            continue;
        if (feld.type == db::FieldType::Logical)
            felder << std::pair{feld.name, QVariant(true)};
        else if (feld.type == db::FieldType::Alpha && feld.size == 1)
            felder << std::pair{feld.name, QVariant(QStringLiteral("J"))};
        else if (feld.type == db::FieldType::Alpha)
            felder << std::pair{feld.name,
                                QVariant(QStringLiteral("%1 Kandrel Versand").arg(feld.name).left(feld.size))};
    }
    return felder;
}

// A table's layout as "name type size" lines, to hold against the layout
// other programs write by: "Belegnr L", "Datum A10", "N2 B", "Datum D".
inline QStringList tabellenform(const db::TableDef &tabelle)
{
    QStringList zeilen;
    for (const db::FieldDef &feld : tabelle.fields) {
        switch (feld.type) {
        case db::FieldType::Alpha:
            zeilen << QStringLiteral("%1 A%2").arg(feld.name).arg(feld.size);
            break;
        case db::FieldType::Long:
            zeilen << feld.name + QStringLiteral(" L");
            break;
        case db::FieldType::Logical:
            zeilen << feld.name + QStringLiteral(" B");
            break;
        case db::FieldType::Date:
            zeilen << feld.name + QStringLiteral(" D");
            break;
        default:
            zeilen << feld.name + QStringLiteral(" ?");
        }
    }
    return zeilen;
}

// A carrier's print in the recording back end: the dialog on a document,
// "OK" with the prompt answered.
template<typename Daten>
class Kurierdrucktest : public SpeicherTest<Daten>, public Druckumgebung
{
protected:
    // druckerWahl: the printer set-up follows the prompt.
    Kurierdrucktest(const Belegart &art, const QString &seitenart, const QString &aufforderung = {},
                bool druckerWahl = false)
        : Druckumgebung({seitenart}), art_(art), aufforderung_(aufforderung), druckerWahl_(druckerWahl)
    {
        // Every job onto the recording the test chose, and the PDF while one is set.
        setDruckerAnschluss([this](const QString &) -> std::unique_ptr<print::PrintBackend> {
            if (pdf)
                return std::make_unique<PdfWeitergabe>(*ziel, *pdf);
            return std::make_unique<RecordingWeitergabe>(*ziel);
        });
    }
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer) { return druckdialog(art_, this->daten->datenbank, nummer); }
    // "OK", the prompt (where the print has one) answered OK, the printer
    // set-up after it keeping the printer.
    void drucken(TfrmBelegdruck &d)
    {
        ScriptedDialogs dialoge;
        if (!aufforderung_.isEmpty())
            dialoge.answerMessage(aufforderung_, ui::ModalResult::Ok);
        if (druckerWahl_)
            dialoge.answerPrinterSetup(QStringLiteral("Laser"));
        d.BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    // Document `nummer` with these fields, printed once.
    void druckeBeleg(int nummer, const QList<std::pair<QString, QVariant>> &felder)
    {
        this->daten->beleg(nummer, felder);
        drucken(*dialog(nummer));
    }
    // The dialog on document `nummer` for a user whose print settings lack
    // the family's row: it is made and, with no printer in it, the printer
    // set-up asked at once ("Nadel" chosen).
    std::unique_ptr<TfrmBelegdruck> druckerErfragt(int nummer)
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog(nummer);
        EXPECT_TRUE(dialoge.allAnswered());
        return d;
    }
    // The run `drucken` read back from the PDF `name` (copied where the
    // environment variable `kopieNach` says, to look at it): one page
    // `breite` wide with `wort` beginning at x `links`. Where no PDF can be
    // read the test is skipped.
    void einePdfSeite(const QString &name, const char *kopieNach, const std::function<void()> &drucken, int breite,
                      const QString &wort, int links)
    {
        const PdfWords woerter = this->alsPdf(name, kopieNach, drucken);
        if (!woerter.error.isEmpty())
            GTEST_SKIP() << woerter.error.toStdString();
        ASSERT_EQ(woerter.pages.size(), 1);
        EXPECT_NEAR(woerter.pages[0].width(), breite, 5);
        const PdfWord *gefunden = woerter.find(wort);
        ASSERT_NE(gefunden, nullptr);
        EXPECT_NEAR(gefunden->xMin, links, 3);
    }
    // Where each "X" stands, in print order.
    QList<QPoint> kreuze() const
    {
        QList<QPoint> stellen;
        for (const auto &t : aufnahme.findAll(QStringLiteral("X")))
            stellen << t.position;
        return stellen;
    }

    // Where the jobs are recorded: `aufnahme`, or a recording of another
    // printable area.
    print::RecordingBackend *ziel = &aufnahme;
    const Belegart &art_;
    QString aufforderung_;
    bool druckerWahl_;
};
