// The line the clerk chose, or none, over every family and each of its line
// tables: another workstation renumbered the lines (a delete, an insert) or
// changed the chosen one while the clerk's list still showed it as it was.
// Deleting, editing or inserting before the stale line then does nothing
// but say why, once; the store stays as the other workstation left it and
// the list shows it so. A line form open meanwhile stores nothing over
// another line, and a new line takes the number after the lines stored when
// it is stored.
#include "Schliesswege.h"
#include "Verlassenshilfen.h"
#include "Zeilenknopfformulare.h"

#include "support/ZweiterArbeitsplatz.h"

#include "orders/TfrmTexte_e.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QRadioButton>

#include <list>
#include <map>
#include <random>

namespace {

using namespace vertrag;

const QString wahlGeloescht = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");
const QString wahlGeaendert =
    QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht.");

// Lines 1 Ki, 2 Sa, 3 Fa; what another workstation does to them.
const QStringList wahltexte{QStringLiteral("Ki"), QStringLiteral("Sa"), QStringLiteral("Fa")};

enum class Fremdtat { LoeschtUndNummeriert, FuegtDavorEin, AendertText, LoeschtLetzte };

struct Fremdtatfall
{
    const char *was;
    Fremdtat art;
    int gewaehlt;   // the line the clerk's list stands on
};

const Fremdtatfall fremdtaten[] = {
    {"another workstation deleted line 2 and renumbered", Fremdtat::LoeschtUndNummeriert, 2},
    {"another workstation inserted a line before line 2", Fremdtat::FuegtDavorEin, 2},
    {"another workstation changed line 2", Fremdtat::AendertText, 2},
    {"another workstation deleted the last line", Fremdtat::LoeschtLetzte, 3},
};

// Lines as one text, in no order (a list keyed by the store's row shows
// them in the order they were written).
std::string zeilentext(QStringList zeilen)
{
    zeilen.sort();
    return zeilen.join(u'\n').toStdString();
}

std::string zeilentext(const std::map<int, QString> &zeilen)
{
    QStringList text;
    for (const auto &[nummer, zeile] : zeilen)
        text << QString::number(nummer) + u' ' + zeile;
    return text.join(u'|').toStdString();
}

// A line table as the test writes it: the key fields before the line's
// number with their values on document 3 (a sub-line under line 1), the
// number, and a text field past the key the lines are told apart by.
struct Wahltabelle
{
    QString name;
    QStringList vorne;
    QVariantList vorneWerte;
    QString nummer;
    bool nummerIstText = false;
    bool nummerIstSchluessel = true;
    QString text;
};

// A way the clerk acts on the line his list stands on.
struct Wahlweg
{
    QString name;
    std::function<void()> tun;
};

class GewaehlteZeile : public Zeilenknopfformulare
{
protected:
    void SetUp() override
    {
        Zeilenknopfformulare::SetUp();
        if (IsSkipped())
            return;
        anderer = std::make_unique<ZweiterArbeitsplatz>(daten->datenbank);
        if (!mitFormular())
            return;
        regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        allesNeu();
        form = belegDreiOeffnen(*regie);
    }

    void TearDown() override
    {
        formularVerwerfen(form);
        eigene.clear();
        regie.reset();
        anderer.reset();
        Zeilenknopfformulare::TearDown();
    }

    bool istUnterzeilentabelle(const QString &tabelle) const { return regie->regie().istUnterpositionstabelle(tabelle); }

    std::optional<Wahltabelle> zeilentabelle(const QString &name) const
    {
        const db::TableDef *def = db::Schema::find(name);
        const int stelle = istUnterzeilentabelle(name) ? 2 : 1;
        Wahltabelle tabelle{name, {}, {}, def->fields[stelle].name};
        for (int i = 0; i < stelle; ++i) {
            tabelle.vorne << def->fields[i].name;
            tabelle.vorneWerte << (i == 0 ? 3 : 1);
        }
        tabelle.nummerIstText = def->fields[stelle].type == db::FieldType::Alpha;
        tabelle.nummerIstSchluessel = def->primaryKey.contains(tabelle.nummer, Qt::CaseInsensitive);
        for (int i = stelle + 1; i < def->fields.size(); ++i) {
            const db::FieldDef &feld = def->fields[i];
            if (feld.type == db::FieldType::Alpha && (feld.size == 0 || feld.size >= 2)
                && feld.name.compare(art->tabellen.positionstext, Qt::CaseInsensitive) != 0) {
                tabelle.text = feld.name;
                return tabelle;
            }
        }
        return std::nullopt;
    }

    // Each line table that can tell its lines apart by a text.
    QList<Wahltabelle> zeilentabellen() const
    {
        QList<Wahltabelle> tabellen;
        for (const QString &name : art->zeilentabellen()) {
            if (auto tabelle = zeilentabelle(name))
                tabellen << *tabelle;
        }
        return tabellen;
    }

    QString bedingung(const Wahltabelle &t) const
    {
        QStringList teile;
        for (const QString &feld : t.vorne)
            teile << daten->datenbank.quote(feld) + QStringLiteral(" = ?");
        return teile.join(QStringLiteral(" AND "));
    }
    QVariant nummer(const Wahltabelle &t, int n) const { return t.nummerIstText ? QVariant(QString::number(n)) : QVariant(n); }

    // A statement on the table's lines of document 3 (of line 1 for
    // sub-lines) on that connection: `%1` the table, `%2` the lines'
    // condition, `%3` the number, `%4` the text.
    void ausfuehren(db::Database &datenbank, const Wahltabelle &t, const QString &sql, const QVariantList &davor,
                    const QVariantList &danach = {})
    {
        QString text = sql;
        text.replace(QStringLiteral("%1"), daten->tabelle(t.name))
            .replace(QStringLiteral("%2"), bedingung(t))
            .replace(QStringLiteral("%3"), datenbank.quote(t.nummer))
            .replace(QStringLiteral("%4"), datenbank.quote(t.text));
        datenbank.execute(text, davor + t.vorneWerte + danach);
    }

    // Lines 1 Ki, 2 Sa, 3 Fa in every line table (under line 1 for
    // sub-lines), the register's lists as stored, each on its first line.
    void allesNeu()
    {
        for (const QString &name : art->zeilentabellen()) {
            const std::optional<Wahltabelle> t = zeilentabelle(name);
            const db::TableDef *def = db::Schema::find(name);
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 3").arg(daten->tabelle(name), daten->schluessel(name)));
            for (int n = 1; n <= 3; ++n) {
                QList<std::pair<QString, QVariant>> felder;
                for (int i = 0; i < def->fields.size() && i < (istUnterzeilentabelle(name) ? 2 : 1); ++i)
                    felder.append({def->fields[i].name, i == 0 ? 3 : 1});
                if (t) {
                    felder.append({t->nummer, nummer(*t, n)});
                    felder.append({t->text, wahltexte[n - 1]});
                } else {
                    felder.append({def->fields[istUnterzeilentabelle(name) ? 2 : 1].name, n});
                }
                daten->zeileEinfuegen(daten->datenbank.storeTableName(name), felder);
            }
        }
        if (art->hatPositionen())
            nummernUndAnzahlFolgen();
        if (regie->kopf().state() == db::DatasetState::Browse)
            regie->kopf().refresh();
        for (const QString &name : art->zeilentabellen()) {
            db::Table &zeilen = *regie->regie().zeilen(name);
            zeilen.refresh();
            zeilen.first();
        }
    }

    // The table's list on line `n`, as the list shows it.
    db::Table &aufZeile(const Wahltabelle &t, int n)
    {
        db::Table &zeilen = *regie->regie().zeilen(t.name);
        zeilen.first();
        for (int i = 1; i < n; ++i)
            zeilen.next();
        EXPECT_EQ(zeilen.fieldByName(t.text).asString(), wahltexte[n - 1]);
        return zeilen;
    }

    // What another workstation does, on a connection of its own.
    void fremdTun(const Wahltabelle &t, Fremdtat was)
    {
        db::Database &b = anderer->datenbank();
        const QString nummerGleich = QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 AND %3 = ?");
        switch (was) {
        case Fremdtat::LoeschtUndNummeriert:
            ausfuehren(b, t, QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?"), {}, {nummer(t, 2)});
            ausfuehren(b, t, nummerGleich, {nummer(t, 2)}, {nummer(t, 3)});
            break;
        case Fremdtat::FuegtDavorEin: {
            ausfuehren(b, t, nummerGleich, {nummer(t, 4)}, {nummer(t, 3)});
            ausfuehren(b, t, nummerGleich, {nummer(t, 3)}, {nummer(t, 2)});
            QStringList spalten = t.vorne;
            spalten << t.nummer << t.text;
            for (QString &spalte : spalten)
                spalte = b.quote(spalte);
            b.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(daten->tabelle(t.name), spalten.join(u','), QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                      t.vorneWerte + QVariantList{nummer(t, 2), QStringLiteral("Ne")});
            break;
        }
        case Fremdtat::AendertText:
            ausfuehren(b, t, QStringLiteral("UPDATE %1 SET %4 = ? WHERE %2 AND %3 = ?"), {QStringLiteral("To")}, {nummer(t, 2)});
            break;
        case Fremdtat::LoeschtLetzte:
            ausfuehren(b, t, QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?"), {}, {nummer(t, 3)});
            break;
        }
    }

    // The reason the clerk is told: gone where no line stands under the
    // number (or, for lines keyed by the store's row, where the line itself
    // went), otherwise changed or deleted.
    static QString grund(const Wahltabelle &t, Fremdtat was)
    {
        if (was == Fremdtat::LoeschtLetzte || (was == Fremdtat::LoeschtUndNummeriert && !t.nummerIstSchluessel))
            return wahlGeloescht;
        return wahlGeaendert;
    }

    // Every line of the document as stored, every field.
    QStringList zeilenInhalt()
    {
        QStringList text;
        for (const QString &tabelle : art->zeilentabellen())
            text << daten->zeilenText(tabelle, 3, {});
        return text;
    }

    // The lines as the store holds them, and as the list shows them: number
    // and text, in the list's order.
    QStringList gespeichert(const Wahltabelle &t)
    {
        QStringList zeilen;
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT %3, %4 FROM %1 WHERE %2 ORDER BY %3")
                                                .arg(daten->tabelle(t.name), bedingung(t), daten->datenbank.quote(t.nummer),
                                                     daten->datenbank.quote(t.text)));
        for (int i = 0; i < t.vorneWerte.size(); ++i)
            abfrage.bind(i, t.vorneWerte[i]);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            zeilen << abfrage.value(0).toString().trimmed() + u' ' + abfrage.value(1).toString().trimmed();
        return zeilen;
    }
    QStringList gezeigt(const Wahltabelle &t)
    {
        QStringList zeilen;
        db::Table &liste = *regie->regie().zeilen(t.name);
        for (liste.first(); !liste.eof(); liste.next())
            zeilen << liste.fieldByName(t.nummer).asString().trimmed() + u' ' + liste.fieldByName(t.text).asString().trimmed();
        return zeilen;
    }

    // Lines whose number text follows their number: "Einfügen" is no way of theirs.
    bool mitNummerntext(const Wahltabelle &t) const
    {
        return t.name.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0 && !art->tabellen.positionstext.isEmpty();
    }

    // A refused action: its one message with the reason, nothing in the
    // error report, the store as before it, the list in browse showing
    // what the store holds.
    void einmalAbgelehnt(const Wahltabelle &t, const QString &grund, const Antworten &dialoge,
                         const Fehlerberichte &berichte, const QStringList &vorher, const QStringList &nachher,
                         const QStringList &zeilen)
    {
        EXPECT_EQ(dialoge.mitteilungen.join(u'|').toStdString(), grund.toStdString());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(zeilentext(nachher), zeilentext(vorher)) << "nothing stored over another line";
        EXPECT_EQ(regie->regie().zeilen(t.name)->state(), db::DatasetState::Browse);
        EXPECT_EQ(zeilentext(gezeigt(t)), zeilentext(zeilen)) << "the list as the store holds it";
    }

    // The lines of the table as the entry form works them; a table the form
    // shows no list of, as the engine's own list does.
    EingabePositionen &positionen(const QString &tabelle)
    {
        if (tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0)
            return form->positionen();
        if (EingabePositionen *zeilen = form->zeilen(tabelle))
            return *zeilen;
        return *eigene.emplace_back(std::make_unique<EingabePositionen>(regie->regie(), tabelle));
    }

    // The ways the clerk deletes, edits or inserts before his line in the table.
    QList<Wahlweg> wege(const QString &tabelle)
    {
        QList<Wahlweg> liste;
        EingabePositionen &zeilen = positionen(tabelle);
        // The list's own button where it has one.
        const auto knopf = [&](Datensatznavigator::Knopf welcher) -> QAbstractButton * {
            if (tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0 && form->positionsNavigator())
                return form->positionsNavigator()->knopf(welcher);
            for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
                if (gruppe.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0 && gruppe.knoepfe.size() > welcher)
                    return form->findChild<ui::SpeedButton *>(gruppe.knoepfe[welcher].name);
            }
            return nullptr;
        };
        if (QAbstractButton *loeschen = knopf(Datensatznavigator::Loeschen))
            liste.append({QStringLiteral("\"Aktuelle Position löschen\""), [loeschen] { loeschen->click(); }});
        else
            liste.append({QStringLiteral("\"Datensatz löschen?\" OK"), [&zeilen] { ui::guard([&] { zeilen.loeschen(); }); }});
        if (QAbstractButton *bearbeiten = knopf(Datensatznavigator::Bearbeiten))
            liste.append({QStringLiteral("the \"bearbeiten\" button"), [bearbeiten] { bearbeiten->click(); }});
        liste.append({QStringLiteral("\"bearbeiten\""), [&zeilen] { ui::guard([&] { zeilen.bearbeiten(); }); }});
        if (tabelle == QStringLiteral("TEXTE")) {
            // Refused before its dialog opens.
            if (auto *einfuegen = form->findChild<ui::SpeedButton *>(QStringLiteral("sbTexteEinfuegen")))
                liste.append({QStringLiteral("\"Einfügen\""), [einfuegen] { einfuegen->click(); }});
        }
        return liste;
    }

    std::unique_ptr<TfrmRegie> regie;
    std::unique_ptr<Belegformular> form;
    std::unique_ptr<ZweiterArbeitsplatz> anderer;
    std::list<std::unique_ptr<EingabePositionen>> eigene;
};

// Another workstation deleted, inserted before or changed the chosen line;
// the clerk's stale list deletes, edits or inserts before it, every way: one
// message with the reason, no form, the store as the other left it (no line
// deleted, renumbered, inserted, no recount), the list as the store holds it.
TEST_P(GewaehlteZeile, ALineMovedOrChangedMeanwhileIsNeverTakenForAnother)
{
    if (!form)
        GTEST_SKIP() << "the family has no entry form";
    const QList<Wahltabelle> tabellen = zeilentabellen();
    if (tabellen.isEmpty())
        GTEST_SKIP() << "the family has no lines told apart by a text";
    for (const Wahltabelle &t : tabellen) {
        SCOPED_TRACE(t.name.toStdString());
        for (const Wahlweg &weg : wege(t.name)) {
            SCOPED_TRACE(weg.name.toStdString());
            for (const Fremdtatfall &fall : fremdtaten) {
                SCOPED_TRACE(fall.was);
                allesNeu();
                aufZeile(t, fall.gewaehlt);
                fremdTun(t, fall.art);
                const QStringList beleg = belegInhalt();
                const QStringList zeilen = gespeichert(t);
                Fehlerberichte berichte;
                Antworten dialoge;
                {
                    ModalForms formulare;
                    formulare.failIfShown<ui::Form>();
                    weg.tun();
                }
                einmalAbgelehnt(t, grund(t, fall.art), dialoge, berichte, beleg, belegInhalt(), zeilen);
            }
        }
    }
}

// The chosen line open in its form, a text typed; another workstation
// renumbers the lines meanwhile (or changes the line): the close stores
// nothing over another line (the header's counts follow the lines stored),
// says why once, and one close closes the form, however it starts.
TEST_P(GewaehlteZeile, ALineFormWhoseLineMovedMeanwhileStoresNothingAndClosesOnce)
{
    const QList<Zeilenknopf> knoepfe = form ? zeilenknoepfe(*art, *form) : QList<Zeilenknopf>();
    if (knoepfe.isEmpty())
        GTEST_SKIP() << "the family edits no line through a line form";
    const Schliessweg schliesswege[] = {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Enter};
    for (const Zeilenknopf &knopf : knoepfe) {
        const std::optional<Wahltabelle> t = zeilentabelle(knopf.tabelle);
        if (!t)
            continue;
        SCOPED_TRACE(t->name.toStdString());
        for (const Fremdtat was : {Fremdtat::LoeschtUndNummeriert, Fremdtat::FuegtDavorEin, Fremdtat::AendertText}) {
            for (const Schliessweg weg : schliesswege) {
                SCOPED_TRACE(schliesswegName(weg));
                SCOPED_TRACE(int(was));
                allesNeu();
                aufZeile(*t, 2);
                QStringList beleg;
                QStringList zeilen;
                Fehlerberichte berichte;
                Antworten dialoge;
                const Zeilenformschluss schluss = zeilenformZumachen(
                    weg, [&] { knopf.zeilen->bearbeiten(); },
                    [&] {
                        fremdTun(*t, was);
                        beleg = zeilenInhalt();
                        zeilen = gespeichert(*t);
                    });
                ASSERT_TRUE(schluss.gezeigt);
                EXPECT_FALSE(schluss.offen) << "one close closes the line form";
                einmalAbgelehnt(*t, grund(*t, was), dialoge, berichte, beleg, zeilenInhalt(), zeilen);
            }
        }
    }
}

// The same for the order's calculation line in its dialog, opened by
// "bearbeiten" or by "Einfügen" before it: OK after another workstation
// renumbered the lines or changed the line stores nothing over another
// line, says why once, and the list shows the store.
TEST_P(GewaehlteZeile, TheCalculationLineDialogWhoseLineMovedMeanwhileStoresNothing)
{
    EingabePositionen *texte = form ? form->zeilen(QStringLiteral("TEXTE")) : nullptr;
    const std::optional<Wahltabelle> t = texte ? zeilentabelle(QStringLiteral("TEXTE")) : std::nullopt;
    auto *einfuegen = form ? form->findChild<ui::SpeedButton *>(QStringLiteral("sbTexteEinfuegen")) : nullptr;
    if (!t || !texte->positionsformular || !einfuegen)
        GTEST_SKIP() << "the family has no calculation lines";
    const QList<Wahlweg> wege{{QStringLiteral("\"bearbeiten\""), [texte] { texte->bearbeiten(); }},
                              {QStringLiteral("\"Einfügen\""), [einfuegen] { einfuegen->click(); }}};
    for (const Wahlweg &weg : wege) {
        SCOPED_TRACE(weg.name.toStdString());
        for (const Fremdtat was : {Fremdtat::LoeschtUndNummeriert, Fremdtat::FuegtDavorEin, Fremdtat::AendertText}) {
            SCOPED_TRACE(int(was));
            allesNeu();
            aufZeile(*t, 2);
            QStringList zeilen;
            QStringList alle;
            Fehlerberichte berichte;
            Antworten dialoge;
            {
                ModalForms formulare;
                formulare.whenShown<TfrmTexte_e>([&](TfrmTexte_e &dialog) {
                    // A new line takes its kind first.
                    if (dialog.RadioGroup1->itemIndex() < 0)
                        dialog.RadioGroup1->button(0)->click();
                    eintippen(dialog.DBEdit1, QStringLiteral("7"));
                    fremdTun(*t, was);
                    zeilen = gespeichert(*t);
                    alle = zeilenInhalt();
                    dialog.setModalResult(ui::ModalResult::Ok);
                });
                ui::guard(weg.tun);
            }
            einmalAbgelehnt(*t, grund(*t, was), dialoge, berichte, alle, zeilenInhalt(), zeilen);
        }
    }
}

// Another workstation deletes a line while the new line's form is open: the
// new line is stored after the lines stored then, the numbers 1..n with no
// gap (its number text with it).
TEST_P(GewaehlteZeile, ANewLineTakesTheNumberAfterTheLinesStoredWhenItIsStored)
{
    const QList<Zeilenknopf> knoepfe = form ? zeilenknoepfe(*art, *form) : QList<Zeilenknopf>();
    if (knoepfe.isEmpty())
        GTEST_SKIP() << "the family adds no line through a line form";
    for (const Zeilenknopf &knopf : knoepfe) {
        const std::optional<Wahltabelle> t = zeilentabelle(knopf.tabelle);
        if (!t)
            continue;
        SCOPED_TRACE(t->name.toStdString());
        allesNeu();
        Fehlerberichte berichte;
        RecordingDialogs dialoge;
        const Zeilenformschluss schluss = zeilenformZumachen(
            Schliessweg::Menue, [&] { knopf.zeilen->hinzufuegen(); }, [&] { fremdTun(*t, Fremdtat::LoeschtUndNummeriert); });
        ASSERT_TRUE(schluss.gezeigt);
        EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        QStringList nummern;
        for (const QString &zeile : gespeichert(*t))
            nummern << zeile.section(u' ', 0, 0);
        EXPECT_EQ(nummern, (QStringList{"1", "2", "3"})) << gespeichert(*t).join(u'|').toStdString();
        if (t->name.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0 && !art->tabellen.positionstext.isEmpty())
            EXPECT_EQ(daten->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 3 AND %4 = ?")
                                      .arg(daten->datenbank.quote(art->tabellen.positionstext), daten->tabelle(t->name),
                                           daten->schluessel(t->name), daten->datenbank.quote(t->nummer)),
                                  {nummer(*t, 3)})
                          .toString()
                          .trimmed(),
                      QStringLiteral("3"))
                << "the number text with it";
    }
}

// Two workstations each working their stale lists of every line table
// (seeded, a few hundred steps): each acts on the line its list stands on,
// chosen while the other went on working. Judged by what each clerk chose:
// a line is deleted, changed or inserted before only where the store held
// it as his list showed it, and then exactly that; otherwise nothing is
// done and he is told why once. The numbers run 1..n with no gap after
// every step.
TEST_P(GewaehlteZeile, TwoWorkstationsOnStaleListsActOnlyOnTheLinesTheirClerksChose)
{
    if (art->regie.exklusiv)
        GTEST_SKIP() << "one workstation at a time holds the family's register";
    if (!regie) {
        regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        allesNeu();
    }
    QList<Wahltabelle> tabellen;
    for (const Wahltabelle &t : zeilentabellen()) {
        if (!istUnterzeilentabelle(t.name))
            tabellen << t;
    }
    if (tabellen.isEmpty())
        GTEST_SKIP() << "the family has no lines told apart by a text";
    Belegregister b(*art, anderer->datenbank());
    b.oeffnen();
    ASSERT_TRUE(b.kopf().findKey({3}));
    struct Arbeitsplatz
    {
        const char *name;
        Belegregister &regie;
        std::map<QString, std::unique_ptr<EingabePositionen>> zeilen;
    };
    Arbeitsplatz plaetze[] = {{"A", regie->regie(), {}}, {"B", b, {}}};
    for (Arbeitsplatz &platz : plaetze) {
        for (const Wahltabelle &t : tabellen) {
            const bool positionen = t.name.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0;
            platz.zeilen[t.name] = std::make_unique<EingabePositionen>(platz.regie, positionen ? QString() : t.name);
            platz.regie.zeilen(t.name)->refresh();
            platz.regie.zeilen(t.name)->first();
        }
    }
    // Number to text of the lines as stored.
    const auto stand = [&](const Wahltabelle &t) {
        std::map<int, QString> zeilen;
        for (const QString &zeile : gespeichert(t)) {
            const bool frei = zeilen.emplace(zeile.section(u' ', 0, 0).toInt(), zeile.section(u' ', 1)).second;
            EXPECT_TRUE(frei) << "two lines numbered " << zeile.toStdString();
        }
        return zeilen;
    };
    std::mt19937 zufall(140);
    int neu = 0;
    int gewollt = 0;
    int abgelehnt = 0;
    for (int schritt = 0; schritt < 240; ++schritt) {
        Arbeitsplatz &platz = plaetze[zufall() % 2];
        const Wahltabelle &t = tabellen[int(zufall() % tabellen.size())];
        db::Table &liste = *platz.regie.zeilen(t.name);
        EingabePositionen &zeilen = *platz.zeilen[t.name];
        const int was = int(zufall() % 10);
        // The clerk moves through his list, which reads the store only
        // where it holds no rows around him.
        if (was < 3) {
            if (was == 0)
                liste.next();
            else if (was == 1)
                liste.prior();
            else if (zufall() % 3 == 0)
                liste.refresh();
            else
                liste.first();
            continue;
        }
        SCOPED_TRACE(std::string(platz.name) + " step " + std::to_string(schritt) + " on " + t.name.toStdString());
        const std::map<int, QString> vorher = stand(t);
        const bool leer = liste.isEmpty() || liste.eof();
        const int gewaehlt = leer ? 0 : liste.fieldByName(t.nummer).asString().trimmed().toInt();
        const QString gezeigt = leer ? QString() : liste.fieldByName(t.text).asString().trimmed();
        const bool wieGezeigt = !leer && vorher.contains(gewaehlt) && vorher.at(gewaehlt) == gezeigt;
        // Two characters, as the shortest text field takes them.
        ++neu;
        const QString text = QString(QChar(u'0' + neu / 26)) + QChar(u'A' + neu % 26);
        std::map<int, QString> erwartet = vorher;
        const auto danachNeu = [](const std::map<int, QString> &alt) {
            std::map<int, QString> nummeriert;
            for (const auto &[nummer, zeile] : alt)
                nummeriert[int(nummeriert.size()) + 1] = zeile;
            return nummeriert;
        };
        bool wahl = true;
        Fehlerberichte berichte;
        Antworten dialoge;
        if (was < 5) {
            if (leer)
                continue;
            ui::guard([&] { zeilen.loeschen(); });
            if (wieGezeigt) {
                erwartet.erase(gewaehlt);
                erwartet = danachNeu(erwartet);
            }
        } else if (was < 7) {
            if (leer)
                continue;
            zeilen.positionsformular = [&](const std::function<void()> &) { liste.fieldByName(t.text).setAsString(text); };
            ui::guard([&] { zeilen.bearbeiten(); });
            zeilen.positionsformular = nullptr;
            if (wieGezeigt)
                erwartet[gewaehlt] = text;
        } else if (was < 9 || leer || t.nummerIstText || mitNummerntext(t)) {
            wahl = false;
            zeilen.vorbelegen = [&](db::Table &zeile) { zeile.fieldByName(t.text).setAsString(text); };
            ui::guard([&] { zeilen.hinzufuegen(); });
            zeilen.vorbelegen = nullptr;
            if (dialoge.mitteilungen.isEmpty())
                erwartet[int(erwartet.size()) + 1] = text;
        } else {
            // "Einfügen" before the line: the room made in the write that
            // stores the new line, before the line as the list shows it.
            const db::ShownRecord vor = liste.shownRecord();
            ui::guard([&] {
                try {
                    db::PostGroup gruppe;
                    liste.append();
                    for (int i = 0; i < t.vorne.size(); ++i)
                        liste.fieldByName(t.vorne[i]).setValue(t.vorneWerte[i]);
                    liste.fieldByName(t.nummer).setAsInteger(gewaehlt);
                    liste.fieldByName(t.text).setAsString(text);
                    platz.regie.nummernAufruecken(t.name, gewaehlt, &vor);
                    liste.post();
                    gruppe.commit();
                } catch (...) {
                    liste.cancel();
                    liste.refresh();
                    throw;
                }
                liste.refresh();
            });
            if (wieGezeigt) {
                erwartet.clear();
                for (const auto &[nummer, zeile] : vorher)
                    erwartet[nummer < gewaehlt ? nummer : nummer + 1] = zeile;
                erwartet[gewaehlt] = text;
            }
        }
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        if (wahl && !wieGezeigt) {
            ++abgelehnt;
            EXPECT_EQ(dialoge.mitteilungen.size(), 1) << dialoge.mitteilungen.join(u'|').toStdString();
            EXPECT_TRUE(dialoge.mitteilungen.value(0) == wahlGeaendert || dialoge.mitteilungen.value(0) == wahlGeloescht)
                << dialoge.mitteilungen.join(u'|').toStdString();
        } else if (wahl) {
            ++gewollt;
            EXPECT_TRUE(dialoge.mitteilungen.isEmpty()) << dialoge.mitteilungen.join(u'|').toStdString();
        }
        const std::map<int, QString> nachher = stand(t);
        EXPECT_EQ(zeilentext(nachher), zeilentext(erwartet)) << "as " << gezeigt.toStdString() << " at " << gewaehlt << " was chosen";
        if (nachher != erwartet)
            break;
    }
    EXPECT_GT(gewollt, 0);
    EXPECT_GT(abgelehnt, 0) << "the lists were never stale";
    for (const Wahltabelle &t : tabellen) {
        const std::map<int, QString> zeilen = stand(t);
        EXPECT_TRUE(zeilen.empty() || (zeilen.begin()->first == 1 && zeilen.rbegin()->first == int(zeilen.size())))
            << "numbered 1..n: " << zeilentext(zeilen);
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, GewaehlteZeile,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
