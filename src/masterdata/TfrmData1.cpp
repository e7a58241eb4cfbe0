#include "TfrmData1.h"
#include "Stammdatenbank.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/PostErrors.h"

#include <QCoreApplication>

#include <exception>
#include <initializer_list>
#include <memory>

namespace {

struct Modultabelle
{
    db::Table *TfrmData1::*tabelle;
    db::DataSource *TfrmData1::*quelle;
    const char *komponente;
    const char *quellname;
    const char *name;
    std::initializer_list<const char *> sichtbar;
};

// The chooser's columns are the module's visible fields, in this order.
// Constant, so it stands from before the module is made until after it is
// freed, however late that is.
constexpr Modultabelle modultabellen[] = {
    {&TfrmData1::tbKunden, &TfrmData1::dsKunden, "tbKunden", "dsKunden", "S_KUNDEN",
     {"nummer", "name1", "name2", "name3", "strasse", "ort", "land"}},
    {&TfrmData1::tbPackst, &TfrmData1::dsPackst, "tbPackst", "dsPackst", "S_PACKST",
     {"packart", "bez", "Besch", "laenge", "breite", "hoehe"}},
    {&TfrmData1::tbWare, &TfrmData1::dsWare, "tbWare", "dsWare", "S_WARENN", {"waren", "bez1", "bez2"}},
    {&TfrmData1::tbSpedit, &TfrmData1::dsSpedit, "tbSpedit", "dsSpedit", "S_SPEDIT",
     {"nummer", "name1", "name2", "name3", "name4", "name5"}},
    {&TfrmData1::tbVersand, &TfrmData1::dsVersand, "tbVersand", "dsVersand", "S_VERSAN",
     {"nummer", "name1", "name2", "name3", "name4", "name5"}},
    {&TfrmData1::tbLand, &TfrmData1::dsLand, "tbLand", "dsLand", "S_LANDBZ", {"Land", "Bez", "Lkz"}},
};

std::unique_ptr<TfrmData1> &datenmodul()
{
    static std::unique_ptr<TfrmData1> modul;
    return modul;
}

} // namespace

TfrmData1::TfrmData1(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmData1"));
    for (const Modultabelle &eintrag : modultabellen) {
        auto *tabelle = new db::Table(masterdata::datenbank(), QString::fromLatin1(eintrag.name), this);
        tabelle->setObjectName(QString::fromLatin1(eintrag.komponente));
        tabelle->setFilterCaseInsensitive(true);
        ui::showPostErrors(*tabelle);
        auto *quelle = new db::DataSource(tabelle, this);
        quelle->setObjectName(QString::fromLatin1(eintrag.quellname));
        this->*eintrag.tabelle = tabelle;
        this->*eintrag.quelle = quelle;
    }
}

void TfrmData1::oeffnen()
{
    std::exception_ptr ersteAblehnung;
    for (const Modultabelle &eintrag : modultabellen) {
        try {
            (this->*eintrag.tabelle)->open();
        } catch (...) {
            if (!ersteAblehnung)
                ersteAblehnung = std::current_exception();
        }
    }
    if (ersteAblehnung)
        std::rethrow_exception(ersteAblehnung);
}

TfrmData1::~TfrmData1()
{
    for (const Modultabelle &eintrag : modultabellen) {
        db::Table *tabelle = this->*eintrag.tabelle;
        // A table another workstation held at the start may never have opened.
        if (!tabelle->isOpen())
            continue;
        tabelle->cancel();
        tabelle->close();
    }
}

QList<ui::GridColumn> TfrmData1::sichtbareFelder(const db::Table &tabelle)
{
    QList<ui::GridColumn> spalten;
    for (const Modultabelle &eintrag : modultabellen) {
        if (tabelle.objectName() != QLatin1String(eintrag.komponente))
            continue;
        for (const char *feld : eintrag.sichtbar)
            spalten.append({QString::fromLatin1(feld)});
    }
    return spalten;
}

namespace masterdata {

TfrmData1 *frmData1()
{
    return datenmodul().get();
}

void datenmodulErzeugen()
{
    datenmodul().reset();
    datenmodul() = std::make_unique<TfrmData1>();
    // Its tables close while the application and their store still live:
    // routines added later run earlier, and the store's was added when the
    // module's tables first asked for it.
    static const bool vorDemEnde = (qAddPostRoutine(datenmodulFreigeben), true);
    (void)vorDemEnde;
    datenmodul()->oeffnen();
}

void datenmodulFreigeben()
{
    datenmodul().reset();
}

} // namespace masterdata
