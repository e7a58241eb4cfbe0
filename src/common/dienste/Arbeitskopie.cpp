#include "common/dienste/Arbeitskopie.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/PostErrors.h"

#include <QAbstractButton>
#include <QStringList>
#include <QUuid>

namespace {

// Another workstation changed a field the clerk changed too.
struct InzwischenGeaendert
{
};

// Two values of a field alike as the clerk sees them: an empty text and
// none, a switch unset and off, a text with the blanks a store pads it with.
bool gleich(const QVariant &eins, const QVariant &anderes, db::FieldType typ)
{
    switch (typ) {
    case db::FieldType::Logical:
        return eins.toBool() == anderes.toBool();
    case db::FieldType::Alpha:
    case db::FieldType::Memo: {
        const auto ohneRand = [](const QVariant &wert) {
            QString text = wert.toString();
            while (text.endsWith(u' '))
                text.chop(1);
            return text;
        };
        return ohneRand(eins) == ohneRand(anderes);
    }
    default:
        if (eins.isNull() || anderes.isNull())
            return eins.isNull() == anderes.isNull();
        return eins == anderes;
    }
}

QString alsText(const QVariant &wert, db::FieldType typ)
{
    if (typ == db::FieldType::Logical)
        return wert.toBool() ? QStringLiteral("angekreuzt") : QStringLiteral("nicht angekreuzt");
    if (wert.isNull() || wert.toString().trimmed().isEmpty())
        return QStringLiteral("leer");
    if (typ == db::FieldType::Number || typ == db::FieldType::Money || typ == db::FieldType::BCD)
        return sys::german::formatNumber(wert.toDouble());
    return wert.toString().trimmed();
}

QString ohneDoppelpunkt(QString bezeichnung)
{
    bezeichnung = bezeichnung.trimmed();
    if (bezeichnung.endsWith(u':'))
        bezeichnung.chop(1);
    return bezeichnung.trimmed();
}

// The post-error handlers of the shared record are not asked meanwhile:
// the refusal is said here, by what it means for the dialog.
class OhneSchreibfehlerAntwort
{
public:
    explicit OhneSchreibfehlerAntwort(db::Table &satz) : satz_(satz), vorher_(satz.onPostError.setBlocked(true)) {}
    ~OhneSchreibfehlerAntwort() { satz_.onPostError.setBlocked(vorher_); }
    OhneSchreibfehlerAntwort(const OhneSchreibfehlerAntwort &) = delete;
    OhneSchreibfehlerAntwort &operator=(const OhneSchreibfehlerAntwort &) = delete;

private:
    db::Table &satz_;
    bool vorher_;
};

// A refused write back, said once, and what it means for the dialog:
// another workstation's hold, or a value the store will not take, may pass;
// a store that may not be written or is lost, or the record gone, never can.
// Any other failure goes on to the caller.
GezeigteFelder::Ausgang abgelehnt(const db::DatabaseError &fehler)
{
    const bool inEigenenWorten =
        dynamic_cast<const db::StoreLostError *>(&fehler) || dynamic_cast<const db::RecordGoneError *>(&fehler);
    const bool fuerImmer = inEigenenWorten || dynamic_cast<const db::WriteForbiddenError *>(&fehler);
    if (!fuerImmer && !dynamic_cast<const db::LockError *>(&fehler) && !dynamic_cast<const db::WriteRefusedError *>(&fehler))
        throw;
    ui::showError(inEigenenWorten ? fehler.message() : ui::postErrorText(fehler));
    return fuerImmer ? GezeigteFelder::Ausgang::Verlassen : GezeigteFelder::Ausgang::Bleiben;
}

} // namespace

GezeigteFelder::GezeigteFelder(const QList<Satzfeld> &felder) : felder_(felder)
{
    for (qsizetype i = 0; i < felder_.size(); ++i)
        gezeigt_ << QVariant();
}

void GezeigteFelder::zeigen(db::Table &satz)
{
    for (qsizetype i = 0; i < felder_.size(); ++i)
        gezeigt_[i] = satz.isEmpty() ? QVariant() : satz.fieldByName(felder_[i].name).value();
}

GezeigteFelder::Ausgang GezeigteFelder::zurueckschreiben(db::Table &satz, QVariantList &eingabe)
{
    QList<qsizetype> geaendert;
    for (qsizetype i = 0; i < felder_.size(); ++i) {
        if (!gleich(eingabe.value(i), gezeigt_[i], satz.fieldByName(felder_[i].name).type()))
            geaendert << i;
    }
    // Nothing changed: nothing written, and so no wait for anybody.
    if (geaendert.isEmpty())
        return Ausgang::Geschrieben;
    QVariantList jetzt;
    QList<qsizetype> anderswo;
    try {
        OhneSchreibfehlerAntwort still(satz);
        db::changeRecordWaiting(satz, [&](db::Table &gespeichert) {
            jetzt.clear();
            anderswo.clear();
            for (const Satzfeld &feld : std::as_const(felder_))
                jetzt << gespeichert.fieldByName(feld.name).value();
            for (const qsizetype i : std::as_const(geaendert)) {
                const db::FieldType typ = gespeichert.fieldByName(felder_[i].name).type();
                if (!gleich(jetzt[i], gezeigt_[i], typ) && !gleich(jetzt[i], eingabe[i], typ))
                    anderswo << i;
            }
            if (!anderswo.isEmpty())
                throw InzwischenGeaendert();
            for (const qsizetype i : std::as_const(geaendert))
                gespeichert.fieldByName(felder_[i].name).setValue(eingabe[i]);
        });
    } catch (const InzwischenGeaendert &) {
        QStringList zeilen;
        for (const qsizetype i : std::as_const(anderswo))
            zeilen << QStringLiteral("„%1“: %2").arg(ohneDoppelpunkt(felder_[i].bezeichnung),
                                                     alsText(jetzt[i], satz.fieldByName(felder_[i].name).type()));
        // What he left shows what the store holds now; what he changed stays
        // his, to be confirmed against what he has now been shown.
        for (qsizetype i = 0; i < felder_.size(); ++i) {
            if (!geaendert.contains(i))
                eingabe[i] = jetzt[i];
            gezeigt_[i] = jetzt[i];
        }
        ui::showWarning(QStringLiteral("Ein anderer Arbeitsplatz hat inzwischen gespeichert:\n%1\n\n"
                                       "Ihre Eingabe steht weiter im Dialog: „OK“ speichert sie, "
                                       "„Abbrechen“ behält den Wert des anderen Arbeitsplatzes.")
                            .arg(zeilen.join(u'\n')));
        return Ausgang::Bleiben;
    } catch (const db::DatabaseError &fehler) {
        return abgelehnt(fehler);
    }
    gezeigt_ = eingabe;
    return Ausgang::Geschrieben;
}

Arbeitskopie::Arbeitskopie(db::Table &satz, const QList<Satzfeld> &felder)
    : satz_(satz),
      felder_(felder),
      gezeigt_(felder),
      speicher_(std::make_unique<db::Database>(QStringLiteral("Arbeitskopie_")
                                               + QUuid::createUuid().toString(QUuid::Id128)))
{
    satz_.checkBrowseMode();
    satz_.refresh();
    gezeigt_.zeigen(satz_);
    db::TableDef def;
    def.name = QStringLiteral("KOPIE");
    for (const Satzfeld &feld : felder_) {
        db::FieldDef kopiert = satz_.definition().fields.value(satz_.definition().fieldIndex(feld.name));
        if (kopiert.name.isEmpty())
            throw db::DatabaseError(QStringLiteral("Das Feld %1 fehlt in der Tabelle %2.").arg(feld.name, satz_.tableName()));
        kopiert.required = false;
        def.fields << kopiert;
    }
    speicher_->setPath(QStringLiteral(":memory:"));
    speicher_->open();
    speicher_->createTable(def);
    kopie_ = std::make_unique<db::Table>(*speicher_, def.name);
    kopie_->open();
    kopie_->append();
    for (qsizetype i = 0; i < felder_.size(); ++i)
        kopie_->fieldByName(felder_[i].name).setValue(gezeigt_.werte()[i]);
    kopie_->post();
    ui::showPostErrors(*kopie_);
    quelle_ = std::make_unique<db::DataSource>(kopie_.get());
}

Arbeitskopie::~Arbeitskopie()
{
    quelle_.reset();
    kopie_.reset();
}

db::DataSource &Arbeitskopie::quelle()
{
    return *quelle_;
}

db::Table &Arbeitskopie::kopie()
{
    return *kopie_;
}

GezeigteFelder::Ausgang Arbeitskopie::zurueckschreiben()
{
    try {
        kopie_->checkBrowseMode();
    } catch (const db::Abort &) {
        // The post-error message has told the clerk what does not fit.
        return GezeigteFelder::Ausgang::Bleiben;
    }
    QVariantList eingabe;
    for (const Satzfeld &feld : std::as_const(felder_))
        eingabe << kopie_->fieldByName(feld.name).value();
    const GezeigteFelder::Ausgang ausgang = gezeigt_.zurueckschreiben(satz_, eingabe);
    if (ausgang == GezeigteFelder::Ausgang::Bleiben) {
        for (qsizetype i = 0; i < felder_.size(); ++i)
            kopie_->fieldByName(felder_[i].name).setValue(eingabe[i]);
        kopie_->checkBrowseMode();
    }
    return ausgang;
}

bool Arbeitskopie::bearbeiten(ui::Form &dialog, QAbstractButton &ok)
{
    auto ausgang = GezeigteFelder::Ausgang::Bleiben;
    bool geschrieben = false;
    // "OK" writes back first and closes the dialog only where that is done
    // or can never be: it takes the place of the close the form gave it.
    QObject::disconnect(&ok, &QAbstractButton::clicked, &dialog, nullptr);
    QObject::connect(&ok, &QAbstractButton::clicked, &dialog, [&] {
        ui::guard([&] {
            // A text its box refuses keeps him there, said by the box.
            if (!ui::commitPendingInput(&dialog))
                return;
            ausgang = zurueckschreiben();
            geschrieben = true;
            if (ausgang != GezeigteFelder::Ausgang::Bleiben)
                dialog.setModalResult(ui::ModalResult::Ok);
        });
    });
    for (;;) {
        geschrieben = false;
        if (dialog.showModal() != ui::ModalResult::Ok)
            return false;
        // Closed with OK another way: written back now, and shown again
        // with what he typed while that is refused for the moment.
        if (!geschrieben)
            ausgang = zurueckschreiben();
        if (ausgang != GezeigteFelder::Ausgang::Bleiben)
            return ausgang == GezeigteFelder::Ausgang::Geschrieben;
    }
}
