/*
 * Writes chosen ATLAS declarations into one XML file in the import folder. The public export
 * functions differ in the kind of file and meet in AtlasDateiExportieren, which runs its checks in
 * a fixed order: folder, file name, existing declarations, required fields. Only then is the
 * document built in memory and saved against its schema, so a refusal at any step comes before the
 * writing. Conditions arrive as text and are reduced to plain numbers before the header table is
 * read.
 */
#include "atlas/AtlasExport.h"

#include "atlas/AtlasMussfelder.h"
#include "atlas/AtlasXmlSchreiben.h"
#include "common/belegart/Belegart.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Ini.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/exchange/XmlWriter.h"
#include "platform/files/formats/FileError.h"
#include "platform/sys/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

const QString AtlasImportOrdnerSchluessel = u"Atlas_ImportOrdner"_s;
const QString AtlasUeberschreibenFrage =
    u"Es wurden bereits Datenmsätze exportiert, die noch nicht in Atlas importiert wurden!\r\n"
    u"Wenn Sie fortsetzen, werden die Daten überschrieben.\r\nForstsetzen?"_s;
const QString AtlasNichtGefunden = u"BelegNr wurde nicht gefunden!"_s;
const QString AtlasExportiert = u"Die Daten wurden erfolgreich exportiert!"_s;

namespace {

// Each schema is compiled once, on its first export.
const files::XmlSchema &schemaVon(const AtlasDatei &datei)
{
    // The cache is keyed by the schema's name, so kinds of file with the same schema share an
    // entry. References into a std::map survive later insertions, which lets the caller keep the
    // address. If loading throws, nothing is stored and the next export tries again.
    static std::map<QString, files::XmlSchema> schemata;
    auto gefunden = schemata.find(datei.schema);
    if (gefunden == schemata.end())
        gefunden = schemata.emplace(datei.schema, files::XmlSchema::fromFile(datei.schema)).first;
    return gefunden->second;
}

// The declarations a condition names, sorted, each once, never the master
// record; DatabaseError for a condition of another form.
QList<qint64> genannteNummern(const QString &bedingung)
{
    // The whole text has to match, so a condition with anything added is refused. Group 1 holds
    // the number after "=", group 2 the list after "in".
    static const QRegularExpression form(u"^\\s*BelegNr\\s*(?:=\\s*(\\d+)|in\\s*\\(\\s*(\\d+(?:\\s*,\\s*\\d+)*)\\s*\\))\\s*$"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = form.match(bedingung);
    if (!treffer.hasMatch())
        throw db::DatabaseError(u"Die Auswahl \"%1\" nennt keine Belegnummern."_s.arg(bedingung));
    const QString liste = treffer.captured(1).isEmpty() ? treffer.captured(2) : treffer.captured(1);
    QList<qint64> nummern;
    for (const QString &teil : liste.split(u',')) {
        // A number too large for qint64 fails to convert and is left out.
        bool zahl = false;
        const qint64 nummer = teil.trimmed().toLongLong(&zahl);
        if (zahl && nummer != Belegart::MasterFormularNr)
            nummern << nummer;
    }
    // unique only drops equal neighbours, hence the sort first: "BelegNr in (7, 3, 7)" becomes 3,
    // 7.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    return nummern;
}

// "BelegNr: 3, 7" below a message about several declarations.
QString nummernzeile(const QList<qint64> &nummern)
{
    QStringList texte;
    for (qint64 nummer : nummern)
        texte << QString::number(nummer);
    return u"\r\nBelegNr: "_s + texte.join(u", "_s);
}

} // namespace

QString AtlasImportOrdner()
{
    const QString eigener = IniLesen(AtlasImportOrdnerSchluessel, QString()).trimmed();
    if (!eigener.isEmpty())
        return sys::withTrailingSeparator(eigener);
    // The default is appended directly, so the application-data folder has to end with a
    // separator.
    return sys::applicationDataFolder() + u"ATLAS_Ausfuhr/importDir/"_s;
}

QString AtlasDateiname(const QString &praefix, const QDateTime &zeit)
{
    // The name is exact to the second. 31 January 2024, 09:05:07 gives the prefix followed by
    // 20240131_090507.xml; a second export of the same kind within that second meets the same name
    // and raises the question.
    return praefix + zeit.toString(u"yyyyMMdd_HHmmss"_s) + u".xml"_s;
}

QList<qint64> AtlasKoepfe(db::Database &datenbank, const QString &bedingung)
{
    const QList<qint64> nummern = genannteNummern(bedingung);
    db::Table kopf(datenbank, u"AtlasKopf"_s);
    kopf.setReadOnly(true);
    kopf.open();
    QList<qint64> vorhanden;
    for (qint64 nummer : nummern) {
        // Numbers without a header record drop out silently; the caller decides whether that
        // matters. The order stays that of the sorted numbers.
        if (kopf.findKey({nummer}))
            vorhanden << nummer;
    }
    return vorhanden;
}

void AtlasDateiExportieren(const AtlasDatei &datei, db::Database &datenbank, const QString &Bedingung,
                           const QDateTime &zeit, bool gewaehlt)
{
    const QString ordner = AtlasImportOrdner();
    const QString pfad = ordner + AtlasDateiname(datei.praefix, zeit);
    // Checked first, so that the clerk is not asked anything for a folder that does not exist.
    if (!sys::folderExists(ordner))
        throw files::FileError::cannotWrite(pfad, u"Der Ordner \"%1\" ist nicht vorhanden."_s
                                                      .arg(files::FileError::displayName(ordner)));
    if (sys::fileExists(pfad)
        && ui::messageDlg(AtlasUeberschreibenFrage, ui::MessageType::Warning, ui::Buttons::YesNo) != ui::ModalResult::Yes)
        return;
    const QList<qint64> koepfe = AtlasKoepfe(datenbank, Bedingung);
    // Declarations the clerk chose that another workstation deleted
    // meanwhile (while the choice or the question stood open): no file
    // without them, and the message names them.
    QList<qint64> fehlend;
    // The condition is compared with what exists only for chosen declarations. With "BelegNr in
    // (3, 7)" and 7 deleted, a chosen export stops and names 7, while any other goes on with 3
    // alone.
    for (qint64 nummer : gewaehlt ? genannteNummern(Bedingung) : QList<qint64>()) {
        if (!koepfe.contains(nummer))
            fehlend << nummer;
    }
    // Without gewaehlt the list fehlend is empty, so the plain message appears, and only when no
    // declaration was found at all.
    if (koepfe.isEmpty() || !fehlend.isEmpty()) {
        ui::messageDlg(fehlend.isEmpty() ? AtlasNichtGefunden : AtlasNichtGefunden + nummernzeile(fehlend),
                       ui::MessageType::Error, ui::Buttons::Ok);
        return;
    }
    // A declaration the ATLAS program cannot import does not go into a file;
    // of several, the message names those.
    if (const QList<qint64> luecken = AtlasUnvollstaendige(datenbank, koepfe); !luecken.isEmpty()) {
        // With a single declaration the number would tell the clerk nothing new, so it is added
        // only from two on.
        ui::messageDlg(koepfe.size() > 1 ? AtlasMussfelderMeldung + nummernzeile(luecken) : AtlasMussfelderMeldung,
                       ui::MessageType::Warning, ui::Buttons::Ok);
        return;
    }
    files::XmlWriter xml(u"version=\"1.0\" standalone=\"yes\""_s);
    AtlasDokumentSchreiben(xml, datei, datenbank, koepfe, IniLesen(u"Atlas_KundenNr"_s, QString()));
    // The schema goes along with the save, so a document it refuses throws here and the success
    // message below is not reached.
    xml.save(pfad, &schemaVon(datei));
    ui::messageDlg(AtlasExportiert, ui::MessageType::Information, ui::Buttons::Ok);
}

void AMExportieren(db::Database &datenbank, const QString &Bedingung)
{
    AtlasDateiExportieren(AtlasDateiV3(), datenbank, Bedingung);
}

void AtlasExportieren(db::Database &datenbank, const QString &Bedingung)
{
    AtlasDateiExportieren(AtlasDateiAlt(), datenbank, Bedingung);
}

void AtlasGewaehlteExportieren(db::Database &datenbank, const QString &Bedingung)
{
    // The time is passed only to reach the last parameter; it equals the default.
    AtlasDateiExportieren(AtlasDateiAlt(), datenbank, Bedingung, QDateTime::currentDateTime(), true);
}

void ErgAMExportieren(db::Database &datenbank, const QString &Bedingung)
{
    AtlasDateiExportieren(AtlasDateiErg(), datenbank, Bedingung);
}

// Call it once for each menu, since every call connects a further handler to the same items. The
// register is held by reference and has to outlive the menu.
void AtlasExportMenue(QMenu &menu, Belegregister &daten, const std::function<void()> &buchen)
{
    const QList<std::pair<QString, void (*)(db::Database &, const QString &)>> eintraege{
        {u"AMExportieren1"_s, AMExportieren}, {u"ErgAMExportieren1"_s, ErgAMExportieren}};
    for (const auto &[name, exportieren] : eintraege) {
        // A menu without one of the items is fine; that entry is skipped.
        QAction *eintrag = menu.findChild<QAction *>(name);
        if (!eintrag)
            continue;
        // Taken at the time of the call; a later move to or from the master record does not change
        // it here.
        eintrag->setEnabled(!daten.aufMaster());
        QObject::connect(eintrag, &QAction::triggered, &menu,
                         ui::guarded([&daten, buchen, exportieren = exportieren] {
                             // Posting comes first, since the export reads the declaration back
                             // from the database. The number is read after it, and an error while
                             // posting keeps the export from starting.
                             buchen();
                             exportieren(daten.datenbank(), u"BelegNr = %1"_s.arg(daten.aktuelleNummer()));
                         }));
    }
}
