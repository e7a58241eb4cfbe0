/*
 * Lets the clerk pick a folder by typing a path or choosing it in a tree; the text of the path box
 * is the result, and the tree only writes into it. Each change of that text runs the acceptance
 * test, which enables or disables OK, and both the button and Enter go by that state. A folder set
 * from code is also remembered, so that it can be scrolled back into view while the file system
 * model is still loading. Any action of the clerk in the tree ends that.
 */
#include "FolderDialog.h"

#include <QDir>
#include <QFocusEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace ui {

FolderDialog::FolderDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoosePathBox"));
    setWindowTitle(QStringLiteral("Pfad auswählen"));

    pathEdit_ = new QLineEdit(this);
    pathEdit_->setObjectName(QStringLiteral("EditPath"));
    pathEdit_->installEventFilter(this);
    model_ = new QFileSystemModel(this);
    // Folders and drives only, no files, and without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("DirectoryList"));
    tree_->setModel(model_);
    // Only the name column stays; size, type and date are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();

    newFolderButton_ = new QPushButton(QStringLiteral("Neuer Ordner"), this);
    newFolderButton_->setObjectName(QStringLiteral("NewFolderButton"));
    newFolderButton_->setEnabled(false);
    newFolderButton_->hide();
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("Button1"));
    cancelButton_ = new QPushButton(QStringLiteral("Abbruch"), this);
    cancelButton_->setObjectName(QStringLiteral("Button2"));
    // In a dialog push buttons are auto-default, and Enter could press one of them. With that off,
    // Enter is left to keyPressEvent.
    for (QPushButton *button : {newFolderButton_, okButton_, cancelButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto *pathLabel = new QLabel(QStringLiteral("Pfad"), this);
    pathLabel->setBuddy(pathEdit_);
    treeLabel_ = new QLabel(QStringLiteral("Verzeichnis"), this);
    treeLabel_->setBuddy(tree_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newFolderButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pathLabel);
    layout->addWidget(pathEdit_);
    layout->addWidget(treeLabel_);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(420, 360);

    // Connected after setModel, which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderDialog::folderSelected);
    // The model reads the folders in the background and sorts them as they
    // come, moving the folder set down the tree: it is brought into view
    // again each time, until the clerk does anything in the tree himself (a
    // click, an arrow opened or closed, a scroll, a key).
    for (QWidget *part : {static_cast<QWidget *>(tree_), tree_->viewport(),
                          static_cast<QWidget *>(tree_->verticalScrollBar()),
                          static_cast<QWidget *>(tree_->horizontalScrollBar())})
        part->installEventFilter(this);
    connect(model_, &QFileSystemModel::rowsInserted, this, &FolderDialog::keepShownFolderInView);
    connect(model_, &QFileSystemModel::layoutChanged, this, &FolderDialog::keepShownFolderInView);
    connect(pathEdit_, &QLineEdit::textChanged, this, &FolderDialog::updateOk);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (okButton_->isEnabled())
            accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // No test is set yet, so OK starts enabled, even with an empty path.
    updateOk();
}

// Tests the path already in the box at once, so this and setPath may be called in either order. An
// empty function accepts every path.
void FolderDialog::setAcceptable(std::function<bool(const QString &)> acceptable)
{
    acceptable_ = std::move(acceptable);
    updateOk();
}

void FolderDialog::setPath(const QString &path)
{
    // Changing the current folder calls folderSelected, which would forget the folder just
    // remembered and write its own spelling of the path over the caller's text.
    settingPath_ = true;
    // A path that is empty or does not exist gives an invalid index: the tree keeps its current
    // folder, and nothing is kept in view.
    const QModelIndex index = path.isEmpty() ? QModelIndex() : model_->index(path);
    // Held as a persistent index, which follows the folder when the model inserts or sorts rows.
    shownFolder_ = index;
    if (index.isValid()) {
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    }
    pathEdit_->setText(path);
    pathEdit_->selectAll();
    settingPath_ = false;
    // Needed besides the textChanged connection, which stays silent when the new text equals the
    // old.
    updateOk();
}

QString FolderDialog::path() const
{
    return pathEdit_->text();
}

void FolderDialog::setFolderCaption(const QString &caption)
{
    treeLabel_->setText(caption);
}

void FolderDialog::setNewFolderShown(bool shown)
{
    newFolderButton_->setVisible(shown);
}

// Called for each batch of rows and each re-sort; the scroll is put off to the next turn of the
// event loop.
void FolderDialog::keepShownFolderInView()
{
    // After the tree has laid out the rows that came.
    if (shownFolder_.isValid())
        QTimer::singleShot(0, tree_, [this] {
            // Checked again because the clerk may have acted in the tree, or the folder may have
            // gone, since the timer was set.
            if (shownFolder_.isValid())
                tree_->scrollTo(shownFolder_);
        });
}

void FolderDialog::folderSelected()
{
    if (settingPath_)
        return;
    // A choice made in the tree replaces the folder set from code, so later loading must not
    // scroll back to that one.
    shownFolder_ = QPersistentModelIndex();
    const QModelIndex index = tree_->currentIndex();
    // Setting the text also runs updateOk through textChanged. It works one way only: typing a
    // path does not move the tree.
    if (index.isValid())
        pathEdit_->setText(QDir::toNativeSeparators(model_->filePath(index)));
}

void FolderDialog::updateOk()
{
    // The path box is what comes back, typed or chosen, so that is what must
    // pass the test.
    okButton_->setEnabled(!acceptable_ || acceptable_(pathEdit_->text()));
}

bool FolderDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Watches for input events rather than scroll bar movement, because scrollTo moves the bars
    // too and would otherwise count as the clerk's doing.
    if (watched != pathEdit_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::Wheel || event->type() == QEvent::KeyPress))
        shownFolder_ = QPersistentModelIndex();
    // A click is left out so that it can place the cursor; Tab, or the window becoming active
    // again, selects the whole text.
    if (watched == pathEdit_ && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        pathEdit_->selectAll();
    return QDialog::eventFilter(watched, event);
}

void FolderDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter ends here even while OK is disabled, so an unacceptable path keeps the dialog open.
    // Other keys go on to QDialog, where Esc cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (okButton_->isEnabled())
            accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
