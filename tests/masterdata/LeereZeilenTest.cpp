// A row the clerk adds to a master or code table and leaves as it came is
// never stored, however he leaves the form.
#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "masterdata/Artikel.h"
#include "masterdata/Geschft.h"
#include "masterdata/Hafen.h"
#include "masterdata/Klausel.h"
#include "masterdata/Liefer.h"
#include "masterdata/Lnder.h"
#include "masterdata/Lnderbrd.h"
#include "masterdata/Packst.h"
#include "masterdata/Praef.h"
#include "masterdata/Spedit.h"
#include "masterdata/Urzeug.h"
#include "masterdata/Verf.h"
#include "masterdata/Verfan.h"
#include "masterdata/Versand.h"
#include "masterdata/Verzweig.h"
#include "masterdata/Ware.h"
#include "masterdata/Zahlung.h"
#include "masterdata/Zoll.h"

#include "platform/ui/SpeedButton.h"

#include <QAction>

#include <functional>
#include <memory>

namespace {

using Formular = std::function<std::unique_ptr<masterdata::Stammformular>()>;

template<typename T>
Formular formular()
{
    return [] { return std::make_unique<T>(); };
}

class LeereZeilen : public Stammdatenbestand
{
};

// Every master, "+" (or "Bearbeiten" on its empty table, which adds a row
// too), nothing typed, then "Schließen" or the window's close: the form
// closes and its table holds what it held. (The customers' "+" stores its
// numbered row at once, as that number is taken: not here.)
TEST_P(LeereZeilen, ARowAddedAndLeftAsItCameIsNeverStored)
{
    const QList<Formular> formulare{
        formular<TfrmArtikel>(),  formular<TfrmKlausel>(), formular<TfrmPackst>(),
        formular<TfrmSpedit>(),   formular<TfrmWare>(),    formular<TfrmVersand>(),       formular<TfrmZahlung>(),
        formular<TfrmBundeslnder>(), formular<TfrmHafen>(), formular<TfrmGeschft>(),      formular<TfrmLnder>(),
        formular<TfrmLieferbedingungen>(), formular<TfrmPraef>(), formular<TfrmUrzeug>(), formular<TfrmVerkehrszweig>(),
        formular<TfrmVerf>(),     formular<TfrmVerfan>(),  formular<TfrmZoll>(),
    };
    struct Weg
    {
        const char *name;
        std::function<void(masterdata::Stammformular &)> anlegen, verlassen;
    };
    const auto plus = [](masterdata::Stammformular &form) { form.SpeedButton17->click(); };
    const auto bearbeiten = [](masterdata::Stammformular &form) { form.SpeedButton19->click(); };
    const auto schliessen = [](masterdata::Stammformular &form) {
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
    };
    const auto fensterZu = [](masterdata::Stammformular &form) { form.close(); };
    const QList<Weg> wege{
        {"\"+\", \"Schließen\"", plus, schliessen},
        {"\"+\", the window's close", plus, fensterZu},
        {"\"Bearbeiten\" on the empty table, \"Schließen\"", bearbeiten, schliessen},
    };
    for (const Formular &neu : formulare) {
        for (const Weg &weg : wege) {
            std::unique_ptr<masterdata::Stammformular> form = neu();
            const QString tabelle = form->deklaration().tabelle;
            SCOPED_TRACE(form->objectName().toStdString() + ", " + weg.name);
            zeigen(*form);
            weg.anlegen(*form);
            EXPECT_EQ(form->Table1->state(), db::DatasetState::Insert);
            weg.verlassen(*form);
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(anzahl(tabelle), 0);
        }
    }
    EXPECT_TRUE(dialoge.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Speicher, LeereZeilen, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
