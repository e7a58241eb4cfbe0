/*
 * Builds a data-entry form from a list of row descriptions: each row yields a control bound to a
 * data source, and rows naming the same box are gathered in one frame on a paper-like grid. The
 * constructor does the building, and what it makes is kept in hashes by control name, field name
 * and box name, which the lookup, visibility and text methods read later. Focus handlers attached
 * to the controls show help, post records and scroll while the form is in use. Closing goes
 * through the posting of pending records and, if that fails, through a decision whether to close
 * anyway.
 */
#include "common/eingabe/Eingabeformular.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Eingabeformulare.h"
#include "common/eingabe/Feldbau.h"
#include "common/eingabe/Feldbezeichnung.h"
#include "common/eingabe/Feldverhalten.h"
#include "private/Formschmuck.h"
#include "common/eingabe/Kastenraster.h"
#include "common/dienste/Programmzustand.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/eingabe/Tabfolge.h"
#include "common/dienste/TSR_dbGrid.h"
#include "private/Zeilengrenze.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QFrame>
#include <QStyle>
#include <QStyleOptionButton>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

Eingabeformular::Eingabeformular(const QString &name, const QList<Eingabefeld> &felder,
                                 const QList<Auswahlbindung> &auswahlen, Quellen quellen, QWidget *parent)
    : ui::Form(parent), name_(name), felder_(felder), auswahlen_(auswahlen), quellen_(quellen),
      verhalten_(new Feldverhalten(this))
{
    // The controls keep pointers to their rows: the lists are the form's own.
    felder_.detach();
    // feldZeilen_ and the focus handlers hold addresses of elements of felder_. Once detached, the
    // plain loops over the member no longer reallocate a shared list, so these addresses stay
    // valid; appending, removing or reassigning rows later would leave them dangling.
    auswahlen_.detach();
    setObjectName(name);
    setEnterMovesFocus(true);
    // Has to come first: it fills steuerelemente_, where inLueckenSetzen and the tab order look up
    // controls by name, and it sets the fonts that inLueckenSetzen measures.
    aufbauen();
    inLueckenSetzen();
    tabfolgeSetzen(felder_, [this](const QString &name) { return steuerelement(name); });
    verhalten_->einrichten();
    statusBar()->setPanels({400, -1});
    onKeyPress = [this](QKeyEvent *event) { return tasteGedrueckt(event); };
    // A source that was not supplied gives a null table and is passed over, so a form may do
    // without any of the three.
    for (Datenquelle quelle : {Datenquelle::Kopf, Datenquelle::Positionen, Datenquelle::Parameter}) {
        if (db::Table *t = tabelle(quelle))
            postOnClose(t);
    }
    for (db::DataSource *zeilen : std::as_const(quellen_.zeilen)) {
        if (zeilen && zeilen->dataSet())
            postOnClose(zeilen->dataSet());
    }
    registriereEingabeformular(name_, this);
}

Eingabeformular::~Eingabeformular()
{
    abmeldenEingabeformular(name_, this);
}

// A value other than Kopf or Positionen ends at the parameter source. The result is null when the
// source is missing or has no dataset, so callers have to test it.
db::Table *Eingabeformular::tabelle(Datenquelle quelle) const
{
    db::DataSource *ds = quelle == Datenquelle::Kopf         ? quellen_.kopf
                       : quelle == Datenquelle::Positionen ? quellen_.positionen
                                                           : quellen_.parameter;
    return ds ? ds->dataSet() : nullptr;
}

// Moves a control into the blank gap inside a radio button's caption, so that it reads as part of
// the sentence. Rows whose group, button or control is not found, or whose caption has no gap,
// keep their control where aufbauen put it.
void Eingabeformular::inLueckenSetzen()
{
    for (const Eingabefeld &feld : std::as_const(felder_)) {
        if (!feld.inLuecke)
            continue;
        auto *gruppe = qobject_cast<ui::DataRadioGroup *>(steuerelement(feld.inLuecke->first));
        QRadioButton *knopf = gruppe ? gruppe->button(feld.inLuecke->second) : nullptr;
        QWidget *control = steuerelement(feld.steuerelement);
        if (!knopf || !control)
            continue;
        // Matches two blanks or more, so the single blanks between words do not count as a gap.
        // Only the first such run in the caption is used.
        static const QRegularExpression blanks(QStringLiteral("  +"));
        const QString text = knopf->text();
        const QRegularExpressionMatch luecke = blanks.match(text);
        if (!luecke.hasMatch())
            continue;
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = text;
        // The caption starts to the right of the round indicator, by a distance the style decides.
        // The left edge of this rectangle is therefore the zero point for the text widths measured
        // below.
        const QRect inhalt = knopf->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, knopf);
        const QFontMetrics schrift = knopf->fontMetrics();
        // One blank is left free on either side of the control. For "ab", six blanks and "Uhr",
        // the run goes from 2 to 8: the offset is the width of the first 3 characters, and the
        // width is that of the first 7 less that offset, which is four blanks.
        const int vor = schrift.horizontalAdvance(text.left(luecke.capturedStart() + 1));
        const int breite = schrift.horizontalAdvance(text.left(luecke.capturedEnd() - 1)) - vor;
        // Reparenting takes the control out of its box's line and hides it, which is why it is
        // given a position and shown again below.
        control->setParent(knopf);
        // A narrow gap does not shrink the control below two digits plus 12 pixels; it may then
        // cover some of the text after the gap.
        control->setFixedWidth(std::max(breite, schrift.horizontalAdvance(QStringLiteral("00")) + 12));
        // The button as high as the control with its frame.
        knopf->setMinimumHeight(control->sizeHint().height());
        control->setGeometry(inhalt.left() + vor, 0, control->width(), control->sizeHint().height());
        control->show();
    }
}

// Works in passes: collect places and titles, create the controls, put the boxes on the grid, set
// the fonts, and only then fix the widths and heights that are measured in those fonts. Moving a
// measurement ahead of the fonts would give sizes for the wrong typeface.
void Eingabeformular::aufbauen()
{
    ScrollBox1 = new ui::ScrollBox(body());
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);

    QWidget *inhalt = ScrollBox1->content();
    raster_ = std::make_unique<Kastenraster>(inhalt);
    QHash<QString, QString> titel;
    // A frame is created at its box's first visible row, but the title or place may be declared on
    // a later one, so both are gathered beforehand. If several rows of a box declare them, the
    // first declaration counts.
    for (const Eingabefeld &feld : felder_) {
        if (!feld.platz.leer() && !kastenPlaetze_.contains(feld.kasten))
            kastenPlaetze_.insert(feld.kasten, feld.platz);
        if (feld.kastentitel && !titel.contains(feld.kasten))
            titel.insert(feld.kasten, *feld.kastentitel);
    }
    // Controls are made in the table's order, which is thus the tab order,
    // wherever their boxes stand.
    QStringList reihenfolge;
    QHBoxLayout *letzteZeile = nullptr;
    QString letzterKasten;
    for (const Eingabefeld &feld : felder_) {
        // A hidden row gets no frame and does not cause one to be made. Its control is still built
        // as a child of the scrolled content, so it can be found by name and stays bound to its
        // data.
        QFrame *kasten = feld.verborgen ? nullptr : kaesten_.value(feld.kasten);
        if (!kasten && !feld.verborgen) {
            // Without a declared title the box's own name is shown. A title declared as empty is
            // different: it overrides the name, and the label is then hidden.
            kasten = kastenRahmen(titel.value(feld.kasten, feld.kasten), inhalt);
            kaesten_.insert(feld.kasten, kasten);
            reihenfolge << feld.kasten;
            // A check box may light the box's title up with it.
            if (auto *kopf = kasten->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly)) {
                if (kopf->text().isEmpty())
                    kopf->hide();
                verhalten_->aufnehmen(feld.kasten, QString(), Feldart::Beschriftung, kopf, nullptr);
            }
        }
        QWidget *control = steuerelementBauen(feld, kasten ? kasten : inhalt);
        steuerelemente_.insert(feld.steuerelement, control);
        // Keyed in lower case because steuerelementFuer searches that way. If two rows name the
        // same field, the later one replaces the earlier.
        feldZeilen_.insert(feld.feld.toLower(), &feld);
        if (!kasten) {
            control->hide();
            continue;
        }
        auto *spalte = static_cast<QVBoxLayout *>(kasten->layout());
        // A row can join the previous line only within the same box. For rows in boxes A, B, A,
        // the third starts a new line even with nebenVorigem set. Hidden rows have left the loop
        // by now, so one standing between two visible rows does not split their line.
        if (!feld.nebenVorigem || !letzteZeile || letzterKasten != feld.kasten) {
            letzteZeile = new QHBoxLayout;
            spalte->addLayout(letzteZeile);
            // A line keeps its controls side by side from the left, also
            // those a form adds later (its own buttons beside a box).
            spalte->setAlignment(letzteZeile, Qt::AlignLeft);
        }
        letzterKasten = feld.kasten;
        letzteZeile->addWidget(control);
        zeilen_.insert(feld.steuerelement, letzteZeile);
    }
    for (const QString &name : std::as_const(reihenfolge)) {
        QFrame *kasten = kaesten_.value(name);
        // The stretch after the last line takes up spare height, so the lines stay together at the
        // top when the grid makes the box taller than its contents.
        static_cast<QVBoxLayout *>(kasten->layout())->addStretch(1);
        raster_->setzen(kasten, kastenPlaetze_.value(name));
    }
    // The grid answers to its own name; its frame holds the line buttons.
    if (positionsliste_)
        steuerelemente_.insert(positionsliste_->objectName(), positionsliste_);
    // The building loop stored the surrounding frame under the row's name. These entries are
    // written after it so that the grid wins where both names agree; the frame remains reachable
    // under the row's name with "Rahmen" appended.
    for (TSR_dbGrid *liste : std::as_const(zeilenlisten_))
        steuerelemente_.insert(liste->objectName(), liste);
    for (const Auswahlbindung &bindung : auswahlen_)
        knopfBauen(bindung);

    ui::applyAppearance(this, Erscheinungsbild(), ui::LabelFont::Document);
    for (qsizetype stelle = 0; stelle < felder_.size(); ++stelle) {
        const Eingabefeld &feld = felder_[stelle];
        if (auto *memo = qobject_cast<ui::DataMemo *>(steuerelemente_.value(feld.steuerelement))) {
            ui::applyUserFont(memo, Erscheinungsbild().inputFields);
            memoGroesseSetzen(memo, feld);
        }
        // A column head as wide as the edits below it.
        auto *kopf = qobject_cast<QLabel *>(steuerelemente_.value(feld.steuerelement));
        if (kopf && feld.art == Feldart::Beschriftung && feld.maxZeichen > 0) {
            // A throwaway edit in the input font serves as the measure, so the heading gets the
            // very width that real edits with the same maxZeichen have.
            ui::DataEdit muster(QString(), nullptr, QString());
            ui::applyUserFont(&muster, Erscheinungsbild().inputFields);
            muster.setWidthInCharacters(feld.maxZeichen);
            kopf->setFixedWidth(muster.minimumWidth());
        }
        // Every box's messages name it as the clerk reads it on the form.
        if (auto *gebunden = dynamic_cast<ui::DataBinding *>(steuerelemente_.value(feld.steuerelement)))
            gebunden->setCaption(feldbezeichnung(felder_, stelle));
        // steuerelementBauen capped the width at 45 characters. An edit without maxZeichen whose
        // field reports a size is now set again without that cap: a field of 60 characters goes
        // from 45 to 60. With maxZeichen, the earlier width stands.
        auto *edit = qobject_cast<ui::DataEdit *>(steuerelemente_.value(feld.steuerelement));
        if (!edit)
            continue;
        edit->setInvalidMessage(feld.ungueltig);
        if (feld.nurLesen)
            edit->setFontColor(sys::colors::red);
        // As wide as its field holds: the paper form has room for it.
        if (const db::Field *gebunden = edit->field(); gebunden && feld.maxZeichen == 0 && gebunden->size() > 0)
            edit->setWidthInCharacters(std::max(2, gebunden->size()));
    }
    gestalten();
}

// The looks and layout rules the rows declare, once the form's fonts are on.
void Eingabeformular::gestalten()
{
    QSet<QString> betitelt;
    QHash<QString, QList<QHBoxLayout *>> spaltengruppen;
    // Keeps the groups in the order of their first row, since iterating over the hash would give
    // no dependable order.
    QStringList gruppenfolge;
    // Boxes whose lines are kept level with another box's: their texts keep
    // the height they ask for, so the level settles once.
    QSet<QString> aufHoehe;
    // Both the box that follows and the box it follows are collected. This needs a pass of its
    // own, because the main loop may reach a text in either box before the row that declares the
    // link.
    for (const Eingabefeld &feld : std::as_const(felder_)) {
        if (feld.aufHoeheVon.isEmpty())
            continue;
        aufHoehe.insert(feld.kasten);
        for (const Eingabefeld &andere : std::as_const(felder_)) {
            if (andere.steuerelement == feld.aufHoeheVon)
                aufHoehe.insert(andere.kasten);
        }
    }
    for (qsizetype stelle = 0; stelle < felder_.size(); ++stelle) {
        const Eingabefeld &feld = felder_[stelle];
        QWidget *control = steuerelemente_.value(feld.steuerelement);
        stilAnwenden(control, feld.stil);
        // A caption before its box keeps its words together; one given a
        // width of its own wraps within it.
        const bool vorSeinemKasten = stelle + 1 < felder_.size() && felder_[stelle + 1].nebenVorigem
            && felder_[stelle + 1].kasten == feld.kasten;
        // The opposite case to the one below: a caption followed on its line by a control of the
        // same box is kept unwrapped, unless maxZeichen gave it a fixed width.
        if (auto *beschriftung = qobject_cast<QLabel *>(control);
            beschriftung && feld.art == Feldart::Beschriftung && vorSeinemKasten && feld.maxZeichen == 0)
            ui::keepCaptionWhole(beschriftung);
        // A text alone on its line (a title, a note) takes the box's width
        // and wraps only where the box ends.
        if (auto *beschriftung = qobject_cast<QLabel *>(control); beschriftung && feld.art == Feldart::Beschriftung
            && !vorSeinemKasten && !feld.nebenVorigem && feld.maxZeichen == 0 && beschriftung->wordWrap()
            && !aufHoehe.contains(feld.kasten)) {
            // The count is taken after the choice buttons have been built, so a line that holds
            // anything beside the text is left as it is.
            if (QHBoxLayout *zeile = zeilen_.value(feld.steuerelement); zeile && zeile->count() == 1)
                zeileFuellen(kaesten_.value(feld.kasten), zeile, beschriftung);
        }
        if (auto *memo = qobject_cast<ui::DataMemo *>(control); memo && !feld.grenze.leer())
            new Zeilengrenze(*memo, feld.grenze);
        QFrame *kasten = kaesten_.value(feld.kasten);
        // The title style is applied once per box, from the first row that declares one; styles on
        // later rows of that box are ignored.
        if (feld.titelstil && kasten && !betitelt.contains(feld.kasten)) {
            betitelt.insert(feld.kasten);
            stilAnwenden(kasten->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly),
                         *feld.titelstil);
        }
        if (!feld.aufHoeheVon.isEmpty()) {
            // The link names a control, not a box, so its row has to be found first to learn which
            // box it stands in. If no row has that name, the rule is dropped without a message.
            const Eingabefeld *vorbild = nullptr;
            for (const Eingabefeld &andere : std::as_const(felder_)) {
                if (andere.steuerelement == feld.aufHoeheVon)
                    vorbild = &andere;
            }
            if (vorbild)
                aufHoeheHalten(kasten, zeilen_.value(feld.steuerelement), control, kaesten_.value(vorbild->kasten),
                               steuerelemente_.value(vorbild->steuerelement));
        }
        if (!feld.gleicheSpalten.isEmpty()) {
            if (!spaltengruppen.contains(feld.gleicheSpalten))
                gruppenfolge << feld.gleicheSpalten;
            spaltengruppen[feld.gleicheSpalten] << zeilen_.value(feld.steuerelement);
        }
    }
    // Equalising waits until the loop has ended, because a group's column widths depend on all its
    // lines, and these may be spread over several boxes.
    for (const QString &gruppe : std::as_const(gruppenfolge))
        spaltenAngleichen(spaltengruppen.value(gruppe));
}

// Decoration without a box name is merely placed on the grid. With a name it is entered as a box,
// so setKastenSichtbar and kastenVon can reach it like one built from rows.
void Eingabeformular::schmuckSetzen(const Formschmuck &schmuck)
{
    QFrame *rahmen = schmuckBauen(schmuck, ScrollBox1->content());
    if (schmuck.kasten.isEmpty())
        aufPapierSetzen(rahmen, schmuck.platz);
    else
        kastenSetzen(schmuck.kasten, rahmen, schmuck.platz);
}

void Eingabeformular::aufPapierSetzen(QWidget *widget, const Papierplatz &platz)
{
    raster_->setzen(widget, platz);
}

void Eingabeformular::kastenSetzen(const QString &kasten, QFrame *rahmen, const Papierplatz &platz)
{
    kaesten_.insert(kasten, rahmen);
    raster_->setzen(rahmen, platz);
    // The box may have been hidden by name before its frame existed; this applies the remembered
    // state to the new frame.
    kastenAnzeigen(kasten);
}

// Returns the widget that goes into the box's line: the control itself, or for a grid the frame
// around it and its button row. The caller enters that widget under the row's name.
QWidget *Eingabeformular::steuerelementBauen(const Eingabefeld &feld, QWidget *eltern)
{
    db::DataSource *quelle = feld.quelle == Datenquelle::Kopf         ? quellen_.kopf
                           : feld.quelle == Datenquelle::Positionen ? quellen_.positionen
                                                                    : quellen_.parameter;
    if (feld.art == Feldart::Positionsliste) {
        auto *rahmen = new QWidget(eltern);
        auto *spalte = new QVBoxLayout(rahmen);
        spalte->setContentsMargins(0, 0, 0, 0);
        // A grid of lines lists the lines, whatever source its row names.
        quelle = feld.zeilentabelle.isEmpty() ? quellen_.positionen : quellen_.zeilen.value(feld.zeilentabelle.toLower());
        // The cast is unchecked, so it relies on feldBauen creating a TSR_dbGrid for
        // Feldart::Positionsliste.
        auto *liste = static_cast<TSR_dbGrid *>(
            feldBauen(feld.art, feld.steuerelement, quelle, feld.feld, feld.beschriftung, rahmen));
        liste->setMinimumHeight(130);
        // A list of many columns scrolls sideways rather than pushing the
        // boxes beside it off the screen.
        liste->setWidthFollowsColumns(true, ui::availableScreenArea(nullptr).width() - 80);
        spalte->addWidget(liste);
        auto *knoepfe = new QHBoxLayout;
        spalte->addLayout(knoepfe);
        // Only a list without a table name becomes the form's main list. The others are filed
        // under the lower-case table name, the same key that found their source above.
        if (feld.zeilentabelle.isEmpty()) {
            positionsliste_ = liste;
            positionsKnoepfe_ = knoepfe;
        } else {
            zeilenlisten_.insert(feld.zeilentabelle.toLower(), liste);
            zeilenKnoepfe_.insert(feld.zeilentabelle.toLower(), knoepfe);
        }
        ui::setHint(liste, feld.hilfe);
        fokusVerbinden(liste, feld);
        verhalten_->aufnehmen(feld.steuerelement, feld.feld, feld.art, liste, quelle);
        steuerelemente_.insert(feld.steuerelement + QStringLiteral("Rahmen"), rahmen);
        return rahmen;
    }
    QWidget *control = feldBauen(feld.art, feld.steuerelement, quelle, feld.feld, feld.beschriftung, eltern);
    verhalten_->aufnehmen(feld.steuerelement, feld.feld, feld.art, control, quelle);
    if (auto *edit = qobject_cast<ui::DataEdit *>(control)) {
        if (!feld.format.isEmpty())
            edit->setDisplayFormat(feld.format);
        const db::Field *gebunden = edit->field();
        // Later rules override earlier ones: 10 without a field, else the field's size, 10 for a
        // date, and maxZeichen before all of these. The result is held between 2 and 45, so a
        // maxZeichen of 1 admits one character but still shows a width of two.
        int zeichen = gebunden ? gebunden->size() : 10;
        // A date shows as "dd.mm.yyyy".
        if (gebunden && gebunden->type() == db::FieldType::Date)
            zeichen = 10;
        if (feld.maxZeichen > 0) {
            edit->setMaxCharacters(feld.maxZeichen);
            zeichen = feld.maxZeichen;
        }
        edit->setWidthInCharacters(qBound(2, zeichen, 45));
        // Neither Tab nor a click brings the focus here, so the clerk passes over a value that
        // cannot be changed.
        if (feld.nurLesen) {
            edit->setReadOnlyControl(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
    }
    // A list that also takes typed text is as wide as its field, as an edit is.
    if (auto *liste = qobject_cast<ui::DataComboBox *>(control); liste && liste->isEditable()) {
        if (const db::Field *gebunden = liste->field(); gebunden && gebunden->type() == db::FieldType::Alpha) {
            liste->setMinimumContentsLength(qBound(2, gebunden->size(), 45));
            liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
    }
    fokusVerbinden(control, feld);
    if (!feld.auswahl.isEmpty()) {
        for (const Auswahlbindung &bindung : auswahlen_) {
            // A binding with tasteBeimDruecken gets no F9 on its control here, even when its
            // button name matches.
            if (bindung.knopf == feld.auswahl && !bindung.tasteBeimDruecken)
                ui::setHotKey(control, Qt::Key_F9, feld.auswahl);
        }
    }
    return control;
}

// In the form's input font: as many lines high as declared (three at least,
// and never less than its frame and bars need), and as wide as a line of
// the declared characters, beside its vertical bar.
void Eingabeformular::memoGroesseSetzen(ui::DataMemo *memo, const Eingabefeld &feld)
{
    const QFontMetrics masse(memo->font());
    // Frame and document margin count on both sides. With a frame of 1 and a margin of 4 this
    // gives 10, so five lines at a spacing of 16 need 90 pixels. Without declared lines the height
    // starts from 60, and the memo's own minimum prevails if it is larger.
    const int rand = 2 * (memo->frameWidth() + int(memo->document()->documentMargin()));
    int hoehe = 60;
    if (feld.zeilen > 0)
        hoehe = masse.lineSpacing() * feld.zeilen + rand;
    memo->setFixedHeight(qMax(hoehe, memo->minimumSizeHint().height()));
    if (feld.maxZeichen > 0) {
        // Room for the bar is added at once, so the declared characters still fit on a line when
        // it appears.
        const int balken = memo->verticalScrollBar()->sizeHint().width();
        memo->setFixedWidth(masse.averageCharWidth() * feld.maxZeichen + rand + balken);
    }
}

// The box's help in panel 0 while the control has the focus, and the
// scrolling its row asks for.
void Eingabeformular::fokusVerbinden(QWidget *control, const Eingabefeld &feld)
{
    const bool beschriftet = feld.art == Feldart::Beschriftung || feld.art == Feldart::Markup;
    // Captions and markup do not take part in focus handling: a click on them can scroll the form,
    // and nothing else is connected.
    if (beschriftet) {
        if (feld.blaettern == Blaettern::KlickAuf)
            beiKlick(control, [this, control, position = feld.blaetternAuf] {
                scrollBoxVon(control)->setPosition(position);
            });
        return;
    }
    // The target is looked up at the click, not now, because its row may come later in the list
    // and not be built yet.
    if (!feld.klickFokus.isEmpty())
        beiKlick(control, [this, ziel = feld.klickFokus] {
            if (QWidget *naechstes = steuerelement(ziel))
                fokusAuf(naechstes);
        });
    beiFokus(
        control, this,
        [this, control, &feld] {
            // The other control's text is read on each entry, so the help shows its current value.
            const QWidget *beiseite = feld.hilfeMitTextVon.isEmpty() ? nullptr : steuerelement(feld.hilfeMitTextVon);
            hilfeZeigen(beiseite ? feld.hilfe + feldwert(beiseite) : feld.hilfe);
            // Entered again after a button's or a menu's leave, or given the
            // keyboard back by a line form, a lookup, a message or a menu, the
            // box never lost it: the form stays where the clerk scrolled it,
            // unless the box was out of sight (brought into sight already).
            if (ui::enteredWithoutLeaving(control))
                return;
            // Two modes act on entry; all others, including those that scroll on leaving, just
            // bring the control into view here.
            ui::ScrollBox *box = scrollBoxVon(control);
            if (feld.blaettern == Blaettern::NachOben)
                box->setPosition(0);
            else if (feld.blaettern == Blaettern::BetretenAuf)
                box->setPosition(feld.blaetternAuf);
            else
                box->ensureWidgetVisible(control);
        },
        [this, control, &feld] {
            hilfeZeigen(QString());
            // Posting comes before the scrolling and runs inside ui::guard. The table is fetched
            // at the moment of leaving, so it is the dataset the source has then.
            if (feld.verlassenBucht) {
                ui::guard([this, &feld] { beimVerlassenBuchen(tabelle(feld.quelle)); });
            }
            if (feld.blaettern == Blaettern::ScrollDelta)
                scrollBoxVon(control)->keepInUpperThreeQuarters(control);
            else if (feld.blaettern == Blaettern::VerlassenAuf)
                scrollBoxVon(control)->setPosition(feld.blaetternAuf);
        });
}

// Called when posting has failed; true means the form may close. With schliessenTrotzFehler_ set,
// pending edits and inserts in the header and line tables are cancelled first, without asking.
bool Eingabeformular::closeDespiteFailedPost()
{
    if (schliessenTrotzFehler_) {
        for (Datenquelle quelle : {Datenquelle::Kopf, Datenquelle::Positionen}) {
            db::Table *t = tabelle(quelle);
            if (t && t->isOpen() && (t->state() == db::DatasetState::Edit || t->state() == db::DatasetState::Insert))
                t->cancel();
        }
        return true;
    }
    // With no question configured there is no way to give up the input, so the form stays open.
    if (speicherfehlerFrage_.isEmpty())
        return false;
    // The sense is inverted: Yes keeps the form open, and any other result lets it close. Texts
    // for speicherfehlerFrage_ have to be worded to suit.
    return ui::messageDlg(speicherfehlerFrage_, ui::MessageType::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes;
}

bool Eingabeformular::buchenOderWeiter()
{
    // The order matters: the question is reached only if posting did not succeed.
    return postPendingRecords() || closeDespiteFailedPost();
}

void Eingabeformular::hilfeZeigen(const QString &text)
{
    statusBar()->setPanelText(0, text);
}

// An unknown name gives null. Names are compared exactly, unlike the field names in
// steuerelementFuer.
QWidget *Eingabeformular::steuerelement(const QString &name) const
{
    return steuerelemente_.value(name);
}

QWidget *Eingabeformular::steuerelementFuer(const QString &feld) const
{
    const Eingabefeld *zeile = feldZeilen_.value(feld.toLower());
    return zeile ? steuerelemente_.value(zeile->steuerelement) : nullptr;
}

void Eingabeformular::fokusAuf(QWidget *control)
{
    // The page and tab holding the control are brought forward first, because scrolling to it and
    // giving it the focus only take effect for the clerk once it is on show.
    if (seiten_)
        seiten_->zeigenMit(control);
    reiterZeigenMit(control);
    scrollBoxVon(control)->ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
}

QString Eingabeformular::feldText(const QString &feld) const
{
    QWidget *control = steuerelementFuer(feld);
    return control ? feldwert(control) : QString();
}

QHBoxLayout *Eingabeformular::zeileVon(const QString &steuerelement) const
{
    // Hidden rows were put in no line, so they give null just as unknown names do.
    return zeilen_.value(steuerelement);
}

void Eingabeformular::schreiben(const QString &steuerelement, const QString &text)
{
    if (QWidget *control = steuerelemente_.value(steuerelement))
        feldSchreiben(control, text);
}

// The wish is remembered by name even if no such box exists yet; kastenSetzen applies it when the
// frame arrives.
void Eingabeformular::setKastenSichtbar(const QString &kasten, bool sichtbar)
{
    if (sichtbar)
        verborgeneKaesten_.remove(kasten);
    else
        verborgeneKaesten_.insert(kasten);
    kastenAnzeigen(kasten);
}

QFrame *Eingabeformular::kastenVon(const QString &kasten) const
{
    return kaesten_.value(kasten);
}

void Eingabeformular::kastentitelVerbergen()
{
    for (QFrame *rahmen : std::as_const(kaesten_)) {
        if (auto *titel = rahmen->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly))
            titel->hide();
    }
}

void Eingabeformular::kastenAnzeigen(const QString &kasten)
{
    // A box is one frame: its title, controls and buttons stand in it.
    if (QFrame *rahmen = kaesten_.value(kasten))
        rahmen->setVisible(!verborgeneKaesten_.contains(kasten));
}

void Eingabeformular::seitenEinrichten(const QList<Seite> &seiten, const Seitenreiter &reiter)
{
    // Only the first call with a non-empty list has an effect; later calls do not replace the
    // pages.
    if (!seiten_ && !seiten.isEmpty())
        seiten_ = new Seitenwahl(*this, seiten, reiter);
}

ui::ScrollBox *Eingabeformular::scrollBoxVon(const QWidget *control) const
{
    // Climbs from the control itself to the nearest enclosing scroll box, so a control on a page
    // with its own box scrolls that one. Outside any, or for a null control, it falls back to the
    // form's main box.
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *box = qobject_cast<ui::ScrollBox *>(const_cast<QWidget *>(w)))
            return box;
    }
    return ScrollBox1;
}

void Eingabeformular::statusfelderSetzen(int hilfebreite, const QStringList &hinweise)
{
    // One panel for help, one for each hint and a last one for the rest. Two hints give
    // hilfebreite, 0, 0, -1, and statusfeld_ becomes 3, the panel setStatus writes to. The zeros
    // are placeholders until each hint's label is fixed to its text width plus 8 pixels.
    QList<int> breiten{hilfebreite};
    for (qsizetype i = 0; i < hinweise.size(); ++i)
        breiten << 0;
    breiten << -1;
    statusBar()->setPanels(breiten);
    for (int i = 0; i < hinweise.size(); ++i) {
        QLabel *feld = statusBar()->panel(i + 1);
        feld->setText(hinweise[i]);
        feld->setFixedWidth(feld->sizeHint().width() + 8);
    }
    statusfeld_ = int(hinweise.size()) + 1;
}

void Eingabeformular::setStatus(const QString &text)
{
    statusBar()->setPanelText(statusfeld_, text);
}

void Eingabeformular::setStatusleiste(bool sichtbar)
{
    statusBar()->setVisible(sichtbar);
}

void Eingabeformular::showEvent(QShowEvent *event)
{
    // The help panel holds each box's help whole, whichever box the clerk is in.
    QStringList hilfen;
    for (const Eingabefeld &feld : std::as_const(felder_)) {
        if (!feld.hilfe.isEmpty())
            hilfen << feld.hilfe;
    }
    statusBar()->reserveWidth(0, hilfen);
    // Sized on the first showing only, so a form that is hidden and shown again keeps the size it
    // had.
    if (std::exchange(ersteAnzeige_, false))
        fensterGroesseSetzen();
    ui::Form::showEvent(event);
    // Repeats the constructor's registration with every show, so registering the same name and
    // form again has to be harmless.
    registriereEingabeformular(name_, this);
}
