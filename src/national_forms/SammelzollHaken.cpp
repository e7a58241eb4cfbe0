#include "national_forms/SammelzollHaken.h"

#include "common/dienste/Zahlworte.h"
#include "common/register/Belegformular.h"
#include "common/dienste/Cent.h"
#include "common/eingabe/Kastensumme.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "national_forms/SammelzollFelder.h"
#include "national_forms/Sammelzollsummen.h"
#include "national_forms/Zollfehler.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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
    QObject::connect(knopf, &QPushButton::clicked, &formular, ui::guarded(klick));
}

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
std::optional<zollsummen::Fehler> betraegeLesen(Eingabeformular &formular, const QList<Betragskasten> &kaesten,
                                                QList<std::optional<double>> &werte)
{
    for (const Betragskasten &kasten : kaesten) {
        const QString text = formular.feldText(kasten.feld);
        const std::optional<double> wert = zollsummen::zahlLesen(text);
        if (!wert)
            return zollsummen::Fehler{u"Im Feld \"%1\" ist ein ungültiger Betrag eingetragen !"_s.arg(kasten.kasten), 0,
                                      kasten.feld};
        werte << (text.trimmed().isEmpty() ? std::nullopt : wert);
    }
    return std::nullopt;
}

std::optional<double> aufCent(const std::optional<double> &wert)
{
    return wert ? std::optional(::aufCent(*wert)) : std::nullopt;
}

} // namespace

void SammelzollHaken::eingabeformularGebaut(Belegformular &formular)
{
    knopfNeben(formular, u"DBEditGesamt"_s, [&formular] { berechnen(formular); });
}

void SammelzollHaken::positionenGeaendert(Belegformular &formular)
{
    Beleghaken::positionenGeaendert(formular);
    Belegregister &regie = formular.regie().regie();
    db::Table &kopf = regie.kopf();
    bearbeiten(kopf);
    kopf.fieldByName(u"Z4_1"_s).setAsString(QString::number(formular.positionen().anzahl()));
    kopf.post();
    const sammelzoll::Statistik statistik = sammelzoll::statistischeWerte(regie);
    if (statistik.fehler) {
        zollfehlerZeigen(formular, regie, *statistik.fehler);
        return;
    }
    if (auto *summe = qobject_cast<QLineEdit *>(formular.steuerelement(GesamtsummeEdit)))
        summe->setText(QLocale(QLocale::German, QLocale::Germany).toCurrencyString(statistik.summe, u"€"_s, 2));
}

void SammelzollHaken::positionsformularGebaut(Positionsformular &formular)
{
    // The items before this one; a new item comes after all of them.
    const sammelzoll::Spaltensummen vorher =
        sammelzoll::spaltensummen(formular.regie().regie(), qMax(1, formular.position()));
    const QList<std::pair<int, double>> uebertrag{{4, vorher.insgesamt.value_or(0)},
                                                  {6, vorher.zoll.value_or(0)},
                                                  {8, vorher.betrag1.value_or(0)},
                                                  {10, vorher.betrag2.value_or(0)}};
    for (const auto &[spalte, betrag] : uebertrag) {
        if (auto *label = qobject_cast<QLabel *>(formular.steuerelement(uebertragLabel(spalte))))
            label->setText(sys::german::formatNumber(betrag, 2, true));
    }
    knopfNeben(formular, u"DBEditBetrag_2"_s, [&formular] { positionBerechnen(formular); });
}

void SammelzollHaken::berechnen(Belegformular &formular)
{
    ui::WaitCursor warten;
    Belegregister &regie = formular.regie().regie();
    QList<std::optional<double>> eingaben;
    const std::optional<zollsummen::Fehler> fehler =
        betraegeLesen(formular,
                      {{u"Bef_Kost"_s, u"Beförderungskosten"_s},
                       {u"Betrag_1"_s, u"Betrag der 1. Abgabenart"_s},
                       {u"Betrag_2"_s, u"Betrag der 2. Abgabenart"_s},
                       {u"EUST_Proz"_s, u"EUSt-Wert %"_s},
                       {u"Z6_1"_s, u"EUSt-Satz"_s}},
                      eingaben);
    if (fehler) {
        zollfehlerZeigen(formular, regie, *fehler);
        return;
    }
    if (!ui::commitPendingInput(&formular))
        return;
    const std::optional<double> befoerderung = eingaben[0];
    const std::optional<double> abgabe1 = eingaben[1];
    const std::optional<double> abgabe2 = eingaben[2];
    const std::optional<double> satz = eingaben[4];
    const sammelzoll::Spaltensummen s = sammelzoll::spaltensummen(regie);
    const std::optional<double> eustWert = kastensumme({s.insgesamt, s.zoll, s.betrag1, s.betrag2, befoerderung});
    // Without a rate there is no import VAT, and none in the total.
    const std::optional<double> eust =
        aufCent(eustWert && satz ? std::optional(*eustWert * *satz / 100.0) : std::nullopt);
    const std::optional<double> gesamt = aufCent(kastensumme({s.zoll, abgabe1, abgabe2, eust}));

    db::Table &kopf = regie.kopf();
    bearbeiten(kopf);
    const QList<std::pair<QString, std::optional<double>>> summen{
        {u"Sum_SP_4"_s, s.insgesamt}, {u"Sum_SP_6"_s, s.zoll},    {u"Sum_SP_8"_s, s.betrag1},
        {u"Sum_SP_10"_s, s.betrag2},  {u"EUST_Wert"_s, eustWert}, {u"Zoll_E"_s, s.zoll},
        {u"EUSt_1"_s, eust},          {u"Gesamt"_s, gesamt}};
    for (const auto &[feld, wert] : summen) {
        if (wert)
            kopf.fieldByName(feld).setAsFloat(*wert);
        else
            kopf.fieldByName(feld).clear();
    }
    const std::optional<QStringList> worte = gesamt ? sammelzoll::betragInBuchstaben(*gesamt) : QStringList();
    kopf.fieldByName(u"Buchst_1"_s).setAsString(worte ? worte->join(u"\r\n"_s) : QString());
    kopf.post();
    if (!worte)
        ui::messageDlg(betragNichtUnterstuetzt(), ui::MessageType::Error, ui::Buttons::Ok);
}

void SammelzollHaken::positionBerechnen(Positionsformular &formular)
{
    QList<std::optional<double>> getippt;
    const std::optional<zollsummen::Fehler> fehler =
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
        zollfehlerZeigen(formular, formular.regie().regie(), *fehler);
        return;
    }
    if (!ui::commitPendingInput(&formular))
        return;
    // Here an empty box counts 0: what lacks its condition keeps what it holds.
    QList<double> werte;
    for (const std::optional<double> &wert : std::as_const(getippt))
        werte << wert.value_or(0);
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
    if (positionen.state() != db::DatasetState::Browse)
        positionen.post();
}
