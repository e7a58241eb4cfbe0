#include "orders/Auftragshaken.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/eingabe/Feldbau.h"
#include "common/register/Folgebelegmenue.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "orders/Auftrag.h"
#include "orders/AuftragBerechnung.h"
#include "orders/Auftragsformular.h"
#include "orders/TfrmRechnungimport.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

namespace {

// A new order and a copy take the VAT rate that holds now, and count their
// own lines rather than those of the header they were made from (the
// master's counts none of its template lines).
void neuerAuftrag(Belegregister &regie)
{
    db::Table &parameter = regie.parameter();
    parameter.refresh();
    db::Table &kopf = regie.kopf();
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    kopf.fieldByName(QStringLiteral("ReMwst")).setValue(parameter.fieldByName(QStringLiteral("Mwst")).value());
    kopf.post();
    regie.positionsanzahlSpeichern();
}

} // namespace

// "&Daten-Import": the invoices to and from other systems; the register
// shows what came in.
void Auftragshaken::registerGebaut(TfrmRegie &regie)
{
    ui::SpeedButton *knopf = regie.zusatzbefehl(QStringLiteral("SpeedButton13"));
    if (!knopf)
        return;
    knopf->setEnabled(true);
    QObject::connect(knopf, &QAbstractButton::clicked, &regie, ui::guarded([&regie] {
                         RechnungenAustauschen(&regie, regie.regie().datenbank());
                         regie.regie().kopf().refresh();
                     }));
}

void Auftragshaken::nachNeu(TfrmRegie &regie)
{
    neuerAuftrag(regie.regie());
}

void Auftragshaken::nachKopie(TfrmRegie &regie)
{
    neuerAuftrag(regie.regie());
}

void Auftragshaken::positionenGeaendert(Belegformular &formular)
{
    Beleghaken::positionenGeaendert(formular);
    AuftragBerechnen(formular.regie().regie());
}

void Auftragshaken::druckformularAusEingabe(Belegformular &formular, int belegNr)
{
    // The lines print as the positions make them now, shown on their page.
    auftrag::positionsseiteZeigen(formular);
    if (AuftragBerechnen(formular.regie().regie()))
        Beleghaken::druckformularAusEingabe(formular, belegNr);
}

void Auftragshaken::eingabeformularGebaut(Belegformular &formular)
{
    auftrag::formularEinrichten(formular);
    FolgebelegmenueBauen(formular, AuftragFolgebelege(), formular.Drucken1);
}

void Auftragshaken::positionsformularGebaut(Positionsformular &formular)
{
    // The article's texts in the order's language.
    db::Table &kopf = formular.regie().regie().kopf();
    formular.startwertSetzen(QStringLiteral("sbArtikel"),
                             [&kopf] { return kopf.fieldByName(QStringLiteral("sprache")).asString(); });
}

void Auftragshaken::zeilenformularGebaut(Positionsformular &formular, const QString &tabelle)
{
    if (tabelle.compare(QStringLiteral("PACK"), Qt::CaseInsensitive) != 0)
        return;
    // Taking a package kind by its button gives the volume, as leaving a
    // dimension does; the type-ahead leaves it.
    formular.uebernahmeSetzen(QStringLiteral("sbPackart"), [&formular](QWidget *, const QHash<QString, QString> &) {
        if (const std::optional<QString> m3 =
                auftrag::packvolumen([&formular](const QString &name) { return feldwert(formular.steuerelement(name)); }))
            formular.schreiben(QStringLiteral("dbedM3"), *m3);
    });
}
