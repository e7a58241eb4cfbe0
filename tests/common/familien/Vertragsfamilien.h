#pragma once

// The families the engine's contract runs over, each with a data edit of
// its entry form, a fresh store of its tables, and the fixture the
// contract's tests share (FamilienvertragTest.cpp, ZahlenfelderTest.cpp).
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/RecordingDialogs.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "atlas/Familien.h"
#include "atlas/Tabellen.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabellen.h"
#include "common/register/TfrmRegie.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/sys/GermanFormat.h"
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
#include <QPushButton>
#include <stdexcept>

namespace vertrag {

inline constexpr qint64 master = Belegart::MasterFormularNr;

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

inline void einfacheLieferantenerklaerung(ModalForms &formulare)
{
    formulare.whenShown<TLL_AuswahlFrm>([](TLL_AuswahlFrm &auswahl) { auswahl.BitBtn1->click(); });
}

inline void formular0512(ModalForms &formulare)
{
    formulare.whenShown<TfrmFormular>([](TfrmFormular &auswahl) {
        auswahl.waehlen(QStringLiteral("0512"));
        auswahl.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
    });
}

inline const Vertragsfamilie vertragsfamilien[] = {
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

inline void allesAnmelden()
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
inline const Eingabefeld *probefeld(const Belegart &art, const QString &steuerelement)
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
        // A family kept in a pair of tables per direction has them all.
        QStringList tabellen{art.tabellen.kopf};
        tabellen << art.zeilentabellen();
        for (int richtung = 0; richtung < art.richtungen.size(); ++richtung)
            tabellen << art.inRichtung(richtung).tabellen.kopf << art.inRichtung(richtung).zeilentabellen();
        tabellen.removeDuplicates();
        for (const QString &tabelle : std::as_const(tabellen)) {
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
    // Two more lines in a line table (the first by default), keyed and
    // otherwise empty.
    void zweiZeilen(qint64 nummer, QString name = {})
    {
        zeilenAnfuegen(nummer, name.isEmpty() ? art.tabellen.positionen : name, 2);
    }
    // So many more lines in the line table, after its last.
    void zeilenAnfuegen(qint64 nummer, const QString &name, int anzahl)
    {
        const db::TableDef *def = db::Schema::find(name);
        const int vorhanden = wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabelle(name), schluessel(name)),
                                   {nummer})
                                  .toInt();
        for (int pos = vorhanden + 1; pos <= vorhanden + anzahl; ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                  .arg(tabelle(name), datenbank.quote(def->fields[0].name),
                                       datenbank.quote(def->fields[1].name)),
                              {nummer, pos});
    }
    // Lines of one line table.
    int zeilenIn(const QString &name, qint64 nummer)
    {
        return wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabelle(name), schluessel(name)), {nummer})
            .toInt();
    }
    void kopfzahlSetzen(qint64 nummer, const QString &feld, int zahl)
    {
        datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                              .arg(tabelle(art.tabellen.kopf), datenbank.quote(kopfDef(feld).name),
                                   schluessel(art.tabellen.kopf)),
                          {zahl, nummer});
    }
    // Lines 1 to 3 of the first line table with these fields at 1,25, 2,5
    // and 3,75 (a text field as typed: "1,25").
    void zeilenMitWerten(qint64 nummer, const QStringList &felder)
    {
        const QString name = art.tabellen.positionen;
        const db::TableDef *def = db::Schema::find(name);
        QStringList spalten{datenbank.quote(def->fields[0].name), datenbank.quote(def->fields[1].name)};
        for (const QString &feld : felder)
            spalten << datenbank.quote(feld);
        const QString fragen = QStringList(spalten.size(), QStringLiteral("?")).join(u',');
        for (int pos = 1; pos <= 3; ++pos) {
            QVariantList werte{nummer, pos};
            for (const QString &feld : felder)
                werte << (zeilenfeldIstText(feld) ? QVariant(sys::german::formatNumber(pos * 1.25))
                                                  : QVariant(pos * 1.25));
            datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabelle(name), spalten.join(u','), fragen),
                              werte);
        }
    }
    bool zeilenfeldIstText(const QString &feld)
    {
        for (const db::FieldDef &def : db::Schema::find(art.tabellen.positionen)->fields) {
            if (def.name.compare(feld, Qt::CaseInsensitive) == 0)
                return def.type == db::FieldType::Alpha || def.type == db::FieldType::Memo;
        }
        throw std::invalid_argument("no such line field");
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

class Familientest : public testing::TestWithParam<Fall>
{
protected:
    static void SetUpTestSuite() { allesAnmelden(); }
    void SetUp() override
    {
        ohneServerUeberspringen(std::get<1>(GetParam()) == Speicher::PostgreSQL);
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
    // What the family asks on "&Neu" before the number and before its entry
    // form, answered.
    void neuVorfragenAntworten(ModalForms &formulare)
    {
        if (familie.vorNeu)
            familie.vorNeu(formulare);
        if (familie.vorBearbeiten)
            familie.vorBearbeiten(formulare);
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

// The case's name: the family and the store.
inline std::string fallName(const testing::TestParamInfo<Fall> &info)
{
    return std::string(std::get<0>(info.param).name)
        + (std::get<1>(info.param) == Speicher::SQLite ? "_SQLite" : "_PostgreSQL");
}

} // namespace vertrag
