/*
 * Turns a program folder into a working installation, or tops up one that already has its INI
 * file. A new set-up makes the folders, registers the tables, fills an empty data store in one
 * transaction and gives the administrator his folder. The INI file comes after all of that,
 * because its presence is what marks the set-up as finished on the next call.
 */
#include "Einrichtung.h"

#include "Benutzerordner.h"
#include "Tabellen.h"
#include "TfrmAuftr_de.h"

#include "common/dienste/Druckbeschriftungen.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "masterdata/Codetabellen.h"
#include "sad_export/Ausfuhranmeldung.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"
#include "platform/sys/IniFile.h"

#include <QBuffer>
#include <QImage>

namespace {

void datenbestandAnlegen(db::Database &daten)
{
    // One transaction spans the tables and all their first rows; the commit stands after the last
    // row, so an exception on the way never commits a half-filled store.
    db::Transaction transaktion(daten);
    daten.createMissingTables();

    db::Table parameter(daten, QStringLiteral("S_PARAME"));
    parameter.open();
    S_PARAME_SatzSicherstellen(parameter);

    db::Table sprachen(daten, QStringLiteral("S_SPRACH"));
    sprachen.open();
    // The codes are paired by position with S_PARAME_Sprachen(): "d" gets entry 0, "s" entry 4.
    // That list must keep this order and hold at least five names.
    const QStringList kuerzel = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("p"),
                                 QStringLiteral("s")};
    for (int i = 0; i < kuerzel.size(); ++i) {
        sprachen.append();
        sprachen.fieldByName(QStringLiteral("Skz")).setAsString(kuerzel.at(i));
        sprachen.fieldByName(QStringLiteral("Sprache")).setAsString(S_PARAME_Sprachen().at(i));
        sprachen.post();
    }

    CodetabellenFuellen(daten);
    DruckbeschriftungenFuellen(daten);
    S_FelderJust_ZeilenSicherstellen(daten);

    // These rows are the template that einstellungenKopieren later copies into a user's folder, so
    // they must be stored before BenutzerOrdnerAnlegen runs for the administrator.
    db::Table druck(daten, QStringLiteral("S_BENUTZ"));
    druck.open();
    for (const QString &seitenart : S_BENUTZ_Seitenarten()) {
        druck.append();
        druck.fieldByName(QStringLiteral("name")).setAsString(seitenart);
        druck.fieldByName(QStringLiteral("schnittst")).setAsString(QStringLiteral("-1"));
        druck.fieldByName(QStringLiteral("spalte")).setAsInteger(0);
        druck.fieldByName(QStringLiteral("zeile")).setAsInteger(0);
        druck.fieldByName(QStringLiteral("Anzahl_Kopien")).setAsInteger(1);
        druck.post();
    }

    db::Table benutzer(daten, QStringLiteral("S_BEARB"));
    benutzer.open();
    benutzer.append();
    benutzer.fieldByName(QStringLiteral("Kurzname")).setAsString(FunktionSystemverwalter);
    benutzer.fieldByName(QStringLiteral("Funktion")).setAsString(FunktionSystemverwalter);
    // Number 1 belongs to the folder "User1" that InstallationEinrichten creates; change both
    // together.
    benutzer.fieldByName(QStringLiteral("UserNr")).setAsInteger(1);
    benutzer.post();

    transaktion.commit();
}

// The order print cannot do without a logo: until the clerk puts the
// firm's there, a plain grey frame stands in for it. A logo that is there
// stays as it is.
void platzhalterlogoAnlegen(const QString &ordner)
{
    const QString datei = TfrmAuftr_de::logoDatei(ordner);
    if (sys::fileExists(datei))
        return;
    constexpr int seite = 200;
    constexpr int strich = 4;
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const QRgb grau = qRgb(160, 160, 160);
    for (int y = 0; y < seite; ++y) {
        for (int x = 0; x < seite; ++x) {
            // With a side of 200 and a stroke of 4, the pixels 0 to 3 and 196 to 199 in either
            // direction turn grey; the rest stays white.
            if (x < strich || y < strich || x >= seite - strich || y >= seite - strich)
                bild.setPixel(x, y, grau);
        }
    }
    // The picture is encoded in memory first, so a failed encoding leaves no file behind that the
    // check above would take for a logo next time.
    QByteArray bitmap;
    QBuffer puffer(&bitmap);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "BMP"))
        throw sys::FileSystemError(QStringLiteral("Das Logo %1 konnte nicht angelegt werden.").arg(datei), datei);
    sys::writeFileBytes(datei, bitmap);
}

} // namespace

Einrichtung InstallationEinrichten(const QString &programmOrdner)
{
    const QString ordner = sys::withTrailingSeparator(programmOrdner);
    const QString iniDatei = ordner + QStringLiteral("Razazu.ini");
    if (sys::fileExists(iniDatei)) {
        VorablistenAEAnlegen(ordner);
        platzhalterlogoAnlegen(ordner);
        return Einrichtung::Vorhanden;
    }

    sys::ensureFolder(ordner);
    VorablistenAEAnlegen(ordner);
    platzhalterlogoAnlegen(ordner);
    const QString datenOrdner = ordner + QStringLiteral("Daten");
    sys::ensureFolder(datenOrdner);
    // Has to come before the store is filled, since createMissingTables creates the tables
    // registered here.
    alleTabellenAnmelden();

    db::Database daten(QStringLiteral("Z_Tavero"));
    daten.setPath(datenOrdner);
    daten.open();
    // The table Rechnung stands for the whole store: when it is there, no first rows are written.
    if (!daten.tableExists(QStringLiteral("Rechnung"))) {
        datenbestandAnlegen(daten);
        const QString verwalterOrdner = ordner + QStringLiteral("User1");
        if (!BenutzerOrdnerAnlegen(verwalterOrdner, daten))
            throw sys::FileSystemError(QStringLiteral("Der Benutzerordner %1 konnte nicht angelegt werden.").arg(verwalterOrdner),
                                 verwalterOrdner);
    }
    daten.close();

    sys::IniFile ini(iniDatei, QStringLiteral("Kandrel Razazu"));
    // The data path is stored without a trailing separator, the program path with one. If the
    // first write fails, the second is not tried; either failure throws.
    if (!ini.writeString(QStringLiteral("DatenBankPfad"), datenOrdner)
        || !ini.writeString(QStringLiteral("ProgrammPfad"), ordner))
        throw sys::FileSystemError(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(iniDatei), iniDatei);
    return Einrichtung::Eingerichtet;
}
