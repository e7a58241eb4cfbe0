/*
 * Supplies the German, English and French wording of the supplier declaration to both the entry
 * form and the print, so a change here shows in both. The functions keep no state and build their
 * text at each call; where there is a flag, it picks the long-term or the single version. Callers
 * pass it as a constant, since they build both kinds up front and the record's Art field decides
 * later which one appears. Tags and line breaks belong only in texts that both callers treat as
 * markup; several others go through the print's plain text().
 */
#include "preference/LieferantenTexte.h"

using namespace Qt::StringLiterals;

namespace lieferant {

// The print measures centred text without its tags and is told separately that the heading is
// bold, so the bold tag has to span the whole text for the centring to fit.
QString ueberschrift(bool langzeit)
{
    return langzeit ? u"<b>Langzeit-Lieferantenerklärung für Waren <u>mit Präferenzursprungseigenschaft</u></b>"_s
                    : u"<b>Lieferantenerklärung für Waren <u>mit Präferenzursprungseigenschaft</u></b>"_s;
}

QString verordnung()
{
    return u"nach der Verordnung (EG) Nr. 1207/2001"_s;
}

QString englischerTitel(bool langzeit)
{
    return langzeit ? u"Long-term supplier's declaration for Products having preferential origin status"_s
                    : u"Supplier's declaration for Products having preferential origin status"_s;
}

QString franzoesischerTitel(bool langzeit)
{
    return langzeit ? u"Déclaration à long terme du fourmisseur concernant les produits ayant le ceratère originaire à "
                      u"titre préférentiel"_s
                    : u"Déclaration du fourmisseur concernant les produits ayant le ceratère originaire à titre "
                      u"préférentiel"_s;
}

QString erklaerung()
{
    return u"<b>ERKLÄRUNG</b> / DECLARATION / DÉCLARATION"_s;
}

QString ursprungsregeln()
{
    return u"sind und den Ursprungsregeln für den Präferenzverkehr mit"_s;
}

// Finishes the sentence begun by ursprungsregeln(), hence the closing verb in both versions. The
// line breaks are set by hand: the long-term list has eight lines, from y 1440 with the next text
// at 1810, the single one seven, from 1450 with the next at 1790. An added line uses up that gap.
QString partnerlaender(bool langzeit)
{
    if (langzeit)
        return u"Ägypten (EG), Albanien (AL), Algerien ((DZ), Bosnien und Herzegowina (BA), CARIFORUM-Staaten (CAF), "
               u"Ceuta<br>(XC), Chile (CL),ESA-Staaten (ESA=MG, MU, SC, ZW -KM und ZM erst ab inkrafttreten), Färör "
               u"(FO), Georgien <br>(GE), Island (IS), Israel (IL), Jordanien (JO), Koumbien (CO), Libanon (LB), "
               u"Lichtenstein (LI), Marokko (MA),<br>Mazedonien (MK), Melilla (XL), Mexiko (MX), Moldau (MD), "
               u"Montenegro (ME), Norwegen (NO), Palästinensische<br>Gebiete (PS), Peru (PE), Republik Korea (KR), "
               u"Schweiz (CH), Serbien (XS oder RS), Südafrika (ZA), Türkei (TR),<br>Tunesien (TN), "
               u"West-Pazifik-Staaten (WPS=PG ohne FJ), Zentralamerika (CAM = CR, GT, HN, NI, PA, SV),<br>Ukraine "
               u"(UA) - ab Inkrafttreten, Zentralafrika (CEMAC = CM, -CF, CG, GA, GQ und TD erst ab "
               u"Inkrafttreten)<br>entsprechen."_s;
    return u"Ägypten (EG), Albanien (AL), Algerien ((DZ), Bosnien und Herzegowina (BA), CARIFORUM-Staaten (CAF), "
           u"Ceuta<br>(XC), Chile (CL), ESA-Staaten (ESA=MG, MU, SC, ZW ohne KM, ZM), Färör (FO), Georgien (GE), "
           u"Island (IS),<br>Israel (IL), Jordanien (JO), Koumbien (CO), Libanon (LB), Lichtenstein (LI), Marokko "
           u"(MA), Mazedonien (MK),<br>Melilla (XL), Mexiko (MX), Montenegro (ME), Norwegen (NO),Palästinensische "
           u"Gebiete (PS), Peru (PE),<br>Republik Korea (KR), Republik Moldau (MD), Schweiz (CH), Serbien (XS oder "
           u"RS), Südafrika (ZA), Türkei (TR),<br>Tunesien TN), West-Pazifik-Staaten (WPS=PG ohne FJ), "
           u"Zentralamerika (CAM = CR, GT, HN, NI, PA, SV)<br>entsprechen."_s;
}

// A tick box caption on the form. On paper the country line starts 20 after this text and ends at
// 1550, so a longer wording shortens the line.
QString kumulierungMit()
{
    return u"Kumulierung angewendet mit"_s;
}

QString kumulierungLand()
{
    return u"(Name des Landes / der Länder)"_s;
}

QString keineKumulierung()
{
    return u"Keine Kumulierung angewendet"_s;
}

QString kumulierungEnglisch()
{
    return u"Cumulation applied with ... (name of th country/countries)"_s;
}

QString kumulierungFranzoesisch()
{
    return u"Cu,ul appliqué avec ... (nom du/des pays)"_s;
}

QString keineKumulierungEnglisch()
{
    return u"No cumulation applied"_s;
}

QString keineKumulierungFranzoesisch()
{
    return u"Aucun cumul appliqué"_s;
}

QString erklaertFolgendesEnglisch()
{
    return u"I declare that:"_s;
}

QString erklaertFolgendesFranzoesisch()
{
    return u"Je dèclare ce qui suit:"_s;
}

// The print places exactly two entries, at y 2510 and 2550, while the form joins the whole list; a
// third entry would show on the form only. The hyphen ending the first entry splits a word that
// the second completes.
QStringList unterrichten()
{
    return {u"umgehend zu unterrichten, wenn diese Erklärung ihre Geltung verliert. Er verpflichtet sich, den Zoll-"_s,
            u"behörden alle von ihnen zusätzlich verlangten Belege zur Verfügung zu stellen."_s};
}

Uebersetzung warenUebersetzung(bool langzeit)
{
    if (langzeit)
        return {u"I, the undersigned, declare that the goods descriped below:"_s,
                u"Je soussigné déclare que les marchandises décrites ci-après..."_s};
    return {u"I, the undersigned, declare that the goods listed on the document..."_s,
            u"Je soussigné déclare que les marchandises énumérées dans le présent document..."_s};
}

// The long-term version also covers the regular supply, so the form shows it in the customer's
// box, not under the rules of origin as for the single kind.
Uebersetzung ursprungUebersetzung(bool langzeit)
{
    if (langzeit)
        return {u"which are regulkary supplied to ... originate in ... and satisfy the rules of origin governing trade "
                u"with..."_s,
                u"qui font l´objet d'envois réguliers à ... sont originaires de ... et satisfont aux règles d´origine "
                u"régissant les échanges préférentiels avec."_s};
    return {u"originate in ... and satisfy the rules of origin governing preferential trade with..."_s,
            u"sont originaires de ... et satisfont aux règles d´origine régissant les échanges préférentiel avec..."_s};
}

Uebersetzung zeitraumUebersetzung()
{
    return {u"This declaration ist valid for all further shipments of these products dispatched from: ... to ..."_s,
            u"La présente déclaration vaut pour touts les envois ultérieurs de ces produits effectués de: ... à ..."_s};
}

Uebersetzung verpflichtungUebersetzung()
{
    return {u"I undertake to make available to the customs authorities any further supporting documents they "
            u"require."_s,
            u"Je m´engage à fournir aux autorités douanières toutes preuves complémentaires qu´elles jugeront "
            u"nécessaires."_s};
}

// One block of markup, two English lines and then two French, whereas the single kind's pair is
// placed line by line.
QString verpflichtungUebersetzungLangzeit()
{
    return u"I undertake to inform ... immediatelyif this declaration is no longer valid. I undertake to make "
           u"available to the customs<br>authorities any further supporting documents they require.<br>Je m´engage "
           u"à informer ... immédiatement si la présente déclaration n´est plus valable. Je m´engage à fournir aux "
           u"autorités<br>douanières toutes preuves complémentaires qu´elles jugeront nécessaires."_s;
}

// German, English, French: the single print indexes this list and the next two by language from 0
// to 2, so each needs three entries in this order.
QStringList ortDatum()
{
    return {u"Ort, Datum"_s, u"Place and Date"_s, u"Lieu et date"_s};
}

// The long-term form overwrites the first entry with a longer caption, so the German text must
// stay first.
QStringList nameStellung()
{
    return {u"Name und Stellung in der Firma"_s, u"Name and position in the company"_s,
            u"Nom et fonction dans l´entreprise"_s};
}

QStringList unterschrift()
{
    return {u"Unterschrift"_s, u"Signature"_s, u"Signature"_s};
}

} // namespace lieferant
