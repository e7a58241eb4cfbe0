/*
 * Edits one calculation line of an order, with its kind, text and amount bound to the fields ken,
 * bez1 and quersum of the current row. Clicking a kind shows the edits it needs and writes the
 * values it fixes; the constructor uses the same routine without writing, so merely opening a line
 * changes nothing. TexteBearbeiten() surrounds the dialog with the storing: it has the row posted
 * on closing, hooks the preparation of a new line in before the post and unhooks it when the
 * dialog is done.
 */
#include "orders/TfrmTexte_e.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString strich1 = u"----------"_s;
const QString strich2 = u"==========="_s;

} // namespace

// The position in this list is the button's index, and the texts are compared literally in
// artAnwenden(). A kind renamed here alone would match nothing there and hide both edits.
const QStringList &TfrmTexte_e::kennzeichen()
{
    static const QStringList arten{u"Zwischensumme"_s, u"MWSt"_s,    u"Aufschlag"_s, u"Abschlag"_s,
                                   u"Endsumme"_s,      u"Strich1"_s, u"Strich2"_s};
    return arten;
}

TfrmTexte_e::TfrmTexte_e(db::DataSource &texte, QWidget *parent) : ui::Form(parent), texte_(texte)
{
    setObjectName(u"frmTexte_e"_s);
    setWindowTitle(u"Eingabe für Summen-Berechnung"_s);
    setEscapeCloses(true);
    RadioGroup1 = new ui::DataRadioGroup(u"RadioGroup1"_s, u"Kenzeichen-Typ (Bezeichnung , Betrag)"_s, &texte,
                                         u"ken"_s, body());
    RadioGroup1->setColumns(3);
    RadioGroup1->setItems(kennzeichen());
    for (int i = 0; i < kennzeichen().size(); ++i) {
        // clicked comes from the user's choice and not from a button checked by program, so
        // showing a stored kind writes nothing. The index is captured by value, since the handler
        // runs long after the loop.
        connect(RadioGroup1->button(i), &QRadioButton::clicked, this,
                ui::guarded([this, i] { artAnwenden(kennzeichen()[i], true); }));
    }
    Label1 = new QLabel(u"Text :"_s, body());
    Label1->setObjectName(u"Label1"_s);
    DBEdit1 = new ui::DataEdit(u"DBEdit1"_s, &texte, u"bez1"_s, body());
    DBEdit1->setWidthInCharacters(30);
    Label2 = new QLabel(u"Betrag :"_s, body());
    Label2->setObjectName(u"Label2"_s);
    DBEdit2 = new ui::DataEdit(u"DBEdit2"_s, &texte, u"quersum"_s, body());
    DBEdit2->setWidthInCharacters(20);
    DBEdit2->installEventFilter(this);
    Label1->setBuddy(DBEdit1);
    Label2->setBuddy(DBEdit2);

    BitBtn1 = new QPushButton(u"OK"_s, body());
    BitBtn1->setObjectName(u"BitBtn1"_s);
    setDefaultButton(BitBtn1);
    setButtonResult(BitBtn1, ui::ModalResult::Ok);
    BitBtn2 = new QPushButton(u"Abbruch"_s, body());
    BitBtn2->setObjectName(u"BitBtn2"_s);
    setButtonResult(BitBtn2, ui::ModalResult::Cancel);

    auto *felder = new QGridLayout;
    felder->addWidget(Label1, 0, 0);
    felder->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    felder->addWidget(Label2, 1, 0);
    felder->addWidget(DBEdit2, 1, 1, Qt::AlignLeft);
    felder->setColumnStretch(1, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(RadioGroup1);
    layout->addLayout(felder);
    layout->addStretch();
    layout->addLayout(knoepfe);

    // A line of a kind shows what its kind asks for; a new one nothing yet.
    db::Table *tabelle = texte_.dataSet();
    // Blanks around the stored kind would defeat the comparison, hence the trimming. Without an
    // open table the kind is empty and both edits stay hidden.
    artAnwenden(tabelle && tabelle->isOpen() ? tabelle->fieldByName(u"ken"_s).asString().trimmed() : QString(),
                false);
}

void TfrmTexte_e::artAnwenden(const QString &ken, bool waehlen)
{
    // "Abschlag" shows text and amount, "MWSt" the text alone, "Strich1" neither.
    const bool betrag = ken == u"Aufschlag" || ken == u"Abschlag";
    const bool text = betrag || ken == u"Zwischensumme" || ken == u"MWSt" || ken == u"Endsumme";
    Label1->setVisible(text);
    DBEdit1->setVisible(text);
    Label2->setVisible(betrag);
    DBEdit2->setVisible(betrag);
    db::Table *tabelle = texte_.dataSet();
    // A surcharge or discount leaves here too: its text and amount are the user's to type, and
    // what already stands in them is kept.
    if (!waehlen || !tabelle || betrag)
        return;
    // Fields can be written only in edit or insert; a row already in one of these states stays in
    // it.
    if (tabelle->state() == db::DatasetState::Browse)
        tabelle->edit();
    if (!text)
        tabelle->fieldByName(u"bez1"_s).setAsString(QString());
    // A subtotal, VAT line or total gets an empty amount, so that a value left from the kind
    // chosen before does not remain.
    tabelle->fieldByName(u"quersum"_s)
        .setAsString(ken == u"Strich1" ? strich1 : ken == u"Strich2" ? strich2 : QString());
}

// Each key let go in "Betrag :" checks what stands there from two
// characters on; the text stays either way.
bool TfrmTexte_e::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == DBEdit2 && ereignis->type() == QEvent::KeyRelease) {
        const QString eingabe = DBEdit2->text().trimmed();
        // A single character, such as a minus sign just begun, raises no message.
        if (eingabe.size() >= 2 && !db::parseNumber(eingabe))
            ui::messageDlg(u"Bitte Gleitkomma-zahlenwert eingeben in Feld -Betrag-!"_s, ui::MessageType::Warning,
                           ui::Buttons::Ok);
    }
    // The key is only looked at, not swallowed; the base class gets each event.
    return ui::Form::eventFilter(objekt, ereignis);
}

int TexteBearbeiten(db::DataSource &texte, const std::function<void()> &vorher,
                    const std::function<void()> &mitSchliessen, QWidget *parent)
{
    TfrmTexte_e dialog(texte, parent);
    db::Table *zeile = texte.dataSet();
    dialog.postOnClose(zeile);
    dialog.setStoresOnCancel(false);
    dialog.onPendingPosted = mitSchliessen;
    // Each try of the new line's store makes its room again: a write
    // refused undoes the room with the line. A place gone meanwhile never
    // takes the line.
    db::Subscription platz;
    if (zeile && vorher)
        platz = zeile->beforePost.add([&vorher](db::Table &neu) {
            // Only a new row needs room made for it; a changed one keeps its place.
            if (neu.state() != db::DatasetState::Insert)
                return;
            try {
                vorher();
            } catch (const db::RecordGoneError &) {
                neu.setUnstorable();
                // Thrown on, so that the post still fails after the row has been marked.
                throw;
            }
        });
    // The table outlives this call, but the hook refers to the caller's function object. The guard
    // takes it off on a normal return as well as on an exception, and before the dialog is
    // destroyed.
    const auto abmelden = qScopeGuard([&platz] { platz.remove(); });
    return dialog.showModal();
}
