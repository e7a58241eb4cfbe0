#pragma once

// The contract's fixture for a document acted on as the store holds it
// (WieGespeichertTest.cpp, SpaeteBefehleTest.cpp): documents 2, 3 and 4,
// and another workstation that changes or deletes one.
#include "Zeilenknopfformulare.h"

#include "support/ZweiterArbeitsplatz.h"

#include "platform/db/Schema.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace wiegespeichert {

using namespace vertrag;

const QString geloescht = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");

// The items of the entry form's "&Wechseln" menu that make a document.
inline QList<QAction *> folgebelegeintraege(QWidget &form)
{
    QList<QAction *> eintraege;
    auto *leiste = form.findChild<QMenuBar *>();
    QMenu *menue = leiste ? leiste->findChild<QMenu *>(QStringLiteral("Wechseln1")) : nullptr;
    if (!menue)
        return eintraege;
    const std::function<void(QMenu *)> sammeln = [&](QMenu *m) {
        for (QAction *eintrag : m->actions()) {
            if (eintrag->menu())
                sammeln(eintrag->menu());
            else if (!eintrag->isSeparator() && eintrag->isEnabled() && eintrag->isVisible())
                eintraege << eintrag;
        }
    };
    sammeln(menue);
    return eintraege;
}

// The print items of the entry form's menu bar shown to the clerk
// ("&Drucken", or a print of the family's own in its place).
inline QList<QAction *> druckeintraege(Belegformular &form)
{
    QList<QAction *> eintraege;
    for (QAction *eintrag : form.menuBar()->actions()) {
        if (eintrag->objectName().endsWith(QStringLiteral("Drucken1")) && eintrag->isVisible())
            eintraege << eintrag;
    }
    return eintraege;
}

// An item of "&Wechseln" chosen: the follow-up's register handed to
// `zielform` as its entry form opens, the form then closed; every other
// dialog cancelled, and what the follow-up reports of its own kept apart.
inline void folgebelegMachen(QAction &eintrag, const std::function<void(Belegregister &)> &zielform)
{
    const Abbrecher blick([&](QWidget &modal) {
        if (auto *ziel = qobject_cast<Belegformular *>(&modal))
            zielform(ziel->regie().regie());
    });
    Fehlerberichte desFolgebelegs;
    ui::guard([&] { eintrag.trigger(); });
    QApplication::processEvents();
}

class WieGespeichert : public Zeilenknopfformulare
{
protected:
    // The other workstation's statement, past this one's writes.
    void andereHand(const QString &sql, const QVariantList &werte = {})
    {
        ZweiterArbeitsplatz zweiter(daten->datenbank);
        zweiter.datenbank().execute(sql, werte);
    }
    // The other workstation deletes the document with its lines.
    void andereHandLoescht(qint64 nummer)
    {
        for (const QString &tabelle : QStringList{art->tabellen.kopf} + art->zeilentabellen())
            andereHand(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(daten->tabelle(tabelle), daten->schluessel(tabelle)),
                       {nummer});
    }
    void andereHandSetzt(qint64 nummer, const QString &text)
    {
        andereHand(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                       .arg(daten->tabelle(art->tabellen.kopf), daten->datenbank.quote(daten->kopfDef(feld).name),
                            daten->schluessel(art->tabellen.kopf)),
                   {daten->passend(feld, text), nummer});
    }
    // Documents 2, 3 and 4 afresh, the register's list on 3.
    std::unique_ptr<TfrmRegie> dreiBelege()
    {
        for (const qint64 nummer : {2, 3, 4}) {
            for (const QString &tabelle : QStringList{art->tabellen.kopf} + art->zeilentabellen())
                daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                             .arg(daten->tabelle(tabelle), daten->schluessel(tabelle)),
                                         {nummer});
        }
        auto regie = regieOeffnen();
        for (const qint64 nummer : {2, 3, 4})
            regie->regie().neuerBeleg(nummer);
        regie->regie().masterAusblenden();
        regie->kopf().refresh();
        EXPECT_TRUE(regie->kopf().findKey({3}));
        return regie;
    }
    // Every text field of the header past its number and date set to the
    // text, by this workstation or by the other one.
    void alleTexteSetzen(qint64 nummer, const QString &text, bool andere)
    {
        QStringList felder;
        const QList<db::FieldDef> &defs = db::Schema::find(art->tabellen.kopf)->fields;
        for (int i = 2; i < defs.size(); ++i) {
            if (defs[i].type == db::FieldType::Alpha && defs[i].size >= text.size())
                felder << daten->datenbank.quote(defs[i].name) + QStringLiteral(" = ?");
        }
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                .arg(daten->tabelle(art->tabellen.kopf), felder.join(u','),
                                     daten->schluessel(art->tabellen.kopf));
        QVariantList werte(felder.size(), text);
        werte << nummer;
        if (andere)
            andereHand(sql, werte);
        else
            daten->datenbank.execute(sql, werte);
    }
    // Every family's documents in the store (the tables there are).
    int alleBelege()
    {
        int anzahl = 0;
        QSet<QString> gezaehlt;
        for (const Vertragsfamilie &familie : vertragsfamilien) {
            const Belegart *andere = familieNamens(QString::fromLatin1(familie.name));
            const QString kopf = andere ? andere->tabellen.kopf.toLower() : QString();
            if (kopf.isEmpty() || gezaehlt.contains(kopf) || !daten->datenbank.tableExists(andere->tabellen.kopf))
                continue;
            gezaehlt.insert(kopf);
            anzahl += daten->wert(QStringLiteral("SELECT COUNT(*) FROM %1").arg(daten->tabelle(andere->tabellen.kopf))).toInt();
        }
        return anzahl;
    }
    // Every table of the program, for follow-ups into other families.
    void alleTabellen()
    {
        for (const db::TableDef &def : db::Schema::tablesOf(QStringLiteral("Z_Tavero"))) {
            if (!daten->datenbank.tableExists(def.name))
                daten->datenbank.createTable(def);
        }
    }
    std::unique_ptr<Belegformular> formularAuf3(TfrmRegie &regie)
    {
        return eingabeOeffnen(regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    }
};

} // namespace wiegespeichert
