#pragma once

// Every document register the main window opens, on one store that holds
// every table of the program, and a clerk who answers whatever comes up: for
// the engine's behaviour tested once over every family.

#include "app/Tabellen.h"
#include "common/belegart/Belegart.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/NummernDialog.h"
#include "common/register/TSearchDlg.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/register/TfrmRegie.h"
#include "common/dienste/TfrmSuche.h"
#include "common/dienste/Parameter.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SpeedButton.h"
#include "intrastat/TfrmRegieIntrastat.h"
#include "national_forms/TfrmRegie0415.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "national_forms/TfrmRegieATA.h"
#include "national_forms/TfrmRegieDV1.h"
#include "atlas/TfrmRegieAtlas.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "preference/TfrmRegieATR.h"
#include "preference/TfrmRegieEUR1.h"
#include "preference/TfrmRegieEUR2.h"
#include "preference/TfrmRegieEur_Med.h"
#include "preference/TfrmRegieLL.h"
#include "preference/TfrmRegieUZ.h"
#include "sad_export/TfrmRegieAE.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"
#include "sad_import_transit/TfrmRegieImport.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"
#include "support/Druckumgebung.h"
#include "transit_notices/TfrmRegieT2L.h"
#include "support/RecordingDialogs.h"
#include "support/Testspeicher.h"
#include "transit_notices/TfrmRegie_BVD.h"
#include "transit_notices/TFormRegieT5.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"
#include "transport/TfrmRegieCMR.h"
#include "transport/TfrmRegieDPD.h"
#include "transport/TfrmRegiePaket.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "transport/TfrmRegiePaketInland.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/TfrmRegieTNTWorldWide.h"
#include "transport/TfrmRegieUPS.h"
#include "transport/TfrmRegieIMO.h"
#include "transport/TfrmRegieShippers.h"
#include "orders/TfrmRegieLieferschein.h"
#include "orders/TfrmRegiePackliste.h"
#include "orders/TfrmRegieLogistik.h"
#include "orders/TfrmregieVersandauftrag.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

// A register as the main window's dispatcher makes it, on the test's store.
struct Registerart
{
    const char *name;
    std::function<std::unique_ptr<TfrmRegie>(db::Database &)> erzeugen;
    const Belegart &(*art)();
};

template<typename Register>
struct Familie;
template<const Belegart &(*Art)()>
struct Familie<Familienregister<Art>>
{
    static const Belegart &art() { return Art(); }
};

// A question the register asks as it opens (the logistics register offers
// its import) is answered No.
template<typename Register>
Registerart registerart(const char *name)
{
    return {name,
            [](db::Database &datenbank) {
                RecordingDialogs nein;
                return std::make_unique<Register>(datenbank);
            },
            &Familie<Register>::art};
}

// The Intrastat register in one of its directions.
template<Intrastatrichtung Richtung>
Registerart intrastatRegister(const char *name)
{
    return {name,
            [](db::Database &datenbank) -> std::unique_ptr<TfrmRegie> {
                return std::make_unique<TfrmRegieIntrastat>(Richtung, datenbank);
            },
            []() -> const Belegart & { return Intrastat(Richtung); }};
}

inline const QList<Registerart> &alleRegister()
{
    static const QList<Registerart> alle{
        registerart<TfrmRegieAE>("Ausfuhranmeldung"),
        registerart<TfrmRegieCMR>("CMR"),
        registerart<TfrmRegieT1_T2>("Versandanmeldung"),
        registerart<TfrmRegieUZ>("Ursprungszeugnis"),
        registerart<TfrmRegieEUR1>("EUR.1"),
        registerart<TfrmRegieLL>("Lieferantenerklärung"),
        registerart<TfrmRegieATR>("A.TR."),
        registerart<TfrmRegieEUR2>("EUR.2"),
        registerart<TfrmRegieEur_Med>("EUR-MED"),
        registerart<TfrmRegieImport>("Einfuhranmeldung"),
        registerart<TFormRegieEinheitZusatz>("Zusatzblatt"),
        registerart<TfrmREGIE_ABMELDUNG>("Abmeldung"),
        registerart<TfrmRegieUPS>("UPS"),
        registerart<TfrmRegieDPD>("DPD"),
        registerart<TfrmRegieTNTWorldWide>("TNT weltweit"),
        registerart<TfrmRegieTNTInland>("TNT Inland"),
        registerart<TfrmRegiePaket>("Paketkarte"),
        registerart<TfrmRegieDHL>("DHL"),
        registerart<TfrmRegieFedEx>("FedEx"),
        registerart<TfrmRegieGermanParcel>("German Parcel"),
        registerart<TfrmRegiePaketInland>("Paketkarte Inland"),
        registerart<TfrmRegieIMO>("IMO-Erklärung"),
        registerart<TfrmRegieShippers>("Shipper`s Declaration"),
        registerart<TfrmRegie_BVD>("Begleitendes Verwaltungsdokument"),
        registerart<TfrmRegieT2L>("T2L"),
        registerart<TFormRegieT5>("T5"),
        registerart<TfrmRegie0512_0514>("Ergänzende Zollanmeldung"),
        registerart<TfrmRegieATA>("A.T.A. Carnet"),
        registerart<TfrmRegieDV1>("DV 1"),
        intrastatRegister<Intrastatrichtung::Eingang>("Intrastat Eingang"),
        intrastatRegister<Intrastatrichtung::Versendung>("Intrastat Versendung"),
        registerart<TfrmRegieSumAnmeldung>("Summarische Anmeldung"),
        registerart<TfrmRegieNachwRueckwEig>("Rückwareneigenschaft"),
        registerart<TfrmRegieAnschreibMit>("Anschreibungsmitteilung"),
        registerart<TfrmRegieGestAusfuhr>("Gestellung Ausfuhrsendung"),
        registerart<TfrmRegie0415>("Sammel Zoll - Anmeldung"),
        registerart<TfrmRegieAtlas>("Atlas"),
        registerart<TfrmregieVersandauftrag>("Speditionsauftrag"),
        registerart<TfrmRegieLieferschein>("Lieferschein"),
        registerart<TfrmRegiePackliste>("Packliste"),
        registerart<TfrmRegieAuftragsdaten>("Auftragsdaten"),
        registerart<TfrmRegieLogistik>("Logistik"),
    };
    return alle;
}

// The store with every table of the program and the one parameter record.
struct Programmspeicher : Testspeicher
{
    explicit Programmspeicher(Speicher speicher) : Testspeicher(speicher)
    {
        alleTabellenAnmelden();
        for (const db::TableDef &tabelle : db::Schema::tablesOf(QStringLiteral("Z_Tavero")))
            datenbank.createTable(tabelle);
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\") VALUES (1)"));
        // The lookup tables the entry forms open, beside the print settings.
        for (const db::TableDef &tabelle : db::Schema::tablesOf(QStringLiteral("Razazu"))) {
            if (!druck.benutzer.tableExists(tabelle.name))
                druck.benutzer.createTable(tabelle);
        }
        for (const Registerart &art : alleRegister()) {
            for (const Seitenart &seitenart : art.art().druck.seitenarten)
                druck.seitenart(seitenart.name, 1);
        }
    }

    // The header row of that number, every stored field as the store holds
    // it ("name=value" a line), and its lines in every line table.
    QStringList belegImSpeicher(const Belegart &art, qint64 nummer)
    {
        return belegText(art.tabellen.kopf, art.zeilentabellen(), nummer);
    }

    Druckumgebung druck{{}};

    QList<int> belege(const Belegart &art)
    {
        const db::TableDef def = datenbank.tableDef(art.tabellen.kopf);
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT %2 FROM %1 ORDER BY %2")
                                         .arg(datenbank.quote(datenbank.storeTableName(art.tabellen.kopf)),
                                              datenbank.quote(def.fields.value(0).name)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }
};

// The lines of `vorher` that `nachher` does not hold, and the other way
// round ("- " and "+ " before them); empty when both are the same.
inline std::string abweichungen(const QStringList &vorher, const QStringList &nachher)
{
    QStringList anders;
    for (const QString &zeile : vorher)
        if (!nachher.contains(zeile))
            anders << QStringLiteral("- ") + zeile;
    for (const QString &zeile : nachher)
        if (!vorher.contains(zeile))
            anders << QStringLiteral("+ ") + zeile;
    return anders.join(u'\n').toStdString();
}

// What the register's own dialogs showed while the clerk closed them.
struct Gesehen
{
    QStringList nummern;     // copy and delete dialogs: "von/bis"
    QStringList druckTitel;  // the print dialog's caption
};

// Closes every modal form the register opens as the clerk would: a copy or
// delete dialog with OK where `nummernAnnehmen` says so (noting what it
// proposes), every other form cancelled. Nothing can hang the test.
class Schliesser
{
public:
    explicit Schliesser(Gesehen &gesehen) : gesehen_(gesehen)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { schliessen(); });
        timer_.start();
    }
    // The next copy or delete dialog: these numbers typed (empty: as
    // proposed) and OK.
    std::optional<std::pair<QString, QString>> nummernAnnehmen;
    // The print dialog prints (onto the recording) instead of cancelling.
    bool drucken = false;
    // What the clerk does in the search dialog; unset, it is cancelled.
    std::function<void(TfrmSuche &)> suchen;

private:
    void schliessen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // A form still open after its answer (a print that failed) is
        // cancelled.
        if (modal == zuletzt_) {
            if (++offenSeit_ == 20)
                abbrechen(modal);
            return;
        }
        zuletzt_ = modal;
        offenSeit_ = 0;
        if (auto *dialog = qobject_cast<NummernDialog *>(modal)) {
            gesehen_.nummern << dialog->Edit1->text() + u'/' + dialog->Edit2->text();
            if (!nummernAnnehmen) {
                dialog->CancelBtn->click();
                return;
            }
            if (!nummernAnnehmen->first.isEmpty())
                dialog->Edit1->setText(nummernAnnehmen->first);
            if (!nummernAnnehmen->second.isEmpty())
                dialog->Edit2->setText(nummernAnnehmen->second);
            nummernAnnehmen.reset();
            dialog->OKBtn->click();
            return;
        }
        if (auto *suche = qobject_cast<TfrmSuche *>(modal); suche && suchen) {
            suchen(*suche);
        } else if (auto *druck = qobject_cast<TfrmBelegdruck *>(modal)) {
            gesehen_.druckTitel << druck->windowTitle();
            (drucken ? druck->BtnOK : druck->BtnAbbruch)->click();
        } else {
            abbrechen(modal);
        }
    }

    static void abbrechen(QWidget *modal)
    {
        if (auto *form = qobject_cast<ui::Form *>(modal))
            form->setModalResult(ui::ModalResult::Cancel);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    }

    Gesehen &gesehen_;
    QTimer timer_;
    QPointer<QWidget> zuletzt_;
    int offenSeit_ = 0;
};
