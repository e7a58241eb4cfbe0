// What a form stores on closing goes into the store together or not at all,
// over every family: the line form's line with the header's counters and
// totals it gives, a new line only so, the entry form's header with its
// lines. A write refused
// part way (the header's record held elsewhere, the store refusing a row)
// keeps the clerk in the form with what was typed, and stores nothing; the
// next "Schließen" stores it all.
#include "Zeilenknopfformulare.h"
#include "Verlassenshilfen.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/BelegKopieren.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/Zeilensummen.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "support/NurLesen.h"

#include <QProcess>

#include <csignal>
#include <optional>

namespace {

using namespace vertrag;


const char *const kindVariable = "RAZAZU_NEUE_ZEILE_KIND";

// A lookup answered with an empty row while the object lives; afterwards
// the lookup registered before.
class LeereWahl
{
public:
    explicit LeereWahl(const QString &name) : name_(name), vorher_(auswahlNamens(name))
    {
        auswahlRegistrieren(name, [](const Auswahlanfrage &) { return Auswahlergebnis(QHash<QString, QString>{}); });
    }
    ~LeereWahl() { auswahlRegistrieren(name_, vorher_); }
    LeereWahl(const LeereWahl &) = delete;
    LeereWahl &operator=(const LeereWahl &) = delete;

private:
    QString name_;
    Auswahlfunktion vorher_;
};

// The line form's first lookup that starts in a box of the line and posts
// its record afterwards; nullptr when it has none.
const Auswahlbindung *buchendeZeilenauswahl(const Belegart &art)
{
    for (const Auswahlbindung &bindung : art.position.auswahlen) {
        const QString start = bindung.startSteuerelement.isEmpty() ? bindung.nebenSteuerelement : bindung.startSteuerelement;
        const auto feld = std::ranges::find_if(art.position.felder,
                                               [&](const Eingabefeld &zeile) { return zeile.steuerelement == start; });
        if (bindung.buchen && !bindung.auswahl.isEmpty() && feld != art.position.felder.end()
            && feld->quelle == Datenquelle::Positionen)
            return &bindung;
    }
    return nullptr;
}

class GemeinsamesSpeichern : public Zeilenknopfformulare
{
protected:
    QStringList gespeichert(const QString &tabelle) { return daten->zeilenText(tabelle, 3, {}); }

    // What stands in the way of the header's write, and its lifting.
    struct Hindernis
    {
        const char *name;
        std::function<void()> setzen;
        std::function<void()> aufheben;
        QString meldung;
    };
    QList<Hindernis> kopfHindernisse(TfrmRegie &regie, std::unique_ptr<db::Table> &halter)
    {
        const QString kopf = art->tabellen.kopf;
        return {
            {"the header held by another cursor",
             [&regie, &halter, kopf] {
                 halter = std::make_unique<db::Table>(*regie.kopf().database(), kopf);
                 halter->open();
                 ASSERT_TRUE(halter->findKey({3}));
                 halter->edit();
             },
             [&halter] { halter.reset(); }, belegGesperrt(*art, 3)},
            {"the store refusing the header",
             [this, kopf] {
                 daten->ablehnenWenn(kopf, {QStringLiteral("UPDATE")}, QStringLiteral("1 = 1"),
                                     QStringLiteral("Kopf verweigert"));
             },
             [this, kopf] { daten->ablehnenAufheben(kopf, {QStringLiteral("UPDATE")}); }, nichtGespeichert},
        };
    }

    // "7" typed into the line form's box and the form closed against the
    // obstacle: the message said once, neither the line table nor the header
    // changed in the store. Unless the family's form closes all the same
    // (`schliesstTrotzdem`, the change dropped), the clerk stays in the form
    // with his text, the line in `zustand`; lifted, the next close goes
    // without a word.
    void verweigertDannGeschlossen(Positionsformular &zeilenform, ui::DataEdit *box, db::Table &zeilen,
                                   const QString &zeilenTabelle, const Hindernis &hindernis, bool schliesstTrotzdem,
                                   db::DatasetState zustand)
    {
        const QStringList kopfVorher = gespeichert(art->tabellen.kopf);
        const QStringList zeilenVorher = gespeichert(zeilenTabelle);
        hindernis.setzen();
        eintippen(box, QStringLiteral("7"));
        {
            Antworten dialoge;
            zeilenform.setModalResult(ui::ModalResult::Cancel);
            EXPECT_EQ(dialoge.messages.filter(hindernis.meldung).size(), 1) << dialoge.messages.join(u'|').toStdString();
        }
        EXPECT_EQ(gespeichert(zeilenTabelle), zeilenVorher);
        EXPECT_EQ(gespeichert(art->tabellen.kopf), kopfVorher);
        if (schliesstTrotzdem) {
            EXPECT_FALSE(zeilenform.isVisible());
            EXPECT_EQ(zeilen.state(), db::DatasetState::Browse);
            hindernis.aufheben();
            if (zeilenform.isVisible()) {
                zeilen.cancel();
                zeilenform.setModalResult(ui::ModalResult::Cancel);
            }
            return;
        }
        EXPECT_TRUE(zeilenform.isVisible()) << "the clerk stays in the line form";
        EXPECT_EQ(box->text(), QStringLiteral("7"));
        EXPECT_EQ(zeilen.state(), zustand);
        hindernis.aufheben();
        {
            Antworten dialoge;
            zeilenform.setModalResult(ui::ModalResult::Cancel);
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        }
        EXPECT_FALSE(zeilenform.isVisible());
        if (zeilenform.isVisible()) {
            zeilen.cancel();
            zeilenform.setModalResult(ui::ModalResult::Cancel);
        }
    }

    // A failed write of a new line: the header's (where the recount writes
    // it) or the line's own.
    QList<Hindernis> zeilenHindernisse(TfrmRegie &regie, std::unique_ptr<db::Table> &halter, const QString &tabelle)
    {
        QList<Hindernis> hindernisse;
        if (tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0 && zaehltInDenKopf())
            hindernisse = kopfHindernisse(regie, halter);
        hindernisse.append({"the store refusing the line",
                            [this, tabelle] {
                                daten->ablehnenWenn(tabelle, {QStringLiteral("INSERT")}, QStringLiteral("1 = 1"),
                                                    QStringLiteral("Zeile verweigert"));
                            },
                            [this, tabelle] { daten->ablehnenAufheben(tabelle, {QStringLiteral("INSERT")}); },
                            nichtGespeichert});
        return hindernisse;
    }

    // What in the stored header does not follow its stored lines.
    QStringList kopfAbweichungen(TfrmRegie &regie)
    {
        QStringList abweichungen;
        const int zeilen = daten->zeilenIn(art->tabellen.positionen, 3);
        const QString &anzahl = art->tabellen.positionsanzahl;
        if (!anzahl.isEmpty() && daten->kopffeld(3, anzahl) != QString::number(zeilen))
            abweichungen << anzahl;
        if (art->tabellen.vordruckzaehler && daten->kopffeld(3, QStringLiteral("F5")) != QString::number(zeilen))
            abweichungen << QStringLiteral("F5");
        regie.kopf().refresh();
        const Zeilensummen summen = zeilensummenRechnen(regie.regie(), {});
        for (const auto &[summe, wert] : summen.werte) {
            if (summe.summe.isEmpty() || !wert)
                continue;
            const bool text = daten->kopfDef(summe.summe).type == db::FieldType::Alpha;
            if (daten->kopffeld(3, summe.summe) != (text ? zeilensummeText(summe, *wert) : QString::number(*wert)))
                abweichungen << summe.summe;
        }
        return abweichungen;
    }

};

// The line form's close posts the line and the family's recount writes the
// header: the header refused under it, the form stays open with the typed
// text, the message said once, and neither line nor header changes in the
// store; lifted, "Schließen" stores the line and the header that follows it.
TEST_P(GemeinsamesSpeichern, TheLineFormStoresItsLineWithTheHeadersCountersAndTotals)
{
    if (!mitFormular() || !art->hatPositionen() || art->position.felder.isEmpty())
        GTEST_SKIP() << "the family has no line form";
    if (!zaehltInDenKopf())
        GTEST_SKIP() << "the family's recount writes nothing into the header";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->zweiZeilen(3);
    std::unique_ptr<db::Table> halter;
    for (const Hindernis &hindernis : kopfHindernisse(*regie, halter)) {
        SCOPED_TRACE(hindernis.name);
        kopfVeralten();
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        db::Table &zeilen = *regie->regie().positionen();
        zeilen.first();
        const QString zeilenTabelle = art->tabellen.positionen;
        bool gezeigt = false;
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
            gezeigt = true;
            QApplication::setActiveWindow(&zeilenform);
            ui::DataEdit *box = zeilenbox(zeilenform);
            if (!box) {
                zeilenform.setModalResult(ui::ModalResult::Cancel);
                return;
            }
            const QString feldname = box->field()->name();
            // The family's line form closes all the same, its change dropped.
            verweigertDannGeschlossen(zeilenform, box, zeilen, zeilenTabelle, hindernis,
                                      art->position.schliesstTrotzSpeicherfehler, db::DatasetState::Edit);
            if (!art->position.schliesstTrotzSpeicherfehler)
                EXPECT_TRUE(gespeichert(zeilenTabelle).contains(zeilenTabelle + u'.' + feldname + QStringLiteral("=7")))
                    << gespeichert(zeilenTabelle).join(u'|').toStdString();
        });
        {
            RecordingDialogs danach;
            ui::guard([&] { form->positionen().bearbeiten(); });
            EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
        }
        EXPECT_TRUE(gezeigt);
        if (!art->position.schliesstTrotzSpeicherfehler)
            EXPECT_EQ(kopfAbweichungen(*regie), QStringList());
        RecordingDialogs dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// The entry form's close posts its header and its lines: a line the store
// refuses keeps the header's typed text out of the store too, and in its
// box; lifted, "Schließen" stores both.
TEST_P(GemeinsamesSpeichern, TheEntryFormStoresItsHeaderWithItsLines)
{
    if (!mitFormular() || art->zeilentabellen().isEmpty())
        GTEST_SKIP() << "the family has no lines";
    const QString zeilenTabelle = art->zeilentabellen().first();
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->zweiZeilen(3, zeilenTabelle);
    regie->kopf().refresh();
    auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    db::Table &zeilen = *regie->regie().zeilen(zeilenTabelle);
    zeilen.first();
    ASSERT_FALSE(zeilen.eof());
    // A field of the line past its key, as a grid typed into gives it.
    const db::TableDef &def = zeilen.definition();
    int zeilenfeld = -1;
    for (int i = def.fields.size() - 1; i >= 2; --i) {
        if (def.fields[i].type == db::FieldType::Alpha)
            zeilenfeld = i;
    }
    if (zeilenfeld < 0)
        GTEST_SKIP() << "the lines have no text field";
    const QStringList kopfVorher = gespeichert(art->tabellen.kopf);
    const QStringList zeilenVorher = gespeichert(zeilenTabelle);
    daten->ablehnenWenn(zeilenTabelle, {QStringLiteral("UPDATE")}, QStringLiteral("1 = 1"),
                        QStringLiteral("Zeile verweigert"));
    auto *probebox = qobject_cast<QLineEdit *>(form->steuerelement(probe));
    ASSERT_NE(probebox, nullptr);
    const QString getippt = daten->passend(feld, QStringLiteral("Z"));
    eintippen(probebox, getippt);
    zeilen.edit();
    zeilen.field(zeilenfeld).setAsString(QStringLiteral("7"));
    {
        Antworten dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(dialoge.messages.filter(nichtGespeichert).size(), 1)
            << dialoge.messages.join(u'|').toStdString();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(probebox->text(), getippt);
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(zeilen.state(), db::DatasetState::Edit);
    EXPECT_EQ(zeilen.field(zeilenfeld).asString(), QStringLiteral("7"));
    EXPECT_EQ(gespeichert(art->tabellen.kopf), kopfVorher) << "the header waits for its lines";
    EXPECT_EQ(gespeichert(zeilenTabelle), zeilenVorher);

    daten->ablehnenAufheben(zeilenTabelle, {QStringLiteral("UPDATE")});
    {
        RecordingDialogs dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->kopffeld(3, feld), getippt);
    EXPECT_TRUE(
        gespeichert(zeilenTabelle).contains(zeilenTabelle + u'.' + def.fields[zeilenfeld].name + QStringLiteral("=7")));
}

// "Position hinzufügen" stores nothing before the line form's close, and
// the close stores the line with the header's count in one write: refused
// (the header held elsewhere, the store refusing the header or the line),
// the clerk stays in the form with what he typed and the store holds
// neither the line nor a changed count; lifted, one close stores both, and
// the entry form's list stands on the new line among its neighbours.
TEST_P(GemeinsamesSpeichern, ANewLineIsStoredByItsFormsCloseWithTheCountOrNotAtAll)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    std::unique_ptr<db::Table> halter;
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        db::Table &zeilen = *regie->regie().zeilen(knopf.tabelle);
        for (const Hindernis &hindernis : zeilenHindernisse(*regie, halter, knopf.tabelle)) {
            SCOPED_TRACE(hindernis.name);
            // The recount changes the header whatever the line holds, and so
            // writes it.
            kopfVeralten();
            regie->kopf().refresh();
            const QStringList kopfVorher = gespeichert(art->tabellen.kopf);
            const QStringList zeilenVorher = gespeichert(knopf.tabelle);
            const int anzahlVorher = daten->zeilenIn(knopf.tabelle, 3);
            const bool schliesstTrotzdem =
                knopf.tabelle == art->tabellen.positionen && art->position.schliesstTrotzSpeicherfehler;
            bool getippt = false;
            ModalForms formulare;
            formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
                QApplication::setActiveWindow(&zeilenform);
                ui::DataEdit *box = zeilenbox(zeilenform);
                EXPECT_EQ(zeilen.state(), db::DatasetState::Insert) << "nothing stored before the close";
                EXPECT_EQ(gespeichert(knopf.tabelle), zeilenVorher);
                if (!box) {
                    RecordingDialogs dialoge;
                    zeilenform.setModalResult(ui::ModalResult::Cancel);
                    return;
                }
                getippt = true;
                // The family's line form closes all the same, the new line dropped.
                verweigertDannGeschlossen(zeilenform, box, zeilen, knopf.tabelle, hindernis, schliesstTrotzdem,
                                          db::DatasetState::Insert);
            });
            {
                RecordingDialogs danach;
                ui::guard([&] { knopf.zeilen->hinzufuegen(); });
                EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
            }
            EXPECT_EQ(zeilen.state(), db::DatasetState::Browse);
            if (!getippt)
                continue;
            if (schliesstTrotzdem) {
                EXPECT_EQ(daten->zeilenIn(knopf.tabelle, 3), anzahlVorher);
                EXPECT_EQ(gespeichert(art->tabellen.kopf), kopfVorher);
                continue;
            }
            EXPECT_EQ(daten->zeilenIn(knopf.tabelle, 3), anzahlVorher + 1);
            EXPECT_EQ(kopfAbweichungen(*regie), QStringList());
            const QString feld = nummernfeld(knopf.tabelle);
            EXPECT_EQ(zeilen.fieldByName(feld).asString().trimmed(), QString::number(anzahlVorher + 1))
                << "the list stands on the new line";
            EXPECT_EQ(zeilen.recordCount(), anzahlVorher + 1) << "the list shows every line";
        }
    }
    RecordingDialogs dialoge;
    form->setModalResult(ui::ModalResult::Cancel);
}

// A store the clerk may not write at all (a session or a role that may only
// read): "Position hinzufügen", a text typed, the line form closed: the
// refusal is said once, the form closes, and neither the line nor the
// header is stored; the entry form closes too. (A refusal that may pass
// keeps him in the form: the test above.)
TEST_P(GemeinsamesSpeichern, AStoreThatMayOnlyBeReadLetsTheClerkLeaveTheLineForm)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    std::optional<NurLesen> nurLesen;
    const Hindernis schreibgeschuetzt{"the store may only be read",
                                      [&] { nurLesen.emplace(*regie->kopf().database()); },
                                      [&] { nurLesen.reset(); }, QStringLiteral("Die Datenbank ist schreibgeschützt.")};
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        db::Table &zeilen = *regie->regie().zeilen(knopf.tabelle);
        const int anzahlVorher = daten->zeilenIn(knopf.tabelle, 3);
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
            QApplication::setActiveWindow(&zeilenform);
            ui::DataEdit *box = zeilenbox(zeilenform);
            if (!box) {
                RecordingDialogs dialoge;
                zeilenform.setModalResult(ui::ModalResult::Cancel);
                return;
            }
            verweigertDannGeschlossen(zeilenform, box, zeilen, knopf.tabelle, schreibgeschuetzt, true,
                                      db::DatasetState::Insert);
        });
        {
            RecordingDialogs danach;
            ui::guard([&] { knopf.zeilen->hinzufuegen(); });
            EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
        }
        EXPECT_EQ(zeilen.state(), db::DatasetState::Browse);
        EXPECT_EQ(daten->zeilenIn(knopf.tabelle, 3), anzahlVorher);
    }
    RecordingDialogs dialoge;
    nurLesen.emplace(*regie->kopf().database());
    form->setModalResult(ui::ModalResult::Cancel);
    nurLesen.reset();
    EXPECT_FALSE(form->isVisible()) << dialoge.messages.join(u'|').toStdString();
}

// Runs only as the child of the next test: the program ends (killed) while
// the form of the line "Position hinzufügen" made is open, a box typed into.
TEST(NeueZeileKind, StirbtImFormularDerNeuenZeile)
{
    if (qEnvironmentVariableIsEmpty(kindVariable))
        GTEST_SKIP() << "started by GemeinsamesSpeichern.AKillWithTheNewLinesFormOpenLeavesTheStoreAsBefore only";
    allesAnmelden();
    const Belegart *art = familieNamens(qEnvironmentVariable("RAZAZU_NEUE_ZEILE_FAMILIE"));
    ASSERT_NE(art, nullptr);
    const Speicher speicher =
        qEnvironmentVariable("RAZAZU_NEUE_ZEILE_SPEICHER") == u"pg" ? Speicher::PostgreSQL : Speicher::SQLite;
    Testspeicher daten(speicher, qEnvironmentVariable(kindVariable));
    std::unique_ptr<TfrmRegie> regie;
    {
        RecordingDialogs nein;
        regie = std::make_unique<TfrmRegie>(*art, daten.datenbank);
    }
    regie->show();
    auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    const QString tabelle = qEnvironmentVariable("RAZAZU_NEUE_ZEILE_TABELLE");
    for (const Zeilenknopf &knopf : zeilenknoepfe(*art, *form)) {
        if (knopf.tabelle != tabelle)
            continue;
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([](Positionsformular &zeilenform) {
            QApplication::setActiveWindow(&zeilenform);
            if (ui::DataEdit *box = zeilenbox(zeilenform))
                eintippen(box, QStringLiteral("7"));
            ::raise(SIGKILL);
        });
        RecordingDialogs dialoge;
        knopf.zeilen->hinzufuegen();
    }
}

// The program killed with the new line's form open leaves the document as
// it was: no new line, the count as before.
TEST_P(GemeinsamesSpeichern, AKillWithTheNewLinesFormOpenLeavesTheStoreAsBefore)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    QStringList tabellen;
    {
        auto regie = regieOeffnen();
        auto form = belegMitZeilenOeffnen(*regie);
        for (const Zeilenknopf &knopf : zeilenknoepfe(*art, *form))
            tabellen << knopf.tabelle;
        RecordingDialogs dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
    }
    if (tabellen.isEmpty())
        GTEST_SKIP() << "the family adds no line through a line form";
    // The register stores the counts its opening finds stale, as the child's does.
    regieOeffnen().reset();
    const QStringList vorher = belegInhalt();
    for (const QString &tabelle : std::as_const(tabellen)) {
        SCOPED_TRACE(tabelle.toStdString());
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The child runs its one test, whichever part of the contract ctest runs here.
        umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        umgebung.insert(QString::fromLatin1(kindVariable), daten->datenbank.path());
        umgebung.insert(QStringLiteral("RAZAZU_NEUE_ZEILE_FAMILIE"), QString::fromLatin1(familie.name));
        umgebung.insert(QStringLiteral("RAZAZU_NEUE_ZEILE_SPEICHER"),
                        std::get<1>(GetParam()) == Speicher::PostgreSQL ? QStringLiteral("pg") : QStringLiteral("sqlite"));
        umgebung.insert(QStringLiteral("RAZAZU_NEUE_ZEILE_TABELLE"), tabelle);
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NeueZeileKind.*")});
        ASSERT_TRUE(kind.waitForFinished(60000));
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit)
            << kind.readAllStandardOutput().toStdString() << kind.readAllStandardError().toStdString();
        const QStringList nachher = belegInhalt();
        QStringList anders;
        for (const QString &zeile : nachher) {
            if (!vorher.contains(zeile))
                anders << u'+' + zeile;
        }
        for (const QString &zeile : vorher) {
            if (!nachher.contains(zeile))
                anders << u'-' + zeile;
        }
        EXPECT_EQ(nachher.size(), vorher.size());
        EXPECT_TRUE(anders.isEmpty()) << anders.join(u'|').toStdString();
    }
}

// Another workstation stored a line under the number the new line shows
// while its form was open: the close stores the new line under the next
// free number (its number text with it), never two lines under one, and
// the count follows the store.
TEST_P(GemeinsamesSpeichern, ANumberTakenMeanwhileGivesTheNewLineTheNextFreeOne)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        db::Table &zeilen = *regie->regie().zeilen(knopf.tabelle);
        const QString feld = nummernfeld(knopf.tabelle);
        const QString textfeld =
            knopf.tabelle == art->tabellen.positionen ? art->tabellen.positionstext : QString();
        const int anzahlVorher = daten->zeilenIn(knopf.tabelle, 3);
        const QString genommen = QString::number(anzahlVorher + 1);
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
            EXPECT_EQ(zeilen.fieldByName(feld).asString().trimmed(), genommen);
            QStringList spalten{zeilen.field(0).name(), feld};
            QVariantList werte{3, genommen};
            if (!textfeld.isEmpty() && textfeld != feld) {
                spalten << textfeld;
                werte << genommen;
            }
            for (QString &spalte : spalten)
                spalte = daten->datenbank.quote(spalte);
            daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(daten->tabelle(knopf.tabelle), spalten.join(u','),
                                              QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                                     werte);
            RecordingDialogs dialoge;
            zeilenform.setModalResult(ui::ModalResult::Cancel);
            EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        });
        {
            RecordingDialogs danach;
            ui::guard([&] { knopf.zeilen->hinzufuegen(); });
            EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
        }
        QStringList erwartet;
        for (int nummer = 1; nummer <= anzahlVorher + 2; ++nummer)
            erwartet << QString::number(nummer);
        EXPECT_EQ(nummern(knopf.tabelle, feld), erwartet);
        if (!textfeld.isEmpty()) {
            EXPECT_EQ(nummern(knopf.tabelle, textfeld), erwartet);
        }
        EXPECT_EQ(zeilen.fieldByName(feld).asString().trimmed(), QString::number(anzahlVorher + 2))
            << "the list stands on the new line";
        EXPECT_EQ(kopfAbweichungen(*regie), QStringList());
    }
    RecordingDialogs dialoge;
    form->setModalResult(ui::ModalResult::Cancel);
}

// A lookup in the new line's form that posts its record stores the line
// with the header's count in one write, never the line alone; the close
// then stores what came after, and the line stays one.
TEST_P(GemeinsamesSpeichern, ALookupThatPostsItsRecordStoresTheNewLineWithTheCount)
{
    if (!mitFormular() || !art->hatPositionen() || art->position.felder.isEmpty())
        GTEST_SKIP() << "the family has no line form";
    const Auswahlbindung *bindung = buchendeZeilenauswahl(*art);
    if (!bindung)
        GTEST_SKIP() << "no lookup of the line form posts the line";
    auto regie = regieOeffnen();
    auto form = belegMitZeilenOeffnen(*regie);
    const QString tabelle = art->tabellen.positionen;
    const int anzahlVorher = daten->zeilenIn(tabelle, 3);
    LeereWahl wahl(bindung->auswahl);
    bool gezeigt = false;
    ModalForms formulare;
    formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
        gezeigt = true;
        QApplication::setActiveWindow(&zeilenform);
        {
            RecordingDialogs dialoge;
            zeilenform.auswahlAusfuehren(bindung->knopf);
        }
        EXPECT_EQ(daten->zeilenIn(tabelle, 3), anzahlVorher + 1);
        EXPECT_EQ(kopfAbweichungen(*regie), QStringList()) << "the count stored with the line";
        RecordingDialogs dialoge;
        zeilenform.setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(zeilenform.isVisible()) << dialoge.messages.join(u'|').toStdString();
    });
    {
        RecordingDialogs danach;
        ui::guard([&] { form->positionen().hinzufuegen(); });
    }
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(daten->zeilenIn(tabelle, 3), anzahlVorher + 1);
    EXPECT_EQ(kopfAbweichungen(*regie), QStringList());
    RecordingDialogs dialoge;
    form->setModalResult(ui::ModalResult::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Familien, GemeinsamesSpeichern,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
