// The register service's writes: new documents, copies, deletions, lines
// and follow-up documents.
#include "common/register/Belegregister.h"

#include "common/register/BelegKopieren.h"
#include "common/register/Belegsperre.h"
#include "common/register/Schreibfolge.h"
#include "platform/db/BulkDelete.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Locks.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <algorithm>
#include <list>

void Belegregister::zeilenAktualisieren()
{
    if (positionen_)
        positionen_->refresh();
    for (Zeilentabelle &zeilen : weitere_)
        zeilen.tabelle->refresh();
}

void Belegregister::neuerBeleg(qint64 nummer)
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    masterZeigen();
    if (art_.regie.ohneMaster) {
        leerenBelegAnlegen(*kopf_, nummer, art_.regie.textdatum);
        return;
    }
    masterNachholen();
    Belegkopie wie{.textdatum = art_.regie.textdatum};
    if (art_.regie.neuMitPositionen) {
        wie.zeilentabellen = art_.zeilentabellen();
        wie.positionsanzahl = art_.tabellen.positionsanzahl;
    }
    belegKopierenNach(*kopf_, Belegart::MasterFormularNr, nummer, wie);
    if (art_.regie.neuMitPositionen)
        zeilenAktualisieren();
}

void Belegregister::kopieren(qint64 von, qint64 nach)
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    Belegkopie wie{.textdatum = art_.regie.textdatum, .ohneKopffelder = art_.regie.kopieOhne};
    if (art_.regie.kopie == Belegart::Kopie::MitPositionen && art_.hatPositionen()) {
        wie.zeilentabellen = art_.zeilentabellen();
        wie.positionsanzahl = art_.tabellen.positionsanzahl;
        wie.positionsdatum = art_.tabellen.positionsdatum;
        if (art_.tabellen.nurPositionstext)
            wie.positionsnummer = art_.tabellen.positionstext;
    }
    belegKopierenNach(*kopf_, von, nach, wie);
    zeilenAktualisieren();
    // A copy of the header alone has no lines, whatever its source counted.
    positionsanzahlSpeichern();
}

int Belegregister::belegeEntfernen(qint64 von, qint64 bis, const QList<qint64> &ausgenommen, bool mitKopf)
{
    QStringList ohne;
    for (qint64 nummer : ausgenommen)
        ohne << QString::number(nummer);
    // The records of those numbers in the table, by its first field.
    const auto nummernfeld = [this](const QString &tabelle) { return datenbank_.tableDef(tabelle).fields.value(0).name; };
    const auto auswahl = [&](const QString &feld) {
        const QString nummer = datenbank_.quote(feld);
        return QStringLiteral("%1 >= ? AND %1 <= ?").arg(nummer)
               + (ohne.isEmpty() ? QString() : QStringLiteral(" AND %1 NOT IN (%2)").arg(nummer, ohne.join(u',')));
    };
    const QVariantList grenzen{von, bis};
    // Sub-lines first, then lines, then the headers.
    QStringList tabellen = art_.zeilentabellen();
    std::reverse(tabellen.begin(), tabellen.end());
    if (mitKopf)
        tabellen << art_.tabellen.kopf;
    db::BulkDelete loeschen(datenbank_);
    int geloescht = 0;
    db::Transaction schreiben(datenbank_);
    // The store's own wait for another's write ran out: which document that
    // write holds is not known.
    mitBelegsperre(art_, von == bis ? std::optional(von) : std::nullopt, [&] {
        // The headers first, as every write takes them, then what is deleted.
        belegtabellenNehmen(datenbank_, art_.tabellen.kopf,
                            {.zeilen = auswahl(nummernfeld(art_.tabellen.kopf)), .werte = grenzen});
        for (const QString &tabelle : std::as_const(tabellen)) {
            const QString nummer = nummernfeld(tabelle);
            geloescht = loeschen.remove(tabelle, auswahl(nummer), grenzen, {nummer});
        }
    });
    const QList<db::BulkDelete::Held> gehalten = loeschen.heldElsewhere();
    if (!gehalten.isEmpty()) {
        qint64 erster = gehalten.first().naming.value(0).toLongLong();
        for (const db::BulkDelete::Held &datensatz : gehalten)
            erster = std::min(erster, datensatz.naming.value(0).toLongLong());
        throw db::LockError(belegGesperrt(art_, erster));
    }
    schreiben.commit();
    return mitKopf ? geloescht : 0;
}

void Belegregister::datensaetzeEntfernen(const QString &tabelle, const QVariantList &schluessel)
{
    const db::TableDef def = datenbank_.tableDef(tabelle);
    QStringList felder;
    for (int i = 0; i < schluessel.size(); ++i)
        felder << def.fields.value(i).name;
    db::Table datensaetze(datenbank_, tabelle);
    datensaetze.setIndexFieldNames(felder.join(u';'));
    datensaetze.open();
    datensaetze.setRange(schluessel, schluessel);
    datensaetze.first();
    while (!datensaetze.isEmpty())
        datensaetze.remove();
}

bool Belegregister::entfernen(qint64 nummer)
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    if (!vorhanden(nummer))
        return false;
    belegeEntfernen(nummer, nummer);
    kopf_->refresh();
    zeilenAktualisieren();
    return true;
}

void Belegregister::positionenLeeren()
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    const qint64 nummer = aktuelleNummer();
    belegeEntfernen(nummer, nummer, {}, false);
    zeilenAktualisieren();
}

void Belegregister::positionEntfernen(const std::function<void()> &danach)
{
    zeileEntfernen(art_.tabellen.positionen, danach);
}

bool Belegregister::istUnterpositionstabelle(const QString &tabelle) const
{
    for (const Belegart::Unterpositionen &unter : art_.tabellen.unterpositionen) {
        if (unter.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<Belegregister::Unterzeilen> Belegregister::unterzeilenVon(const QString &tabelle) const
{
    // The sub-line tables under these lines, keyed BelegNr, line, Pos.
    QList<Unterzeilen> unterTabellen;
    for (const Belegart::Unterpositionen &unter : art_.tabellen.unterpositionen) {
        const QString ueber = unter.unter.isEmpty() ? art_.tabellen.positionen : unter.unter;
        if (ueber.compare(tabelle, Qt::CaseInsensitive) != 0)
            continue;
        const db::TableDef def = datenbank_.tableDef(unter.tabelle);
        unterTabellen << Unterzeilen{unter.tabelle, datenbank_.quote(datenbank_.storeTableName(unter.tabelle)),
                                     datenbank_.quote(def.fields.value(0).name),
                                     datenbank_.quote(def.fields.value(1).name), zeilennummer(def.fields.value(1))};
    }
    return unterTabellen;
}

QString Belegregister::zeilennummer(const db::FieldDef &feld) const
{
    const QString spalte = datenbank_.quote(feld.name);
    return feld.type == db::FieldType::Alpha ? datenbank_.wholeNumberOf(spalte) : spalte;
}

bool Belegregister::nurPositionstext(const QString &tabelle) const
{
    return art_.tabellen.nurPositionstext && tabelle.compare(art_.tabellen.positionen, Qt::CaseInsensitive) == 0;
}

bool Belegregister::Bleibende::textNeu(qsizetype i) const
{
    // A number text the clerk made ("3a") stays as it is.
    bool ganzeZahl = false;
    texte[i].trimmed().toInt(&ganzeZahl);
    return mitText && ganzeZahl && texte[i] != QString::number(i + 1);
}

QStringList Belegregister::Bleibende::neueTexteDavor() const
{
    QStringList davor;
    for (qsizetype i = 0; i < erste; ++i) {
        if (textNeu(i))
            davor << QString::number(nummern[i]);
    }
    return davor;
}

Belegregister::Bleibende Belegregister::bleibendeZeilen(const QString &tabelle, const QVariantList &vorne, int weg)
{
    const db::TableDef def = datenbank_.tableDef(tabelle);
    QStringList bedingung;
    for (int i = 0; i < vorne.size(); ++i)
        bedingung << datenbank_.quote(def.fields.value(i).name) + QStringLiteral(" = ?");
    const QString posFeld = datenbank_.quote(def.fields.value(vorne.size()).name);
    Bleibende bleibend;
    bleibend.mitText = !art_.tabellen.positionstext.isEmpty()
                       && tabelle.compare(art_.tabellen.positionen, Qt::CaseInsensitive) == 0;
    const QString textFeld = bleibend.mitText ? datenbank_.quote(art_.tabellen.positionstext) : posFeld;
    db::Query abfrage(datenbank_, QStringLiteral("SELECT %3, %4 FROM %1 WHERE %2 AND %3 <> ? ORDER BY %3")
                                      .arg(datenbank_.quote(datenbank_.storeTableName(tabelle)),
                                           bedingung.join(QStringLiteral(" AND ")), posFeld, textFeld));
    for (int i = 0; i < vorne.size(); ++i)
        abfrage.bind(i, vorne[i]);
    abfrage.bind(int(vorne.size()), weg);
    for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
        bleibend.nummern << abfrage.value(0).toInt();
        bleibend.texte << abfrage.value(1).toString();
    }
    while (bleibend.erste < bleibend.nummern.size() && bleibend.nummern[bleibend.erste] == bleibend.erste + 1)
        ++bleibend.erste;
    return bleibend;
}

void Belegregister::zeilenNachsehen(const QString &tabelle, int ab)
{
    db::Table *zeilen = this->zeilen(tabelle);
    if (!zeilen || zeilen->isEmpty())
        return;
    try {
        zeilen->requireStoredAs(zeilen->shownRecord());
    } catch (const db::RecordGoneError &) {
        zeilen->refresh();
        throw;
    }
    if (nurPositionstext(tabelle)) {
        // The lines its numbering gives another text, whatever text they
        // hold ("2a", ""), and the chosen line itself: those the delete
        // writes.
        const qint64 beleg = zeilen->field(0).value().toLongLong();
        const qint64 gewaehlt = zeilen->shownRecord().identity.value(0).toLongLong();
        QStringList zeilennummern{QString::number(gewaehlt)};
        const QString text = art_.tabellen.positionstext;
        for (const qint64 zeile : zeilenNummernAendern(datenbank_, tabelle, beleg, text, gewaehlt))
            zeilennummern << QString::number(zeile);
        if (db::recordsHeldWhere(datenbank_, tabelle,
                                 QStringLiteral("%1 IN (%2)")
                                     .arg(datenbank_.quote(db::Database::rowIdColumn()), zeilennummern.join(u','))))
            throw db::LockError(belegGesperrt(art_, beleg));
        return;
    }
    const db::TableDef def = datenbank_.tableDef(tabelle);
    const int schluessel = istUnterpositionstabelle(tabelle) ? 3 : 2;
    QStringList bedingung;
    QVariantList werte;
    for (int i = 0; i + 1 < schluessel; ++i) {
        bedingung << datenbank_.quote(def.fields.value(i).name) + QStringLiteral(" = ?");
        werte << zeilen->field(i).value();
    }
    const QString nummer = zeilennummer(def.fields.value(schluessel - 1));
    // An insert moves the lines from its place on. A delete moves those
    // from the first whose number is not its place's once the line is gone
    // (the line itself with them), and rewrites the number texts before
    // them that it rewrites.
    QStringList neuerText;
    if (ab < 0) {
        const int weg = zeilen->field(schluessel - 1).asInteger();
        const Bleibende bleibend = bleibendeZeilen(tabelle, werte, weg);
        ab = bleibend.erste < bleibend.nummern.size() ? std::min(weg, bleibend.nummern[bleibend.erste]) : weg;
        neuerText = bleibend.neueTexteDavor();
    }
    bedingung << (neuerText.isEmpty() ? nummer + QStringLiteral(" >= ?")
                                      : QStringLiteral("(%1 >= ? OR %1 IN (%2))").arg(nummer, neuerText.join(u',')));
    werte << ab;
    const qint64 beleg = werte.value(0).toLongLong();
    bool gehalten = db::recordsHeldWhere(datenbank_, tabelle, bedingung.join(QStringLiteral(" AND ")), werte);
    if (schluessel == 2) {
        for (const Unterzeilen &unter : unterzeilenVon(tabelle)) {
            gehalten = gehalten
                       || db::recordsHeldWhere(datenbank_, unter.name,
                                               QStringLiteral("%1 = ? AND %2 >= ?").arg(unter.beleg, unter.zeilennummer),
                                               {beleg, ab});
        }
    }
    if (gehalten)
        throw db::LockError(belegGesperrt(art_, beleg));
}

void Belegregister::zeileEntfernen(const QString &tabelle, const std::function<void()> &danach)
{
    db::Table *zeilen = this->zeilen(tabelle);
    if (!zeilen || zeilen->isEmpty())
        return;
    // A line is keyed by the number and its position; a sub-line by the
    // number, its line and its position: it is renumbered under its line.
    const int schluessel = istUnterpositionstabelle(tabelle) ? 3 : 2;
    const QList<Unterzeilen> unterTabellen = schluessel == 2 ? unterzeilenVon(tabelle) : QList<Unterzeilen>();
    // What the delete writes; the header through the recount alone.
    QList<db::Table *> geschrieben{zeilen};
    for (const Unterzeilen &unter : unterTabellen)
        geschrieben << this->zeilen(unter.name);
    for (db::Table *liste : std::as_const(geschrieben)) {
        if (liste)
            liste->checkBrowseMode();
    }
    kopf_->checkBrowseMode();
    QVariantList vorne;
    for (int i = 0; i < schluessel - 1; ++i)
        vorne << zeilen->field(i).value();
    const int weg = zeilen->field(schluessel - 1).asInteger();
    const db::TableDef zeilenDef = datenbank_.tableDef(tabelle);
    const QString zeilenTabelle = datenbank_.quote(datenbank_.storeTableName(tabelle));
    QStringList bedingung;
    for (int i = 0; i < schluessel - 1; ++i)
        bedingung << datenbank_.quote(zeilenDef.fields.value(i).name) + QStringLiteral(" = ?");
    const QString posFeld = datenbank_.quote(zeilenDef.fields.value(schluessel - 1).name);
    const qint64 beleg = vorne.value(0).toLongLong();
    const QString vorneGleich = bedingung.join(QStringLiteral(" AND "));
    const auto mit = [](QVariantList werte, const QVariantList &dazu) {
        werte << dazu;
        return werte;
    };
    // Lines numbered by text alone have no key to renumber by: the rest are
    // numbered anew in the order the store keeps them.
    const bool nurText = nurPositionstext(tabelle);
    const bool positionstabelle = tabelle.compare(art_.tabellen.positionen, Qt::CaseInsensitive) == 0;
    const QString textFeld = art_.tabellen.positionstext.isEmpty() || !positionstabelle
                                 ? posFeld
                                 : datenbank_.quote(art_.tabellen.positionstext);
    try {
        mitBelegsperre(art_, beleg, [&] {
            db::Transaction schreiben(datenbank_);
            // Renumbered by no other workstation meanwhile, nor given a new line.
            zeilenHalten(tabelle, beleg);
            // The line the clerk chose, or none: its number may be another's now.
            zeilen->requireStoredAs(zeilen->shownRecord());
            // The lines that stay, in their order: each takes the number of
            // its place, its number text with it.
            const Bleibende bleibend = nurText ? Bleibende{} : bleibendeZeilen(tabelle, vorne, weg);
            const QList<int> &nummern = bleibend.nummern;
            // A line written here that another workstation has open in its
            // form, or one of its sub-lines, refuses the delete before
            // anything is written. From the first line that moves on, every
            // line moves.
            if (bleibend.erste < nummern.size()) {
                const int ab = nummern[bleibend.erste];
                db::lockLinesFrom(datenbank_, tabelle, vorne, ab);
                for (const Unterzeilen &unter : std::as_const(unterTabellen))
                    db::lockLinesFrom(datenbank_, unter.name, {beleg}, ab);
            }
            const QStringList neuerText = bleibend.neueTexteDavor();
            if (!neuerText.isEmpty())
                db::lockRecordsWhere(datenbank_, tabelle,
                                     vorneGleich + QStringLiteral(" AND %1 IN (%2)").arg(posFeld, neuerText.join(u',')),
                                     vorne);
            for (const Unterzeilen &unter : std::as_const(unterTabellen))
                datensaetzeEntfernen(unter.name, {beleg, weg});
            zeilen->remove();
            if (nurText)
                zeilenNummerieren(datenbank_, tabelle, beleg, art_.tabellen.positionstext);
            // Ascending, each line moves down onto a number no other line
            // holds, its sub-lines with it. Each statement is prepared once.
            const auto ausfuehren = [](db::Query &anweisung, const QVariantList &werte) {
                for (int i = 0; i < werte.size(); ++i)
                    anweisung.bind(i, werte[i]);
                anweisung.exec();
            };
            db::Query textSetzen(datenbank_, QStringLiteral("UPDATE %1 SET %4 = ? WHERE %2 AND %3 = ?")
                                                 .arg(zeilenTabelle, vorneGleich, posFeld, textFeld));
            db::Query nummerSetzen(datenbank_, QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 AND %3 = ?")
                                                   .arg(zeilenTabelle, vorneGleich, posFeld));
            std::list<db::Query> unterNummerSetzen;
            for (const Unterzeilen &unter : std::as_const(unterTabellen))
                unterNummerSetzen.emplace_back(datenbank_, QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND %3 = ?")
                                                               .arg(unter.tabelle, unter.beleg, unter.zeile));
            for (int i = 0; i < nummern.size(); ++i) {
                if (bleibend.textNeu(i))
                    ausfuehren(textSetzen, mit(mit({QString::number(i + 1)}, vorne), {nummern[i]}));
                if (nummern[i] == i + 1)
                    continue;
                ausfuehren(nummerSetzen, mit(mit({i + 1}, vorne), {nummern[i]}));
                for (db::Query &unter : unterNummerSetzen)
                    ausfuehren(unter, {i + 1, beleg, nummern[i]});
            }
            zeilenAktualisieren();
            if (danach)
                danach();
            schreiben.commit();
        });
    } catch (...) {
        nachFehlschlagZuruecksetzen(geschrieben);
        throw;
    }
    zeilen->first();
}

void Belegregister::zeilenAufruecken(const QString &tabelle, int ab, const db::ShownRecord *vor)
{
    db::Table *zeilen = this->zeilen(tabelle);
    if (!zeilen)
        return;
    zeilen->checkBrowseMode();
    try {
        db::Transaction schreiben(datenbank_);
        nummernAufruecken(tabelle, ab, vor);
        zeilenAktualisieren();
        schreiben.commit();
    } catch (...) {
        nachFehlschlagZuruecksetzen({zeilen});
        throw;
    }
}

void Belegregister::nummernAufruecken(const QString &tabelle, int ab, const db::ShownRecord *vor)
{
    const db::TableDef zeilenDef = datenbank_.tableDef(tabelle);
    const QString zeilenTabelle = datenbank_.quote(datenbank_.storeTableName(tabelle));
    const QString belegFeld = datenbank_.quote(zeilenDef.fields.value(0).name);
    const QString posFeld = datenbank_.quote(zeilenDef.fields.value(1).name);
    const qint64 beleg = aktuelleNummer();
    mitBelegsperre(art_, beleg, [&] {
        // In the action's write, undone with it; read and moved while no
        // other workstation renumbers the lines or gives one a number.
        db::Transaction schreiben(datenbank_);
        zeilenHalten(tabelle, beleg);
        if (vor)
            zeilen(tabelle)->requireStoredAs(*vor);
        // A number kept as text compares and sorts as the number it holds.
        const QString alsZahl = zeilennummer(zeilenDef.fields.value(1));
        const QString abHier = QStringLiteral("%1 = ? AND %2 >= ?").arg(belegFeld, alsZahl);
        // A line another workstation has open in its form refuses the move.
        db::lockLinesFrom(datenbank_, tabelle, {beleg}, ab);
        // Last first: each line moves onto a number no other line holds.
        QList<int> nummern;
        {
            db::Query abfrage(datenbank_, QStringLiteral("SELECT %3 FROM %1 WHERE %2 ORDER BY %4 DESC")
                                              .arg(zeilenTabelle, abHier, posFeld, alsZahl));
            abfrage.bind(0, beleg);
            abfrage.bind(1, ab);
            for (abfrage.open(); !abfrage.eof(); abfrage.next())
                nummern << abfrage.value(0).toInt();
        }
        db::Query nummerSetzen(datenbank_, QStringLiteral("UPDATE %1 SET %3 = ? WHERE %2 = ? AND %3 = ?")
                                               .arg(zeilenTabelle, belegFeld, posFeld));
        for (int nummer : std::as_const(nummern)) {
            nummerSetzen.bind(0, nummer + 1);
            nummerSetzen.bind(1, beleg);
            nummerSetzen.bind(2, nummer);
            nummerSetzen.exec();
        }
        schreiben.commit();
    });
}

void Belegregister::folgebelegAnlegen(qint64 nummer, const std::function<void(Belegregister &)> &fuellen,
                                      Folgebeleganfang anfang)
{
    folgebelegSchreiben({}, nummer, fuellen, anfang);
}

qint64 Belegregister::folgebelegUnterFreierNummer(const std::function<qint64()> &ziehen,
                                                  const std::function<void(Belegregister &)> &fuellen,
                                                  Folgebeleganfang anfang)
{
    return folgebelegSchreiben(ziehen, 0, fuellen, anfang);
}

qint64 Belegregister::folgebelegSchreiben(const std::function<qint64()> &ziehen, qint64 nummer,
                                          const std::function<void(Belegregister &)> &fuellen,
                                          Folgebeleganfang anfang)
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    masterZeigen();
    const bool ausMaster = anfang != Folgebeleganfang::Leer && !art_.regie.ohneMaster;
    try {
        // A missing master record in a write of its own first: it holds
        // the line tables, which the document's write only writes.
        if (ausMaster)
            masterNachholen();
        db::Transaction schreiben(datenbank_);
        if (ziehen) {
            // The number drawn with the header held, then the lines the
            // document gets, as every write takes them.
            belegtabellenNehmen(datenbank_, art_.tabellen.kopf, {.halten = true}, art_.zeilentabellen());
            nummer = ziehen();
        } else {
            belegtabellenNehmen(datenbank_, art_.tabellen.kopf, Kopfzugriff::beleg(datenbank_, art_.tabellen.kopf, nummer));
        }
        if (vorhanden(nummer))
            entfernen(nummer);
        if (!ausMaster) {
            leerenBelegAnlegen(*kopf_, nummer, art_.regie.textdatum);
        } else {
            Belegkopie wie{.textdatum = art_.regie.textdatum};
            if (anfang == Folgebeleganfang::MasterMitPositionen)
                wie.zeilentabellen = art_.zeilentabellen();
            belegKopierenNach(*kopf_, Belegart::MasterFormularNr, nummer, wie);
        }
        zeilenAktualisieren();
        fuellen(*this);
        for (db::Table *tabelle : alleTabellen())
            tabelle->checkBrowseMode();
        positionsanzahlSpeichern();
        schreiben.commit();
    } catch (...) {
        nachFehlschlagZuruecksetzen(alleTabellen(), [this] { masterAusblenden(); });
        throw;
    }
    masterAusblenden();
    kopf_->findKey({nummer});
    return nummer;
}
