#pragma once

// Every form of a family on one document, for the contract's tests of what
// the clerk does in their boxes (ZahlenfelderTest.cpp,
// VerweigerteEingabenTest.cpp): the entry form, the line form and the forms
// of further lines.
#include "Vertragsfamilien.h"

#include "support/Fehlerberichte.h"

#include "common/register/BelegKopieren.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/NumberEntry.h"

#include <QTimer>

#include <functional>

namespace vertrag {

// Whatever a button opens (a lookup's list, a dialog, a menu) is cancelled
// at once, as a clerk who only wanted to see would; a dialog is handed to
// `ansehen` first, for what a test reads of it.
class Abbrecher
{
public:
    explicit Abbrecher(std::function<void(QWidget &)> ansehen = {})
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [ansehen = std::move(ansehen)] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && ansehen)
                ansehen(*modal);
            if (auto *form = qobject_cast<ui::Form *>(modal))
                form->setModalResult(ui::ModalResult::Cancel);
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};


class Familienformulare : public Familientest
{
protected:
    using Handlung = std::function<void(Eingabeformular &, const QList<Eingabefeld> &)>;

    QStringList belegInhalt() { return daten->belegText(art->tabellen.kopf, art->zeilentabellen(), 3); }

    // The family's recount writes the header whatever the lines: a count,
    // boxes 3 and 5, or a declared line sum.
    bool zaehltInDenKopf() const
    {
        if (!art->tabellen.positionsanzahl.isEmpty() || art->tabellen.vordruckzaehler)
            return true;
        return std::ranges::any_of(art->tabellen.positionssummen, [](const auto &summe) {
            return summe.anlass.isEmpty() && !summe.summe.isEmpty() && (!summe.bedingung || summe.bedingung());
        });
    }

    // Every header field the recount writes stale in the store, so that the
    // recount changes, and writes, the header (a post that changes nothing
    // writes nothing).
    void kopfVeralten()
    {
        if (!art->tabellen.positionsanzahl.isEmpty())
            daten->kopfzahlSetzen(3, art->tabellen.positionsanzahl, 0);
        if (art->tabellen.vordruckzaehler)
            daten->kopfSetzen(3, QStringLiteral("F5"), QStringLiteral("999"));
        for (const auto &summe : art->tabellen.positionssummen) {
            if (summe.anlass.isEmpty() && !summe.summe.isEmpty() && (!summe.bedingung || summe.bedingung()))
                daten->kopfSetzen(3, summe.summe, QStringLiteral("999"));
        }
    }

    // Document 3 in its entry form; what opening it stores is the form's own.
    std::unique_ptr<Belegformular> belegDreiOeffnen(TfrmRegie &regie)
    {
        RecordingDialogs davor;
        return eingabeOeffnen(regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    }
    // The entry form left as a test leaves it: cancelled, whatever it says.
    static void formularVerwerfen(std::unique_ptr<Belegformular> &form)
    {
        if (form) {
            RecordingDialogs dialoge;
            form->setModalResult(ui::ModalResult::Cancel);
        }
        form.reset();
    }

    // The field that numbers the lines of the table: the text number where
    // the family numbers its lines by text alone.
    QString nummernfeld(const QString &tabelle) const
    {
        if (art->tabellen.nurPositionstext && tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0)
            return art->tabellen.positionstext;
        return db::Schema::find(tabelle)->fields[1].name;
    }
    // The numbers of document 3's lines in a field of the table, as stored.
    QStringList nummern(const QString &tabelle, const QString &feld)
    {
        QStringList werte;
        for (const QString &zeile : daten->zeilenText(tabelle, 3, {})) {
            if (zeile.startsWith(tabelle + u'.' + feld + u'='))
                werte << zeile.section(u'=', 1).trimmed();
        }
        std::ranges::sort(werte, [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return werte;
    }
    // The number texts of document 3's lines and the header's count stored
    // as they follow the lines of the first line table.
    void nummernUndAnzahlFolgen()
    {
        const QString &tabelle = art->tabellen.positionen;
        const QString &text = art->tabellen.positionstext;
        const db::TableDef *def = db::Schema::find(tabelle);
        if (art->tabellen.nurPositionstext)
            zeilenNummerieren(daten->datenbank, tabelle, 3, text);
        else if (!text.isEmpty())
            daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = CAST(%3 AS VARCHAR(10)) WHERE %4 = 3")
                                         .arg(daten->tabelle(tabelle), daten->datenbank.quote(text),
                                              daten->datenbank.quote(def->fields[1].name),
                                              daten->datenbank.quote(def->fields[0].name)));
        if (!art->tabellen.positionsanzahl.isEmpty())
            daten->kopfzahlSetzen(3, art->tabellen.positionsanzahl, daten->zeilenIn(tabelle, 3));
    }

    // Document 3 gone from the store, for the forms to be tried on it anew.
    void belegEntfernen()
    {
        db::Database &datenbank = daten->datenbank;
        for (const QString &tabelle : QStringList{art->tabellen.kopf} + art->zeilentabellen()) {
            const db::TableDef def = datenbank.tableDef(tabelle);
            datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3")
                                  .arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                       datenbank.quote(def.fields.value(0).name)));
        }
    }

    // Every empty box that takes a "1" holds one, so that the rules and
    // computations of the form have numbers to work on.
    static void fuellen(Eingabeformular &form, const QList<Eingabefeld> &felder)
    {
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!edit || !edit->field()->asString().isEmpty() || !edit->refusal(QStringLiteral("1")).isEmpty())
                continue;
            try {
                edit->field()->setAsString(QStringLiteral("1"));
            } catch (const db::DatabaseError &) {
                // No date, say: the box stays empty.
            }
        }
    }

    // Each form of document 3, on a line of its own where it shows one; only
    // the form of that index (0: the entry form, then the line form and the
    // forms of further lines) where one is named. Its index goes to `welches`.
    void jedesFormular(const Handlung &handeln, std::optional<int> nur = {}, int *welches = nullptr)
    {
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        regie->kopf().refresh();
        const QString status = art->regie.statusBeleg + QStringLiteral("3");
        int index = 0;
        const auto dran = [&] {
            const int dieses = index++;
            if (welches)
                *welches = dieses;
            return !nur || *nur == dieses;
        };
        if (dran()) {
            auto form = eingabeOeffnen(*regie, 3, status);
            handeln(*form, form->felder());
            schliessen(*form);
        }
        if (art->hatPositionen() && !art->position.felder.isEmpty()) {
            daten->zweiZeilen(3);
            if (dran() && zeileBearbeiten(*regie, art->tabellen.positionen)) {
                Positionsformular form(*regie, status);
                zeigen(form, handeln);
            }
        }
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
            if (gruppe.formular.name.isEmpty() || !dran())
                continue;
            const db::TableDef *def = db::Schema::find(gruppe.tabelle);
            ASSERT_NE(def, nullptr);
            daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (3, 1)")
                                         .arg(daten->tabelle(gruppe.tabelle), daten->datenbank.quote(def->fields[0].name),
                                              daten->datenbank.quote(def->fields[1].name)));
            if (zeileBearbeiten(*regie, gruppe.tabelle)) {
                Positionsformular form(*regie, status, gruppe);
                zeigen(form, handeln);
            }
        }
    }

    // The register's lines of the table on document 3, the first one in edit.
    static bool zeileBearbeiten(TfrmRegie &regie, const QString &tabelle)
    {
        EXPECT_TRUE(regie.kopf().findKey({3}));
        db::Table *zeilen = regie.regie().zeilen(tabelle);
        if (!zeilen)
            return false;
        zeilen->refresh();
        zeilen->first();
        if (zeilen->eof())
            return false;
        zeilen->edit();
        return true;
    }

    static void zeigen(Positionsformular &form, const Handlung &handeln)
    {
        eingabeZeigen(form);
        handeln(form, form.felder());
        schliessen(form);
    }

    // Closed, whatever it still says, unless the test closed it.
    static void schliessen(Eingabeformular &form)
    {
        if (!form.isVisible())
            return;
        RecordingDialogs dialoge;
        form.setModalResult(ui::ModalResult::Cancel);
    }

    // The row's edit where the clerk can type: bound to a field, usable,
    // shown.
    static ui::DataEdit *eingabefeld(Eingabeformular &form, const Eingabefeld &zeile)
    {
        auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(zeile.steuerelement));
        if (!edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled() || zeile.verborgen)
            return nullptr;
        return edit;
    }

    // ... that is bound to a number field.
    static ui::DataEdit *zahlenfeld(Eingabeformular &form, const Eingabefeld &zeile)
    {
        ui::DataEdit *edit = eingabefeld(form, zeile);
        return edit && ui::isNumberField(edit->field()->type()) ? edit : nullptr;
    }

    // Typed into the edit, and stored as leaving it or a click elsewhere
    // stores it: the messages shown meanwhile. (The focus stays, so that no
    // other box's rule for being left speaks up.)
    static QStringList eingebenUndVerlassen(Eingabeformular &form, ui::DataEdit *edit, const QString &text)
    {
        {
            // The box left before may say something of its own (an empty
            // customs value): not this box's.
            RecordingDialogs vorher;
            form.fokusAuf(edit);
            QApplication::processEvents();
        }
        RecordingDialogs dialoge;
        eintippen(edit, text);
        edit->commit();
        QApplication::processEvents();
        return dialoge.messages;
    }

    // Every number box holds a number: an empty one may refuse to be left
    // on its own (a customs value), and a computation runs only on numbers.
    static void zahlenfelderFuellen(Eingabeformular &form, const QList<Eingabefeld> &felder)
    {
        for (const Eingabefeld &zeile : felder) {
            if (ui::DataEdit *edit = zahlenfeld(form, zeile); edit && edit->field()->isNull())
                edit->field()->setAsString(QStringLiteral("1"));
        }
    }
};

} // namespace vertrag
