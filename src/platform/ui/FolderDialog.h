#pragma once

#include <QDialog>
#include <QPersistentModelIndex>
#include <functional>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace ui {

// The folder chooser: a path box above a folder tree (captioned
// "Verzeichnis" unless set), "OK" and "Abbruch", and where asked for a
// "Neuer Ordner" button that stays disabled.
// OK (and Enter in the path box or the tree) works only while the path in
// the box is acceptable; Esc and the close button cancel. The path box has
// the focus first, and whenever it takes the focus other than by a click
// its whole text is selected, so that what is typed replaces it.
class FolderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FolderDialog(QWidget *parent = nullptr);

    void setAcceptable(std::function<bool(const QString &path)> acceptable);
    // Selects the folder in the tree when it exists; the path box shows the
    // text either way.
    void setPath(const QString &path);
    QString path() const;
    void setFolderCaption(const QString &caption);
    void setNewFolderShown(bool shown);

    QLineEdit *pathEdit() const { return pathEdit_; }
    QTreeView *folderTree() const { return tree_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *newFolderButton() const { return newFolderButton_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void folderSelected();
    void keepShownFolderInView();
    void updateOk();

    QLineEdit *pathEdit_;
    QTreeView *tree_;
    QFileSystemModel *model_;
    QLabel *treeLabel_;
    QPushButton *newFolderButton_;
    QPushButton *okButton_;
    QPushButton *cancelButton_;
    std::function<bool(const QString &)> acceptable_;
    bool settingPath_ = false;
    // The folder set, kept in view while the tree reads and sorts the
    // folders, until the clerk does anything in the tree.
    QPersistentModelIndex shownFolder_;
};

} // namespace ui
