#pragma once

// Every document register the main window opens, on one store that holds
// every table of the program, and a clerk who answers whatever comes up: for
// the engine's behaviour tested once over every family.

#include "app/Tabellen.h"
#include "common/Belegart.h"
#include "common/Belegformular.h"
#include "common/Belegregister.h"
#include "common/NummernDialog.h"
#include "common/TSearchDlg.h"
#include "common/TfrmBelegdruck.h"
#include "common/TfrmRegie.h"
#include "common/TfrmSuche.h"
#include "common/Parameter.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SpeedButton.h"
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
#include "support/Testspeicher.h"
#include "transport/TfrmRegieCMR.h"
#include "transport/TfrmRegieDPD.h"
#include "transport/TfrmRegiePaket.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/TfrmRegieTNTWorldWide.h"
#include "transport/TfrmRegieUPS.h"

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

template<typename Register>
Registerart registerart(const char *name)
{
    return {name, [](db::Database &datenbank) { return std::make_unique<Register>(datenbank); },
            &Familie<Register>::art};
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

    // The header row of that number, every stored field, as the store holds it.
    QVariantList kopfzeile(const Belegart &art, qint64 nummer)
    {
        const db::TableDef def = datenbank.tableDef(art.tabellen.kopf);
        db::Query abfrage(datenbank, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                         .arg(datenbank.quote(datenbank.storeTableName(art.tabellen.kopf)),
                                              datenbank.quote(def.fields.value(0).name)));
        abfrage.bind(0, nummer);
        abfrage.open();
        QVariantList werte;
        if (abfrage.eof())
            return werte;
        for (const db::FieldDef &feld : def.fields)
            werte << abfrage.value(feld.name);
        return werte;
    }
    // Every line of that number in every line table, as the store holds them.
    QList<QVariantList> zeilen(const Belegart &art, qint64 nummer)
    {
        QList<QVariantList> alle;
        for (const QString &tabelle : art.zeilentabellen()) {
            const db::TableDef def = datenbank.tableDef(tabelle);
            db::Query abfrage(datenbank, QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                             .arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                                  datenbank.quote(def.fields.value(0).name),
                                                  datenbank.quote(def.fields.value(1).name)));
            abfrage.bind(0, nummer);
            for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
                QVariantList werte{tabelle};
                for (const db::FieldDef &feld : def.fields)
                    werte << abfrage.value(feld.name);
                alle << werte;
            }
        }
        return alle;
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

// A clerk who reads every message and answers it with its first button
// (OK, Yes), takes every proposal an input box makes and cancels every file,
// folder and printer choice.
class NachsichtigeDialoge : public ui::DialogService
{
public:
    NachsichtigeDialoge() { vorher_ = ui::setDialogService(this); }
    ~NachsichtigeDialoge() override { ui::setDialogService(vorher_); }
    NachsichtigeDialoge(const NachsichtigeDialoge &) = delete;
    NachsichtigeDialoge &operator=(const NachsichtigeDialoge &) = delete;

    int message(const ui::MessageRequest &anfrage) override
    {
        meldungen << anfrage.text;
        return ui::messageButtons(anfrage.buttons).first();
    }
    std::optional<QString> input(const ui::InputRequest &anfrage) override
    {
        meldungen << anfrage.prompt;
        return anfrage.value;
    }
    std::optional<QString> openFile(const ui::FileRequest &) override { return std::nullopt; }
    std::optional<QString> saveFile(const ui::FileRequest &) override { return std::nullopt; }
    ui::FolderResult chooseFolder(const ui::FolderRequest &) override { return {}; }
    std::optional<QFont> chooseFont(const QFont &) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    std::optional<QString> printerSetup(const QString &) override { return std::nullopt; }

    QStringList meldungen;

private:
    ui::DialogService *vorher_ = nullptr;
};

// What the register's own dialogs showed while the clerk closed them.
struct Gesehen
{
    QStringList nummern;     // copy and delete dialogs: "von/bis"
    QStringList formulare;   // the class of every other modal form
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

private:
    void schliessen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == zuletzt_)
            return;
        zuletzt_ = modal;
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
        gesehen_.formulare << QString::fromLatin1(modal->metaObject()->className());
        if (auto *druck = qobject_cast<TfrmBelegdruck *>(modal)) {
            gesehen_.druckTitel << druck->windowTitle();
            druck->BtnAbbruch->click();
        } else if (auto *form = qobject_cast<ui::Form *>(modal)) {
            form->setModalResult(ui::ModalResult::Cancel);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    }

    Gesehen &gesehen_;
    QTimer timer_;
    QPointer<QWidget> zuletzt_;
};
