#pragma once

// Document 3 in its entry form with the line buttons that add a line
// through a line form, for the contract's tests of a new line's store
// (GemeinsamesSpeichernTest.cpp, FremdeAenderungTest.cpp).
#include "Familienformulare.h"
#include "Schliesswege.h"

#include "common/register/BelegKopieren.h"
#include "common/register/Belegformular.h"
#include "common/register/EingabePositionen.h"
#include "platform/ui/Guard.h"

namespace vertrag {

// The first box of the line form the clerk can type "7" into, bound to a
// field of the line past its key.
inline ui::DataEdit *zeilenbox(Eingabeformular &form)
{
    // A text box first: a date box may take "7" while typed and refuse it on closing.
    for (const bool nurText : {true, false}) {
        for (const Eingabefeld &zeile : form.felder()) {
            auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(zeile.steuerelement));
            if (!edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled() || zeile.verborgen
                || zeile.quelle != Datenquelle::Positionen || !edit->inputMask().isEmpty()
                || !edit->refusal(QStringLiteral("7")).isEmpty()
                || (nurText && edit->field()->type() != db::FieldType::Alpha))
                continue;
            const db::Table *zeilen = edit->dataSource()->dataSet();
            if (zeilen->definition().fieldIndex(edit->field()->name()) >= 2)
                return edit;
        }
    }
    return nullptr;
}

// A line form a line button opens (`oeffnen`): "7" typed into it, what
// another workstation does meanwhile, the form closed that way. Whether it
// came, and whether one close left it open (then closed past its own close);
// the field typed into.
struct Zeilenformschluss
{
    bool gezeigt = false;
    bool offen = false;
    QString feld;
};
inline Zeilenformschluss zeilenformZumachen(Schliessweg weg, const std::function<void()> &oeffnen,
                                            const std::function<void()> &inzwischen = {})
{
    Zeilenformschluss schluss;
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
        schluss.gezeigt = true;
        QApplication::setActiveWindow(&zeilenform);
        if (ui::DataEdit *box = zeilenbox(zeilenform)) {
            eintippen(box, QStringLiteral("7"));
            schluss.feld = box->field()->name();
        }
        if (inzwischen)
            inzwischen();
        zumachenOderPerMenue(zeilenform, weg);
        schluss.offen = zeilenform.isVisible();
        if (schluss.offen)
            zeilenform.QDialog::done(ui::ModalResult::Cancel);
    });
    ui::guard(oeffnen);
    return schluss;
}

// The lines of the document in a line table the entry form adds to with a
// button, each through its line form: the table, and what its buttons do.
struct Zeilenknopf
{
    QString tabelle;
    EingabePositionen *zeilen;
};

inline QList<Zeilenknopf> zeilenknoepfe(const Belegart &art, Belegformular &form)
{
    QList<Zeilenknopf> knoepfe;
    if (art.hatPositionen() && !art.position.felder.isEmpty() && !art.position.imMasterOhneFormular)
        knoepfe << Zeilenknopf{art.tabellen.positionen, &form.positionen()};
    for (const Belegart::Zeilengruppe &gruppe : art.eingabe.zeilengruppen) {
        EingabePositionen *zeilen = form.zeilen(gruppe.tabelle);
        if (zeilen && !gruppe.knoepfe.isEmpty() && !gruppe.formular.name.isEmpty())
            knoepfe << Zeilenknopf{gruppe.tabelle, zeilen};
    }
    return knoepfe;
}

class Zeilenknopfformulare : public Familienformulare
{
protected:
    // Document 3 with two lines in each line table, their count stored, in
    // its entry form.
    std::unique_ptr<Belegformular> belegMitZeilenOeffnen(TfrmRegie &regie)
    {
        regie.regie().neuerBeleg(3);
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen)
            daten->zweiZeilen(3, gruppe.tabelle);
        if (art->hatPositionen())
            zweiZeilenGezaehlt(art->tabellen.positionen);
        regie.kopf().refresh();
        return eingabeOeffnen(regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    }
    // Document 3 open in its entry form, with the line buttons that add a
    // line through a line form; none when the family has no such button.
    struct Zeilenknoepfe
    {
        std::unique_ptr<TfrmRegie> regie;
        std::unique_ptr<Belegformular> form;
        QList<Zeilenknopf> knoepfe;
    };
    std::optional<Zeilenknoepfe> zeilenknoepfeOeffnen()
    {
        if (!mitFormular())
            return std::nullopt;
        Zeilenknoepfe beleg{regieOeffnen(), nullptr, {}};
        beleg.form = belegMitZeilenOeffnen(*beleg.regie);
        beleg.knoepfe = zeilenknoepfe(*art, *beleg.form);
        if (beleg.knoepfe.isEmpty()) {
            RecordingDialogs dialoge;
            beleg.form->setModalResult(ui::ModalResult::Cancel);
            return std::nullopt;
        }
        return beleg;
    }
    // The document's lines in the table, two more for the test, the count
    // stored as it follows them.
    void zweiZeilenGezaehlt(const QString &tabelle)
    {
        daten->zweiZeilen(3, tabelle);
        nummernUndAnzahlFolgen();
    }
};

} // namespace vertrag
