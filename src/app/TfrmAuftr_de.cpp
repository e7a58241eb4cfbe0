/*
 * Edits the company data through controls bound to the parameter record and keeps a bitmap copy of
 * the logo on disk. A double click on the image reaches DBImage1DblClick through the event filter;
 * the chosen file then goes through logoLaden into the record, and from the record into the bitmap
 * file. Closing by the menu writes that file once more. The data source may be null, and the
 * methods that use its table test for that first.
 */
#include "TfrmAuftr_de.h"

#include "common/dienste/Programmzustand.h"
#include "common/dienste/Util.h"
#include "common/eingabe/Feldbezeichnung.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QBuffer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMenuBar>
#include <QVBoxLayout>

TfrmAuftr_de::TfrmAuftr_de(db::DataSource *parameter, QWidget *parent)
    : ui::Form(parent)
    , parameter_(parameter)
{
    setObjectName(QStringLiteral("frmAuftr_de"));
    setWindowTitle(QStringLiteral("Firmendaten"));
    resize(774, 324);
    const ui::Appearance aussehen = Erscheinungsbild();
    ui::applyBackground(this, aussehen.background);

    // Creates one bound edit box. The size of 8 points is set after the user's font, so the size
    // chosen there has no effect on these boxes.
    auto eingabe = [&](const QString &feld, QWidget *eltern) {
        auto *edit = new ui::DataEdit(QStringLiteral("DBEdit%1").arg(feld), parameter, feld, eltern);
        ui::applyUserFont(edit, aussehen.inputFields);
        QFont schrift = edit->font();
        schrift.setPointSize(8);
        edit->setFont(schrift);
        return edit;
    };

    GroupBox1 = new QGroupBox(QStringLiteral("Kopfzeile"), body());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBImage1 = new ui::DataImage(GroupBox1);
    DBImage1->setObjectName(QStringLiteral("DBImage1"));
    DBImage1->setFixedSize(95, 77);
    DBImage1->setStretch(true);
    DBImage1->setDataSource(parameter);
    DBImage1->setDataField(QStringLiteral("Logo"));
    // The form watches the image's events itself, which is how eventFilter gets to see the double
    // click.
    DBImage1->installEventFilter(this);
    auto *kopfzeilen = new QVBoxLayout;
    // The boxes have no captions of their own: their messages name them by
    // their line in the header or footer.
    for (int i = 1; i <= 4; ++i) {
        Kopf << eingabe(QStringLiteral("Kopf%1").arg(i), GroupBox1);
        Kopf.last()->setCaption(inhaltsbezeichnung(QStringLiteral("Zeile %1").arg(i), GroupBox1->title()));
        kopfzeilen->addWidget(Kopf.last());
    }
    auto *kopf = new QHBoxLayout(GroupBox1);
    kopf->addWidget(DBImage1);
    kopf->addLayout(kopfzeilen, 1);

    // Four rows of four, as the footer is printed.
    GroupBox2 = new QGroupBox(QStringLiteral("Fußzeile"), body());
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *fuss = new QGridLayout(GroupBox2);
    for (int i = 1; i <= 16; ++i) {
        // Counts from 0 for the grid, while the caption counts from 1: Fuss7 gives row 1 and
        // column 2, and is named "Zeile 2, Spalte 3".
        const int zeile = (i - 1) / 4;
        const int spalte = (i - 1) % 4;
        Fuss << eingabe(QStringLiteral("Fuss%1").arg(i), GroupBox2);
        Fuss.last()->setCaption(inhaltsbezeichnung(
            QStringLiteral("Zeile %1, Spalte %2").arg(zeile + 1).arg(spalte + 1), GroupBox2->title()));
        fuss->addWidget(Fuss.last(), zeile, spalte);
    }
    ui::applyUserFont(GroupBox1, aussehen.documentLabels);
    ui::applyUserFont(GroupBox2, aussehen.documentLabels);

    auto *layout = new QVBoxLayout(body());
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);

    QAction *schliessen = ui::addMenuItem(menuBar(), QStringLiteral("mnuSchliessen"), QStringLiteral("&Schließen"));
    connect(schliessen, &QAction::triggered, this, ui::guarded([this] { mnuSchliessenClick(); }));
    // Needs a data set to act on, so it is left out when the form was given none.
    if (parameter && parameter->dataSet())
        postOnClose(parameter->dataSet());
}

QString TfrmAuftr_de::logoDatei()
{
    return logoDatei(ProgrammVerzeichnis());
}

QString TfrmAuftr_de::logoDatei(const QString &programmOrdner)
{
    return sys::joinPath(programmOrdner, QStringLiteral("Logo.Bmp"));
}

void TfrmAuftr_de::logoDateiSchreiben(const QByteArray &logo)
{
    // The image format is recognised from the bytes themselves. Empty or unreadable data gives a
    // null image, and a file already on disk then stays as it is.
    const QImage bild = QImage::fromData(logo);
    if (bild.isNull())
        return;
    QByteArray bitmap;
    // The bitmap is first built in memory, so a failed conversion throws before the file on disk
    // is touched.
    QBuffer puffer(&bitmap);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "BMP"))
        throw sys::FileSystemError(QStringLiteral("Das Logo konnte nicht als Bitmap gespeichert werden."), logoDatei());
    sys::writeFileBytes(logoDatei(), bitmap);
}

// Takes the picture into the image control, posts the record and only then writes the file, so
// that the file follows what was stored. With no open table it returns false without a message.
bool TfrmAuftr_de::logoLaden(const QString &datei)
{
    db::Table *tabelle = parameter_ ? parameter_->dataSet() : nullptr;
    if (!tabelle || !tabelle->isOpen())
        return false;
    if (!DBImage1->loadFromFile(datei)) {
        ui::showError(QStringLiteral("Die Datei \"%1\" enthält kein lesbares Bild.").arg(datei));
        return false;
    }
    tabelle->post();
    // A table not back in Browse state has not completed the post; the title and the bitmap file
    // are then left unchanged.
    if (tabelle->state() != db::DatasetState::Browse)
        return false;
    setWindowTitle(datei);
    logoDateiSchreiben(tabelle->fieldByName(QStringLiteral("Logo")).asBytes());
    return true;
}

void TfrmAuftr_de::DBImage1DblClick()
{
    ui::FileRequest anfrage;
    anfrage.filter = QStringLiteral("*.bmp;*.ico;*.wmf (*.bmp *.ico *.wmf *.png *.jpg *.jpeg)");
    const std::optional<QString> datei = ui::dialogs().openFile(anfrage);
    // A cancelled dialog yields no value and changes nothing. The result of logoLaden is not
    // needed here, since it reports an unreadable picture itself.
    if (datei)
        logoLaden(*datei);
}

void TfrmAuftr_de::mnuSchliessenClick()
{
    // Written even when the logo was not changed, so a missing file is created again from the
    // record. If writing throws, setModalResult is not reached.
    if (db::Table *tabelle = parameter_ ? parameter_->dataSet() : nullptr; tabelle && tabelle->isOpen())
        logoDateiSchreiben(tabelle->fieldByName(QStringLiteral("Logo")).asBytes());
    setModalResult(ui::ModalResult::Cancel);
}

bool TfrmAuftr_de::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBImage1 && event->type() == QEvent::MouseButtonDblClick) {
        ui::guard([this] { DBImage1DblClick(); }, objectName());
        // True ends the handling here, so the image control does not get the double click as well.
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}
