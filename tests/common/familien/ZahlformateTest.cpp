// Every value whose written form a family's paper fixes, in one table: what
// the clerk does to have it computed, then the value as the store keeps it,
// as its box shows it when the form opens again (a label: as it shows at
// once) and as the family's print writes it. The families compute and
// declare; the formats are the engine's (number text, display patterns,
// print formats), so the same words read the same in every family.
#include "Vertragsfamilien.h"

#include "common/belegart/Druckpositionen.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/DataControls.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

using namespace vertrag;
using namespace Qt::StringLiterals;

// Where the clerk works: the entry form, or the form of the document's
// first line.
enum class Formular { Kopf, Zeile };

// One value: the Part's words for its format, its field (of the header or
// of line 1, by the form), what the store holds (a number or a text; none:
// shown only, not stored), the text its box shows and what the print
// writes for it (each entry that prints it, in order; none: not printed).
struct Wert
{
    const char *format;
    const char *feld;
    QVariant gespeichert;
    const char *gezeigt;
    QStringList gedruckt;
    // The control that shows it where it is no box of the field (a label, a
    // sum shown rather than stored).
    const char *steuerelement = nullptr;
};

using Felder = QList<std::pair<QString, QVariant>>;

struct Fall
{
    const char *familie;
    Formular formular;
    Felder kopf;
    QList<Felder> zeilen;
    // The main window's options of the 0512 totals: statistical value,
    // invoiced amount, the duty columns 2 and 3.
    std::array<bool, 3> optionen;
    std::function<void(Eingabeformular &)> handlung;
    QList<Wert> werte;
};

// The main window's options for the duration of a case.
struct Optionen
{
    explicit Optionen(std::array<bool, 3> an)
        : vorher{programmzustand().StatistischerWert, programmzustand().RechnungsWert, programmzustand().Abgabensatz}
    {
        setzen(an);
    }
    ~Optionen() { setzen(vorher); }
    static void setzen(std::array<bool, 3> an)
    {
        programmzustand().StatistischerWert = an[0];
        programmzustand().RechnungsWert = an[1];
        programmzustand().Abgabensatz = an[2];
    }
    std::array<bool, 3> vorher;
};

// The clerk's doings in a form.
void klicken(Eingabeformular &form, const char *knopf = "btnBerechnen")
{
    auto *button = form.findChild<QPushButton *>(QString::fromLatin1(knopf));
    ASSERT_NE(button, nullptr) << knopf;
    button->click();
    QApplication::processEvents();
}

ui::DataEdit *boxVon(Eingabeformular &form, const QString &feld)
{
    auto *box = qobject_cast<ui::DataEdit *>(form.steuerelementFuer(feld));
    EXPECT_NE(box, nullptr) << feld.toStdString();
    return box;
}

void tippen(Eingabeformular &form, const char *feld, const char *text)
{
    if (ui::DataEdit *box = boxVon(form, QString::fromLatin1(feld)))
        eintippen(box, QString::fromUtf8(text));
}

// Typed, then left forwards.
void tippenUndVerlassen(Eingabeformular &form, const char *feld, const char *text)
{
    tippen(form, feld, text);
    tasteDruecken(Qt::Key_Tab);
    QApplication::processEvents();
}

const std::array<bool, 3> statistisch{true, false, true};
const std::array<bool, 3> rechnungswert{false, true, true};

const Fall faelle[] = {
    // The continuation sheet's summaries after "Berechnen": the customs
    // value and the duties with two decimals, their sums plain.
    {"ErgaenzendeZollanmeldung", Formular::Kopf, {{u"S5_1"_s, u"20"_s}},
     {{{u"ZollwertDM"_s, 1500.0}, {u"AbgabensatzZEDM"_s, 97.5}, {u"AbgabensatzZE_1DM"_s, 12.5},
       {u"AbgabensatzZE_2DM"_s, 0.0}}},
     statistisch, [](Eingabeformular &form) { klicken(form); },
     {{"zwei Stellen", "EUSt_3", 1500.0, "1500,00", {"1.500,00"}},
      {"zwei Stellen", "EUSt_4", 97.5, "97,50", {"97,50"}},
      {"zwei Stellen", "EUSt_5", 12.5, "12,50", {"12,50"}},
      {"zwei Stellen", "EUSt_6", 0.0, "0,00", {}},
      {"zwei Stellen", "AbgabenZus_3", 97.5, "97,50", {"97,50"}},
      {"zwei Stellen", "AbgabenZus_6", 322.0, "322,00", {"322,00"}},
      {"schlichte Zahl", "EUSt_7", 1610.0, "1610", {"1.610,00"}},
      {"schlichte Zahl", "AbgabenZus_7", 419.5, "419,5", {"419,50"}}}},
    // Without an import-VAT rate "Berechnen" writes a plain 0.
    {"ErgaenzendeZollanmeldung", Formular::Kopf, {}, {{{u"ZollwertDM"_s, 1500.0}}}, statistisch,
     [](Eingabeformular &form) { klicken(form); },
     {{"0 ohne EUSt-Satz", "AbgabenZus_6", 0.0, "0", {}},
      {"schlichte Zahl", "EUSt_7", 1500.0, "1500", {"1.500,00"}}}},
    // Box 33 after a change of the lines: a plain number text, every digit
    // that counts and none of the binary noise.
    {"ErgaenzendeZollanmeldung", Formular::Kopf, {},
     {{{u"S14_2"_s, u"0,1"_s}}, {{u"S14_2"_s, u"0,2"_s}}}, rechnungswert,
     [](Eingabeformular &form) { static_cast<Belegformular &>(form).positionssummenSpeichern(); },
     {{"schlichte Zahl", "Summe", u"0,3"_s, "0,3", {}}}},
    // Its decimals rounded to the eleven characters of the box, never cut.
    {"ErgaenzendeZollanmeldung", Formular::Kopf, {},
     {{{u"S14_2"_s, u"1234567,895"_s}}, {{u"S14_2"_s, u"1,0009"_s}}}, rechnungswert,
     [](Eingabeformular &form) { static_cast<Belegformular &>(form).positionssummenSpeichern(); },
     {{"schlichte Zahl, auf das Feld gerundet", "Summe", u"1234568,896"_s, "1234568,896", {}}}},
    // A position's duties: unrounded as stored, rounded where they show; the
    // row "Summe" alike in every column.
    {"ErgaenzendeZollanmeldung", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippenUndVerlassen(form, "S14_2", "1.234,56");
         tippen(form, "ZollwertDM", "100,5");
         tippen(form, "AbgabensatzZE", "1");
         tippen(form, "AbgabensatzZE_1", "1,5");
         klicken(form);
     },
     {{"ganze Zahl", "S32_1", u"1235"_s, "1235", {"1235"}},
      {"schlichte Zahl", "AbgabensatzZEDM", 1.005, "1,005", {"1,01"}},
      {"schlichte Zahl", "AbgabensatzZE_1DM", 1.5075, "1,5075", {"1,51"}},
      {"Tausender und zwei Stellen", "", {}, "1,01", {}, "LabelSumme1"},
      {"Tausender und zwei Stellen", "", {}, "1,51", {}, "LabelSumme2"},
      {"Tausender und zwei Stellen", "", {}, "0,00", {}, "LabelSumme3"},
      {"Tausender und zwei Stellen", "", {}, "0,00", {}, "LabelUebertrag1"}}},
    // 0416: the columns' sums plain, import VAT and total with two decimals.
    {"Sammelzollanmeldung", Formular::Kopf, {{u"Z6_1"_s, u"19"_s}},
     {{{u"Insgesamt"_s, 1000.0}, {u"Zoll_Euro"_s, 42.0}, {u"Betrag_1"_s, 7.0}, {u"Betrag_2"_s, 190.0}}},
     statistisch, [](Eingabeformular &form) { klicken(form); },
     {{"schlichte Zahl", "Sum_SP_4", 1000.0, "1000", {"1.000,00"}},
      {"schlichte Zahl", "EUST_Wert", 1239.0, "1239", {"1.239,00"}},
      {"zwei Stellen", "EUSt_1", 235.41, "235,41", {"235,41"}},
      {"zwei Stellen", "Gesamt", 277.41, "277,41", {"277,41"}}}},
    // The main page's total of the statistical values, as currency, as
    // soon as the form shows the declaration.
    {"Sammelzollanmeldung", Formular::Kopf, {}, {{{u"Z33_1"_s, u"1.000"_s}}, {{u"Z33_1"_s, u"1,005"_s}}},
     statistisch, [](Eingabeformular &) {},
     {{"Währung, zwei Stellen", "", {}, "1.001,01\u00A0€", {}, "EditGesamtsumme"}}},
    // An item's duties after "Berechnen", with two decimals, a half cent
    // rounded up alike wherever it shows.
    {"Sammelzollanmeldung", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippen(form, "Menge", "1");
         tippen(form, "Einheit", "1,005");
         tippen(form, "Satz_1", "42");
         klicken(form);
     },
     {{"zwei Stellen", "Insgesamt", 1.01, "1,01", {"1,01"}},
      {"zwei Stellen", "Zoll_Euro", 0.42, "0,42", {"0,42"}},
      {"Tausender und zwei Stellen", "", {}, "0,00", {}, "LabelUebertrag4"}}},
    // D.V.1: every computed value a fixed number with two decimals.
    {"Zollwertanmeldung", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippen(form, "DV11b_2", "1234,5");
         tippen(form, "DV11c_2", "0,5");
         tippen(form, "DV13a_1", "10");
     },
     {{"zwei Stellen", "DV12_1", u"1235,00"_s, "1235,00", {"1235,00"}},
      {"zwei Stellen", "DV18_1", u"10,00"_s, "10,00", {"10,00"}},
      {"zwei Stellen", "DV24_1", u"1245,00"_s, "1245,00", {"1245,00"}}}},
    // Box 47 of an import item: base, rate, amount and total rewritten with
    // thousands separators and two decimals, printed as stored.
    {"Einfuhranmeldung", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippenUndVerlassen(form, "F47_2_1", "1000,005");
         tippenUndVerlassen(form, "F47_3_1", "19");
     },
     {{"Tausender und zwei Stellen", "F47_2_1", u"1.000,01"_s, "1.000,01", {"1.000,01"}},
      {"Tausender und zwei Stellen", "F47_3_1", u"19,00"_s, "19,00", {"19,00"}},
      {"Tausender und zwei Stellen", "F47_4_1", u"190,00"_s, "190,00", {"190,00"}},
      {"Tausender und zwei Stellen", "F47_summ", u"190,00"_s, "190,00", {"190,00"}}}},
    // An order position's totals: the product in plain digits, never with
    // an exponent, its decimals rounded to the fourteen characters of the
    // box; the gross weight follows the net weight left.
    {"Auftragsdaten", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippenUndVerlassen(form, "anzahl", "2");
         tippenUndVerlassen(form, "netto", "0,0000001");
     },
     {{"schlichte Zahl", "nettoges", 2e-7, "0,0000002", {}},
      {"schlichte Zahl", "bruttoges", 2e-7, "0,0000002", {}}}},
    {"Auftragsdaten", Formular::Zeile, {}, {{}}, statistisch,
     [](Eingabeformular &form) {
         tippenUndVerlassen(form, "anzahl", "123");
         tippenUndVerlassen(form, "einzpreis", "0,123456789012");
     },
     {{"schlichte Zahl, auf das Feld gerundet", "quersum", 15.18518504848, "15,18518504848", {}}}},
    // The TNT note's running totals: the packages a whole number, the
    // weight with its decimal comma, printed split at it.
    {"TntWeltweitFrachtbrief", Formular::Kopf, {}, {}, statistisch,
     [](Eingabeformular &form) {
         tippen(form, "TNT3_21", "2");
         tippen(form, "TNT3_23", "3");
         tippen(form, "TNT3_311", "12");
         tippen(form, "TNT3_321", "3");
         tippen(form, "TNT3_312", "5");
         tippen(form, "TNT3_322", "25");
     },
     {{"ganze Zahl", "TNT_GES", 5, "5", {"5"}}, {"Dezimalzahl", "TNT_GEW", 15.75, "15,75", {"15", "75"}}}},
};

class Zahlformate : public testing::TestWithParam<Speicher>
{
protected:
    static void SetUpTestSuite() { allesAnmelden(); }
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
    }
};

constexpr qint64 nummer = 3;

// The document with the case's header fields and lines.
void belegAnlegen(Familiendaten &daten, TfrmRegie &regie, const Fall &fall)
{
    regie.regie().neuerBeleg(nummer);
    for (const auto &[feld, wert] : fall.kopf)
        daten.datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                    .arg(daten.tabelle(daten.art.tabellen.kopf), daten.datenbank.quote(feld),
                                         daten.schluessel(daten.art.tabellen.kopf)),
                                {wert, nummer});
    const QString zeilen = daten.art.tabellen.positionen;
    for (int pos = 1; pos <= fall.zeilen.size(); ++pos) {
        const db::TableDef *def = db::Schema::find(zeilen);
        QStringList spalten{daten.datenbank.quote(def->fields[0].name), daten.datenbank.quote(def->fields[1].name)};
        QVariantList werte{nummer, pos};
        for (const auto &[feld, wert] : fall.zeilen[pos - 1]) {
            spalten << daten.datenbank.quote(feld);
            werte << wert;
        }
        daten.datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(daten.tabelle(zeilen), spalten.join(u','),
                                         QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                                werte);
    }
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({nummer}));
}

// The case's form on the document (the line form on its first line), shown.
std::unique_ptr<Eingabeformular> oeffnen(TfrmRegie &regie, const Fall &fall)
{
    const QString status = regie.art().regie.statusBeleg + QString::number(nummer);
    EXPECT_TRUE(regie.kopf().findKey({nummer}));
    if (fall.formular == Formular::Kopf)
        return eingabeOeffnen(regie, int(nummer), status);
    db::Table &zeilen = *regie.regie().positionen();
    zeilen.refresh();
    zeilen.first();
    EXPECT_FALSE(zeilen.eof());
    zeilen.edit();
    auto form = std::make_unique<Positionsformular>(regie, status);
    eingabeZeigen(*form);
    return form;
}

void schliessen(Eingabeformular &form)
{
    RecordingDialogs dialoge;
    form.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
}

QString gezeigt(Eingabeformular &form, const Wert &wert)
{
    if (wert.steuerelement) {
        const QString name = QString::fromLatin1(wert.steuerelement);
        if (auto *label = form.findChild<QLabel *>(name))
            return label->text();
        auto *anzeige = form.findChild<QLineEdit *>(name);
        return anzeige ? anzeige->text() : QStringLiteral("(kein Steuerelement)");
    }
    if (auto *box = qobject_cast<QLineEdit *>(form.steuerelementFuer(QString::fromLatin1(wert.feld))))
        return box->text();
    return QStringLiteral("(kein Feld)");
}

// Every entry of the family's print that writes the field, each as it
// writes it on a document's only sheet.
QStringList gedruckt(TfrmRegie &regie, const Fall &fall, const QString &feld)
{
    const Quelle quelle = fall.formular == Formular::Kopf ? Quelle::Kopf : Quelle::Position;
    QList<const Blattart *> blattarten;
    for (const Blattart &blatt : regie.art().druck.blattarten)
        blattarten << &blatt;
    for (const Durchgang &durchgang : regie.art().druck.durchgaenge)
        for (const Blattart &blatt : durchgang.blattarten)
            blattarten << &blatt;
    db::Table *zeilen = regie.regie().positionen();
    if (zeilen)
        zeilen->first();
    Druckkontext kontext;
    kontext.kopf = &regie.kopf();
    kontext.position = zeilen;
    kontext.positionen = int(fall.zeilen.size());
    kontext.wert = [](const QString &) { return QString(); };
    print::RecordingBackend aufnahme;
    print::Canvas canvas(aufnahme);
    print::PrintJob auftrag(canvas, QStringLiteral("Zahlformate"));
    QStringList texte;
    for (const Blattart *blatt : std::as_const(blattarten)) {
        QList<Druckposition> positionen = blatt->kopf + blatt->posten + blatt->schluss + blatt->fuss;
        for (const QList<Druckposition> &stelle : blatt->postenStellen)
            positionen += stelle;
        for (const Druckposition &position : std::as_const(positionen)) {
            if (position.quelle != quelle || position.feld.compare(feld, Qt::CaseInsensitive) != 0
                || position.eintrag != Eintrag::Text)
                continue;
            const qsizetype vorher = aufnahme.texts().size();
            positionenDrucken(canvas, {position}, kontext);
            QString text;
            for (qsizetype i = vorher; i < aufnahme.texts().size(); ++i)
                text += aufnahme.texts()[i].text;
            if (!text.isEmpty() && !texte.contains(text))
                texte << text;
        }
    }
    return texte;
}

TEST_P(Zahlformate, AsStoredShownAndPrinted)
{
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.familie);
        SCOPED_TRACE(fall.werte.value(0).feld);
        const Optionen optionen(fall.optionen);
        const Belegart *art = familieNamens(QString::fromLatin1(fall.familie));
        ASSERT_NE(art, nullptr);
        Familiendaten daten(GetParam(), *art);
        std::unique_ptr<TfrmRegie> regie;
        {
            RecordingDialogs nein;
            regie = std::make_unique<TfrmRegie>(*art, daten.datenbank);
        }
        regie->show();
        belegAnlegen(daten, *regie, fall);

        // Labels are the form's alone: as they show once computed.
        QStringList beschriftungen;
        {
            std::unique_ptr<Eingabeformular> form = oeffnen(*regie, fall);
            {
                RecordingDialogs meldungen;
                fall.handlung(*form);
                EXPECT_EQ(meldungen.messages, QStringList());
            }
            for (const Wert &wert : fall.werte)
                beschriftungen << gezeigt(*form, wert);
            schliessen(*form);
        }
        regie->kopf().refresh();
        ASSERT_TRUE(regie->kopf().findKey({nummer}));
        QStringList wiederGezeigt;
        {
            std::unique_ptr<Eingabeformular> form = oeffnen(*regie, fall);
            for (const Wert &wert : fall.werte)
                wiederGezeigt << gezeigt(*form, wert);
            schliessen(*form);
        }
        regie->kopf().refresh();
        ASSERT_TRUE(regie->kopf().findKey({nummer}));

        for (qsizetype i = 0; i < fall.werte.size(); ++i) {
            const Wert &wert = fall.werte[i];
            const QString feld = QString::fromLatin1(wert.feld);
            SCOPED_TRACE(std::string(wert.format) + ", " + (wert.steuerelement ? wert.steuerelement : wert.feld));
            if (wert.steuerelement) {
                EXPECT_EQ(beschriftungen[i].toStdString(), wert.gezeigt);
                continue;
            }
            const QString tabelle = fall.formular == Formular::Kopf ? art->tabellen.kopf : art->tabellen.positionen;
            const db::TableDef *def = db::Schema::find(tabelle);
            QString bedingung = daten.datenbank.quote(def->fields[0].name) + QStringLiteral(" = ?");
            if (fall.formular == Formular::Zeile)
                bedingung += QStringLiteral(" AND %1 = 1").arg(daten.datenbank.quote(def->fields[1].name));
            const QVariant gespeichert =
                daten.wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                               .arg(daten.datenbank.quote(feld), daten.tabelle(tabelle), bedingung),
                           {nummer});
            ASSERT_FALSE(gespeichert.isNull()) << "nothing stored";
            if (wert.gespeichert.typeId() == QMetaType::QString) {
                EXPECT_EQ(gespeichert.toString().trimmed().toStdString(), wert.gespeichert.toString().toStdString());
            } else {
                EXPECT_DOUBLE_EQ(gespeichert.toDouble(), wert.gespeichert.toDouble());
            }
            EXPECT_EQ(wiederGezeigt[i].toStdString(), wert.gezeigt);
            EXPECT_EQ(gedruckt(*regie, fall, feld).join(u'|').toStdString(), wert.gedruckt.join(u'|').toStdString());
        }
        regie->setModalResult(ui::ModalResult::Cancel);
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Zahlformate, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace
