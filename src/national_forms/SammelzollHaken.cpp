/*
 * Hangs a "Berechnen" button on the header form and on the item form and does the computing behind
 * both. Either click first reads the typed texts as numbers and stops at the first bad one, then
 * commits pending input, and only then works out results. The item run fills the levy columns of
 * one item; the header run has the form store the sums of those columns in the header record and
 * builds the import VAT and the total from what it reads back there. A change of the items also
 * puts their number into the header.
 */
#include "national_forms/SammelzollHaken.h"

#include "common/dienste/Zahlworte.h"
#include "common/register/Belegformular.h"
#include "common/dienste/Cent.h"
#include "common/eingabe/Kastensumme.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Zeilensummen.h"
#include "national_forms/Sammelzollsummen.h"
#include "common/eingabe/NeueZeile.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void knopfNeben(Eingabeformular &formular, const QString &steuerelement, const std::function<void()> &klick)
{
    QHBoxLayout *zeile = formular.zeileVon(steuerelement);
    if (!zeile)
        return;
    auto *knopf = new QPushButton(u"Berechnen"_s);
    knopf->setObjectName(u"btnBerechnen"_s);
    zeile->addWidget(knopf);
    zeile->addStretch();
    // The form is the connection's context, so the click no longer runs once the form is gone; the
    // callbacks hold the form by reference and rely on this.
    QObject::connect(knopf, &QPushButton::clicked, &formular, ui::guarded(klick));
}

// Starts editing only from Browse, so a record already being edited or inserted goes on as it is.
void bearbeiten(db::Table &tabelle)
{
    if (tabelle.state() == db::DatasetState::Browse)
        tabelle.edit();
}

// An amount typed into a box of the form, by its field and the box's name.
struct Betragskasten
{
    QString feld;
    QString kasten;
};

// The amounts as typed into `werte`, none for an empty box; the first that
// is no number is named.
std::optional<Zeilenfehler> betraegeLesen(Eingabeformular &formular, const QList<Betragskasten> &kaesten,
                                                QList<std::optional<double>> &werte)
{
    // Values are appended in the order of `kaesten`, which is what lets callers pick them by
    // index; after an error the list holds just the boxes before the bad one.
    for (const Betragskasten &kasten : kaesten) {
        const QString text = formular.feldText(kasten.feld);
        const std::optional<double> wert = sys::german::parseNumber(text, sys::german::handTyped);
        if (!wert)
            return Zeilenfehler{u"Im Feld \"%1\" ist ein ungültiger Betrag eingetragen !"_s.arg(kasten.kasten), 0,
                                      kasten.feld};
        // A blank text that passes the parse is kept as no value, so callers can tell it from a
        // typed 0.
        werte << (text.trimmed().isEmpty() ? std::nullopt : wert);
    }
    return std::nullopt;
}

std::optional<double> aufCent(const std::optional<double> &wert)
{
    // The leading :: is needed: without it the name would find this overload, the double would
    // turn into an optional and the call would never end.
    return wert ? std::optional(::aufCent(*wert)) : std::nullopt;
}

} // namespace

void SammelzollHaken::eingabeformularGebaut(Belegformular &formular)
{
    knopfNeben(formular, u"DBEditGesamt"_s, [&formular] { berechnen(formular); });
}

void SammelzollHaken::positionenGeaendert(Belegformular &formular)
{
    db::Table &kopf = formular.regie().regie().kopf();
    const QString anzahl = QString::number(formular.positionen().anzahl());
    // The count goes in as text, and the header is posted only when setWhereChanged returns true;
    // the base class's handling follows in either case.
    if (kopf.setWhereChanged([&kopf, &anzahl] { kopf.fieldByName(u"Z4_1"_s).setAsString(anzahl); }))
        kopf.post();
    Beleghaken::positionenGeaendert(formular);
}

void SammelzollHaken::positionsformularGebaut(Positionsformular &formular)
{
    knopfNeben(formular, u"DBEditBetrag_2"_s, [&formular] { positionBerechnen(formular); });
}

void SammelzollHaken::berechnen(Belegformular &formular)
{
    ui::WaitCursor warten;
    Belegregister &regie = formular.regie().regie();
    QList<std::optional<double>> eingaben;
    const std::optional<Zeilenfehler> fehler =
        betraegeLesen(formular,
                      {{u"Bef_Kost"_s, u"Beförderungskosten"_s},
                       {u"Betrag_1"_s, u"Betrag der 1. Abgabenart"_s},
                       {u"Betrag_2"_s, u"Betrag der 2. Abgabenart"_s},
                       {u"EUST_Proz"_s, u"EUSt-Wert %"_s},
                       {u"Z6_1"_s, u"EUSt-Satz"_s}},
                      eingaben);
    if (fehler) {
        zeilenfehlerZeigen(formular, regie, *fehler);
        return;
    }
    if (!ui::commitPendingInput(&formular))
        return;
    // The indexes follow the list given to betraegeLesen above; a box inserted there shifts them.
    const std::optional<double> befoerderung = eingaben[0];
    const std::optional<double> abgabe1 = eingaben[1];
    const std::optional<double> abgabe2 = eingaben[2];
    const std::optional<double> satz = eingaben[4];
    // The columns' sums go into the header as declared; the rest is made of them.
    if (!formular.positionssummenSpeichern(sammelzoll::berechnenAnlass, false))
        return;
    db::Table &kopf = regie.kopf();
    // A null column stays without a value instead of counting as 0.
    const auto spalte = [&kopf](const QString &feld) {
        const db::Field &summe = kopf.fieldByName(feld);
        return summe.isNull() ? std::nullopt : std::optional(summe.asFloat());
    };
    // With column sums 1000, 100, 20 and 30 and freight of 50 the VAT value is 1200; a rate of 19
    // makes that 228.00 of VAT. The total takes column 6 and the header's own two amounts, not
    // columns 8 and 10: with 5 in each of the two it is 100 + 5 + 5 + 228 = 338.00.
    const std::optional<double> zoll = spalte(u"Sum_SP_6"_s);
    const std::optional<double> eustWert =
        kastensumme({spalte(u"Sum_SP_4"_s), zoll, spalte(u"Sum_SP_8"_s), spalte(u"Sum_SP_10"_s), befoerderung});
    // Without a rate there is no import VAT, and none in the total.
    const std::optional<double> eust =
        aufCent(eustWert && satz ? std::optional(*eustWert * *satz / 100.0) : std::nullopt);
    const std::optional<double> gesamt = aufCent(kastensumme({zoll, abgabe1, abgabe2, eust}));

    const QList<std::pair<QString, std::optional<double>>> summen{
        {u"EUST_Wert"_s, eustWert}, {u"EUSt_1"_s, eust}, {u"Gesamt"_s, gesamt}};
    // No total gives an empty list, which empties the words without a message; only a total that
    // cannot be worded leaves `worte` without a value.
    const std::optional<QStringList> worte = gesamt ? sammelzoll::betragInBuchstaben(*gesamt) : QStringList();
    const bool offen = kopf.setWhereChanged([&] {
        for (const auto &[feld, wert] : summen) {
            if (wert)
                kopf.fieldByName(feld).setAsFloat(*wert);
            else
                kopf.fieldByName(feld).clear();
        }
        kopf.fieldByName(u"Buchst_1"_s).setAsString(worte ? worte->join(u"\r\n"_s) : QString());
    });
    if (offen)
        kopf.post();
    // Comes after the post, so the figures are already stored, with the words left empty, when the
    // message appears.
    if (!worte)
        ui::messageDlg(betragNichtUnterstuetzt(), ui::MessageType::Error, ui::Buttons::Ok);
}

void SammelzollHaken::positionBerechnen(Positionsformular &formular)
{
    QList<std::optional<double>> getippt;
    const std::optional<Zeilenfehler> fehler =
        betraegeLesen(formular,
                      {{u"Menge"_s, u"2. Menge"_s},
                       {u"Einheit"_s, u"3. Preis je Mengeneinheit"_s},
                       {u"Insgesamt"_s, u"4. Insgesamt"_s},
                       {u"Satz_1"_s, u"5. Satz"_s},
                       {u"Zoll_Euro"_s, u"6. Zoll-Euro Betrag"_s},
                       {u"Satz_2"_s, u"7. Satz"_s},
                       {u"Betrag_1"_s, u"8. Betrag"_s},
                       {u"Satz_3"_s, u"9. Satz"_s},
                       {u"Betrag_2"_s, u"10. Betrag"_s}},
                      getippt);
    if (fehler) {
        zeilenfehlerZeigen(formular, formular.regie().regie(), *fehler);
        return;
    }
    if (!ui::commitPendingInput(&formular))
        return;
    // Here an empty box counts 0: what lacks its condition keeps what it holds.
    QList<double> werte;
    for (const std::optional<double> &wert : std::as_const(getippt))
        werte << wert.value_or(0);
    // Positional: the nine boxes above are listed in the order of the members of Abgaben, so the
    // two must change together.
    const sammelzoll::Abgaben abgaben = sammelzoll::abgabenBerechnen(
        {werte[0], werte[1], werte[2], werte[3], werte[4], werte[5], werte[6], werte[7], werte[8]});
    db::Table &positionen = *formular.regie().regie().positionen();
    bearbeiten(positionen);
    const QList<std::pair<QString, double>> ergebnisse{{u"Insgesamt"_s, abgaben.insgesamt},
                                                       {u"Zoll_Euro"_s, abgaben.zoll},
                                                       {u"Betrag_1"_s, abgaben.betrag1},
                                                       {u"Betrag_2"_s, abgaben.betrag2}};
    for (const auto &[feld, wert] : ergebnisse)
        formular.schreiben(u"DBEdit"_s + feld, sys::german::formatNumber(wert, 2));
    unterwegsBuchen(&positionen);
}
