/*
 * Exports the declarations of a date range to a text file or a spreadsheet. ListeDrucken runs the
 * whole dialogue with the user: it takes range and target from TfrmDates, has ListeLesen collect
 * the rows and passes them to one of the two writers. Both writers number the rows from 1 in the
 * order read, so the sequence is settled by the table index alone.
 */
#include "sad_export/ListeExport.h"

#include "common/dienste/Util.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"
#include "platform/files/formats/XlsxFile.h"
#include "platform/sys/GermanFormat.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"
#include "sad_export/TfrmDates.h"

#include <QCheckBox>

namespace {

QString links(const QString &text, int breite)
{
    return text.leftJustified(breite, u' ', false);
}

QString rechts(const QString &text, int breite)
{
    return text.rightJustified(breite, u' ', false);
}

// An amount as the clerk wrote it ("1.234,50") as a number; what is no
// number ("unentgeltlich") as it stands.
QVariant zahlOderText(const QString &text)
{
    // Trimming serves the parsing only; a text that is no number goes back with its blanks.
    if (const std::optional<double> zahl = sys::german::parseTypedNumber(text.trimmed()))
        return *zahl;
    return text;
}

} // namespace

QList<Listenzeile> ListeLesen(db::Database &datenbank, const QDate &von, const QDate &bis)
{
    db::Table erklaerungen(datenbank, QStringLiteral("EINHEIT"));
    erklaerungen.setReadOnly(true);
    // The range below gives one value per end, which applies to datum as the leading index field,
    // so the index has to be chosen first. belegnr settles the order within a day.
    erklaerungen.setIndexFieldNames(QStringLiteral("datum;belegnr"));
    erklaerungen.open();
    erklaerungen.setRange({von}, {bis});
    QList<Listenzeile> zeilen;
    for (erklaerungen.first(); !erklaerungen.eof(); erklaerungen.next())
        zeilen << Listenzeile{erklaerungen[QStringLiteral("AENR")].asString(),
                              erklaerungen[QStringLiteral("datum")].asDate(),
                              erklaerungen[QStringLiteral("f17_2")].asString(),
                              erklaerungen[QStringLiteral("f22_2")].asString(),
                              erklaerungen[QStringLiteral("f7")].asString()};
    return zeilen;
}

QString ListenTextzeile(int nummer, const Listenzeile &zeile)
{
    // With values that fit, the line is 5 + 1 + 11 + 11 + 18 + 14 + 1 + 23 = 84 characters long.
    // An invalid date becomes 11 blanks, so the columns after it stay in place.
    return rechts(QString::number(nummer), 5) + u' ' + links(zeile.aenr, 11)
        + links(zeile.datum.isValid() ? db::formatDate(zeile.datum) : QString(), 11) + links(zeile.land, 18)
        + rechts(zeile.betrag, 14) + u' ' + links(zeile.bezug, 23);
}

void ListeAlsText(const QString &datei, const QList<Listenzeile> &zeilen)
{
    QStringList text;
    for (int i = 0; i < zeilen.size(); ++i)
        text << ListenTextzeile(i + 1, zeilen[i]);
    sys::writeTextLines(datei, text, sys::CodePage::Windows1252, sys::LineEnding::CrLf);
}

void ListeAlsTabelle(const QString &datei, const QList<Listenzeile> &zeilen)
{
    // The amount column a number, so the sheet can sum it; the references,
    // which may be digits with leading zeros, stay text.
    constexpr int betragsspalte = 4;
    files::XlsxWriter tabelle(datei);
    // The column counts from 0: the amount is the fifth value of the row written below. Reordering
    // that row means changing betragsspalte too.
    tabelle.setNumberFormat(betragsspalte, QStringLiteral("#,##0.00"));
    for (int i = 0; i < zeilen.size(); ++i) {
        const Listenzeile &zeile = zeilen[i];
        tabelle.writeRow({i + 1, zeile.aenr, zeile.datum.isValid() ? QVariant(zeile.datum) : QVariant(), zeile.land,
                          zahlOderText(zeile.betrag), zeile.bezug});
    }
    tabelle.commit();
}

void ListeDrucken(db::Database &datenbank, QWidget *parent)
{
    TfrmDates dialog(parent);
    if (dialog.showModal() != ui::ModalResult::Ok)
        return;
    // Used twice, so both reads take the same range and report an empty result alike. The dialog
    // object outlives its closing, which keeps its dates readable here.
    const auto lesen = [&] {
        const QList<Listenzeile> zeilen = ListeLesen(datenbank, dialog.von(), dialog.bis());
        if (zeilen.isEmpty())
            ui::showInformation(QStringLiteral("Es wurde kein Datensatz mit dieser Auswahl gefunden!"));
        return zeilen;
    };
    // The first read only decides whether asking for a file makes sense; its rows are dropped.
    if (lesen().isEmpty())
        return;
    // One box is enough to decide: the dialog returns Ok only with a box ticked, so an unticked
    // CheckBox1 means the text file.
    const bool tabelle = dialog.CheckBox1->isChecked();
    ui::FileRequest anfrage;
    anfrage.folder = ProgrammVerzeichnis();
    anfrage.filter = tabelle ? QStringLiteral("Excel-Datei (*.xlsx)") : QStringLiteral("Text-Datei (*.txt)");
    anfrage.defaultSuffix = tabelle ? QStringLiteral("xlsx") : QStringLiteral("txt");
    const std::optional<QString> datei = ui::dialogs().saveFile(anfrage);
    if (!datei)
        return;
    // The declarations as stored when the file is written: another
    // workstation may have changed or deleted some while it was chosen.
    const QList<Listenzeile> zeilen = lesen();
    // If the range has become empty meanwhile, no writer is called and the success message is not
    // shown.
    if (zeilen.isEmpty())
        return;
    {
        // Lives only for this block, so it is gone before the closing message appears.
        ui::WaitCursor sanduhr;
        if (tabelle)
            ListeAlsTabelle(*datei, zeilen);
        else
            ListeAlsText(*datei, zeilen);
    }
    ui::showInformation(QStringLiteral("Die Liste wurde exportiert!"));
}
