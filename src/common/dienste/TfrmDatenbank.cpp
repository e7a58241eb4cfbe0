/*
 * Modal chooser for a database file format with the separator and quote character of delimited
 * text, and the mapping from a format to a file dialog's filter. The radio group's index is the
 * state the rest hangs on: a click or setFormatIndex leads to formatGewaehlt, which switches the
 * two combo boxes. The button runs the character checks in schliessen, while done decides from the
 * chosen format how the dialog ends. formatIndex and textformat hand the choice out, and the same
 * index drives dateifilterSetzen.
 */
#include "common/dienste/TfrmDatenbank.h"

#include "common/dienste/RadioGroup.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDatenbank::TfrmDatenbank(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDatenbank"));
    setWindowTitle(QStringLiteral("Datenbankformat wählen"));

    RadioGroup1 = new RadioGroup(QString(), body());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The position in this list is the format index, so the order must match the Datenbankformat
    // constants: "Text (DELIMITED)" is the fourth item, index 3.
    for (const char *format : {"DBase", "Paradox", "Text (FIXED)", "Text (DELIMITED)", "CSV-Dateien"})
        RadioGroup1->addItem(QString::fromUtf8(format));

    const auto auswahl = [this](const QString &name, const QStringList &eintraege) {
        auto *box = new QComboBox(body());
        box->setObjectName(name);
        // Characters beyond the two offered can be typed, which is why textformat and schliessen
        // test the length of the text.
        box->setEditable(true);
        box->addItems(eintraege);
        box->setCurrentIndex(0);
        return box;
    };
    ComboBox1 = auswahl(QStringLiteral("ComboBox1"), {QStringLiteral(";"), QStringLiteral(",")});
    ComboBox2 = auswahl(QStringLiteral("ComboBox2"), {QStringLiteral("\""), QStringLiteral("'")});
    BitBtn1 = new QPushButton(QStringLiteral("Schließen"), body());
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *trennung = new QFormLayout;
    trennung->addRow(QStringLiteral("Feldtrennzeichen:"), ComboBox1);
    trennung->addRow(QStringLiteral("Textbegrenzungszeichen:"), ComboBox2);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(RadioGroup1);
    layout->addLayout(trennung);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);

    connect(RadioGroup1, &RadioGroup::itemClicked, this, [this] { formatGewaehlt(); });
    connect(BitBtn1, &QPushButton::clicked, this, ui::guarded([this] { schliessen(); }));
    // Brings the combo boxes in line with the radio group before the first click.
    formatGewaehlt();
}

int TfrmDatenbank::formatIndex() const
{
    return RadioGroup1->itemIndex();
}

void TfrmDatenbank::setFormatIndex(int index)
{
    RadioGroup1->setItemIndex(index);
    formatGewaehlt();
}

files::DelimitedFormat TfrmDatenbank::textformat() const
{
    files::DelimitedFormat format;
    // A text that is empty or longer than one character leaves the default of DelimitedFormat in
    // place, so front() is not reached on an empty string.
    if (ComboBox1->currentText().size() == 1)
        format.separator = ComboBox1->currentText().front();
    if (ComboBox2->currentText().size() == 1)
        format.quote = ComboBox2->currentText().front();
    return format;
}

void TfrmDatenbank::formatGewaehlt()
{
    const bool getrennt = formatIndex() == Datenbankformat::TextDelimited;
    ComboBox1->setEnabled(getrennt);
    ComboBox2->setEnabled(getrennt);
}

void TfrmDatenbank::schliessen()
{
    const auto abgelehnt = [](const QString &text, QComboBox *box) {
        ui::showMessage(text);
        box->setFocus();
    };
    if (ComboBox1->currentText().size() != 1)
        return abgelehnt(QStringLiteral("Feldtrennzeichen muss genau EIN Zeichen enthalten !"), ComboBox1);
    if (ComboBox2->currentText().size() != 1)
        return abgelehnt(QStringLiteral("Textbegrenzungszeichen muss genau EIN Zeichen enthalten !"), ComboBox2);
    // With the same character for both, a reader of the file could not tell the end of a field
    // from a quote.
    if (ComboBox1->currentText() == ComboBox2->currentText())
        return abgelehnt(QStringLiteral("Feldtrennzeichen und Textbegrenzungszeichen müssen unterschiedlich sein !"),
                         ComboBox1);
    setModalResult(ui::ModalResult::Ok);
}

// The result passed in is ignored. With a format chosen the dialog ends with Ok, however it was
// closed. Without one, Yes returns before the base class is called, so the dialog stays open, and
// No ends it with Cancel.
void TfrmDatenbank::done(int)
{
    if (formatIndex() >= 0)
        return ui::Form::done(ui::ModalResult::Ok);
    if (ui::messageDlg(QStringLiteral("Sie haben kein Datenbank-Format angegeben!\nMöchten Sie nun eines wählen"),
                       ui::MessageType::Warning, ui::Buttons::YesNo)
        == ui::ModalResult::Yes)
        return;
    ui::Form::done(ui::ModalResult::Cancel);
}

void dateifilterSetzen(ui::FileRequest &frage, int format, QString &filter)
{
    switch (format) {
    case Datenbankformat::DBase:
        filter = QStringLiteral("DBase (*.DBF *.dbf)");
        frage.defaultSuffix = QStringLiteral("DBF");
        break;
    case Datenbankformat::Paradox:
        filter = QStringLiteral("Paradox (*.DB *.db)");
        frage.defaultSuffix = QStringLiteral("DB");
        break;
    case Datenbankformat::TextFixed:
    case Datenbankformat::TextDelimited:
        filter = QStringLiteral("Text-Datei (*.TXT *.txt)");
        frage.defaultSuffix = QStringLiteral("TXT");
        break;
    // CsvDateien (4) and Keines (-1) land here: filter and default suffix stay as they came in,
    // and the request gets the filter left by the call before.
    default:
        break;
    }
    frage.filter = filter;
}
