/*
 * Leads the import from the question about the format to the result. The register is closed first,
 * then format and files are taken from the settings or asked for, and logistikEinlesen does the
 * replacing while reporting to a small progress window. What was chosen goes back into the
 * settings, which is what lets the next opening offer run without questions. Cancelling a file
 * dialog ends the import before any record is touched.
 */
#include "orders/LogistikImport.h"

#include "common/dienste/Ini.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TfrmDatenbank.h"
#include "common/register/TfrmRegie.h"
#include "orders/LogistikEinlesen.h"

#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Keys of the stored choices: the format as a number, the other two as full paths. The positions
// key stays unused while the format is Access.
const QString formatSchluessel = u"LogistikDBFormat"_s;
const QString kopfSchluessel = u"LogistikDBPfad"_s;
const QString positionsSchluessel = u"LogistikDB2"_s;

// The open dialog's filter and default extension of a format; for
// "CSV-Dateien" and none it keeps the one it had.
void filterSetzen(ui::FileRequest &frage, int format)
{
    // Static, so the filter outlives the call and is shared by the header and the positions
    // dialog.
    static QString filter = u"Access-Datenbank (*.mdb)"_s;
    if (format == Datenbankformat::MicrosoftAccess) {
        filter = u"MS - Access (*.MDB *.mdb)"_s;
        frage.defaultSuffix = u"MDB"_s;
    }
    dateifilterSetzen(frage, format, filter);
}

// The file under schluessel, or the one the clerk chooses (asked until it
// exists); none on cancel.
std::optional<QString> dateiWaehlen(const QString &titel, const QString &schluessel, int format, bool ohneDialog)
{
    const QString gespeichert = IniLesen(schluessel, {});
    // A stored path is accepted silently only while the file still exists; otherwise even the
    // opening offer shows the dialog.
    if (ohneDialog && !gespeichert.isEmpty() && QFileInfo(gespeichert).isFile())
        return gespeichert;
    ui::FileRequest frage;
    frage.caption = titel;
    frage.folder = gespeichert.isEmpty() ? QString() : QFileInfo(gespeichert).absolutePath();
    filterSetzen(frage, format);
    // A name that is no existing file, a folder for instance, brings the same dialog up again.
    // Cancel is the only other way out.
    for (;;) {
        const std::optional<QString> name = ui::dialogs().openFile(frage);
        if (!name)
            return std::nullopt;
        if (QFileInfo(*name).isFile()) {
            const QString voll = QFileInfo(*name).absoluteFilePath();
            // Stored as soon as it is chosen, so the path is remembered even if the import fails
            // afterwards.
            IniSchreiben(schluessel, voll);
            return voll;
        }
    }
}

// The modeless window that shows where the import stands.
class Fortschrittsfenster : public QWidget
{
public:
    Fortschrittsfenster() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
    {
        setObjectName(u"frmStart"_s);
        setWindowTitle(u"Daten-Import"_s);
        meldung_ = new QLabel(this);
        meldung_->setObjectName(u"lblMeldung"_s);
        balken_ = new QProgressBar(this);
        balken_->setObjectName(u"ProgressBar1"_s);
        // QProgressBar ignores values outside its range, so a step reported above 88 would leave
        // the bar where it was.
        balken_->setRange(0, 88);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(meldung_);
        layout->addWidget(balken_);
        resize(380, 90);
    }

    void melden(int wert, const QString &text)
    {
        balken_->setValue(wert);
        // An empty text moves the bar and keeps the last message.
        if (!text.isEmpty())
            meldung_->setText(text);
        // The import runs in the interface's own thread, so the window is repainted only here.
        // User input is held back, or a click could start something else while the tables are
        // being replaced.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QLabel *meldung_;
    QProgressBar *balken_;
};

} // namespace

void LogistikImportieren(TfrmRegie &regie, Importanlass anlass)
{
    // Only the opening offer may take the stored format and files as they
    // are; the button asks again.
    const bool ohneDialog = anlass == Importanlass::Angebot;

    Belegregister &register_ = regie.regie();
    // The guard reopens the register on every way out from here, be it a cancel, an error or an
    // exception passing through.
    register_.schliessen();
    const auto wiederOeffnen = qScopeGuard([&register_] { register_.oeffnen(); });

    Logistikquelle quelle;
    {
        TfrmDatenbank frmDatenbank(&regie);
        // The added entry has to end up at index 5, because the code compares formatIndex() with
        // Datenbankformat::MicrosoftAccess.
        frmDatenbank.RadioGroup1->addItem(u"Microsoft Access"_s);
        // A stored number outside the known formats, such as 9, is treated as Keines, and the
        // chooser is then shown even for the opening offer.
        int format = IniLesen(formatSchluessel, u"0"_s).toInt();
        if (format < Datenbankformat::DBase || format > Datenbankformat::MicrosoftAccess)
            format = Datenbankformat::Keines;
        frmDatenbank.setFormatIndex(format);
        bool zeigen = format == Datenbankformat::Keines;
        if (!zeigen && !ohneDialog)
            zeigen = ui::messageDlg(u"Möchten Sie ein anderes Datenbank-Format importieren?"_s,
                                    ui::MessageType::Confirmation, ui::Buttons::YesNo)
                     == ui::ModalResult::Yes;
        if (zeigen)
            frmDatenbank.showModal();
        // Read from the chooser whether or not it was shown; a stored format was put into it
        // above.
        quelle.format = frmDatenbank.formatIndex();
        quelle.textformat = frmDatenbank.textformat();
        IniSchreiben(formatSchluessel, QString::number(quelle.format));
    }

    const auto kopf = dateiWaehlen(u"Logistik-Kopfdaten"_s, kopfSchluessel, quelle.format, ohneDialog);
    if (!kopf)
        return;
    quelle.kopfdatei = *kopf;
    // An Access database holds headers and positions together, so positionsdatei stays empty for
    // it.
    if (quelle.format != Datenbankformat::MicrosoftAccess) {
        const auto positionen =
            dateiWaehlen(u"Logistik-Positionen"_s, positionsSchluessel, quelle.format, ohneDialog);
        if (!positionen)
            return;
        quelle.positionsdatei = *positionen;
    }

    // Held by pointer so that the error branch can remove the window before its message appears;
    // it stays on top and could cover the box.
    auto fenster = std::make_unique<Fortschrittsfenster>();
    fenster->show();
    fenster->melden(5, u"Öffne Datenbanken... Bitte warten..."_s);
    try {
        logistikEinlesen(register_.datenbank(), quelle,
                         [&fenster](int wert, const QString &text) { fenster->melden(wert, text); });
    } catch (const db::DatabaseError &fehler) {
        fenster.reset();
        ui::messageDlg(fehler.message(), ui::MessageType::Error, ui::Buttons::Ok);
    }
}
