/*
 * Builds a complete master data form, with menu, list, navigator, card and optional take-over
 * buttons, from one declaration and runs it on a single table. The constructor creates all the
 * widgets but opens nothing; oeffnen(), called on showing or earlier by a caller, opens the table
 * and the lookup lists. List and card share one data source, so both follow the same current
 * record. Menu, navigator and keys end in the methods for adding, editing, deleting, searching and
 * printing, which settle a pending record first where their step depends on it.
 */
#include "Stammformular.h"
#include "Nummernvorschlag.h"
#include "Stammdatenbank.h"

#include "common/eingabe/Datensatznavigator.h"
#include "common/dienste/DatensatzLoeschen.h"
#include "common/eingabe/Feldbau.h"
#include "common/eingabe/Feldverhalten.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/eingabe/Tabellenauswahl.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace masterdata {

namespace {

bool istEnter(const QKeyEvent *event)
{
    // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter; both are
    // to act alike.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The name of the n-th input of a kind on the card.
QString eingabeName(Feldart art, int nummer)
{
    const char *praefix = "DBEdit";
    switch (art) {
    case Feldart::Auswahl:
        praefix = "DBLookupComboBox";
        break;
    case Feldart::Kontrollkaestchen:
        praefix = "DBCheckBox";
        break;
    // Both kinds give the same prefix and therefore share one count in karteAufbauen(): a
    // Werteliste followed by a FesteListe become DBComboBox1 and DBComboBox2.
    case Feldart::Werteliste:
    case Feldart::FesteListe:
        praefix = "DBComboBox";
        break;
    case Feldart::Optionsgruppe:
        praefix = "DBRadioGroup";
        break;
    case Feldart::Memo:
        praefix = "DBMemo";
        break;
    case Feldart::JaNeinPaar:
        praefix = "JaNeinPaar";
        break;
    case Feldart::Beschriftung:
    case Feldart::Markup:
        praefix = "Beschriftung";
        break;
    case Feldart::Positionsliste:
        praefix = "DBGrid";
        break;
    case Feldart::Edit:
        break;
    }
    return QString::fromLatin1(praefix) + QString::number(nummer);
}

// The kinds that carry their caption themselves, or none beside them.
bool ohneLabel(Feldart art)
{
    // karteAufbauen() gives these kinds no label in front, and they do not inherit the caption of
    // the line above either.
    return art == Feldart::Kontrollkaestchen || art == Feldart::Optionsgruppe || art == Feldart::Beschriftung
        || art == Feldart::Markup;
}

} // namespace

Auswahlliste landNachNummer()
{
    return {QStringLiteral("S_LANDBZ"), QStringLiteral("Land"), QStringLiteral("Bez"), QString(),
            QStringLiteral("iBez"), true};
}

// Reads the same table as landNachNummer() and shows the same Bez, but stores Lkz. Switching a
// field from one list to the other changes what its column has to hold.
Auswahlliste landNachKennzeichen()
{
    return {QStringLiteral("S_LANDBZ"), QStringLiteral("Lkz"), QStringLiteral("Bez"), QStringLiteral("Lkz"),
            QStringLiteral("iBez"), true};
}

// The declaration is moved into the member before aufbauen() runs; the handlers connected there
// read it for as long as the form lives.
Stammformular::Stammformular(Stammdeklaration deklaration, QWidget *parent)
    : ui::Form(parent), deklaration_(std::move(deklaration))
{
    aufbauen();
}

Stammformular::~Stammformular()
{
    // Closing posts, and a destructor must not throw: whatever the form
    // could not post while it was open is dropped here.
    // A form created and freed without being shown never opened its table.
    if (Table1->isOpen()) {
        Table1->cancel();
        Table1->close();
    }
}

// The order matters: the table and its data source come first, as grid, navigator and card are all
// bound to them; the appearance is applied when the widgets exist.
void Stammformular::aufbauen()
{
    setObjectName(deklaration_.name);
    setWindowTitle(deklaration_.titel);
    resize(deklaration_.groesse);

    Table1 = new db::Table(datenbank(), deklaration_.tabelle, this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setFilterCaseInsensitive(true);
    DataSource1 = new db::DataSource(Table1, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    QMenuBar *menue = menuBar();
    QAction *drucken = ui::addMenuItem(menue, QStringLiteral("mnuDrucken"), QStringLiteral("&Drucken"));
    QAction *suche = ui::addMenuItem(menue, QStringLiteral("mnuSuche"), deklaration_.sucheMenue);
    QAction *schliessen = ui::addMenuItem(menue, QStringLiteral("mnuSchliessen"), deklaration_.schliessenMenue);
    connect(drucken, &QAction::triggered, this, ui::guarded([this] { Drucken(); }));
    connect(suche, &QAction::triggered, this, ui::guarded([this] { Suchen(); }));
    connect(schliessen, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });

    dbgrBenutzer = new TSR_dbGrid(QStringLiteral("dbgrBenutzer"), body());
    // The columns come either from the card or from the declared list, never from both: a
    // non-empty liste switches the first loop's entries off. A card field without a title of its
    // own uses its label.
    QList<ui::GridColumn> spalten;
    for (const Kartenfeld &feld : std::as_const(deklaration_.karte)) {
        if (feld.imListe && deklaration_.liste.isEmpty())
            spalten.append({feld.feld, feld.spalte.isEmpty() ? feld.beschriftung : feld.spalte});
    }
    for (const Listenspalte &spalte : std::as_const(deklaration_.liste))
        spalten.append({spalte.feld, spalte.titel});
    dbgrBenutzer->setColumns(spalten);
    dbgrBenutzer->setDataSource(DataSource1);
    dbgrBenutzer->setReadOnly(true);
    dbgrBenutzer->setRowSelect(deklaration_.zeilenAuswahl);
    // Leaves the grid out of the tab order; it takes the focus by a mouse click.
    dbgrBenutzer->setFocusPolicy(Qt::ClickFocus);
    dbgrBenutzer->setMinimumVisibleRows(5);
    if (!deklaration_.roteZeilen.isEmpty()) {
        // The one extra field handed to each cell; zeileRotOderBlauZeichnen() reads it back at
        // index 0.
        dbgrBenutzer->setRowFields({deklaration_.roteZeilen});
        dbgrBenutzer->onDrawCell = zeileRotOderBlauZeichnen;
    }

    auto *leiste = new QHBoxLayout;
    // Glyph, object name and hint belong together by index: "+" at index 4 becomes SpeedButton17
    // with the fifth hint. A declaration with fewer hints leaves the remaining ones empty.
    const QStringList glyphen = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|"),
                                 QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("Bearbeiten")};
    QList<Navigatorknopf> knoepfe;
    for (int i = 0; i < glyphen.size(); ++i)
        knoepfe.append({QStringLiteral("SpeedButton%1").arg(13 + i), glyphen[i], deklaration_.hinweise.value(i)});
    navigator_ = new Datensatznavigator(knoepfe, *Table1, body(), leiste);
    navigator_->hinzufuegen = [this] { Hinzufuegen(); };
    navigator_->loeschen = [this] { Loeschen(); };
    navigator_->bearbeiten = [this] { Bearbeiten(); };
    SpeedButton13 = navigator_->knopf(Datensatznavigator::Erster);
    SpeedButton14 = navigator_->knopf(Datensatznavigator::Vorheriger);
    SpeedButton15 = navigator_->knopf(Datensatznavigator::Naechster);
    SpeedButton16 = navigator_->knopf(Datensatznavigator::Letzter);
    SpeedButton17 = navigator_->knopf(Datensatznavigator::Hinzufuegen);
    SpeedButton18 = navigator_->knopf(Datensatznavigator::Loeschen);
    SpeedButton19 = navigator_->knopf(Datensatznavigator::Bearbeiten);
    // The stretch keeps the navigator on the left and pushes the take-over buttons, added after
    // it, to the right.
    leiste->addStretch();
    const Uebernahme &uebernahme = deklaration_.uebernahme;
    // Both buttons are made or neither is, so testing uebernehmen_ alone is enough everywhere
    // else.
    if (!uebernahme.uebernehmen.isEmpty()) {
        auto *ok = new QPushButton(QStringLiteral("Übernehmen"), body());
        ok->setObjectName(uebernahme.uebernehmen);
        auto *abbruch = new QPushButton(uebernahme.abbruchText, body());
        abbruch->setObjectName(uebernahme.abbruch);
        for (QPushButton *knopf : {ok, abbruch}) {
            // Without this, Enter in an input of a dialog could press the button and close the
            // form.
            knopf->setAutoDefault(false);
            knopf->setVisible(false);
            leiste->addWidget(knopf);
        }
        setButtonResult(ok, ui::ModalResult::Ok);
        setButtonResult(abbruch, ui::ModalResult::Cancel);
        uebernehmen_ = ok;
        abbruch_ = abbruch;
    }

    auto *layout = new QVBoxLayout(body());
    // With pages, the grid and the card each move onto a tab and the form starts on the list;
    // without them the card stands below the list, which takes the spare height.
    if (deklaration_.karteikarte) {
        PageControl1 = new QTabWidget(body());
        PageControl1->setObjectName(QStringLiteral("PageControl1"));
        PageControl1->addTab(dbgrBenutzer, QStringLiteral("Liste"));
        auto *seite = new QWidget;
        seite->setObjectName(QStringLiteral("TabSheet2"));
        auto *seitenLayout = new QVBoxLayout(seite);
        seitenLayout->addWidget(karteAufbauen(seite));
        seitenLayout->addStretch();
        PageControl1->addTab(seite, QStringLiteral("Karteikarte"));
        PageControl1->setCurrentIndex(0);
        layout->addWidget(PageControl1, 1);
    } else {
        layout->addWidget(dbgrBenutzer, 1);
        layout->addWidget(karteAufbauen(body()));
    }
    layout->addLayout(leiste);

    // Comes after all widgets are in place. The loop after it gives the combo boxes the input
    // font, which would be overwritten if the two steps changed places.
    ui::applyAppearance(this, Erscheinungsbild(), deklaration_.beschriftung);
    for (QComboBox *liste : findChildren<QComboBox *>())
        ui::applyUserFont(liste, Erscheinungsbild().inputFields);
    // Enter in the list: where the list may take over and the button is showing, it takes the row;
    // otherwise it edits on a form with pages and does nothing on one without. The visibility test
    // separates the two modes, since the button stays hidden until uebernahmeZeigen().
    const auto listeBestaetigt = [this] {
        if (deklaration_.uebernahme.listeUebernimmt && uebernehmen_ && uebernehmen_->isVisible())
            uebernehmen_->click();
        else if (deklaration_.karteikarte)
            SpeedButton19->click();
    };
    connect(dbgrBenutzer, &ui::DataGrid::enterPressed, this, listeBestaetigt);
    // Unlike Enter, a double click does not fall back to editing.
    connect(dbgrBenutzer, &ui::DataGrid::recordDoubleClicked, this, [this] {
        if (deklaration_.uebernahme.listeUebernimmt && uebernehmen_ && uebernehmen_->isVisible())
            uebernehmen_->click();
    });

    // The two Enter modes exclude each other: NaechstesFeld is handled by the base form, Kette by
    // tasteGedrueckt(), which returns at once for any other mode.
    setEnterMovesFocus(deklaration_.enter == EnterArt::NaechstesFeld);
    onKeyPress = [this](QKeyEvent *event) { return tasteGedrueckt(event); };
    // Goes together with Hinzufuegen(), which sets a proposed number as a default so that the
    // record still counts as untouched here.
    postOnClose(Table1, ui::UntouchedRecord::Dropped);
    ui::showPostErrors(*Table1);
}

QWidget *Stammformular::karteAufbauen(QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    rahmen->setObjectName(QStringLiteral("Bevel1"));
    rahmen->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *raster = new QGridLayout(rahmen);
    karte_ = raster;
    // Takes in each input as it is built and is set up once at the end, when it knows the whole
    // card.
    verhalten_ = new Feldverhalten(this);
    QHash<QString, int> gezaehlt;
    int labels = 0;
    int listen = 0;
    int zeile = 0;
    const QFontMetrics eingabeMass(Erscheinungsbild().inputFields.font);
    // The label of the last input that has one.
    QString zeilenname;
    // The row of the last input that others stand beside; null without such.
    QHBoxLayout *reihe = nullptr;
    const QList<Kartenfeld> &karte = deklaration_.karte;
    for (qsizetype i = 0; i < karte.size(); ++i) {
        const Kartenfeld &feld = karte[i];
        // Looks one field ahead, because an input that gets neighbours must be put into a row
        // layout straight away, not directly into the grid.
        const bool nachbarFolgt = i + 1 < karte.size() && karte[i + 1].nebenVorigem;
        // The name with number 0 serves only as the counter's key; the increment in the next line
        // makes the first input of a kind number 1.
        const QString praefix = eingabeName(feld.art, 0);
        const QString name = eingabeName(feld.art, ++gezaehlt[praefix]);
        QWidget *eingabe = feldBauen(feld.art, name, DataSource1, feld.feld, feld.beschriftung, rahmen);
        verhalten_->aufnehmen(name, feld.feld, feld.art, eingabe, DataSource1);
        // The lists' tables follow Table1: Table2, Table3, ...
        if (auto *auswahl = qobject_cast<Tabellenauswahl *>(eingabe))
            auswahl->liste().setObjectName(QStringLiteral("Table%1").arg(++listen + 1));
        // A width for the widest common letter plus 16 pixels for the frame's surroundings:
        // zeichen = 10 reserves ten W in the input font. 0 leaves the width to the layout.
        if (feld.zeichen > 0) {
            if (auto *edit = qobject_cast<ui::DataEdit *>(eingabe))
                edit->setWidthInCharacters(feld.zeichen);
            else
                eingabe->setFixedWidth(eingabeMass.horizontalAdvance(QString(feld.zeichen, u'W')) + 16);
        }
        QLabel *label = nullptr;
        if (!ohneLabel(feld.art) && !feld.beschriftung.isEmpty()) {
            label = new QLabel(feld.beschriftung, rahmen);
            label->setObjectName(QStringLiteral("Label%1").arg(++labels));
            label->setBuddy(eingabe);
            // Kept for the unlabelled inputs that follow: name2 below a labelled name1 gets the
            // caption of name1.
            zeilenname = ui::captionFromLabel(feld.beschriftung);
        } else if (auto *gebunden = dynamic_cast<ui::DataBinding *>(eingabe); gebunden && !ohneLabel(feld.art)) {
            // A further line of the input above (an address's): named by its label.
            gebunden->setCaption(zeilenname);
        }
        // With A, B and C, where B and C stand beside the one before, A creates the row and B and
        // C join it; C, the last, adds the stretch. The continue skips the row count, which went
        // up once for A. A first field marked this way has no row to join and is placed as an
        // ordinary one.
        if (feld.nebenVorigem && reihe) {
            if (label) {
                reihe->addSpacing(8);
                reihe->addWidget(label);
            }
            reihe->addWidget(eingabe);
            if (!nachbarFolgt)
                reihe->addStretch(1);
            eingaben_.append(eingabe);
            continue;
        }
        if (label)
            raster->addWidget(label, zeile, 0);
        if (nachbarFolgt) {
            reihe = new QHBoxLayout;
            reihe->addWidget(eingabe);
            raster->addLayout(reihe, zeile, 1);
        } else {
            raster->addWidget(eingabe, zeile, 1);
        }
        if (!feld.knopf.isEmpty()) {
            // Clicking it leaves the focus in the input it fills; as every
            // lookup it opens on what is typed, the input not left first.
            auto *knopf = new ui::SpeedButton(feld.knopf, QStringLiteral("..."), rahmen);
            knopf->setFlat(false);
            knopf->setLeavesBox(false);
            raster->addWidget(knopf, zeile, 2);
            // Binds F9 to the button by its object name, so the name here and the button's must
            // stay the same.
            ui::setHotKey(eingabe, Qt::Key_F9, feld.knopf);
        }
        // Each pass appends exactly one input, here or in the branch above, so eingaben_ and the
        // declared card have the same indexes; eingabe() depends on it.
        eingaben_.append(eingabe);
        ++zeile;
    }
    raster->setColumnStretch(1, 1);
    verhalten_->einrichten();
    return rahmen;
}

QAbstractButton *Stammformular::kartenKnopf(const QString &name) const
{
    // An empty name means that no button was declared; it is answered here, before a search that
    // could come upon a nameless button.
    return name.isEmpty() ? nullptr : findChild<QAbstractButton *>(name);
}

QWidget *Stammformular::eingabe(const QString &feld) const
{
    // Compares column names without regard to case. If a column is on the card twice, the first
    // input is returned.
    for (int i = 0; i < deklaration_.karte.size() && i < eingaben_.size(); ++i) {
        if (deklaration_.karte[i].feld.compare(feld, Qt::CaseInsensitive) == 0)
            return eingaben_[i];
    }
    return nullptr;
}

bool zeileRotOderBlauZeichnen(QPainter &painter, const QStyleOptionViewItem &option, const ui::GridCell &cell)
{
    const QPalette &farben = option.palette;
    painter.save();
    // The current cell uses the highlight colours, so its red or blue is not seen while it is
    // selected. In other cells a missing value reads as false and is drawn blue.
    if (cell.current) {
        painter.fillRect(option.rect, farben.highlight());
        painter.setPen(farben.highlightedText().color());
    } else {
        painter.fillRect(option.rect, farben.base());
        painter.setPen(cell.rowFields.value(0).toBool() ? Qt::red : Qt::blue);
    }
    painter.drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, cell.text);
    painter.restore();
    return true;
}

void Stammformular::oeffnen()
{
    // May be called repeatedly: uebernehmenInSprache() calls it before the form is shown, and
    // showing calls it again. The order is set only with the opening, so a later call does not
    // undo the one chosen by a search.
    if (!Table1->isOpen()) {
        ordnungSetzen(*Table1, deklaration_.ordnung);
        Table1->open();
    }
    for (Tabellenauswahl *auswahl : findChildren<Tabellenauswahl *>())
        auswahl->listeOeffnen();
    // Last, because the buttons are adjusted to the table as it is once open.
    navigator_->anpassen();
}

void Stammformular::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // An exception must not leave a Qt event handler, so a failed opening is dealt with here.
    ui::guard([this] { oeffnen(); });
}

void Stammformular::uebernahmeZeigen()
{
    // A form declared without take-over has no such buttons, and the call has no effect.
    if (!uebernehmen_)
        return;
    uebernehmen_->setVisible(true);
    abbruch_->setVisible(true);
}

void Stammformular::karteZeigen()
{
    // Page 1 is the card; without pages it is in view anyway and PageControl1 is null.
    if (PageControl1)
        PageControl1->setCurrentIndex(1);
}

void Stammformular::eingabeFokus()
{
    if (eingaben_.isEmpty())
        return;
    QWidget *erstes = eingaben_.first();
    erstes->setFocus(Qt::OtherFocusReason);
    // A box that had the focus already gets no focus event: what the new
    // record proposes is selected all the same, so typing replaces it.
    if (auto *edit = qobject_cast<QLineEdit *>(erstes))
        edit->selectAll();
}

// Adds a record in one of three ways: blank, with a proposed number still open for typing, or
// stored at once under its number. If any step throws, the card is not shown and the focus stays
// where it was.
void Stammformular::Hinzufuegen()
{
    const Nummernvergabe &nummern = deklaration_.nummern;
    if (nummern.feld.isEmpty()) {
        Table1->insert();
    } else {
        // A pending record is settled first, so that its number counts.
        Table1->checkBrowseMode();
        // The master's own proposal has precedence; otherwise the highest number plus one, so 42
        // after 41.
        qint64 nummer = nummern.vorschlag ? nummern.vorschlag(*this)
                                          : naechsteNummer(datenbank(), deklaration_.tabelle, nummern.feld);
        // Holds nummer by reference: when the write draws a new number, this writes the new one
        // and not the first proposal.
        const auto nummerSetzen = [&](db::Table &tabelle) {
            tabelle.fieldByName(nummern.feld).setAsString(QString::number(nummer));
        };
        if (nummern.sofortSpeichern) {
            // Stored at once with its number, which is then no default. The
            // number is drawn again in the write, the table held, so that
            // one another workstation took since gives way to the next free
            // one; a write refused all the same takes back the row the clerk
            // never typed into, said once.
            db::PostGroup gruppe;
            // The table is held before the number is drawn, so no other workstation can store one
            // in between. If 42 was proposed and has been taken since, the draw gives 43 and max()
            // picks it; a master's own proposal of 100 stays 100 although the draw gives 42.
            db::Subscription imSchreiben = Table1->beforePost.add([&](db::Table &tabelle) {
                datenbank().holdForWriting(tabelle.tableName());
                nummer = std::max(nummer, naechsteNummer(datenbank(), deklaration_.tabelle, nummern.feld));
                nummerSetzen(tabelle);
            });
            try {
                Table1->insert();
                nummerSetzen(*Table1);
                Table1->post();
            } catch (...) {
                // Removed on failure as well as on success: left in place, the handler would
                // renumber every later post and use local variables of a call that is over.
                imSchreiben.remove();
                throw;
            }
            imSchreiben.remove();
            // Reached only after a successful post; an exception leaves the group uncommitted.
            gruppe.commit();
        } else {
            // Set as the new record's default, so that a proposal the clerk
            // leaves untouched counts as unchanged and is dropped.
            db::Subscription vorgabe = Table1->onNewRecord.add(nummerSetzen);
            try {
                Table1->insert();
            } catch (...) {
                vorgabe.remove();
                throw;
            }
            // The default is meant for this one insert; later new records must not receive the old
            // number.
            vorgabe.remove();
        }
    }
    // The page is turned first so that the input about to get the focus is in view.
    karteZeigen();
    eingabeFokus();
}

// On an empty table this appends a record directly, without the number proposal that Hinzufuegen()
// makes.
void Stammformular::Bearbeiten()
{
    // As the old datasets did: editing an empty table appends.
    if (Table1->isEmpty())
        Table1->append();
    else
        Table1->edit();
    karteZeigen();
    eingabeFokus();
}

void Stammformular::Loeschen()
{
    DatensatzLoeschen(*Table1);
}

void Stammformular::Suchen()
{
    // The search moves to another record, so a pending one is settled first; if that fails, the
    // exception ends the method before the search opens.
    Table1->checkBrowseMode();
    // The order changes only after a successful search, and only where the declaration names one
    // for it.
    if (StammdatenSuchen(*Table1, *DataSource1, deklaration_.suche, this) && !deklaration_.ordnungNachSuche.isEmpty())
        ordnungSetzen(*Table1, deklaration_.ordnungNachSuche);
}

void Stammformular::Drucken()
{
    // Without a declared list print the menu item does nothing.
    if (!deklaration_.listendruck)
        return;
    // The unique_ptr frees the print form once exec() has returned, so each print starts with a
    // new one.
    const std::unique_ptr<QDialog> druck = deklaration_.listendruck(this);
    if (druck)
        druck->exec();
}

bool Stammformular::tasteGedrueckt(QKeyEvent *event)
{
    // Returning false leaves the key to its usual handling; true is returned only when the focus
    // was moved here.
    if (deklaration_.enter != EnterArt::Kette || !istEnter(event))
        return false;
    QWidget *fokus = QApplication::focusWidget();
    // The chain counts edits alone, so combo boxes and check boxes between them do not shift the
    // positions.
    QList<QWidget *> edits;
    for (QWidget *eingabe : std::as_const(eingaben_)) {
        if (qobject_cast<ui::DataEdit *>(eingabe))
            edits.append(eingabe);
    }
    const int stelle = edits.indexOf(fokus);
    // With enterBis = 2, Enter in the first edit (stelle 0) goes on to DBEdit2; there 1 + 1 >= 2
    // ends the chain. A focus outside the edits gives -1, and the last test covers a card with
    // fewer edits than enterBis.
    if (stelle < 0 || stelle + 1 >= deklaration_.enterBis || stelle + 1 >= edits.size())
        return false;
    edits[stelle + 1]->setFocus();
    return true;
}

} // namespace masterdata
