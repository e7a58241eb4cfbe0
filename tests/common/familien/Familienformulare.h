#pragma once

// Every form of a family on one document, for the contract's tests of what
// the clerk does in their boxes (ZahlenfelderTest.cpp,
// VerweigerteEingabenTest.cpp): the entry form, the line form and the forms
// of further lines.
#include "Vertragsfamilien.h"

#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/NumberEntry.h"

#include <functional>

namespace vertrag {

class Familienformulare : public Familientest
{
protected:
    using Handlung = std::function<void(Eingabeformular &, const QList<Eingabefeld> &)>;

    // Each form of document 3, on a line of its own where it shows one.
    void jedesFormular(const Handlung &handeln)
    {
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        regie->kopf().refresh();
        const QString status = art->regie.statusBeleg + QStringLiteral("3");
        {
            auto form = eingabeOeffnen(*regie, 3, status);
            handeln(*form, form->felder());
            schliessen(*form);
        }
        if (art->hatPositionen() && !art->position.felder.isEmpty()) {
            daten->zweiZeilen(3);
            if (zeileBearbeiten(*regie, art->tabellen.positionen)) {
                Positionsformular form(*regie, status);
                zeigen(form, handeln);
            }
        }
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
            if (gruppe.formular.name.isEmpty())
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
