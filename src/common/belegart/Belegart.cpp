/*
 * Keeps the announced page kinds in one program-wide table and derives from a family's declaration
 * its line tables, its document name and its variant for one direction. The derived values are
 * copies; the declaration itself stays as it is. A page kind looked up before it is announced
 * comes back without adjustable fields.
 */
#include "common/belegart/Belegart.h"
#include "common/dienste/Programmzustand.h"

#include "platform/db/TextFormat.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace {

// Filled by the families when the program starts (seitenartenAnmelden).
QHash<QString, Seitenart> &angemeldeteSeitenarten()
{
    // Built at the first call, so it exists even for announcements made while other statics are
    // being initialised.
    static QHash<QString, Seitenart> seitenarten;
    return seitenarten;
}

} // namespace

void seitenartenAnmelden(const QList<Seitenart> &seitenarten)
{
    for (const Seitenart &seitenart : seitenarten)
        angemeldeteSeitenarten().insert(seitenart.name, seitenart);
}

Seitenart seitenartNamens(const QString &name)
{
    return angemeldeteSeitenarten().value(name, Seitenart{name, {}});
}

QStringList Belegart::Tabellen::zeilentabellen() const
{
    QStringList tabellen;
    if (!positionen.isEmpty())
        tabellen << positionen;
    tabellen << weiterePositionen;
    for (const Unterpositionen &unter : unterpositionen)
        tabellen << unter.tabelle;
    return tabellen;
}

QStringList Belegart::zeilentabellen() const
{
    return tabellen.zeilentabellen();
}

QString Belegart::belegname() const
{
    static const QRegularExpression vorsatz(QStringLiteral("^\\s*Regiezentrum\\s*:?\\s*"));
    const QString name = QString(regie.titel).remove(vorsatz).trimmed();
    // "Regiezentrum: CMR-Frachtbrief" gives "CMR-Frachtbrief"; a caption of the prefix alone would
    // leave nothing and is kept whole.
    return name.isEmpty() ? regie.titel.trimmed() : name;
}

Belegart Belegart::inRichtung(int index) const
{
    Belegart art = *this;
    if (index < 0 || index >= richtungen.size())
        return art;
    const Richtung &gewaehlt = richtungen[index];
    // Name, tables and both parameter fields are taken over even when empty; the values checked
    // below keep the shared one when the direction names none, and decorations are added to the
    // shared ones.
    art.richtung = gewaehlt.name;
    art.tabellen = gewaehlt.tabellen;
    art.parameter.vorschlag = gewaehlt.vorschlag;
    art.parameter.plausi = gewaehlt.plausi;
    if (!gewaehlt.titel.isEmpty())
        art.regie.titel = gewaehlt.titel;
    if (!gewaehlt.seitenarten.isEmpty())
        art.druck.seitenarten = gewaehlt.seitenarten;
    if (!gewaehlt.positionsfelder.isEmpty())
        art.position.felder = gewaehlt.positionsfelder;
    art.eingabe.schmuck << gewaehlt.schmuck;
    if (!gewaehlt.druckTitel.isEmpty())
        art.regie.druckTitel = gewaehlt.druckTitel;
    return art;
}

Belegart::Neuwert heuteNeu(const QString &feld, const QString &format)
{
    // The date is taken when the value is asked for, not when the family is declared.
    return {feld, [format](QWidget *) -> std::optional<QVariant> {
                const QDate heute = heutigesDatum();
                return format.isEmpty() ? db::formatDate(heute) : heute.toString(format);
            }};
}
