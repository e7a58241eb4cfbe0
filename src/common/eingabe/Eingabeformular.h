#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include "platform/ui/Form.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Feldverhalten;
class Kastenraster;
class QFrame;
class QLineEdit;
class QHBoxLayout;
class QTabWidget;
class Seitenwahl;
class TSR_dbGrid;

namespace db {
class DataSource;
class Table;
}
namespace ui {
class DataMemo;
class ScrollBox;
class SpeedButton;
}

// The entry-form engine: a scrolling form whose controls it builds and binds
// from a field table (the shared field kinds of Feldart.h, their behaviours
// wired by Feldverhalten), each box framed and titled at its place on the
// paper form (Papierplatz), its controls in the table's order, which is the
// tab order, with
//  - the box's help text in status panel 0 while a control has the focus;
//  - F9 (on release, or on press where the binding says so) clicking the
//    control's lookup button, and the lookup run as its binding says: the
//    record into edit state, the registered lookup asked, its choice written
//    into the controls as if typed, the record posted, the focus moved;
//  - Enter moving on to the next control, the mouse wheel scrolling the form
//    (a grid takes it for its rows), entering a control scrolling it into
//    view, and the fonts and colours of the options;
//  - the fixed fields: in the master record F6 in a data edit adds its name
//    to the family's fixed-field list (or takes it out again), stores the
//    list at once and colours the edit; in every other document the listed controls are coloured and off;
//  - the check of required boxes over the controls' current texts;
//  - "&Drucken": post, check, then print;
//  - optionally pages (seitenEinrichten) and no status bar.
// It opens no table: it binds to the register's data sources, and registers
// itself under its name with the open entry forms while it exists.
class Eingabeformular : public ui::Form
{
    Q_OBJECT
public:
    struct Quellen
    {
        db::DataSource *kopf = nullptr;
        db::DataSource *positionen = nullptr;
        db::DataSource *parameter = nullptr;
        // The further line tables' sources, by the table's name in lower case.
        QHash<QString, db::DataSource *> zeilen = {};
    };

    Eingabeformular(const QString &name, const QList<Eingabefeld> &felder, const QList<Auswahlbindung> &auswahlen,
                    Quellen quellen, QWidget *parent = nullptr);
    ~Eingabeformular() override;

    ui::ScrollBox *ScrollBox1;

    // A control of the field table, or a lookup button, by its name.
    QWidget *steuerelement(const QString &name) const;
    // The control bound to the field (case ignored), or nullptr.
    QWidget *steuerelementFuer(const QString &feld) const;
    // The focus into a control of the form, its page shown and scrolled to,
    // where the clerk is to put something right.
    void fokusAuf(QWidget *control);
    // The current text of the control bound to the field, typed but not yet
    // stored included; a check box: its value written.
    QString feldText(const QString &feld) const;
    const QList<Eingabefeld> &felder() const { return felder_; }
    const QList<Tippuebernahme> &tippuebernahmen() const { return tippuebernahmen_; }
    const QList<Auswahlbindung> &auswahlen() const { return auswahlen_; }
    // The line a control stands on, for a form's own buttons beside it.
    QHBoxLayout *zeileVon(const QString &steuerelement) const;
    // The grid of the lines and the row its buttons go on.
    TSR_dbGrid *positionsliste() const { return positionsliste_; }
    QHBoxLayout *positionsKnoepfe() const { return positionsKnoepfe_; }
    // The grid of a further line table and the row of its buttons; nullptr
    // when the form has none.
    TSR_dbGrid *zeilenliste(const QString &tabelle) const { return zeilenlisten_.value(tabelle.toLower()); }
    QHBoxLayout *zeilenKnoepfe(const QString &tabelle) const { return zeilenKnoepfe_.value(tabelle.toLower()); }

    db::Table *tabelle(Datenquelle quelle) const;

    // Writes into the control as if typed (a data edit stores it at once).
    void schreiben(const QString &steuerelement, const QString &text);
    // Runs the lookup of that button.
    void auswahlAusfuehren(const QString &knopf);
    // ... asked with that start value instead of its control's text.
    void auswahlAusfuehren(const QString &knopf, const QString &start);
    // A box that shows what a lookup chose (a name beside a hidden code):
    // a click on it runs the lookup of that button, and so does typing into
    // it, asked with the typed text as its start value.
    void auswahlBeiKlickUndTippen(const QString &steuerelement, const QString &knopf);
    // A take-over of a lookup's choice that is the form's own (into the line
    // the clerk was in, say): it gets the control that had the focus when
    // the lookup was asked and the chosen row, after the binding's
    // Zuordnungen and before the post. Another call for the button replaces it.
    using Uebernahme = std::function<void(QWidget *fokus, const QHash<QString, QString> &zeile)>;
    void uebernahmeSetzen(const QString &knopf, Uebernahme uebernahme);
    // The start value a lookup is asked with where it is the form's own
    // (the document's language for a line form, which shows no header);
    // another call for the button replaces it.
    using Startwert = std::function<QString()>;
    void startwertSetzen(const QString &knopf, Startwert startwert);
    // Type-ahead in the boxes the declarations name, each on its edit.
    void tippuebernahmenEinrichten(const QList<Tippuebernahme> &tippuebernahmen);
    // The menu button beside its control; the menu is the form's child by its name.
    void textmenueBauen(const Textmenue &menue);

    // The fixed-field list (control names, one per line) applied: listed data
    // edits coloured, and off unless the form shows the master record; F6 in
    // the master record toggles the focused edit in the list (unless
    // `umschalten` is off: the form never changes the list).
    void festeFelderEinrichten(const QString &listenfeld, bool master, bool umschalten = true);
    bool istFestesFeld(const QString &steuerelement) const;

    // True: the caller may go on. Off: at once. With a gap the dialog is asked
    // (with the captions to tick) and its result noted; the focus goes to
    // the first empty box; only "Korrigieren" (4) answers false.
    bool pruefen(const Pruefung &pruefung, bool an,
                 const std::function<int(const QStringList &angekreuzt)> &dialog);
    // Which of the rules hold now.
    bool regelTrifftZu(const Pruefregel &regel) const;

    // "&Drucken": text in the edits stored, the form's records posted in one
    // write (postPendingRecords), then the check; only when both pass does
    // the print run.
    void druckenNachPruefung(const std::function<bool()> &pruefung, const std::function<void()> &drucken);

    // Shows or hides a box: its title, its controls and their buttons. A
    // box hidden here stays hidden whatever page is shown.
    void setKastenSichtbar(const QString &kasten, bool sichtbar);
    // The frame of a box, by its caption in the field table.
    QFrame *kastenVon(const QString &kasten) const;
    // The boxes without their titles: the form's captions say what each
    // holds (the text of a declaration around its entries).
    void kastentitelVerbergen();
    // A widget of the form's own (the head of the paper form) at its place
    // among the boxes.
    void aufPapierSetzen(QWidget *widget, const Papierplatz &platz);
    // A decoration (the paper form's head, a note, a logo) at its place.
    void schmuckSetzen(const Formschmuck &schmuck);
    // A box of the form's own without fields (a head, room for a stamp):
    // placed like the others and shown, under that name, with the page that
    // lists it.
    void kastenSetzen(const QString &kasten, QFrame *rahmen, const Papierplatz &platz);

    // The boxes shown page by page under a row of tabs, each page in a
    // scroll box of its own (Seitenwahl); boxes on no page stand on the
    // first. Once: a second call changes nothing.
    void seitenEinrichten(const QList<Seite> &seiten, const Seitenreiter &reiter = {});
    Seitenwahl *seiten() const { return seiten_; }
    // The page controls among the boxes, each at its place on the first
    // page, the boxes its tabs list moved onto them. Once, after the field
    // table's boxes (and the lists of lines with their buttons, which a
    // group with a navigator gathers under its tabs) are built.
    void reitergruppenEinrichten(const QList<Reitergruppe> &gruppen);
    // A page control of reitergruppenEinrichten by its name; nullptr: none.
    QTabWidget *reitergruppe(const QString &name) const { return reitergruppen_.value(name); }
    // The scroll box the control stands in (its page's); ScrollBox1 for
    // none.
    ui::ScrollBox *scrollBoxVon(const QWidget *control) const;

    // The question a post that fails on closing asks (Yes keeps the form
    // open, No closes it with the record still in edit); empty: the form
    // stays open.
    void setSpeicherfehlerFrage(const QString &frage) { speicherfehlerFrage_ = frage; }
    // A post that fails on closing closes the form all the same, the
    // change of the record it shows dropped.
    void setSchliessenTrotzSpeicherfehler(bool an) { schliessenTrotzFehler_ = an; }
    bool schliesstTrotzSpeicherfehler() const { return schliessenTrotzFehler_; }
    // Posts what the form edits; when a post fails, the answer to that
    // question: true to go on.
    bool buchenOderWeiter();

    // Opens at this place and size rather than sizing itself to its boxes
    // (a line form where the one before it stood, whatever its boxes); an
    // empty one changes nothing.
    void setFensterlage(const QRect &lage);

    // The status panels: the box help (panel 0) that wide, then a panel
    // for each note, as wide as its text, then the document's.
    void statusfelderSetzen(int hilfebreite, const QStringList &hinweise = {});
    // The panel naming the document: panel 1 unless notes come before it.
    void setStatus(const QString &text);
    // A form without a status bar shows neither help nor document.
    void setStatusleiste(bool sichtbar);
    // The wheel scrolls the form (the page shown) wherever the pointer is,
    // over the status bar and the menu too; off: only over the scroll box.
    void setRadUeberall(bool an);

    Feldverhalten &verhalten() const { return *verhalten_; }

protected:
    // A hook after a lookup's choice is written, before the post.
    virtual void nachAuswahl(const Auswahlbindung &) {}
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool closeDespiteFailedPost() override;
    // Tab from a page's last box turns the page, also where no other box
    // of the page shown takes the keyboard.
    bool focusNextPrevChild(bool next) override;

private:
    void aufbauen();
    void inLueckenSetzen();
    void gestalten();
    void fensterGroesseSetzen();
    QWidget *steuerelementBauen(const Eingabefeld &feld, QWidget *eltern);
    void knopfBauen(const Auswahlbindung &bindung);
    int knopfstelle(const QHBoxLayout &zeile, const Auswahlbindung &bindung) const;
    void festesFeldUmschalten(QWidget *control);
    bool tasteGedrueckt(QKeyEvent *event);
    void fokusNach(const Auswahlbindung &bindung, QWidget *ausgangspunkt);
    // One column (or pattern) of a lookup's chosen row into its control.
    void zuordnen(const Zuordnung &zuordnung, const QHash<QString, QString> &werte);
    void memoGroesseSetzen(ui::DataMemo *memo, const Eingabefeld &feld);
    void hilfeZeigen(const QString &text);
    void fokusVerbinden(QWidget *control, const Eingabefeld &feld);
    void kastenAnzeigen(const QString &kasten);
    void reiterZeigenMit(const QWidget *control);
    void navigatorUnterReitern(QTabWidget &reiter, QFrame &rahmen, const QString &name);
    void tippAufloesen(const Tippuebernahme &tipp, QLineEdit *edit);
    bool radScrollen(QWheelEvent *event);
    friend class Seitenwahl;

    QString name_;
    QList<Eingabefeld> felder_;
    QList<Auswahlbindung> auswahlen_;
    Quellen quellen_;
    QHash<QString, QWidget *> steuerelemente_;
    QHash<QString, QHBoxLayout *> zeilen_;
    std::unique_ptr<Kastenraster> raster_;
    QHash<QString, QFrame *> kaesten_;
    QHash<QString, Papierplatz> kastenPlaetze_;
    QHash<QString, const Eingabefeld *> feldZeilen_;
    TSR_dbGrid *positionsliste_ = nullptr;
    QHBoxLayout *positionsKnoepfe_ = nullptr;
    QHash<QString, TSR_dbGrid *> zeilenlisten_;
    QHash<QString, QHBoxLayout *> zeilenKnoepfe_;
    QString festeFelderFeld_;
    bool master_ = false;
    bool festeFelderUmschalten_ = true;
    bool ersteAnzeige_ = true;
    Feldverhalten *verhalten_;
    Seitenwahl *seiten_ = nullptr;
    QHash<QString, QTabWidget *> reitergruppen_;
    std::vector<std::unique_ptr<Kastenraster>> reiterRaster_;
    // Boxes hidden by the form.
    QSet<QString> verborgeneKaesten_;
    QList<Tippuebernahme> tippuebernahmen_;
    // The chooser a resolution opens takes the focus: no second one meanwhile.
    bool tippAufloesend_ = false;
    bool radUeberall_ = false;
    int statusfeld_ = 1;
    QString speicherfehlerFrage_;
    bool schliessenTrotzFehler_ = false;
    QHash<QString, Uebernahme> uebernahmen_;
    QHash<QString, Startwert> startwerte_;
    // The start value the next lookup is asked with, typed into its box.
    std::optional<QString> getippterStart_;
};
