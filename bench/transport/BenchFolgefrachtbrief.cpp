// A follow-up waybill (FedEx and DHL): the register made unshown, the number
// checked, the waybill made from the master record and filled as a
// conversion fills it (the recipient's and the sender's lines), in one
// write, and opened in its entry form, which closes as soon as it is shown;
// on 100 and on 100,000 waybills, each on a fresh connection. The large
// store must take about as long as the small one (within twice its time):
// neither the number check nor the master's copy walks the table. The
// waybill is removed again outside the timing.
#include "Kurierbench.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/Folgebeleg.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_FEDEX.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Closes every entry form as soon as it is shown, so "&Bearbeiten" returns.
class Formschliesser : public QObject
{
public:
    int gezeigt = 0;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            if (auto *form = qobject_cast<Belegformular *>(objekt)) {
                ++gezeigt;
                QTimer::singleShot(0, form, [form] { form->setModalResult(ui::ModalResult::Cancel); });
            }
        }
        return false;
    }
};

template<typename Register>
class Folgebench
{
public:
    Folgebench(db::TableDef tabelle, QString vorschlag, QVariant datum, QStringList ziele)
        : tabelle_(std::move(tabelle)), vorschlag_(std::move(vorschlag)), datum_(std::move(datum)),
          ziele_(std::move(ziele))
    {
    }

    void laufen(benchmark::State &state)
    {
        const int belege = int(state.range(0));
        db::Database &datenbank = bestand(belege);
        const int nummer = belege + 1;
        Formschliesser schliesser;
        qApp->installEventFilter(&schliesser);
        for (auto _ : state) {
            frischVerbinden(state, datenbank);
            Register regie(datenbank);
            const bool geoeffnet = FolgebelegErstellen(regie, nummer, [this](Belegregister &ziel) {
                for (int zeile = 0; zeile < ziele_.size(); ++zeile)
                    ziel.kopf().fieldByName(ziele_[zeile]).setAsString(QStringLiteral("Kunde GmbH Zeile %1").arg(zeile));
            });
            state.PauseTiming();
            if (!geoeffnet)
                state.SkipWithError("the waybill did not open");
            datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                  .arg(datenbank.quote(tabelle_.name), datenbank.quote(tabelle_.fields.first().name)),
                              {nummer});
            state.ResumeTiming();
        }
        qApp->removeEventFilter(&schliesser);
        if (schliesser.gezeigt != int(state.iterations()))
            state.SkipWithError("not every waybill opened in its entry form");
    }

    void anmelden(const char *name)
    {
        benchmark::RegisterBenchmark(name, [this](benchmark::State &state) { laufen(state); })
            ->Arg(100)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
    }
    void freigeben() { bestaende_.clear(); }

private:
    db::Database &bestand(int belege)
    {
        std::unique_ptr<Kurierspeicher> &eintrag = bestaende_[belege];
        if (!eintrag)
            eintrag = kurierspeicherAnlegen<Register>(tabelle_, vorschlag_, belege, {.datum = datum_});
        return *eintrag->datenbank;
    }

    db::TableDef tabelle_;
    QString vorschlag_;
    QVariant datum_;
    QStringList ziele_;
    std::map<int, std::unique_ptr<Kurierspeicher>> bestaende_;
};

} // namespace

int main(int argc, char **argv)
{
    Folgebench<TfrmRegieFedEx> fedex(Tabelle_FEDEX(), QStringLiteral("VorschlagNr_30"), QDate(2024, 5, 2),
                                     {QStringLiteral("F3_3"), QStringLiteral("F3_5"), QStringLiteral("F3_6"),
                                      QStringLiteral("F3_7"), QStringLiteral("F3_9")});
    Folgebench<TfrmRegieDHL> dhl(Tabelle_B_DHL(), QStringLiteral("VorschlagNr_23"), QStringLiteral("02.05.2024"),
                                 {QStringLiteral("D2_1"), QStringLiteral("D2_2"), QStringLiteral("D2_3"),
                                  QStringLiteral("D2_4"), QStringLiteral("D2_6")});
    fedex.anmelden("BM_FedexFolgebeleg");
    dhl.anmelden("BM_DhlFolgebeleg");
    return runQtBenchmarks(argc, argv, [&] {
        fedex.freigeben();
        dhl.freigeben();
    });
}
