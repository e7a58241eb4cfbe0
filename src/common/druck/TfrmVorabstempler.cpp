/*
 * Lets the user move entries between two sorted lists, each kept in its own text file. Ausfuehren
 * takes the two paths and the default list, loads and then shows the dialog. Loading puts a prefix
 * before each entry and OKClick takes it off again, so the files hold the bare entries. The flag
 * schliessen_ ties the buttons to closeQuery: both set it before closing, and any other way out
 * finds it unset and leads to the question.
 */
#include "common/druck/TfrmVorabstempler.h"

#include "platform/sys/Files.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// For display only: the entry "42" is shown as "Feld 42" and written back as "42". Filling and
// reading have to use the same constant.
const QString vorabPraefix = QStringLiteral("Feld ");

// Clearing first keeps a second Ausfuehren from adding to the old entries. Empty lines are
// dropped, so they are also gone from the file after the next OK.
void vorabListeFuellen(QListWidget *liste, const QStringList &eintraege)
{
    liste->clear();
    for (const QString &eintrag : eintraege)
        if (!eintrag.isEmpty())
            liste->addItem(vorabPraefix + eintrag);
}

// Entries come out in the order of the list, which is sorted, and the file is written in that
// order whatever it was before.
QStringList vorabEintraege(const QListWidget *liste)
{
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i) {
        QString text = liste->item(i)->text();
        if (text.startsWith(vorabPraefix))
            text = text.mid(vorabPraefix.size());
        eintraege << text;
    }
    return eintraege;
}

} // namespace

TfrmVorabstempler::TfrmVorabstempler(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmVorabstempler"));
    setWindowTitle(QStringLiteral("Parameter - Vorabstempler"));
    ListBox1 = new QListWidget(body());
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(body());
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Sorting compares text, not numbers: "Feld 10" stands before "Feld 2". A moved entry finds
    // its place by itself.
    for (QListWidget *liste : {ListBox1, ListBox2})
        liste->setSortingEnabled(true);
    SpeedButton1 = new QToolButton(body());
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setArrowType(Qt::RightArrow);
    SpeedButton2 = new QToolButton(body());
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::LeftArrow);
    BtnOK = new QPushButton(QStringLiteral("OK"), body());
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnAbbruch = new QPushButton(QStringLiteral("Abbruch"), body());
    BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));

    auto *raster = new QGridLayout(body());
    raster->addWidget(new QLabel(QStringLiteral("Unbedruckte Felder"), body()), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Bedruckte Felder"), body()), 0, 2);
    raster->addWidget(ListBox1, 1, 0, 2, 1);
    raster->addWidget(SpeedButton1, 1, 1);
    raster->addWidget(SpeedButton2, 2, 1);
    raster->addWidget(ListBox2, 1, 2, 2, 1);
    raster->addWidget(new QLabel(QStringLiteral("* Feld 42 = Den Ausdruck von RET-EXP und EUR"), body()), 3, 0, 1, 3);
    raster->addWidget(BtnOK, 4, 0);
    raster->addWidget(BtnAbbruch, 4, 2);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { verschieben(ListBox1, ListBox2); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { verschieben(ListBox2, ListBox1); });
    // The first press of a double click has already selected the entry, so the button's handler
    // finds it and moves it.
    connect(ListBox1, &QListWidget::itemDoubleClicked, SpeedButton1, &QToolButton::click);
    connect(ListBox2, &QListWidget::itemDoubleClicked, SpeedButton2, &QToolButton::click);
    connect(BtnOK, &QPushButton::clicked, this, ui::guarded([this] { OKClick(); }));
    connect(BtnAbbruch, &QPushButton::clicked, this, [this] {
        // Has to be set before the modal result, or closeQuery would still ask.
        schliessen_ = true;
        setModalResult(ui::ModalResult::Cancel);
    });
    ui::markAsCancel(BtnAbbruch);
}

TfrmVorabstempler::~TfrmVorabstempler() = default;

void TfrmVorabstempler::Ausfuehren(const QString &unbedruckt, const QString &bedruckt, const QString &vorgabe)
{
    unbedruckt_ = unbedruckt;
    bedruckt_ = bedruckt;
    vorgabe_ = vorgabe;
    // The same object can be shown more than once; a flag left over from the last run would
    // suppress the question.
    schliessen_ = false;
    laden();
    showModal();
}

// An unreadable list is no error here: the left one falls back to the
// default list, the right one starts empty.
void TfrmVorabstempler::laden()
{
    QStringList links;
    try {
        links = sys::readTextLines(unbedruckt_, sys::CodePage::Windows1252);
    } catch (const std::exception &) {
        // Only a failed read brings in the default list; a readable but empty file gives an empty
        // left list. "\r\n" stands first in the pattern so that the pair counts as one line break.
        links = vorgabe_.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    }
    QStringList rechts;
    try {
        rechts = sys::readTextLines(bedruckt_, sys::CodePage::Windows1252);
    } catch (const std::exception &) {
    }
    vorabListeFuellen(ListBox1, links);
    vorabListeFuellen(ListBox2, rechts);
}

void TfrmVorabstempler::verschieben(QListWidget *von, QListWidget *nach)
{
    const int zeile = von->currentRow();
    // A list can have a current row that is not selected, so both are tested. With nothing
    // selected the click moves nothing and only selects the top entry, if there is one.
    if (zeile < 0 || !von->currentItem() || !von->currentItem()->isSelected()) {
        if (von->count() > 0)
            von->setCurrentRow(0);
        return;
    }
    nach->addItem(von->item(zeile)->text());
    // takeItem hands the item over to the caller, who has to delete it. Its text was copied to the
    // other list before that.
    delete von->takeItem(zeile);
    // The selection stays at the same position, so repeated clicks move one entry after another.
    // Of three entries, moving row 1 selects the former row 2; moving row 2 leaves two, so nothing
    // stays selected.
    von->setCurrentRow(zeile < von->count() ? zeile : -1);
    if (zeile >= von->count())
        von->clearSelection();
}

// Both files are written before the flag and the result are set, so an exception from a write
// leaves the dialog open.
void TfrmVorabstempler::OKClick()
{
    sys::writeTextLines(unbedruckt_, vorabEintraege(ListBox1), sys::CodePage::Windows1252);
    sys::writeTextLines(bedruckt_, vorabEintraege(ListBox2), sys::CodePage::Windows1252);
    schliessen_ = true;
    setModalResult(ui::ModalResult::Ok);
}

// Changes are not tracked, so the question comes even if nothing was moved.
bool TfrmVorabstempler::closeQuery()
{
    if (schliessen_)
        return true;
    return ui::confirm(QStringLiteral("Möchten Sie eventuelle Änderungen verwerfen?"));
}

void VorablistenAnlegen(const QString &unbedruckt, const QString &bedruckt)
{
    // Each file is checked by itself, so one that exists does not keep the other from being
    // created.
    for (const QString &datei : {unbedruckt, bedruckt}) {
        if (!sys::fileExists(datei))
            sys::writeTextLines(datei, {}, sys::CodePage::Windows1252);
    }
}
