#pragma once

#include <QString>
#include <QStringList>

// The fixed texts of the supplier declaration that its entry form and its
// print both show, as markup (Markup.h) where they carry styles or line
// breaks. `langzeit`: the long-term declaration's wording.
namespace lieferant {

QString ueberschrift(bool langzeit);
QString verordnung();
QString englischerTitel(bool langzeit);
QString franzoesischerTitel(bool langzeit);
QString erklaerung();
QString ursprungsregeln();
// The partner countries of the preferential trade, line by line.
QString partnerlaender(bool langzeit);
QString kumulierungMit();
QString kumulierungLand();
QString keineKumulierung();
QString kumulierungEnglisch();
QString kumulierungFranzoesisch();
QString keineKumulierungEnglisch();
QString keineKumulierungFranzoesisch();
QString erklaertFolgendesEnglisch();
QString erklaertFolgendesFranzoesisch();
// The long-term declaration's undertaking after the party to inform, in
// its two printed lines.
QStringList unterrichten();

// The English and the French line under a German one.
struct Uebersetzung
{
    QString englisch;
    QString franzoesisch;
};
Uebersetzung warenUebersetzung(bool langzeit);
Uebersetzung ursprungUebersetzung(bool langzeit);
Uebersetzung zeitraumUebersetzung();
// The single declaration's undertaking; the long-term one's as one markup
// text in both languages.
Uebersetzung verpflichtungUebersetzung();
QString verpflichtungUebersetzungLangzeit();

// The captions under the signature line: German, English, French.
QStringList ortDatum();
QStringList nameStellung();
QStringList unterschrift();

} // namespace lieferant
