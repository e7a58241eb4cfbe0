/*
 * Lets one set of line inputs on a master form serve five languages by changing the columns they
 * are bound to. The constructor finds the inputs among those the form has already built and puts a
 * row of buttons above the list; a click or a document's letter ends in waehlen(), which stores a
 * pending record, then rebinds. uebernehmenInSprache() runs the whole take-over: open, choose the
 * language, show, read the lines. Letters, captions, prefixes and buttons belong together by
 * position alone.
 */
#include "Sprachwahl.h"
#include "Stammdatenbank.h"
#include "Stammformular.h"

#include "common/dienste/Programmzustand.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/SpeedButton.h"

#include <QBoxLayout>
#include <QHBoxLayout>

namespace masterdata {

namespace {

// The lists of captions and letters below, and the prefixes handed to the constructor, each need
// this many entries in the same order.
constexpr int sprachen = 5;

// The captions the buttons carry where the parameter record names no language.
const QStringList entworfeneSprachen = {QStringLiteral("&Deutsch"), QStringLiteral("&Englisch"),
                                        QStringLiteral("&Französisch"), QStringLiteral("&Portugiesisch"),
                                        QStringLiteral("&Spanisch")};

} // namespace

int spracheNachBuchstabe(const QString &buchstabe)
{
    // indexOf() gives -1 for an unknown text, which the + 1 turns into 0; "f" at index 2 becomes
    // language 3. The comparison is exact, so "F" gives 0 as well.
    static const QStringList buchstaben = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                                           QStringLiteral("p"), QStringLiteral("s")};
    return static_cast<int>(buchstaben.indexOf(buchstabe)) + 1;
}

QStringList sprachnamen()
{
    // Five empty texts from the start: whichever way the function returns, the list has five
    // entries and the constructor can index it without a check.
    QStringList namen(sprachen);
    try {
        if (!datenbank().tableExists(QStringLiteral("S_PARAME")))
            return namen;
        db::Table parameter(datenbank(), QStringLiteral("S_PARAME"));
        parameter.setReadOnly(true);
        parameter.open();
        if (!parameter.isEmpty()) {
            // Trimming makes a name of blanks count as empty, so its button gets the designed
            // caption. If reading fails halfway, the handler returns a fresh list and the names
            // read so far are dropped with it.
            for (int i = 0; i < sprachen; ++i)
                namen[i] = parameter.fieldByName(QStringLiteral("Sprache%1").arg(i + 1)).asString().trimmed();
        }
    } catch (const db::DatabaseError &) {
        // An older parameter table without the language names: the designed
        // captions stay.
        return QStringList(sprachen);
    }
    return namen;
}

// The form's card must be complete by now, since the line inputs are picked from form.eingaben().
Sprachwahl::Sprachwahl(Stammformular &form, QStringList praefixe, int zeilen)
    : QWidget(form.body()), form_(form), praefixe_(std::move(praefixe))
{
    setObjectName(QStringLiteral("pnlSprachen"));
    const QStringList namen = sprachnamen();
    auto *leiste = new QHBoxLayout(this);
    leiste->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < sprachen; ++i) {
        const QString name = namen[i].isEmpty() ? entworfeneSprachen[i] : namen[i];
        auto *knopf = new ui::SpeedButton(QStringLiteral("sbSprache%1").arg(i + 1), name, this);
        knopf->setGroupIndex(1);
        knopf->setFlat(!Erscheinungsbild().framedSpeedButtons);
        leiste->addWidget(knopf);
        knoepfe_.append(knopf);
        connect(knopf, &QAbstractButton::clicked, this, ui::guarded([this, i] { waehlen(i + 1); }));
    }
    leiste->addStretch();
    // Sets the button without going through waehlen(): the inputs are bound to the first prefix
    // already and sprache_ starts at 1, so there is nothing to post or rebind.
    knoepfe_.first()->setChecked(true);

    // The outer loop runs over the line numbers, so zeilen_ is in line order whatever the order on
    // the card: with prefix "k" it looks for k1, then k2. Each line needs its input, because
    // waehlen() derives the column from the position in zeilen_.
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        const QString feld = praefixe_.first() + QString::number(zeile);
        for (QWidget *eingabe : form.eingaben()) {
            auto *edit = qobject_cast<ui::DataEdit *>(eingabe);
            if (edit && edit->dataField().compare(feld, Qt::CaseInsensitive) == 0)
                zeilen_.append(edit);
        }
    }
    // Position 0 puts the row above the list, or above the pages.
    if (auto *spalte = qobject_cast<QBoxLayout *>(form.body()->layout()))
        spalte->insertWidget(0, this);
}

bool Sprachwahl::waehlen(int sprache)
{
    if (sprache < 1 || sprache > sprachen)
        return false;
    db::Table &tabelle = *form_.Table1;
    if (tabelle.state() == db::DatasetState::Insert || tabelle.state() == db::DatasetState::Edit) {
        // Becomes true only when post() has returned without an exception; this flag is how the
        // code after the guard learns of a refusal.
        bool gespeichert = false;
        // A refused post has been shown to the clerk already.
        ui::guard([&] {
            tabelle.post();
            gespeichert = true;
        });
        if (!gespeichert) {
            knoepfe_[sprache_ - 1]->setChecked(true);
            knoepfe_[sprache - 1]->setChecked(false);
            return false;
        }
    }
    sprache_ = sprache;
    knoepfe_[sprache - 1]->setChecked(true);
    for (int i = 0; i < knoepfe_.size(); ++i) {
        if (i != sprache - 1)
            knoepfe_[i]->setChecked(false);
    }
    // Follows the post on purpose: what was typed belongs to the old language's columns and has to
    // be stored there before the inputs show others. With prefixes k, e, f, p, s, language 2 binds
    // the first line to "e1".
    for (int zeile = 0; zeile < zeilen_.size(); ++zeile)
        zeilen_[zeile]->setDataField(praefixe_[sprache - 1] + QString::number(zeile + 1));
    return true;
}

bool Sprachwahl::buchstabeWaehlen(const QString &buchstabe)
{
    const int sprache = spracheNachBuchstabe(buchstabe);
    return sprache > 0 && waehlen(sprache);
}

std::optional<QStringList> uebernehmenInSprache(Stammformular &form, Sprachwahl &wahl, const QString &buchstabe)
{
    // Opened here, ahead of the dialog, so a failure to open reaches the caller as an exception.
    // The opening on show then finds the table open and does not repeat it.
    form.oeffnen();
    // The result is not needed: with an unknown letter the form opens in the language it already
    // has.
    wahl.buchstabeWaehlen(buchstabe);
    form.uebernahmeZeigen();
    if (form.showModal() != ui::ModalResult::Ok)
        return std::nullopt;
    // The caller owns the form, so its inputs still exist after the dialog has closed.
    return wahl.zeilenTexte();
}

QStringList Sprachwahl::zeilenTexte() const
{
    QStringList texte;
    // Reads the inputs and not the table, hence the language they are bound to at this moment.
    for (const ui::DataEdit *edit : zeilen_)
        texte << edit->text();
    return texte;
}

} // namespace masterdata
