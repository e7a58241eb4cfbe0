#pragma once

#include "support/ModalForms.h"
#include "support/PdfWords.h"
#include "support/RecordingWeitergabe.h"
#include "support/TempFolder.h"

#include "common/register/Belegformular.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/print/PdfBackend.h"
#include "platform/print/RecordingBackend.h"

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Forwards every print to the recording and, while a test sets one, to a PDF
// file as well.
class PdfWeitergabe : public RecordingWeitergabe
{
public:
    PdfWeitergabe(print::RecordingBackend &aufnahme, print::PdfBackend &pdf) : RecordingWeitergabe(aufnahme), pdf_(pdf) {}
    void beginJob(const QString &t, const print::JobOptions &o) override { RecordingWeitergabe::beginJob(t, o), pdf_.beginJob(t, o); }
    void newPage() override { RecordingWeitergabe::newPage(), pdf_.newPage(); }
    void endJob() override { RecordingWeitergabe::endJob(), pdf_.endJob(); }
    void abortJob() override { RecordingWeitergabe::abortJob(), pdf_.abortJob(); }
    void drawText(const print::TextOperation &o) override { RecordingWeitergabe::drawText(o), pdf_.drawText(o); }
    void drawLine(const print::LineOperation &o) override { RecordingWeitergabe::drawLine(o), pdf_.drawLine(o); }
    void drawShape(const print::ShapeOperation &o) override { RecordingWeitergabe::drawShape(o), pdf_.drawShape(o); }
    void drawImage(const print::ImageOperation &o) override { RecordingWeitergabe::drawImage(o), pdf_.drawImage(o); }

private:
    print::PdfBackend &pdf_;
};

// The names of the page kinds a family prints on.
inline QStringList seitenartnamen(const Belegart &art)
{
    QStringList namen;
    for (const Seitenart &seitenart : art.druck.seitenarten)
        namen << seitenart.name;
    return namen;
}

// What a document print needs around it: a program folder (INI file, lists
// beside the program), the user's print settings with the given page kinds
// on the printer "Laser", one copy each, and every print recorded.
struct Druckumgebung
{
    explicit Druckumgebung(const QStringList &seitenarten)
    {
        hatteHome = qEnvironmentVariableIsSet("RAZAZU_HOME");
        alteHome = qgetenv("RAZAZU_HOME");
        qputenv("RAZAZU_HOME", programm.path().toUtf8());
        vorherigeListe = setDruckerListeQuelle(
            [] { return print::PrinterList{{QStringLiteral("Laser"), QStringLiteral("Nadel")}, QStringLiteral("Laser")}; });
        vorherigerAnschluss = setDruckerAnschluss([this](const QString &) -> std::unique_ptr<print::PrintBackend> {
            if (pdf)
                return std::make_unique<PdfWeitergabe>(aufnahme, *pdf);
            return std::make_unique<RecordingWeitergabe>(aufnahme);
        });
        benutzer.setPath(benutzerOrdner.path());
        benutzer.open();
        benutzer.createTable(Tabelle_S_BENUTZ());
        for (const QString &name : seitenarten)
            seitenart(name, 1);
    }
    ~Druckumgebung()
    {
        setDruckerListeQuelle(vorherigeListe);
        setDruckerAnschluss(vorherigerAnschluss);
        benutzer.close();
        if (hatteHome)
            qputenv("RAZAZU_HOME", alteHome);
        else
            qunsetenv("RAZAZU_HOME");
    }
    Druckumgebung(const Druckumgebung &) = delete;
    Druckumgebung &operator=(const Druckumgebung &) = delete;

    void seitenart(const QString &name, int kopien, int spalte = 0, int zeile = 0,
                   const QString &drucker = QStringLiteral("Laser"))
    {
        benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\" WHERE \"name\" = ?"), {name});
        benutzer.execute(QStringLiteral("INSERT INTO \"S_BENUTZ\" VALUES (?, ?, ?, ?, ?)"),
                         {name, drucker, spalte, zeile, kopien});
    }

    // The printer the row of that page kind names.
    QString schnittstelle(const QString &name)
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT \"schnittst\" FROM \"S_BENUTZ\" WHERE \"name\" = ?"),
                                 {name})
            .toString();
    }
    // How many page kinds the user's print settings hold.
    int seitenartZeilen()
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt();
    }

    // Every printed text that reads `text`, in print order.
    QList<print::RecordingBackend::Text> texte(const QString &text) const
    {
        QList<print::RecordingBackend::Text> gefunden;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                gefunden << t;
        return gefunden;
    }
    // The one printed text that reads `text`; printed more often or not at
    // all fails the test.
    print::RecordingBackend::Text einText(const QString &text) const
    {
        const auto gefunden = texte(text);
        EXPECT_EQ(gefunden.size(), 1) << text.toStdString();
        return gefunden.value(0);
    }
    // Every text printed with its top-left at that place, in print order.
    QStringList texteAn(QPoint an) const
    {
        return texteWo([an](const print::RecordingBackend::Text &t) { return t.position == an; });
    }
    // The texts of a job (from 0), in print order.
    QStringList texteVon(int job) const
    {
        return texteWo([job](const print::RecordingBackend::Text &t) { return t.job == job; });
    }
    // The items ("Ware n") each job printed, in print order.
    QList<QStringList> warenJeAuftrag() const
    {
        QList<QStringList> auftraege;
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            QStringList waren;
            for (const QString &text : texteVon(job))
                if (text.startsWith(QLatin1String("Ware ")))
                    waren << text;
            auftraege << waren;
        }
        return auftraege;
    }
    QStringList texteWo(const std::function<bool(const print::RecordingBackend::Text &)> &bedingung) const
    {
        QStringList gefunden;
        for (const auto &t : aufnahme.texts())
            if (bedingung(t))
                gefunden << t.text;
        return gefunden;
    }

    // Runs `drucken` with every print going to the PDF `name` in the program
    // folder as well; copies the file where the environment variable
    // `kopieNach` says, to look at it, and reads its words back. `seiten`
    // gets the number of pages written.
    PdfWords alsPdf(const QString &name, const char *kopieNach, const std::function<void()> &drucken,
                    int *seiten = nullptr)
    {
        const QString datei = programm.file(name);
        {
            print::PdfBackend ausgabe(datei);
            pdf = &ausgabe;
            drucken();
            ausgabe.finish();
            pdf = nullptr;
            if (seiten)
                *seiten = ausgabe.pageCount();
        }
        if (const QString ziel = kopieNach ? qEnvironmentVariable(kopieNach) : QString(); !ziel.isEmpty())
            QFile::copy(datei, ziel);
        return PdfWords::read(datei);
    }

    TempFolder programm;
    TempFolder benutzerOrdner;
    db::Database &benutzer = db::Database::alias(QStringLiteral("Razazu"));
    print::RecordingBackend aufnahme;
    print::PdfBackend *pdf = nullptr;
    DruckerListeQuelle vorherigeListe;
    DruckerAnschluss vorherigerAnschluss;
    bool hatteHome = false;
    QByteArray alteHome;
};

// The print dialog of the family on document `nummer`, shown.
inline std::unique_ptr<TfrmBelegdruck> druckdialog(const Belegart &art, db::Database &datenbank, qint64 nummer)
{
    auto dialog = std::make_unique<TfrmBelegdruck>(art, datenbank);
    EXPECT_TRUE(dialog->belegSuchen(nummer));
    dialog->show();
    return dialog;
}

// The captions of the print dialog on the register's current document as
// the register's "&Drucken" and then its entry form's open it (the form
// showing `status`), each dialog cancelled.
inline QStringList druckdialogTitel(TfrmRegie &regie, const QString &status)
{
    ModalForms formulare;
    QStringList titel;
    auto schliessen = [&](TfrmBelegdruck &druck) {
        titel << druck.windowTitle();
        druck.BtnAbbruch->click();
    };
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    regie.Drucken();
    Belegformular form(regie, status);
    form.show();
    formulare.whenShown<TfrmBelegdruck>(schliessen);
    form.Drucken();
    form.setModalResult(ui::ModalResult::Cancel);
    return titel;
}

// What the print settings editor showed: the page kind it stood on, and
// every page kind it lists, sorted.
struct SeitenartenGezeigt
{
    QString aufZeile;
    QStringList seitenarten;
};

// Opens the print settings editor through its menu item and closes it again.
inline SeitenartenGezeigt druckeinstellungenAnsehen(QAction &menuepunkt)
{
    SeitenartenGezeigt gezeigt;
    ModalForms editor;
    editor.whenShown<TfrmDrucker>([&](TfrmDrucker &drucker) {
        gezeigt.aufZeile = drucker.Table1->fieldByName(QStringLiteral("name")).asString();
        for (drucker.Table1->first(); !drucker.Table1->eof(); drucker.Table1->next())
            gezeigt.seitenarten << drucker.Table1->fieldByName(QStringLiteral("name")).asString();
        drucker.setModalResult(ui::ModalResult::Cancel);
    });
    menuepunkt.trigger();
    gezeigt.seitenarten.sort();
    return gezeigt;
}
