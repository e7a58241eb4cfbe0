/*
 * Puts messages, questions and choices to the clerk in modal Qt dialogs with German wording. The
 * free functions at the end pack their arguments into a request and pass it to dialogs(), which
 * picks the installed service or else the StandardDialogs built here. Messages pass through say()
 * first, which may drop or postpone one that only tells; input requests go straight to the
 * service. The installed service and the printer setup handler are shared by the whole program and
 * stay until they are replaced.
 */
#include "StandardDialogs.h"

#include "Action.h"
#include "platform/db/PostGroup.h"

#include "Application.h"
#include "FolderDialog.h"
#include "Form.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Not owned: whoever installs a service keeps it alive until another one, or nullptr, takes its
// place.
DialogService *installedService = nullptr;

// A static inside the function is made at first use, so a handler can be set even while other
// files' globals are still being initialised.
PrinterSetupHandler &printerSetupHandler()
{
    static PrinterSetupHandler handler;
    return handler;
}

// The modal window comes first: a box opened from a modal form belongs to that form, not to a
// window it blocks. With neither window the result is null and the dialog has no parent.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon iconFor(MessageType type)
{
    switch (type) {
    case MessageType::Information: return QMessageBox::Information;
    case MessageType::Warning: return QMessageBox::Warning;
    case MessageType::Error: return QMessageBox::Critical;
    case MessageType::Confirmation: return QMessageBox::Question;
    case MessageType::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// The role only tells Qt how to arrange and treat the button; message() reads the answer from the
// button itself, so Ignore loses nothing by sharing the default role.
QMessageBox::ButtonRole roleFor(int result)
{
    switch (result) {
    case ModalResult::Ok:
    case ModalResult::Yes:
    case ModalResult::Retry:
        return QMessageBox::AcceptRole;
    case ModalResult::No:
        return QMessageBox::NoRole;
    case ModalResult::Cancel:
    case ModalResult::Abort:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

// What closing a box without a button means.
int escapeResult(const QList<int> &buttons)
{
    // The order decides: Yes/No/Cancel gives Cancel, Yes/No gives No, Abort/Retry/Ignore gives
    // Abort. A lone OK is found by none of these and is taken as the only button.
    for (int result : {int(ModalResult::Cancel), int(ModalResult::No), int(ModalResult::Abort)}) {
        if (buttons.contains(result))
            return result;
    }
    return buttons.size() == 1 ? buttons.first() : int(ModalResult::Cancel);
}

// Sets what opening and saving share; the callers add file mode and accept mode. Request fields
// left empty keep Qt's own defaults.
void germanFileDialog(QFileDialog &dialog, const FileRequest &request, bool saving)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.caption.isEmpty() ? (saving ? QStringLiteral("Speichern unter")
                                                              : QStringLiteral("Öffnen"))
                                                    : request.caption);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    // The folder goes before the file name: a name with a full path then takes the dialog to its
    // own folder.
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.filter.isEmpty())
        dialog.setNameFilter(request.filter);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
}

// The box's own details, behind a button worded as the error dialog's.
void showDetailsOnRequest(QMessageBox &box, const QString &details, const QList<QAbstractButton *> &answers)
{
    // This makes Qt add a button of its own, which the loop finds as the one push button not among
    // the answers. The answers must therefore be in the box already, or they would be reworded as
    // well.
    box.setDetailedText(details);
    for (QPushButton *button : box.findChildren<QPushButton *>()) {
        if (answers.contains(button))
            continue;
        button->setText(QStringLiteral("Details >"));
        // After the box's own handler, which words the button in Qt's way.
        QObject::connect(
            button, &QPushButton::clicked, button,
            [button, open = false]() mutable {
                // The details start hidden and each click turns them over, so open follows what
                // the box shows.
                open = !open;
                button->setText(open ? QStringLiteral("< Details") : QStringLiteral("Details >"));
            },
            Qt::QueuedConnection);
    }
}

} // namespace

// The & marks the letter that works with Alt. A result without a wording here gives an empty text.
QString buttonText(int modalResult)
{
    switch (modalResult) {
    case ModalResult::Ok: return QStringLiteral("OK");
    case ModalResult::Cancel: return QStringLiteral("Abbrechen");
    case ModalResult::Abort: return QStringLiteral("&Abbrechen");
    case ModalResult::Retry: return QStringLiteral("&Wiederholen");
    case ModalResult::Ignore: return QStringLiteral("&Ignorieren");
    case ModalResult::Yes: return QStringLiteral("&Ja");
    case ModalResult::No: return QStringLiteral("&Nein");
    default: return {};
    }
}

// The order matters beyond the layout: message() makes the first result the default when the
// request names none.
QList<int> messageButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {ModalResult::Ok};
    case Buttons::OkCancel: return {ModalResult::Ok, ModalResult::Cancel};
    case Buttons::YesNo: return {ModalResult::Yes, ModalResult::No};
    case Buttons::YesNoCancel: return {ModalResult::Yes, ModalResult::No, ModalResult::Cancel};
    case Buttons::AbortRetryIgnore: return {ModalResult::Abort, ModalResult::Retry, ModalResult::Ignore};
    case Buttons::RetryCancel: return {ModalResult::Retry, ModalResult::Cancel};
    }
    return {ModalResult::Ok};
}

// A caption in the request wins over the one for the type; a plain message without one bears the
// program's title.
QString messageCaption(const MessageRequest &request)
{
    if (!request.caption.isEmpty())
        return request.caption;
    switch (request.type) {
    case MessageType::Information: return QStringLiteral("Information");
    case MessageType::Warning: return QStringLiteral("Warnung");
    case MessageType::Error: return QStringLiteral("Fehler");
    case MessageType::Confirmation: return QStringLiteral("Bestätigen");
    case MessageType::Plain: break;
    }
    return programTitle();
}

int StandardDialogs::message(const MessageRequest &request)
{
    QMessageBox box(dialogParent());
    box.setIcon(iconFor(request.type));
    box.setWindowTitle(messageCaption(request));
    // The program's texts break their lines with a carriage return, which
    // a plain label would not.
    QString text = request.text;
    // The pair goes first: taken singly, the carriage return in "a\r\nb" would become a second
    // line feed and leave an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    fitToTitle(&box);
    const QList<int> results = messageButtons(request.buttons);
    // Keeps the result for each button, since exec() does not return these results for buttons
    // added by text and role.
    QHash<QAbstractButton *, int> resultOf;
    for (int result : results) {
        QPushButton *button = box.addButton(buttonText(result), roleFor(result));
        resultOf.insert(button, result);
        // Yes/No without a wish gets Yes as the default; with defaultResult No it gets No. A wish
        // that is not among the buttons marks none, and Qt chooses.
        if (result == request.defaultResult || (request.defaultResult == ModalResult::None && result == results.first()))
            box.setDefaultButton(button);
        if (result == escapeResult(results))
            box.setEscapeButton(button);
    }
    if (!request.details.isEmpty())
        showDetailsOnRequest(box, request.details, resultOf.keys());
    box.exec();
    // With no answer button clicked the box counts as closed, with the same result as its escape
    // button.
    return resultOf.value(box.clickedButton(), escapeResult(results));
}

std::optional<QString> StandardDialogs::input(const InputRequest &request)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // The input dialog's layout sets its own minimum: the box is what widens it.
    fitToTitle(&dialog);
    if (auto *box = dialog.findChild<QLineEdit *>())
        box->setMinimumWidth(dialog.minimumWidth() - 16);
    // Cancel gives nullopt, while OK on an empty box gives an empty string: callers can tell the
    // two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> StandardDialogs::openFile(const FileRequest &request)
{
    QFileDialog dialog(dialogParent());
    germanFileDialog(dialog, request, false);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> StandardDialogs::saveFile(const FileRequest &request)
{
    QFileDialog dialog(dialogParent());
    germanFileDialog(dialog, request, true);
    // AnyFile lets the clerk name a file that does not exist yet, where openFile insists on an
    // existing one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

FolderResult StandardDialogs::chooseFolder(const FolderRequest &request)
{
    FolderDialog dialog(dialogParent());
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    dialog.setAcceptable(request.acceptable);
    if (!request.folderCaption.isEmpty())
        dialog.setFolderCaption(request.folderCaption);
    dialog.setNewFolderShown(request.newFolderShown);
    dialog.setPath(request.startFolder);
    FolderResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    // The path is filled in after a cancel too, so callers must look at accepted first.
    result.path = dialog.path();
    return result;
}

std::optional<QFont> StandardDialogs::chooseFont(const QFont &initial)
{
    bool ok = false;
    // Only ok tells of a cancel: getFont then returns the initial font, which looks like a choice.
    const QFont font = QFontDialog::getFont(&ok, initial, dialogParent(), QStringLiteral("Schriftart"),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> StandardDialogs::chooseColor(const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, dialogParent(), QStringLiteral("Farbe"),
                                                QColorDialog::DontUseNativeDialog);
    // getColor has no flag; an invalid colour is its sign for a cancel.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QString> StandardDialogs::printerSetup(const QString &currentPrinter)
{
    // No handler installed looks to the caller just like a setup the clerk cancelled.
    if (!printerSetupHandler())
        return std::nullopt;
    return printerSetupHandler()(currentPrinter);
}

// Chosen anew at each call, so a service change takes effect with the next dialog.
DialogService &dialogs()
{
    static StandardDialogs standard;
    return installedService ? *installedService : standard;
}

// Hands back the service before it, for the caller to reinstall later; nullptr brings back the
// standard dialogs.
DialogService *setDialogService(DialogService *service)
{
    DialogService *previous = installedService;
    installedService = service;
    return previous;
}

void setPrinterSetupHandler(PrinterSetupHandler handler)
{
    printerSetupHandler() = std::move(handler);
}

namespace {

// A message that only tells (one OK button) is said once in an action, and
// waits while a write group lives, so that no store stays held while the
// clerk reads it; it comes once the group has committed or rolled back. A
// question cannot wait: it is asked before an action writes.
int say(const MessageRequest &request)
{
    if (request.buttons != Buttons::Ok)
        return dialogs().message(request);
    // Asked before the group check, so a repeat inside a write group is dropped rather than
    // queued. The caller gets Ok as if it had been read.
    if (Action *action = Action::current(); action && action->alreadySaid(request.text))
        return ModalResult::Ok;
    if (db::PostGroup::active()) {
        // The request is captured by value because it outlives this call. Ok comes back at once,
        // so the caller's next steps run before the clerk has seen the message.
        db::PostGroup::whenEnded([request] { dialogs().message(request); });
        return ModalResult::Ok;
    }
    return dialogs().message(request);
}

} // namespace

int messageDlg(const QString &text, MessageType type, Buttons buttons, int defaultResult)
{
    // The empty caption lets messageCaption choose one by type.
    return say({type, text, QString(), buttons, defaultResult});
}

void showMessage(const QString &text)
{
    say({MessageType::Plain, text, programTitle(), Buttons::Ok, ModalResult::None});
}

int messageBox(const QString &text, const QString &caption, Buttons buttons, MessageType type, int defaultResult)
{
    return say({type, text, caption, buttons, defaultResult});
}

void showInformation(const QString &text)
{
    messageDlg(text, MessageType::Information, Buttons::Ok);
}

void showWarning(const QString &text)
{
    messageDlg(text, MessageType::Warning, Buttons::Ok);
}

void showError(const QString &text)
{
    messageDlg(text, MessageType::Error, Buttons::Ok);
}

bool confirm(const QString &text)
{
    // Closing the box counts as No by escapeResult, so true needs a click on Ja or its key.
    return messageDlg(text, MessageType::Confirmation, Buttons::YesNo) == ModalResult::Yes;
}

std::optional<QString> inputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    return dialogs().input({caption, prompt, defaultValue});
}

// value is both the text offered and the answer; after a cancel it is left untouched.
bool inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    const auto answer = dialogs().input({caption, prompt, value});
    if (!answer)
        return false;
    value = *answer;
    return true;
}

} // namespace ui
