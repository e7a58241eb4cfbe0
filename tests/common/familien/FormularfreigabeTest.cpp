// Every form of every family gives back what it took when it closes: once a
// few rounds have made what is made once for good (the style's pictures, the
// store's statements), opening and closing the entry form, the line form or
// the form of further lines again and again leaves no object behind, adds no
// listener to the register's tables and nothing to the pixmap cache.
#include "Familienformulare.h"
#include "support/LiveObjects.h"
#include "support/Wegklicker.h"

#include "common/register/Belegformular.h"
#include "platform/db/Table.h"
#include "platform/ui/ProgramStyle.h"

#include <QPixmapCache>
#include <QStyle>

#include <malloc.h>

namespace {

using namespace vertrag;

// The bytes the pixmap cache held, told by what emptying it gave back.
std::size_t bildspeicherLeeren()
{
    const auto belegt = [] {
        const struct mallinfo2 speicher = mallinfo2();
        return speicher.uordblks + speicher.hblkhd;
    };
    const std::size_t vorher = belegt();
    QPixmapCache::clear();
    return vorher - std::min(vorher, belegt());
}

class Formularfreigabe : public Familienformulare
{
protected:
    static void SetUpTestSuite()
    {
        Familienformulare::SetUpTestSuite();
        vorherigerStil() = QApplication::style()->name();
        // The program's look: the forms are drawn as the clerk sees them.
        ui::installProgramStyle();
    }
    static void TearDownTestSuite() { QApplication::setStyle(vorherigerStil()); }

    static QString &vorherigerStil()
    {
        static QString stil;
        return stil;
    }

    // The listeners on each of the register's tables.
    QList<int> zuhoerer(TfrmRegie &regie)
    {
        QList<db::Table *> tabellen{&regie.kopf(), &regie.regie().parameter()};
        for (const QString &tabelle : art->zeilentabellen())
            tabellen << regie.regie().zeilen(tabelle);
        QList<int> anzahlen;
        for (db::Table *tabelle : tabellen)
            anzahlen << (tabelle ? tabelle->listenerCount() : 0);
        return anzahlen;
    }

    // Two rounds make what is made once for good. Ten rounds after leave no
    // object and no listener behind, and no more in the pixmap cache than
    // three rounds draw into it (give or take a picture or two a round
    // draws besides, and what the allocator keeps: a few kilobytes; a
    // picture kept a round adds one for each of the seven rounds more).
    void gibtZurueck(TfrmRegie &regie, const char *formular, const std::function<void()> &runde)
    {
        SCOPED_TRACE(formular);
        const auto runden = [&](int anzahl) {
            for (int mal = 0; mal < anzahl; ++mal)
                runde();
        };
        runden(2);
        bildspeicherLeeren();
        runden(3);
        const std::size_t dreiRunden = bildspeicherLeeren();
        const QList<int> vorher = zuhoerer(regie);
        LiveObjects lebend;
        runden(10);
        EXPECT_EQ(lebend.left().join(u'\n').toStdString(), "");
        EXPECT_EQ(zuhoerer(regie), vorher) << "listeners on the register's tables";
        EXPECT_LE(bildspeicherLeeren(), dreiRunden + 4096) << "bytes in the pixmap cache after ten rounds, against three";
    }

    // The line form of the table's first line, from the entry form's list
    // as its edit button opens it.
    static void zeilenformular(TfrmRegie &regie, EingabePositionen &zeilen, const QString &tabelle)
    {
        ASSERT_TRUE(zeileBearbeiten(regie, tabelle));
        RecordingDialogs dialoge;
        zeilen.bearbeiten();
        QApplication::processEvents();
    }
};

TEST_P(Formularfreigabe, EveryFormGivesBackWhatItTookWhenItCloses)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    if (art->hatPositionen())
        daten->zweiZeilen(3);
    for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
        if (!gruppe.formular.name.isEmpty())
            daten->zweiZeilen(3, gruppe.tabelle);
    }
    regie->kopf().refresh();
    const QString status = art->regie.statusBeleg + QStringLiteral("3");
    Wegklicker wegklicker;
    gibtZurueck(*regie, "the entry form", [&] {
        auto form = eingabeOeffnen(*regie, 3, status);
        schliessen(*form);
    });
    auto form = eingabeOeffnen(*regie, 3, status);
    if (art->hatPositionen() && !art->position.felder.isEmpty())
        gibtZurueck(*regie, "the line form",
                    [&] { zeilenformular(*regie, form->positionen(), art->tabellen.positionen); });
    for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
        EingabePositionen *zeilen = form->zeilen(gruppe.tabelle);
        if (gruppe.formular.name.isEmpty() || !zeilen)
            continue;
        gibtZurueck(*regie, gruppe.formular.name.toLatin1().constData(),
                    [&] { zeilenformular(*regie, *zeilen, gruppe.tabelle); });
    }
    schliessen(*form);
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Familien, Formularfreigabe,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
