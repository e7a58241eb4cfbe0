#include "orders/IntrastatVersandlauf.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Folgebeleg.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Uebertragung.h"
#include "intrastat/Mitgliedstaaten.h"
#include "intrastat/TfrmIntraSend.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

#include <QHash>
#include <QLineEdit>

namespace {

const QStringList positionsfelder{
    QStringLiteral("waren"),    QStringLiteral("urland"), QStringLiteral("buland"), QStringLiteral("nettoges"),
    QStringLiteral("anzahl"),   QStringLiteral("quersum"), QStringLiteral("wabe1"), QStringLiteral("wabe2"),
    QStringLiteral("wabe3"),    QStringLiteral("wabe4"),  QStringLiteral("wabe5"),  QStringLiteral("wabe6"),
    QStringLiteral("wabe7"),    QStringLiteral("wabe8"),  QStringLiteral("Pos"),
};
constexpr int positionsnummer = 14;

const QString eigenmasse = QStringLiteral("Feld 16 (Eigenmasse)");
const QString masseinheit = QStringLiteral("Feld 17 (Besondere Maßeinheit)");
const QString rechnungsbetrag = QStringLiteral("Feld 18 (Rechnungsbetrag)");
const QString statistischerWert = QStringLiteral("Feld 19 (Statistischer Wert)");

bool ohneWarennummer(const QString &waren)
{
    return waren.trimmed().isEmpty() || waren == QLatin1String("99999999");
}

// Each position's mass and value are made whole, halves away from zero,
// before they are added up.
qint64 ganz(const QVariant &wert, const QString &feld)
{
    return ganzzahlig(wert.toDouble(), feld, Rundung::VonNullWeg);
}

// A line's amount, "1" at or below zero, as its text field holds it.
QString betrag(db::Table &zeilen, const QString &feld, qint64 summe, int pos, const QString &name)
{
    return ganzzahlText(summe >= 1 ? summe : 1, zeilen.fieldByName(feld).size(),
                        QStringLiteral("Zeile %1, %2").arg(pos).arg(name));
}

} // namespace

Versandvorgaben VersandvorgabenDesProgramms()
{
    const Programmzustand &zustand = programmzustand();
    return {zustand.IntraUebernahme, zustand.IntraVerfahren, zustand.IntraArtUebernahme, zustand.IntraArt};
}

Versandmonat VersandmonatSammeln(Belegregister &auftraege, int monat, int jahr)
{
    Versandmonat summen;
    QHash<QString, qsizetype> gruppen;
    // A cursor of its own, so the register's list keeps its place; the
    // master record is a template, never an invoice.
    db::Table rechnungen(auftraege.datenbank(), auftraege.art().tabellen.kopf);
    rechnungen.setReadOnly(true);
    rechnungen.open();
    rechnungen.setRange({1}, {Belegart::MasterFormularNr - 1});
    db::Field &nummer = rechnungen.field(0);
    db::Field &datum = rechnungen.fieldByName(QStringLiteral("Redatum"));
    db::Field &gutschrift = rechnungen.fieldByName(QStringLiteral("Reklau14"));
    for (rechnungen.first(); !rechnungen.eof(); rechnungen.next()) {
        const QDate redatum = datum.asDate();
        if (redatum.month() != monat || redatum.year() != jahr)
            continue;
        summen.rechnungen = true;
        const int vorzeichen = gutschrift.asString() == QLatin1String("1") ? -1 : 1;
        for (const Datensatzwerte &position :
             auftraege.zeilenwerte(auftraege.art().tabellen.positionen, nummer.asLargeInt(), positionsfelder)) {
            const QString waren = position.text(0);
            const QString land = position.text(1);
            if (ohneWarennummer(waren) || !istMitgliedstaat(land, redatum))
                continue;
            const QString region = position.text(2);
            const QString schluessel = land + QChar(0x1f) + region + QChar(0x1f) + waren;
            qsizetype stelle = gruppen.value(schluessel, -1);
            if (stelle < 0) {
                Versandzeile neu{land, region, waren};
                for (int i = 6; i < positionsfelder.size(); ++i)
                    neu.texte << position.text(i);
                stelle = summen.zeilen.size();
                summen.zeilen << neu;
                gruppen.insert(schluessel, stelle);
            }
            Versandzeile &zeile = summen.zeilen[stelle];
            const QString herkunft = QStringLiteral("Rechnung %1, Position %2, ")
                                         .arg(nummer.asLargeInt())
                                         .arg(position.text(positionsnummer));
            zeile.netto = ganzzahlSumme(zeile.netto, vorzeichen * ganz(position.wert(3), herkunft + eigenmasse),
                                        herkunft + eigenmasse);
            zeile.anzahl = ganzzahlSumme(zeile.anzahl, vorzeichen * position.wert(4).toLongLong(),
                                         herkunft + masseinheit);
            zeile.wert = ganzzahlSumme(zeile.wert, vorzeichen * ganz(position.wert(5), herkunft + rechnungsbetrag),
                                       herkunft + rechnungsbetrag);
        }
    }
    return summen;
}

void VersandmonatEintragen(Belegregister &ziel, const Versandmonat &summen, int monat, int jahr,
                           const Versandvorgaben &vorgaben)
{
    db::Table &kopf = ziel.kopf();
    const qint64 beleg = ziel.aktuelleNummer();
    if (summen.rechnungen) {
        kopf.edit();
        kopf.fieldByName(QStringLiteral("int2_1")).setValue(QStringLiteral("%1").arg(monat, 2, 10, QLatin1Char('0')));
        kopf.fieldByName(QStringLiteral("int2_2")).setValue(QStringLiteral("%1").arg(jahr % 100, 2, 10, QLatin1Char('0')));
        kopf.post();
    }
    db::Table &zeilen = *ziel.positionen();
    int pos = 1;
    for (const Versandzeile &zeile : summen.zeilen) {
        // Checked before the line is begun: a refusal leaves no line half
        // written behind the transaction's roll-back.
        const QString netto = betrag(zeilen, QStringLiteral("int16_1"), zeile.netto, pos, eigenmasse);
        const QString anzahl = betrag(zeilen, QStringLiteral("int17_1"), zeile.anzahl, pos, masseinheit);
        const QString wert = betrag(zeilen, QStringLiteral("int18_1"), zeile.wert, pos, rechnungsbetrag);
        const QString statistisch = betrag(zeilen, QStringLiteral("int19_1"), zeile.wert, pos, statistischerWert);
        zeilen.append();
        zeilen.fieldByName(QStringLiteral("belegnr")).setValue(beleg);
        zeilen.fieldByName(QStringLiteral("Pos")).setValue(pos++);
        for (int i = 0; i < zeile.texte.size(); ++i)
            zeilen.fieldByName(QStringLiteral("int6_%1").arg(i + 1)).setValue(zeile.texte[i]);
        zeilen.fieldByName(QStringLiteral("int8_1")).setValue(zeile.land);
        zeilen.fieldByName(QStringLiteral("int8_2")).setValue(zeile.region);
        zeilen.fieldByName(QStringLiteral("int13_1")).setValue(zeile.waren);
        if (vorgaben.verfahrenUebernehmen)
            zeilen.fieldByName(QStringLiteral("int15_1")).setValue(vorgaben.verfahren);
        if (vorgaben.artUebernehmen)
            zeilen.fieldByName(QStringLiteral("int10_1")).setValue(vorgaben.art);
        zeilen.fieldByName(QStringLiteral("int16_1")).setValue(netto);
        zeilen.fieldByName(QStringLiteral("int17_1")).setValue(anzahl);
        zeilen.fieldByName(QStringLiteral("int18_1")).setValue(wert);
        zeilen.fieldByName(QStringLiteral("int19_1")).setValue(statistisch);
        zeilen.post();
    }
}

bool IntrastatVersandErstellen(Belegregister &auftraege, int monat, int jahr, const Versandvorgaben &vorgaben)
{
    Versandmonat summen;
    // A position no line can take is told before anything is written.
    try {
        summen = VersandmonatSammeln(auftraege, monat, jahr);
    } catch (const Uebertragungsfehler &fehler) {
        ui::showError(fehler.message() + QStringLiteral("\nDie Intrastat-Meldung wurde nicht angelegt. "
                                                        "Es wurde nichts gespeichert."));
        return false;
    }
    return FolgebelegErstellen(
        QStringLiteral("IntrastatVersendung"), auftraege.datenbank(), 0,
        [&](Belegregister &regie) { VersandmonatEintragen(regie, summen, monat, jahr, vorgaben); },
        {.nummer = Folgebelegnummer::NachDerHoechsten});
}

void IntrastatMonatslauf(TfrmRegie &auftraege)
{
    QString monatText;
    QString jahrText;
    int monat = 0;
    int jahr = 0;
    // Refused input comes back in the dialog as typed.
    for (;;) {
        TfrmIntraSend abfrage(&auftraege);
        abfrage.Edit1->setText(monatText);
        abfrage.Edit2->setText(jahrText);
        if (abfrage.showModal() != ui::ModalResult::Ok)
            return;
        monatText = abfrage.monat();
        jahrText = abfrage.jahr();
        bool monatZahl = false;
        bool jahrZahl = false;
        monat = monatText.trimmed().toInt(&monatZahl);
        jahr = jahrText.trimmed().toInt(&jahrZahl);
        if (monatZahl && monat >= 1 && monat <= 12 && jahrZahl && jahr >= 0)
            break;
        ui::showError(!monatZahl || monat < 1 || monat > 12
                          ? QStringLiteral("Bitte als Monat eine Zahl von 1 bis 12 eingeben.")
                          : QStringLiteral("Bitte als Jahr eine Zahl eingeben."));
    }
    IntrastatVersandErstellen(auftraege.regie(), monat, jahr, VersandvorgabenDesProgramms());
}
