#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

namespace db {
class DataSource;
class Database;
class Table;
}
namespace ui {
class Form;
}
class QAbstractButton;

// A field of a shared record a dialog shows, with its caption there.
struct Satzfeld
{
    QString name;
    QString bezeichnung;   // "Nächste Nummer"
};

// What a dialog on fields of a record that several workstations change in
// turn (the parameter record S_PARAME) showed the clerk. Only what he changed
// goes back, in one short change that reads the record as the store holds it
// now: a value another workstation or the program itself moved meanwhile (the
// number proposal "&Neu" advanced) stays where it is unless he changed it too.
class GezeigteFelder
{
public:
    explicit GezeigteFelder(const QList<Satzfeld> &felder);

    // The values of the record's current row, as the dialog shows them now.
    void zeigen(db::Table &satz);
    const QVariantList &werte() const { return gezeigt_; }

    enum class Ausgang {
        Geschrieben,   // what he changed is stored, or he changed nothing
        Bleiben,       // refused for the moment: the dialog stays with his values
        Verlassen,     // refused for good: he leaves, his values dropped
    };
    // Writes the values of `eingabe` that differ from what was shown. A field
    // he changed that another workstation changed too since it was shown is
    // said once and nothing is written: his value stays in `eingabe` to be
    // confirmed, the fields he left take what the store holds now. Every
    // refusal is said to him once.
    Ausgang zurueckschreiben(db::Table &satz, QVariantList &eingabe);

private:
    QList<Satzfeld> felder_;
    QVariantList gezeigt_;
};

// The fields copied into a record of their own for the dialog to edit: the
// shared record stays free while the dialog is shown, and what the clerk
// changed goes back as GezeigteFelder writes it.
class Arbeitskopie
{
public:
    // The fields as the store holds them now, with their types and sizes.
    Arbeitskopie(db::Table &satz, const QList<Satzfeld> &felder);
    ~Arbeitskopie();
    Arbeitskopie(const Arbeitskopie &) = delete;
    Arbeitskopie &operator=(const Arbeitskopie &) = delete;

    // For the dialog's controls.
    db::DataSource &quelle();
    db::Table &kopie();

    // Shows the dialog on the copy. Its "OK" (`ok`, the button that closes
    // it with ModalResult::Ok) writes back what the clerk changed before it
    // closes: refused for the moment, or a box another workstation changed
    // too, the dialog stays with what he typed; refused for good, it closes,
    // said once. Any other end drops what he typed. Whether it was
    // confirmed and stored.
    bool bearbeiten(ui::Form &dialog, QAbstractButton &ok);

private:
    GezeigteFelder::Ausgang zurueckschreiben();

    db::Table &satz_;
    QList<Satzfeld> felder_;
    GezeigteFelder gezeigt_;
    std::unique_ptr<db::Database> speicher_;
    std::unique_ptr<db::Table> kopie_;
    std::unique_ptr<db::DataSource> quelle_;
};
