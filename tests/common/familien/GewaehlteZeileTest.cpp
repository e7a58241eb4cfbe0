// The line the clerk chose, or none, over every family and each of its line
// tables: another workstation renumbered the lines (a delete, an insert) or
// changed the chosen one while the clerk's list still showed it as it was,
// also where another line alike it took its number.
// Deleting, editing or inserting before the stale line then does nothing
// but say why, once; the store stays as the other workstation left it and
// the list shows it so. A line form open meanwhile stores nothing over
// another line, and a new line takes the number after the lines stored when
// it is stored.
#include "Wahlzeilen.h"

#include "platform/db/PostGroup.h"
#include "platform/ui/Guard.h"

#include <array>
#include <map>
#include <random>

namespace {

using namespace vertrag;

class GewaehlteZeile : public Wahlzeilen
{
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
                vorbereiten(t, fall);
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
                einmalAbgelehnt(t, grund(t, fall), dialoge, berichte, beleg, belegInhalt(), zeilen);
            }
        }
    }
}

// The same refusals by the buttons of a list's line bar, "-" and
// "bearbeiten": the list read anew, the bar says where the highlight stands
// as after a move. Line 2 of 3 refused after another workstation deleted
// line 2 lands on the last line (2 of 2): "next" and "last" off, "first"
// and "previous" on.
TEST_P(GewaehlteZeile, TheLineBarSaysWhereTheHighlightStandsAfterARefusal)
{
    QList<Wahltabelle> tabellen;
    for (const Wahltabelle &t : form ? zeilentabellen() : QList<Wahltabelle>()) {
        if (listenknopf(t.name, Datensatznavigator::Loeschen))
            tabellen << t;
    }
    if (tabellen.isEmpty())
        GTEST_SKIP() << "the family has no line bar over lines told apart by a text";
    for (const Wahltabelle &t : tabellen) {
        SCOPED_TRACE(t.name.toStdString());
        for (const Datensatznavigator::Knopf knopf : {Datensatznavigator::Loeschen, Datensatznavigator::Bearbeiten}) {
            QAbstractButton *taste = listenknopf(t.name, knopf);
            if (!taste)
                continue;
            SCOPED_TRACE(taste->objectName().toStdString());
            for (const Fremdtatfall &fall : fremdtaten) {
                SCOPED_TRACE(fall.was);
                vorbereiten(t, fall);
                fremdTun(t, fall.art);
                Antworten dialoge;
                {
                    ModalForms formulare;
                    formulare.failIfShown<ui::Form>();
                    taste->click();
                }
                ASSERT_FALSE(dialoge.mitteilungen.isEmpty()) << "refused";
                const auto an = [&](Datensatznavigator::Knopf welcher) { return listenknopf(t.name, welcher)->isEnabled(); };
                const std::array<bool, 4> knoepfe{an(Datensatznavigator::Erster), an(Datensatznavigator::Vorheriger),
                                                  an(Datensatznavigator::Naechster), an(Datensatznavigator::Letzter)};
                db::Table &zeilen = *regie->regie().zeilen(t.name);
                const QString hervorgehoben = zeilen.fieldByName(t.nummer).asString().trimmed() + u' '
                                              + zeilen.fieldByName(t.text).asString().trimmed();
                const QStringList liste = gezeigt(t);
                const int stelle = int(liste.indexOf(hervorgehoben)) + 1;
                ASSERT_GT(stelle, 0) << hervorgehoben.toStdString() << " in " << liste.join(u'|').toStdString();
                if (fall.art == Fremdtat::LoeschtUndNummeriert)
                    EXPECT_EQ(std::make_pair(stelle, int(liste.size())), std::make_pair(2, 2)) << "the last line";
                const bool amEnde = stelle == liste.size();
                const bool amAnfang = !amEnde && stelle == 1;
                EXPECT_EQ(knoepfe, (std::array<bool, 4>{!amAnfang, !amAnfang, !amEnde, !amEnde}))
                    << "on " << hervorgehoben.toStdString() << ", " << stelle << " of " << liste.size();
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
        for (const Fremdtatfall &fall : fremdtaten) {
            if (fall.art == Fremdtat::LoeschtLetzte)
                continue;
            SCOPED_TRACE(fall.was);
            for (const Schliessweg weg : schliesswege) {
                SCOPED_TRACE(schliesswegName(weg));
                vorbereiten(*t, fall);
                QStringList beleg;
                QStringList zeilen;
                Fehlerberichte berichte;
                Antworten dialoge;
                const Zeilenformschluss schluss = zeilenformZumachen(
                    weg, [&] { knopf.zeilen->bearbeiten(); },
                    [&] {
                        fremdTun(*t, fall.art);
                        beleg = zeilenInhalt();
                        zeilen = gespeichert(*t);
                    });
                ASSERT_TRUE(schluss.gezeigt);
                EXPECT_FALSE(schluss.offen) << "one close closes the line form";
                einmalAbgelehnt(*t, grund(*t, fall), dialoge, berichte, beleg, zeilenInhalt(), zeilen);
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
        for (const Fremdtatfall &fall : fremdtaten) {
            if (fall.art == Fremdtat::LoeschtLetzte)
                continue;
            SCOPED_TRACE(fall.was);
            vorbereiten(*t, fall);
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
                    fremdTun(*t, fall.art);
                    zeilen = gespeichert(*t);
                    alle = zeilenInhalt();
                    dialog.setModalResult(ui::ModalResult::Ok);
                });
                ui::guard(weg.tun);
            }
            einmalAbgelehnt(*t, grund(*t, fall), dialoge, berichte, alle, zeilenInhalt(), zeilen);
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
// it as his list showed it (the same row, on PostgreSQL the same version of
// it: a line the other moved away and back was written meanwhile), and
// then exactly that; otherwise nothing is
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
    // The store's own identity of the line under the number, as a list
    // keeps it of the line it shows: SQLite's rowid, on PostgreSQL the
    // table's row number.
    const auto zeilenkennung = [&](const Wahltabelle &t, int n) {
        db::Database &datenbank = daten->datenbank;
        const QString kennung = datenbank.backend() == db::Database::Backend::SQLite
                                    ? QStringLiteral("rowid")
                                    : datenbank.quote(db::Database::rowIdColumn());
        return daten
            ->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 = ?")
                       .arg(kennung, daten->tabelle(t.name), bedingung(t), datenbank.quote(t.nummer)),
                   t.vorneWerte + QVariantList{nummer(t, n)})
            .toString();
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
        const bool wieGezeigt = !leer && vorher.contains(gewaehlt) && vorher.at(gewaehlt) == gezeigt
                                && zeilenkennung(t, gewaehlt) == liste.shownRecord().storeRow.toString();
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
