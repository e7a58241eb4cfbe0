// The import item form's own: box 47's duties, the letters warning, the
// continuation sheet's summary.
#include "sad_import_transit/EinfuhrHaken.h"

#include "common/EingabePositionen.h"
#include "common/Feldbau.h"
#include "common/Positionsformular.h"
#include "common/TfrmRegie.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "sad_import_transit/Abgaben.h"
#include "sad_import_transit/Einfuhranmeldung.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

using abgaben::zeilen;

ui::DataEdit *edit(Positionsformular &formular, const QString &name)
{
    return qobject_cast<ui::DataEdit *>(formular.steuerelement(name));
}

QString text(Positionsformular &formular, const QString &name)
{
    ui::DataEdit *e = edit(formular, name);
    return e ? e->text() : QString();
}

// Writes the text as typed where it differs from what the box holds.
void schreibenWennAnders(Positionsformular &formular, const QString &name, const QString &neu)
{
    if (text(formular, name) != neu)
        formular.schreiben(name, neu);
}

void zeileBuchen(Positionsformular &formular)
{
    if (db::Table *posten = formular.regie().regie().positionen(); posten && posten->isOpen())
        posten->checkBrowseMode();
}

// A line whose base or rate is no number: its three boxes red and bold.
void markieren(Positionsformular &formular, int zeile, bool fehlerhaft)
{
    for (int spalte : {2, 3, 4}) {
        ui::DataEdit *box = edit(formular, EinAnl2Steuerfeld(spalte, zeile));
        if (!box)
            continue;
        QFont schrift = box->font();
        schrift.setBold(fehlerhaft);
        box->setFont(schrift);
        box->setFontColor(fehlerhaft ? sys::colors::red : sys::colors::windowText);
    }
}

abgaben::Steuerzeilen steuerzeilen(Positionsformular &formular)
{
    abgaben::Steuerzeilen zeilenJetzt;
    for (int n = 1; n <= zeilen; ++n) {
        zeilenJetzt.basis << text(formular, EinAnl2Steuerfeld(2, n));
        zeilenJetzt.satz << text(formular, EinAnl2Steuerfeld(3, n));
        zeilenJetzt.betrag << text(formular, EinAnl2Steuerfeld(4, n));
    }
    zeilenJetzt.summe = text(formular, QStringLiteral("DBEdit47_summ"));
    return zeilenJetzt;
}

abgaben::Zusammenfassung zusammenfassung(Positionsformular &formular)
{
    abgaben::Zusammenfassung jetzt;
    for (int n = 1; n <= zeilen; ++n)
        jetzt.betrag << text(formular, EinAnl2Zusammenfassungsfeld(2, n));
    jetzt.summe = text(formular, QStringLiteral("DBEditGSumme"));
    return jetzt;
}

void abgabenBerechnen(Positionsformular &formular, int zeile, bool satz)
{
    const std::optional<abgaben::Steuerberechnung> ergebnis =
        abgaben::AbgabenBerechnen(steuerzeilen(formular), zeile - 1, satz);
    if (!ergebnis)
        return;
    for (int n = 1; n <= zeilen; ++n) {
        schreibenWennAnders(formular, EinAnl2Steuerfeld(2, n), ergebnis->danach.basis[n - 1]);
        schreibenWennAnders(formular, EinAnl2Steuerfeld(3, n), ergebnis->danach.satz[n - 1]);
        schreibenWennAnders(formular, EinAnl2Steuerfeld(4, n), ergebnis->danach.betrag[n - 1]);
        markieren(formular, n, ergebnis->fehlerhaft[n - 1]);
    }
    schreibenWennAnders(formular, QStringLiteral("DBEdit47_summ"), ergebnis->danach.summe);
    zeileBuchen(formular);
}

void zusammenfassungRechnen(Positionsformular &formular, int feld)
{
    const std::optional<abgaben::Zusammenfassung> danach =
        abgaben::ZusammenfassungRechnen(zusammenfassung(formular), feld);
    if (!danach)
        return;
    for (int n = 1; n <= zeilen; ++n)
        schreibenWennAnders(formular, EinAnl2Zusammenfassungsfeld(2, n), danach->betrag[n - 1]);
    schreibenWennAnders(formular, QStringLiteral("DBEditGSumme"), danach->summe);
    zeileBuchen(formular);
}

// Leaving a summary amount (feld 8: the total) totals the summary; what it
// cannot take, or what would make it write more than a box holds, is
// refused as the clerk leaves the box.
void zusammenfassungBeobachten(Positionsformular &formular, const QString &name, int feld)
{
    ui::DataEdit *box = edit(formular, name);
    if (!box)
        return;
    box->setTextCheck([&formular, feld](const QString &getippt) {
        abgaben::Zusammenfassung mit = zusammenfassung(formular);
        (feld < zeilen ? mit.betrag[feld] : mit.summe) = getippt;
        return abgaben::ZusammenfassungPruefen(mit, feld);
    });
    QObject::connect(box, &ui::DataEdit::exited, &formular,
                     ui::guarded([&formular, feld] { zusammenfassungRechnen(formular, feld); }));
}

// The first key that is no digit in a tax box, in one opening of the form,
// warns that the computation cannot work with it; the key is taken all the
// same.
class Buchstabenwarnung : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !gewarnt_) {
            const auto *taste = static_cast<QKeyEvent *>(event);
            const QString zeichen = taste->text();
            const bool weiter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter
                || taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab || taste->key() == Qt::Key_Escape;
            if (!weiter && !zeichen.isEmpty() && !(zeichen.size() == 1 && zeichen[0] >= u'0' && zeichen[0] <= u'9')) {
                gewarnt_ = true;
                ui::showWarning(QStringLiteral("Durch die Eingaben von Buchstaben oder Zeichen kann die \r"
                                               "automatische Berechnung nicht fehlerfrei durchgeführt werden!"));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool gewarnt_ = false;
};

// The continuation sheets hold items 2-4, 5-7, ...: their summary is entered
// on the sheet's first item and every other item of the sheet carries a copy.
void zusammenfassungUebernehmen(Positionsformular &formular)
{
    const int position = formular.position();
    const int abstand = (position + 1) % 3;
    if (abstand == 0 || position <= 1)
        return;
    Belegregister &regie = formular.regie().regie();
    db::Table &posten = *regie.positionen();
    QStringList felder;
    for (int spalte = 1; spalte <= 3; ++spalte) {
        for (int n = 1; n <= abgaben::zeilen; ++n)
            felder << QStringLiteral("F48_%1_%2").arg(spalte).arg(n);
    }
    felder << QStringLiteral("G_summe");
    db::Database &datenbank = regie.datenbank();
    QStringList spalten;
    for (const QString &feld : std::as_const(felder))
        spalten << datenbank.quote(feld);
    db::Query erste(datenbank, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                   .arg(spalten.join(QStringLiteral(", ")),
                                        datenbank.quote(datenbank.storeTableName(posten.tableName())),
                                        datenbank.quote(posten.field(0).name()), datenbank.quote(posten.field(1).name())));
    erste.bind(0, regie.aktuelleNummer());
    erste.bind(1, position - abstand);
    erste.open();
    if (erste.eof())
        return;
    if (posten.state() == db::DatasetState::Browse)
        posten.edit();
    for (int i = 0; i < felder.size(); ++i)
        posten.fieldByName(felder[i]).setValue(erste.value(i));
    posten.post();
}

} // namespace

void EinfuhrHaken::positionsformularGebaut(Positionsformular &formular)
{
    gemeinschaftKopfSetzen(formular, {220, 1040, 1230, 1110});
    Belegregister &regie = formular.regie().regie();
    const int position = formular.position();
    const int anzahl = EingabePositionen(regie).anzahl();
    formular.setKastenSichtbar(EinAnl2Zusammenfassung(), anzahl >= 2 && (position + 1) % 3 == 0);
    ui::guard([&] { zusammenfassungUebernehmen(formular); });

    auto *warnung = new Buchstabenwarnung(&formular);
    // Lines 3 to 8 and the total take at most ten characters as typed; a
    // computed amount keeps what its field holds.
    const auto zehnZeichen = [&formular](const QString &name) {
        if (ui::DataEdit *box = edit(formular, name))
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,10}")), box));
    };
    for (int n = 1; n <= zeilen; ++n) {
        for (int spalte : {2, 3}) {
            ui::DataEdit *box = edit(formular, EinAnl2Steuerfeld(spalte, n));
            if (!box)
                continue;
            // A base or rate the computation cannot take, or one that would
            // make it write more than a box holds, is refused as the clerk
            // leaves it: he stays there and nothing is written.
            box->setTextCheck([&formular, n, satz = spalte == 3](const QString &getippt) {
                abgaben::Steuerzeilen mit = steuerzeilen(formular);
                (satz ? mit.satz : mit.basis)[n - 1] = getippt;
                return abgaben::AbgabenPruefen(mit, n - 1, satz);
            });
            QObject::connect(box, &ui::DataEdit::exited, &formular,
                             ui::guarded([&formular, n, satz = spalte == 3] { abgabenBerechnen(formular, n, satz); }));
        }
        for (int spalte : {2, 3, 4}) {
            if (ui::DataEdit *box = edit(formular, EinAnl2Steuerfeld(spalte, n)))
                box->installEventFilter(warnung);
        }
        if (n >= 3)
            zehnZeichen(EinAnl2Steuerfeld(4, n));
        zusammenfassungBeobachten(formular, EinAnl2Zusammenfassungsfeld(2, n), n - 1);
    }
    if (ui::DataEdit *summe = edit(formular, QStringLiteral("DBEdit47_summ")))
        summe->installEventFilter(warnung);
    zehnZeichen(QStringLiteral("DBEdit47_summ"));
    zusammenfassungBeobachten(formular, QStringLiteral("DBEditGSumme"), abgaben::zeilen);
}
