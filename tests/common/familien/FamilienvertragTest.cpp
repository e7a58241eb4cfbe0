// The engine's contract, run once over every family the folders announce:
// "&Neu" from the master, "&Kopieren" as declared, "&Löschen" of a range,
// F6 in the master record and "&Suchen". A new family adds its row to the
// table below and tests only what is its own.
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/RecordingDialogs.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "atlas/Familien.h"
#include "atlas/Tabellen.h"
#include "common/dienste/Datensatzsperre.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabellen.h"
#include "common/register/TfrmRegie.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "national_forms/Familien.h"
#include "national_forms/Tabellen.h"
#include "national_forms/TfrmFormular.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "masterdata/Tabellen.h"
#include "orders/Familien.h"
#include "orders/Tabellen.h"
#include "preference/Familien.h"
#include "preference/TLL_AuswahlFrm.h"
#include "preference/Tabellen.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabellen.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabellen.h"
#include "transit_notices/BvdTabellen.h"
#include "transit_notices/Familien.h"
#include "transit_notices/T5Tabellen.h"
#include "transit_notices/TabellenT2L.h"
#include "transit_notices/ZollmitteilungTabellen.h"
#include "transport/Familien.h"
#include "transport/Tabellen.h"

#include <QApplication>
#include <algorithm>
#include <QPushButton>
#include <stdexcept>

namespace {

constexpr qint64 master = Belegart::MasterFormularNr;

// A family as the contract takes it: its name as announced and a data edit
// of its entry form, bound to a header field, that the steps write, copy,
// fix with F6 and search for.
struct Vertragsfamilie
{
    const char *name;
    const char *probe;
    // What the family asks of its own before "&Neu"'s number, answered.
    void (*vorNeu)(ModalForms &) = nullptr;
    // What it asks before every edit of a document ("&Neu" and
    // "&Kopieren" open the entry form through it), answered.
    void (*vorBearbeiten)(ModalForms &) = nullptr;
    // The header field the steps take while the family has no entry form
    // yet (no probe, no F6).
    const char *ohneFormular = nullptr;
    // Header fields the master record is given, so that documents made
    // from it close their entry form without the family's own question
    // about required fields.
    QList<std::pair<const char *, const char *>> mussfelder = {};
};

void einfacheLieferantenerklaerung(ModalForms &formulare)
{
    formulare.whenShown<TLL_AuswahlFrm>([](TLL_AuswahlFrm &auswahl) { auswahl.BitBtn1->click(); });
}

void formular0512(ModalForms &formulare)
{
    formulare.whenShown<TfrmFormular>([](TfrmFormular &auswahl) {
        auswahl.waehlen(QStringLiteral("0512"));
        auswahl.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
    });
}

const Vertragsfamilie vertragsfamilien[] = {
    {"Ausfuhranmeldung", "DBEdit3"},
    {"Versandanmeldung", "DBEdit9"},
    {"Einfuhranmeldung", "DBEdit9"},
    {"EinheitZusatzblatt", "DBEditFV_1"},
    {"AbmeldungVeredelung", "DBEditF0_2_1"},
    {"Ursprungszeugnis", "DBEdit1"},
    {"Eur1Bescheinigung", "DBEdit1"},
    {"Lieferantenerklaerungen", "DBEdit1", einfacheLieferantenerklaerung},
    {"AtrBescheinigung", "DBEdit1"},
    {"Eur2Formblatt", "DBEdit37"},
    {"EurMedBescheinigung", "DBEdit1"},
    {"CmrFrachtbrief", "DBEdit16"},
    {"UpsFrachtbrief", "DBEdit1"},
    {"DpdPaketaufkleber", "DBEdit1"},
    {"TntWeltweitFrachtbrief", "DBEdit1"},
    {"TntInlandFrachtbrief", "DBEdit9"},
    {"Paketkarte", "DBEdit1"},
    {"DhlFrachtbrief", "DBEditD1_1"},
    {"FedexFrachtbrief", "DBEditF1_1"},
    {"GermanParcelAufkleber", "DBEditGP1_1"},
    {"PaketkarteInland", "DBEdit2"},
    {"ImoErklaerung", "DBEditab1"},
    {"ShippersDeclaration", "DBEdit1"},
    {"EinheitspapierT2L", ""},
    {"T5Kontrollexemplar", ""},
    {"Verwaltungsdokument", ""},
    {"Sammelzollanmeldung", "DBEditZ2_1"},
    {"ErgaenzendeZollanmeldung", "DBEditS1_1", nullptr, formular0512},
    {"AtaCarnet", "DBEditA1"},
    {"Zollwertanmeldung", "DBEditDV3"},
    {"IntrastatEingang", "DBEdit18"},
    {"IntrastatVersendung", "DBEdit18"},
    {"SummarischeAnmeldung", "DBEdit1"},
    {"NachweisRueckwareneigenschaft", "DBEdit8"},
    {"Anschreibungsmitteilung", "DBEdit5"},
    {"GestellungAusfuhrsendung", "DBEdit1"},
    {"AtlasAusfuhranmeldung", "DBEditEMP_Name", nullptr, nullptr, nullptr,
     {{"IdMandantenNr", "M1"}, {"Art1", "a"}, {"Art2", "EX"}, {"Bezugsnummer", "R1"}}},
    {"Speditionsauftrag", "DBEdit18"},
    {"Lieferschein", "DBEditL3_1"},
    {"Packliste", "DBEdit1"},
    {"Auftragsdaten", "dbedKunde1"},
    {"Logistik", "DBEditF7"},
};

void allesAnmelden()
{
    common::tabellenAnmelden();
    sad_export::tabellenAnmelden();
    sad_import_transit::tabellenAnmelden();
    preference::tabellenAnmelden();
    transport::tabellenAnmelden();
    transit_notices::t2lTabellenAnmelden();
    transit_notices::t5TabellenAnmelden();
    transit_notices::bvdTabellenAnmelden();
    transit_notices::zollmitteilungTabellenAnmelden();
    national_forms::tabellenAnmelden();
    intrastat::tabellenAnmelden();
    atlas::tabellenAnmelden();
    orders::tabellenAnmelden();
    masterdata::tabellenAnmelden();
    sad_export::familienAnmelden();
    sad_import_transit::familienAnmelden();
    preference::familienAnmelden();
    transport::familienAnmelden();
    transit_notices::familienAnmelden();
    national_forms::familienAnmelden();
    intrastat::familienAnmelden();
    atlas::familienAnmelden();
    masterdata::tabellenAnmelden();
    orders::familienAnmelden();
}

// The probe's row of the family's entry form; a row without a name takes
// the first data edit of a text field of the header past the number and the
// date.
const Eingabefeld *probefeld(const Belegart &art, const QString &steuerelement)
{
    const db::TableDef *kopf = db::Schema::find(art.tabellen.kopf);
    for (const Eingabefeld &feld : art.eingabe.felder) {
        if (!steuerelement.isEmpty()) {
            if (feld.steuerelement == steuerelement)
                return &feld;
            continue;
        }
        if (feld.art.art != Feldart::Edit || feld.quelle != Datenquelle::Kopf || feld.nurLesen || feld.verborgen
            || feld.feld.isEmpty() || !kopf)
            continue;
        for (int i = 2; i < kopf->fields.size(); ++i) {
            if (kopf->fields[i].name.compare(feld.feld, Qt::CaseInsensitive) == 0
                && kopf->fields[i].type == db::FieldType::Alpha)
                return &feld;
        }
    }
    return nullptr;
}

// The family's tables in a fresh store, made from their declared layouts,
// and S_PARAME's record with the proposal at 1.
struct Familiendaten : Testspeicher
{
    Familiendaten(Speicher speicher, const Belegart &art) : Testspeicher(speicher), art(art)
    {
        for (const QString &tabelle : QStringList{art.tabellen.kopf} + art.zeilentabellen()) {
            const db::TableDef *def = db::Schema::find(tabelle);
            EXPECT_NE(def, nullptr) << tabelle.toStdString();
            if (def)
                datenbank.createTable(*def);
        }
        datenbank.createTable(Tabelle_S_PARAME());
        // The lists of other tables the entry form shows.
        for (const Eingabefeld &feld : art.eingabe.felder) {
            const db::TableDef *liste = feld.art.art == Feldart::Auswahl ? db::Schema::find(feld.art.liste.tabelle) : nullptr;
            if (liste && !datenbank.tableExists(liste->name))
                datenbank.createTable(*liste);
        }
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                              .arg(datenbank.quote(art.parameter.vorschlag)));
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString tabelle(const QString &name) { return datenbank.quote(datenbank.storeTableName(name)); }
    QString schluessel(const QString &name) { return datenbank.quote(db::Schema::find(name)->fields.first().name); }
    QString kopffeld(qint64 nummer, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(datenbank.quote(kopfDef(feld).name), tabelle(art.tabellen.kopf), schluessel(art.tabellen.kopf)),
                    {nummer})
            .toString()
            .trimmed();
    }
    void kopfSetzen(qint64 nummer, const QString &feld, const QString &text)
    {
        datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                              .arg(tabelle(art.tabellen.kopf), datenbank.quote(kopfDef(feld).name),
                                   schluessel(art.tabellen.kopf)),
                          {text, nummer});
    }
    // The header field's layout, named without regard to case.
    const db::FieldDef &kopfDef(const QString &feld)
    {
        for (const db::FieldDef &def : db::Schema::find(art.tabellen.kopf)->fields) {
            if (def.name.compare(feld, Qt::CaseInsensitive) == 0)
                return def;
        }
        throw std::invalid_argument("no such header field");
    }
    // The text cut to the field's size, as the store keeps it.
    QString passend(const QString &feld, const QString &text)
    {
        const int groesse = kopfDef(feld).size;
        return groesse > 0 ? text.left(groesse) : text;
    }
    bool vorhanden(qint64 nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                        .arg(tabelle(art.tabellen.kopf), schluessel(art.tabellen.kopf)),
                    {nummer})
                   .toInt()
            == 1;
    }
    // The document's lines over all its line tables.
    int zeilen(qint64 nummer)
    {
        int anzahl = 0;
        for (const QString &name : art.zeilentabellen())
            anzahl += wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabelle(name), schluessel(name)),
                           {nummer})
                          .toInt();
        return anzahl;
    }
    // Two more lines in the first line table, keyed and otherwise empty.
    void zweiZeilen(qint64 nummer)
    {
        const QString name = art.tabellen.positionen;
        const db::TableDef *def = db::Schema::find(name);
        const int vorhanden = wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabelle(name), schluessel(name)),
                                   {nummer})
                                  .toInt();
        for (int pos = vorhanden + 1; pos <= vorhanden + 2; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                  .arg(tabelle(name), datenbank.quote(def->fields[0].name),
                                       datenbank.quote(def->fields[1].name)),
                              {nummer, pos});
    }
    int vorschlag() { return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(art.parameter.vorschlag))).toInt(); }
    QString festeFelder()
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(art.parameter.festeFelder)))
            .toString();
    }

    const Belegart &art;
};

using Fall = std::tuple<Vertragsfamilie, Speicher>;

class FamilienvertragTest : public testing::TestWithParam<Fall>
{
protected:
    static void SetUpTestSuite() { allesAnmelden(); }
    void SetUp() override
    {
        if (std::get<1>(GetParam()) == Speicher::PostgreSQL && qEnvironmentVariableIsEmpty("RAZAZU_TEST_PG"))
            GTEST_SKIP() << "RAZAZU_TEST_PG not set";
        familie = std::get<0>(GetParam());
        art = familieNamens(QString::fromLatin1(familie.name));
        ASSERT_NE(art, nullptr) << familie.name;
        daten = std::make_unique<Familiendaten>(std::get<1>(GetParam()), *art);
        if (!mitFormular()) {
            ASSERT_NE(familie.ohneFormular, nullptr) << familie.name;
            feld = QString::fromLatin1(familie.ohneFormular);
            return;
        }
        if (!familie.mussfelder.isEmpty()) {
            regieOeffnen().reset();
            for (const auto &[mussfeld, wert] : familie.mussfelder)
                daten->kopfSetzen(master, QString::fromLatin1(mussfeld), QString::fromLatin1(wert));
        }
        const Eingabefeld *zeile = probefeld(*art, QString::fromLatin1(familie.probe));
        ASSERT_NE(zeile, nullptr) << "no control " << familie.probe;
        probe = zeile->steuerelement;
        feld = zeile->feld;
    }
    void TearDown() override { daten.reset(); }

    const char *probeName()
    {
        probeText = probe.toLatin1();
        return probeText.constData();
    }
    bool mitFormular() const { return !art->eingabe.felder.isEmpty(); }
    // "&Kopieren" to the number proposed, the entry form it opens closed.
    void kopierenZumVorschlag(TfrmRegie &regie)
    {
        if (mitFormular()) {
            kopieren(regie, nullptr, familie.vorBearbeiten);
            return;
        }
        ModalForms formulare;
        nummernAntworten(formulare, {}, {});
        regie.Kopieren();
    }
    std::unique_ptr<TfrmRegie> regieOeffnen()
    {
        std::unique_ptr<TfrmRegie> regie;
        {
            // A question on opening (the logistics import's offer) answered No.
            RecordingDialogs nein;
            regie = std::make_unique<TfrmRegie>(*art, daten->datenbank);
        }
        regie->show();
        return regie;
    }

    Vertragsfamilie familie{};
    const Belegart *art = nullptr;
    QString probe;
    QByteArray probeText;
    QString feld;
    std::unique_ptr<Familiendaten> daten;
};

// "&Neu" draws the proposal, stores the next one at once and copies the
// master record under the number, dated today; the entry form opens on it.
TEST_P(FamilienvertragTest, NewCopiesTheMasterUnderTheProposal)
{
    regieOeffnen().reset();
    const QString vorlage = daten->passend(feld, QStringLiteral("Vorlage"));
    daten->kopfSetzen(master, feld, vorlage);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = 7").arg(daten->datenbank.quote(art->parameter.vorschlag)));
    auto regie = regieOeffnen();
    ScriptedDialogs dialoge;
    ModalForms formulare;
    if (familie.vorNeu)
        familie.vorNeu(formulare);
    if (familie.vorBearbeiten)
        familie.vorBearbeiten(formulare);
    if (!art->regie.neuOhneNummernfrage)
        neueNummerAntworten(dialoge, QString());
    QString status;
    if (mitFormular())
        eingabeSchliessen(formulare, &status);
    regie->Neu();
    EXPECT_TRUE(daten->vorhanden(7));
    EXPECT_EQ(daten->kopffeld(7, feld), art->regie.ohneMaster ? QString() : vorlage);
    EXPECT_EQ(daten->vorschlag(), 8);
    if (art->regie.neuMitPositionen) {
        EXPECT_EQ(daten->zeilen(7), daten->zeilen(master)) << "a new document takes the master's lines";
    } else {
        EXPECT_EQ(daten->zeilen(7), 0) << "a new document starts without lines";
    }
    if (mitFormular()) {
        EXPECT_EQ(status, art->regie.statusBeleg + QStringLiteral("7"));
    }
}

// "&Kopieren" takes the header and, where declared, the lines to the next
// free number; "&Löschen" of a range takes the documents with every line.
TEST_P(FamilienvertragTest, CopyAndRangeDeleteFollowEveryLineTable)
{
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    const QString kopie = daten->passend(feld, QStringLiteral("Kopie"));
    daten->kopfSetzen(4, feld, kopie);
    if (art->hatPositionen())
        daten->zweiZeilen(4);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = 5").arg(daten->datenbank.quote(art->parameter.vorschlag)));
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    kopierenZumVorschlag(*regie);
    EXPECT_EQ(daten->kopffeld(5, feld), kopie);
    const bool mitZeilen = art->hatPositionen() && art->regie.kopie != Belegart::Kopie::NurKopf;
    EXPECT_EQ(daten->zeilen(5), mitZeilen ? daten->zeilen(4) : 0);
    if (mitZeilen) {
        EXPECT_GE(daten->zeilen(5), 2);
    }

    regie->regie().neuerBeleg(6);
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("5"));
    regie->Loeschen();
    EXPECT_FALSE(daten->vorhanden(4));
    EXPECT_FALSE(daten->vorhanden(5));
    EXPECT_EQ(daten->zeilen(4) + daten->zeilen(5), 0);
    EXPECT_TRUE(daten->vorhanden(6));
    EXPECT_EQ(daten->vorhanden(master), !art->regie.ohneMaster);
}

// The copy carries every field of the header as it is but the number, the
// date, the line counts and the lock mark, which a copy never carries
// (whichever field stands last), and the fields the family leaves out of a
// copy.
TEST_P(FamilienvertragTest, ACopyCarriesEveryHeaderFieldButTheLockMark)
{
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    const db::TableDef &kopf = *db::Schema::find(art->tabellen.kopf);
    const auto ist = [&](const db::FieldDef &feld, const QString &name) {
        return feld.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    // A value of its own in every field, the lock mark set.
    QList<const db::FieldDef *> felder;
    for (int i = 2; i < kopf.fields.size(); ++i) {
        const db::FieldDef &feld = kopf.fields[i];
        QVariant wert;
        switch (feld.type) {
        case db::FieldType::Alpha:
            wert = ist(feld, Sperrfeld) ? QStringLiteral("X") : QStringLiteral("%1K").arg(i).left(feld.size);
            break;
        case db::FieldType::Memo:
            wert = QStringLiteral("Memo %1").arg(i);
            break;
        case db::FieldType::Number:
        case db::FieldType::Money:
        case db::FieldType::BCD:
            wert = i + 0.5;
            break;
        case db::FieldType::Short:
        case db::FieldType::Long:
            wert = i;
            break;
        case db::FieldType::Logical:
            wert = true;
            break;
        case db::FieldType::Date:
            wert = QDate(2020, 1, 1).addDays(i);
            break;
        default:
            continue;
        }
        const bool zaehlt = std::any_of(art->tabellen.weitereAnzahlen.begin(), art->tabellen.weitereAnzahlen.end(),
                                        [&](const auto &anzahl) { return ist(feld, anzahl.feld); });
        if (ist(feld, art->tabellen.positionsanzahl) || zaehlt)
            continue;
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 4")
                                     .arg(daten->tabelle(kopf.name), daten->datenbank.quote(feld.name),
                                          daten->schluessel(kopf.name)),
                                 {wert});
        felder << &feld;
    }
    regie->kopf().refresh();
    regie->regie().kopieren(4, 5);
    for (const db::FieldDef *feld : std::as_const(felder)) {
        const auto lesen = [&](qint64 nummer) {
            const QVariant wert = daten->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                  .arg(daten->datenbank.quote(feld->name), daten->tabelle(kopf.name),
                                                       daten->schluessel(kopf.name)),
                                              {nummer});
            return wert.isNull() ? std::string("(leer)") : wert.toString().toStdString();
        };
        const bool leer = ist(*feld, Sperrfeld) || art->regie.kopieOhne.contains(feld->name, Qt::CaseInsensitive);
        EXPECT_EQ(lesen(5), leer ? std::string("(leer)") : lesen(4)) << feld->name.toStdString();
    }
}

// F6 in the master record lists the control in the fixed-field list; in an
// ordinary document it is then off; F6 again frees it. A family without a
// master record keeps its list in the document numbered as the master.
TEST_P(FamilienvertragTest, F6FixesTheFieldInTheMasterRecord)
{
    if (!art->eingabe.festeFelderUmschalten || !mitFormular())
        GTEST_SKIP() << "the family applies its list without F6, or has no entry form";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    if (art->regie.ohneMaster)
        regie->regie().neuerBeleg(master);
    regie->regie().masterZeigen();
    regie->kopf().refresh();
    imMasterFestlegen(*regie, int(master), {probeName()});
    EXPECT_TRUE(daten->festeFelder().split(QLatin1Char('\n')).contains(probe)) << daten->festeFelder().toStdString();
    {
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        EXPECT_FALSE(form->steuerelement(probe)->isEnabled());
        form->setModalResult(ui::ModalResult::Cancel);
    }
    imMasterFestlegen(*regie, int(master), {probeName()});
    EXPECT_FALSE(daten->festeFelder().split(QLatin1Char('\n')).contains(probe));
}

// "&Suchen" finds a document by the family's first criterion (or, for the
// incremental search, by its number) and leaves the list on it; the master
// shows afterwards unless a key range hides it.
TEST_P(FamilienvertragTest, SearchFindsTheDocument)
{
    auto regie = regieOeffnen();
    for (qint64 nummer : {11, 12, 13})
        regie->regie().neuerBeleg(nummer);
    regie->regie().masterAusblenden();
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({11}));
    if (art->regie.suche == Belegart::Suche::Schrittweise) {
        const Schrittsuche suche = schrittweiseSuchen(*regie, false, {QStringLiteral("12")});
        EXPECT_EQ(suche.staende.value(0), 12);
        EXPECT_EQ(regie->kopf().field(0).asInteger(), 12);
        return;
    }
    ASSERT_FALSE(art->regie.suchkriterien.isEmpty());
    const Suchkriterium &kriterium = art->regie.suchkriterien.first();
    QString text = QStringLiteral("12");
    if (kriterium.feld.compare(db::Schema::find(art->tabellen.kopf)->fields.first().name, Qt::CaseInsensitive) != 0) {
        text = daten->passend(kriterium.feld, QStringLiteral("Gesucht"));
        daten->kopfSetzen(12, kriterium.feld, text);
    }
    const Suchergebnis ergebnis = suchen(*regie, 0, text);
    EXPECT_EQ(ergebnis.gefunden, QList<int>{12});
    EXPECT_EQ(regie->kopf().field(0).asInteger(), 12);
    // Afterwards a master filter is off and a key range still stands.
    const bool masterVerborgen = art->regie.ohneMaster
        || art->regie.masterAusblenden == Belegart::MasterAusblenden::Schluesselbereich;
    EXPECT_EQ(listenNummern(*regie).contains(int(Belegart::MasterFormularNr)), !masterVerborgen);
}

// Every family the folders announce has its row above.
TEST(Familienvertrag, EveryAnnouncedFamilyIsInTheTable)
{
    allesAnmelden();
    QStringList inTabelle;
    for (const Vertragsfamilie &familie : vertragsfamilien)
        inTabelle << QString::fromLatin1(familie.name);
    for (const Familie &familie : angemeldeteFamilien())
        EXPECT_TRUE(inTabelle.contains(familie.name)) << familie.name.toStdString();
    EXPECT_EQ(inTabelle.size(), angemeldeteFamilien().size());
}

std::string fallName(const testing::TestParamInfo<Fall> &info)
{
    return std::string(std::get<0>(info.param).name)
        + (std::get<1>(info.param) == Speicher::SQLite ? "_SQLite" : "_PostgreSQL");
}

INSTANTIATE_TEST_SUITE_P(Familien, FamilienvertragTest,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
