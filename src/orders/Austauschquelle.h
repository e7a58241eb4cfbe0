#pragma once

#include "platform/files/DelimitedSource.h"
#include "platform/files/formats/DelimitedText.h"
#include "platform/files/formats/FileError.h"
#include "platform/files/formats/ForeignData.h"
#include "platform/files/formats/ForeignFile.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// A file other systems exchange records in, read row by row: the values
// typed as the file layer reads them (texts for delimited text).
class Austauschquelle
{
public:
    virtual ~Austauschquelle() = default;
    // The field names; for delimited text the first line, read off.
    virtual QStringList feldnamen() = 0;
    // The next row; a text holding a NUL character is refused with file,
    // place and field (FileError).
    bool naechste(QVariantList &werte);
    virtual db::FieldType typ(qsizetype feld) const = 0;
    // "Zeile 7", "Satz 6": where the row read last stands.
    virtual QString stelle() const = 0;
    // dBase cuts field names to ten characters.
    virtual bool kurzeNamen() const { return false; }
    QString datei;
    // The table's exchange layout the file is read in.
    db::TableDef layout;

protected:
    virtual bool lesen(QVariantList &werte) = 0;
    // The field names as read; a message names a field by them.
    QStringList namen_;
};

// A table file (dBase, Paradox, text table, Access) read whole; its rows
// in the file's order or in one given.
class Tabellenquelle : public Austauschquelle
{
public:
    Tabellenquelle(files::ForeignData daten, const QString &name, bool kurzeNamen = false);

    QStringList feldnamen() override;
    db::FieldType typ(qsizetype feld) const override;
    QString stelle() const override;
    bool kurzeNamen() const override { return kurzeNamen_; }

    const files::ForeignData &daten() const { return daten_; }
    // The rows to read, by their place in the file.
    void folge(std::vector<std::size_t> zeilen) { folge_ = std::move(zeilen); }
    // The rows of each key of koepfe's first field, in koepfe's order, read
    // by this source's first field; rows of no key stay out. One pass over
    // each.
    void nachKoepfen(const std::vector<QVariantList> &koepfe);

protected:
    bool lesen(QVariantList &werte) override;

private:
    files::ForeignData daten_;
    std::vector<std::size_t> folge_;
    std::size_t satz_ = 0;
    bool kurzeNamen_ = false;
};

// A table's delimited exchange file (common/dienste/Austauschlayout.h).
class Textquelle : public Austauschquelle
{
public:
    Textquelle(const QString &name, const files::DelimitedFormat &format, const db::TableDef &tabelle);

    QStringList feldnamen() override;
    db::FieldType typ(qsizetype) const override { return db::FieldType::Alpha; }
    QString stelle() const override;

protected:
    bool lesen(QVariantList &werte) override;

private:
    std::unique_ptr<files::DelimitedSource> quelle_;
};

// The chooser's delimited formats: read by this program, not as tables.
bool istTextformat(int format);
// How a table file is read: by its extension, else by the chosen format.
files::OpenOptions tabellenoptionen(const QString &datei, int format);
// The file of the table as a source of the chosen format, read in the
// table's exchange layout (throws FileError).
std::unique_ptr<Austauschquelle> quelleOeffnen(const QString &datei, int format,
                                               const files::DelimitedFormat &textformat, const db::TableDef &tabelle);

// The source's field names are its layout's, by place and without regard to
// case; throws db::DatabaseError with the message of a wrong structure and
// the first field that differs.
void strukturPruefen(Austauschquelle &quelle);

// The value for a field of zieltyp: texts read as that type, other values
// through their text; std::nullopt when it is none.
std::optional<QVariant> zielwert(const QVariant &wert, db::FieldType quelltyp, db::FieldType zieltyp);

// A text for a text field that the field takes as it is (not blank: blank
// text is null).
bool textUebernehmen(const QVariant &wert, db::FieldType zieltyp);

// A date with an optional time, as the clerk's settings write it; null for
// blank text.
std::optional<QVariant> datumMitZeit(const QString &text);

// "Datei ...: Zeile 7, Feld X: 'y' ist kein gültiger Wert."
files::FileError wertfehler(const Austauschquelle &quelle, const QString &feld, const QString &text);
