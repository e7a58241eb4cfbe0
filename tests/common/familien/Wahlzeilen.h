#pragma once

// Document 3 with lines 1 Ki, 2 Sa, 3 Fa in every line table, in its entry
// form, another workstation beside it, and the ways the clerk acts on the
// line his list stands on: for the contract's tests of the line the clerk
// chose (GewaehlteZeileTest.cpp, OffeneZeileTest.cpp).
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

namespace vertrag {

inline const QString wahlGeloescht = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");
inline const QString wahlGeaendert =
    QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert oder gelöscht.");

// Lines 1 Ki, 2 Sa, 3 Fa; what another workstation does to them.
inline const QStringList wahltexte{QStringLiteral("Ki"), QStringLiteral("Sa"), QStringLiteral("Fa")};

enum class Fremdtat { LoeschtUndNummeriert, FuegtDavorEin, AendertText, LoeschtLetzte, LoeschtErsteUndNummeriert };

struct Fremdtatfall
{
    const char *was;
    Fremdtat art;
    int gewaehlt;   // the line the clerk's list stands on
    // Lines 1 and 2 alike in every field but their number when the clerk's
    // list read them.
    bool gleich = false;
};

inline const Fremdtatfall fremdtaten[] = {
    {"another workstation deleted line 2 and renumbered", Fremdtat::LoeschtUndNummeriert, 2},
    {"another workstation inserted a line before line 2", Fremdtat::FuegtDavorEin, 2},
    {"another workstation changed line 2", Fremdtat::AendertText, 2},
    {"another workstation deleted the last line", Fremdtat::LoeschtLetzte, 3},
    {"another workstation deleted line 1, alike line 2, and renumbered", Fremdtat::LoeschtErsteUndNummeriert, 1, true},
    // The chosen line itself moved: no line stands under its number now.
    {"another workstation deleted line 1 and renumbered, the last line moving", Fremdtat::LoeschtErsteUndNummeriert, 3},
};

// Lines as one text, in no order (a list keyed by the store's row shows
// them in the order they were written).
inline std::string zeilentext(QStringList zeilen)
{
    zeilen.sort();
    return zeilen.join(u'\n').toStdString();
}

inline std::string zeilentext(const std::map<int, QString> &zeilen)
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
    // Its dialog opens where the line is as the list shows it (a stale
    // line refuses it before): the caller answers it.
    bool oeffnetDialog = false;
    // The lines after it take other numbers (a delete, an insert before it).
    bool nummeriert = false;
};

class Wahlzeilen : public Zeilenknopfformulare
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
        case Fremdtat::LoeschtErsteUndNummeriert:
            ausfuehren(b, t, QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?"), {}, {nummer(t, 1)});
            for (int n = 1; n <= 2; ++n) {
                ausfuehren(b, t, nummerGleich, {nummer(t, n)}, {nummer(t, n + 1)});
                // The number text with it, as the program renumbers.
                if (mitNummerntext(t) && !art->tabellen.nurPositionstext)
                    ausfuehren(b, t,
                               QStringLiteral("UPDATE %1 SET ") + b.quote(art->tabellen.positionstext)
                                   + QStringLiteral(" = ? WHERE %2 AND %3 = ?"),
                               {QString::number(n)}, {nummer(t, n)});
            }
            break;
        }
    }

    // Lines 1 Ki, 2 Sa, 3 Fa (lines 1 and 2 alike where the case says so),
    // the list as stored, on the line the clerk chose.
    db::Table &vorbereiten(const Wahltabelle &t, const Fremdtatfall &fall)
    {
        allesNeu();
        if (fall.gleich) {
            ausfuehren(daten->datenbank, t, QStringLiteral("UPDATE %1 SET %4 = ? WHERE %2 AND %3 = ?"), {wahltexte[0]},
                       {nummer(t, 2)});
            regie->regie().zeilen(t.name)->refresh();
        }
        return aufZeile(t, fall.gewaehlt);
    }

    // The reason the clerk is told: gone where his line itself went and
    // lines are known by more than their number; otherwise changed or
    // deleted, also where no line stands under his number: it may have moved.
    static QString grund(const Wahltabelle &t, const Fremdtatfall &fall)
    {
        const bool seineGeloescht = fall.art == Fremdtat::LoeschtLetzte
                                    || (fall.art == Fremdtat::LoeschtUndNummeriert && fall.gewaehlt == 2)
                                    || (fall.art == Fremdtat::LoeschtErsteUndNummeriert && fall.gewaehlt == 1);
        return !t.nummerIstSchluessel && seineGeloescht ? wahlGeloescht : wahlGeaendert;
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

    // The button of the table's list in the entry form; nullptr where the
    // list has none.
    QAbstractButton *listenknopf(const QString &tabelle, Datensatznavigator::Knopf welcher) const
    {
        if (tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0 && form->positionsNavigator())
            return form->positionsNavigator()->knopf(welcher);
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
            if (gruppe.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0 && gruppe.knoepfe.size() > welcher)
                return form->findChild<ui::SpeedButton *>(gruppe.knoepfe[welcher].name);
        }
        return nullptr;
    }

    // The ways the clerk deletes, edits or inserts before his line in the table.
    QList<Wahlweg> wege(const QString &tabelle)
    {
        QList<Wahlweg> liste;
        EingabePositionen &zeilen = positionen(tabelle);
        const auto knopf = [&](Datensatznavigator::Knopf welcher) { return listenknopf(tabelle, welcher); };
        if (QAbstractButton *loeschen = knopf(Datensatznavigator::Loeschen))
            liste.append({QStringLiteral("\"Aktuelle Position löschen\""), [loeschen] { loeschen->click(); }, false, true});
        else
            liste.append({QStringLiteral("\"Datensatz löschen?\" OK"), [&zeilen] { ui::guard([&] { zeilen.loeschen(); }); },
                          false, true});
        if (QAbstractButton *bearbeiten = knopf(Datensatznavigator::Bearbeiten))
            liste.append({QStringLiteral("the \"bearbeiten\" button"), [bearbeiten] { bearbeiten->click(); }});
        liste.append({QStringLiteral("\"bearbeiten\""), [&zeilen] { ui::guard([&] { zeilen.bearbeiten(); }); }});
        if (tabelle == QStringLiteral("TEXTE")) {
            if (auto *einfuegen = form->findChild<ui::SpeedButton *>(QStringLiteral("sbTexteEinfuegen")))
                liste.append({QStringLiteral("\"Einfügen\""), [einfuegen] { einfuegen->click(); }, true, true});
        }
        return liste;
    }

    std::unique_ptr<TfrmRegie> regie;
    std::unique_ptr<Belegformular> form;
    std::unique_ptr<ZweiterArbeitsplatz> anderer;
    std::list<std::unique_ptr<EingabePositionen>> eigene;
};

} // namespace vertrag
