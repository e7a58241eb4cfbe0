#pragma once

#include "platform/ui/Form.h"

#include <QVariant>

#include <functional>
#include <optional>

class Datensatznavigator;
class QLabel;
class TSR_dbGrid;

namespace db {
class DataSource;
class Table;
}
namespace ui {
class DataComboBox;
class DataEdit;
class SpeedButton;
}

// The users form "Benutzerverwaltung". The administrator ("Systemverwalter")
// adds, edits and deletes users; anybody else may change only his own entry.
// Every new user gets a number of his own and his own folder with a copy of
// the print settings. There is at most one administrator when the
// administrator closes the form; when it opens and there is none, one is
// created.
class TfrmBenutzer : public ui::Form
{
    Q_OBJECT
public:
    // loggedInUser: the short name of the user working now.
    explicit TfrmBenutzer(const QString &loggedInUser, QWidget *parent = nullptr);
    ~TfrmBenutzer() override;

    // A record was posted while the form was open.
    bool GeaenderteDaten() const { return gespeichert_; }

    db::Table *tbBenutzer;
    db::DataSource *dsBenutzer;
    TSR_dbGrid *DBGrid1;
    ui::DataEdit *DBEdit1;   // Kurzname
    ui::DataEdit *DBEdit2;   // Name
    ui::DataEdit *DBEdit3;   // Vorname
    ui::DataEdit *DBEdit4;   // Telefon
    ui::DataEdit *DBEdit5;   // UnserZeichen
    ui::DataEdit *DBEdit6;   // Passwort
    ui::DataComboBox *DBComboBox1;   // Funktion
    ui::SpeedButton *sbErster;
    ui::SpeedButton *sbVorheriger;
    ui::SpeedButton *sbNaechster;
    ui::SpeedButton *sbLetzter;
    ui::SpeedButton *sbHinzufuegen;
    ui::SpeedButton *sbLoeschen;
    ui::SpeedButton *sbBearbeiten;
    ui::SpeedButton *sbSuche;
    ui::SpeedButton *sbSchliessen;

protected:
    bool closeQuery() override;

private:
    void FormShow(const QString &loggedInUser);
    int Systemverwalter();
    // A statement over the user numbers: %1 the table, %2 the number.
    QVariant UserNrAbfrage(const QString &was, const QVariantList &werte = {});
    int HoechsteUserNr();
    // Gives the new user the number drawn and makes his folder; false when
    // the folder could not be made.
    bool NeuerBenutzer();
    void ordnerFehler();
    // In the write of a new user, the table held: a number another
    // workstation stored meanwhile is not his.
    void UserNrImSchreiben();
    // The current record is one the user working now may change.
    bool EigenerEintrag();
    void EigenemKurznamenFolgen();
    void EingabenFreigeben();
    void Hinzufuegen();
    void Bearbeiten();
    void Loeschen();
    void Suchen();
    // What the user being edited holds is stored in one write group, which
    // a new user's number is checked in.
    void speichernUnd(const std::function<void()> &danach = {});

    bool gespeichert_ = false;
    bool alleLoeschen_ = false;
    int neueUserNr_ = 0;
    Datensatznavigator *navigator_ = nullptr;
    bool verwalter_ = false;
    // An ordinary user's own entry by its key, which no other entry has
    // (none found: nullopt); it follows his own change of his short name.
    std::optional<QString> eigenerKurzname_;
    bool eigenerGeaendert_ = false;
};

// The menu item "&Benutzer": the form, modally; afterwards the reminder that
// changes need a new start.
void BenutzerVerwalten(const QString &loggedInUser, QWidget *parent = nullptr);
