/*
 * Supplies the fixed German wording of the form; each function returns a constant text and keeps
 * no state. Screen captions are single strings that are free to wrap, while print texts are lists
 * whose entries are drawn one per line. Dv1Felder.cpp uses the first kind and Dv1Formular.cpp the
 * second. The two wordings are separate literals, so a correction in one does not reach the other.
 */
#include "national_forms/Dv1Texte.h"

using namespace Qt::StringLiterals;

namespace dv1texte {

// Begins with the box number because the entry form blanks the title of this box. Adjacent
// literals are joined, so each piece needs its own trailing space.
QString frage7a()
{
    return u"7 (a) Sind Käufer und Verkäufer Verbunden im Sinne von Artikel 143 der Verordnung (EWG) "
           u"Nr. 2454/93? *) Falls NEIN, weiter zu Feld 8."_s;
}

QString frage7b()
{
    return u"(b) Hat die Verbundenheit den Preis der eingeführten Ware BEEINFLUSST?"_s;
}

QString frage7c()
{
    return u"(c) (Antwort freigestellt) Kommt der Transaktionswert der eingeführten Ware einem der Werte in "
           u"Artikel 29 Absatz 2 Buchstabe b) der Verordnung (EWG) Nr. 2913/92 SEHR NAHE? "
           u"Falls JA, Einzelheiten angeben."_s;
}

// The line breaks are part of the caption and put each exception on a line of its own.
QString frage8a()
{
    return u"8 (a) Bestehen einschränkungen des Kaufgeschäftes bezüglich der Verwendung und des Gebrauchs der "
           u"Waren durch den Käufer, ausgenommen solche, die\n"
           u"- durch das Gesetz oder von den Behörden in der Gemeinschaft auferlegt oder gefordert werden,\n"
           u"- das Gebiet abgrenzen, innerhalb dessen die Waren weiterverkauft werden können,\n"
           u"- sich auf den Wert der Waren nicht wesentlich auswirken?"_s;
}

// The request for details after the line break belongs to the same caption; the free line DV8b_1
// follows the answer in the entry form.
QString frage8b()
{
    return u"(b) Liegen hinsichtlich des Kaufgeschäfts oder des Preises Bedingungen vor oder sind Leistungen zu "
           u"erbringen, deren Wert im Hinblick auf die zu bewertenden Waren nicht bestimmt werden kann?\n"
           u"Art der Einschränkung, Bedingungen oder Leistungen angeben. Kann der Wert der Bedingungen oder "
           u"Leistungen bestimmt werden, ist der Betrag in Feld 11 (b) anzugeben."_s;
}

QString frage9a()
{
    return u"9 (a) Hat der Käufer unmittelbar oder mittelbar Lizenzgebühren für die eingeführten Waren nach den "
           u"Bedingungen des Kaufgeschäfts zu zahlen?"_s;
}

// Also carries the closing instruction for (a) and (b), which the print takes separately from
// fallsJa.
QString frage9b()
{
    return u"(b) Ist das Kaufgeschäft mit einer Vereinbarung verbunden, nach der ein Teil der Erlöse aus späteren "
           u"Weiterverkäufen, sonstigen Überlassungen oder Verwendungen unmittelbar oder mittelbar dem Verkäufer "
           u"zugute kommt?\n"
           u"Falls JA zu (a) oder auch (b) : Die Umstände angeben und, wenn möglich, die Beträge in den Feldern 15 "
           u"und 16 angeben."_s;
}

// Words are hyphenated by hand where a line ends, as in "Verant-" and "wortung". Rewording means
// breaking the lines anew.
QStringList hinweis()
{
    return {u"Mit Unterzeichnung und Vorlage dieser Anmeldung übernimmt der Zollwertanmelder die Verant-"_s,
            u"wortung bezüglich der Richtigkeit und Vollständigkeit der in diesem Vordruck und allen mit"_s,
            u"ihm vorgelegten Ergänzungsblättern gemachten Angaben und bezüglich der Echtheit aller als"_s,
            u"Nachweis vorgelegten Unterlagen. Der Zollwertanmelder verpflichtet sich auch zur Erteilung"_s,
            u"aller zusätzlichen Informationen und zur Vorlage aller weiteren Unterlagen, die für die Ermittlung des"_s,
            u"Zollwerts der Waren erforderlich sind."_s};
}

// Starts with "(a)" and no number, since the page draws the bold "7" separately at x 220.
QStringList frage7aZeilen()
{
    return {u"(a) Sind Käufer und Verkäufer VERBUNDEN im Sinne von Artikel 143 der Verordnung"_s,
            u"(EWG) Nr. 2454/93? *)   Falls NEIN, weiter zu Feld 8."_s};
}

// A single string because it fits on one line; the page places it with text instead of zeilen.
QString frage7bZeile()
{
    return u"(b) Hat die Verbundenheit den Preis der eingeführten Waren BEEINFLUSST?"_s;
}

// Printed from y 1380 in steps of 35, so the third line stands at 1450.
QStringList frage7cZeilen()
{
    return {u"(c) (Antwort freigestellt) Kommt der Transaktionswert der eingeführten Waren einem der"_s,
            u"Werte in Artikel 29 Absatz 2 Buchstabe b) der Verordnung (EWG) Nr. 2913/92"_s,
            u"SEHR NAHE?   Falls JA, Einzelheiten angeben."_s};
}

// Five lines in steps of 30 run from 1610 to 1730; the rule below is at 1790.
QStringList frage8aZeilen()
{
    return {u"(a) Bestehen EINSCHRÄNKUNGEN bezüglich der Verwendung und des Gebrauchs der Waren"_s,
            u"durch den Käufer, ausgenommen solche, die"_s,
            u"- durch das Gesetz oder von den Behörden in der Gemeinschaft auferlegt oder gefordert werden,"_s,
            u"- das Gebiet abgrenzen, innerhalb dessen die Waren weiterverkauft werden können,"_s,
            u"- sich auf den Wert der Waren nicht wesentlich auswirken?"_s};
}

// The first three lines ask the question and the last two request the details. They are printed as
// one block from 1800 to 1920.
QStringList frage8bZeilen()
{
    return {u"(b)  Liegen hinsichtlich des Kaufgeschäfts oder des Preises BEDINGUNGEN vor oder sind"_s,
            u"LEISTUNGEN zu erbringen, deren Wert im Hinblick auf die zu bewertenden Waren nicht"_s,
            u"bestimmt werden kann?"_s,
            u"Art der Einschränkungen, Bedingungen oder Leistungen angeben. Kann der Wert der Bedingungen"_s,
            u"oder Leistungen bestimmt werden, ist der Betrag in Feld 11 (b) anzugeben."_s};
}

QStringList frage9aZeilen()
{
    return {u"(a)  Hat der Käufer unmittelbar oder mittelbar LIZENZGEBÜHREN für die eingeführten Waren"_s,
            u"nach den Bedingungen des Kaufgeschäfts zu zahlen?"_s};
}

// The tightest block on the front: its three lines just fill the space above the rule at 2200, so
// a fourth would cross it.
QStringList frage9bZeilen()
{
    return {u"(b)  ist das Kaufgeschäft mit einer Vereinbarung verbunden, nach der ein Teil der Erlöse aus späteren"_s,
            u"WEITERVERKÄUFEN, sonstigen ÜBERLASSUNGEN oder VERWENDUNGEN"_s,
            u"unmittelbar oder mittelbar dem Verkäufer zugute kommt?"_s};
}

// Drawn as one line across the page, so the joined literals must hold no line break.
QString fallsJa()
{
    return u"Falls JA zu (a) oder auch (b): Die Umstände angeben und, wenn möglich, die Beträge in den Feldern "
           u"15 und 16 angeben."_s;
}

// Order and positions matter to the print: the fifth entry continues "(d)" and is indented by its
// index. The last three entries are the closing remark, not further cases.
QStringList verbundenePersonen()
{
    return {u"(a) sie der Leitung des Geschäftsbetriebs der jeweils anderen Person angehören;"_s,
            u"(b) sie Teilhaber oder Gesellschafter von Personengesellschaften sind;"_s,
            u"(c) sie sich in einem Arbeitgeber-Arbeitnehmerverhältnis zueinander befinden;"_s,
            u"(d) eine beliebige Person unmittelbar oder mittelbar 5 v.H. oder mehr der im Umlauf"_s,
            u"befindlichen stimmberechtigten Anteile oder Aktien beider Personen besitzt oder kontrolliert;"_s,
            u"(e) eine von ihnen unmittelbar oder mittelbar die andere kontrolliert;"_s,
            u"(f) beide von ihnen unmittelbar oder mittelbar von einer dritten Person kontrolliert werden;"_s,
            u"(g) sie zusammen unmittelbar oder mittelbar eine dritte Person kontrollieren;"_s,
            u"(h) sie Mitglieder derselben Familie sind."_s,
            u"Die Tatsache, daß Käufer und Verkäufer miteinander verbunden sind, schließt die Anwendung"_s,
            u"des Transaktionswerts nicht notwendigerweise aus (siehe Artikel 29 Absatz 1 Buchstabe d)"_s,
            u"und Absatz 2 der Verordnung (EWG) Nr. 2913/92)."_s};
}

QString merkblatt()
{
    return u"Auf das Merkblatt \"Zollwert\" (Vordruck 0466) wird hingewiesen."_s;
}

QString datenschutz()
{
    return u"Hinweis nach § 9 Abs. 2 Bundesdatenschutzgesetz"_s;
}

// Drawn at y 2800 and 2825. A third line would start at 2850 and, at 2.2 mm, reach 2872, past the
// frame line at 2870.
QStringList datenschutzZeilen()
{
    return {u"Zu den Angaben in diesem Vordruck sind Sie nach Artikel 178 der Verordnung (EWG)"_s,
            u"Nr. 2454/93 in Verbindung mit Artikel 14 der Verordnung (EWG) Nr. 2913/92 verpflichtet."_s};
}

// The page cuts this list after the fifth entry and prints the rest as a paragraph of its own.
// Adding or removing a line in the first part requires moving that cut.
QStringList kasten14()
{
    return {u"Gegenstände und Leistungen, die vom Käufer unent-"_s,
            u"geltlich oder zu ermäßigten Preisen für die Ver-"_s,
            u"wendung im Zusammenhang mit der Herstellung und"_s,
            u"dem Verkauf zur Ausfuhr der eingeführten Waren ge-"_s,
            u"liefert werden."_s,
            u"Die aufgeführten Werte sind ggf. entsprechend auf-"_s,
            u"geteilt"_s};
}

// Here and in (b) and (c) the text breaks after two lines to stay left of the first goods column
// at x 1040. The lines stand at 1025 and 1055, above the rule at 1110.
QStringList kasten14a()
{
    return {u"In den eingeführten Waren enthaltene Materia-"_s, u"lien, Bestandteile und dergleichen"_s};
}

QStringList kasten14b()
{
    return {u"Bei der Herstellung der eingeführten Waren ver-"_s, u"wendete Werkzeuge, Gußformen und dergleichen"_s};
}

QStringList kasten14c()
{
    return {u"Bei der Herstellung der eingeführten Waren ver-"_s, u"brauchte Materialien"_s};
}

// Longer lines than in (a) to (c), which is why the page prints them in 2.5 mm type instead of
// 2.8.
QStringList kasten14d()
{
    return {u"Für die Herstellung der eingeführten Waren notwendige"_s,
            u"Techniken, Entwicklungen, Entwürfe, Pläne und Skizzen,"_s,
            u"die außerhalb der Gemeinschaft erarbeitet wurden"_s};
}

// The page reads the entries by index and gives each its own size: 2.8, 2.5 and 2 mm at y 1450,
// 1475 and 1502. Their order therefore decides size and position.
QStringList kasten16()
{
    return {u"Erlöse aus Weiterverkäufen, sonstigen Überlassungen"_s,
            u"oder Verwendungen, die dem Verkäufer zugute kommen "_s, u"(siehe Feld 9b)"_s};
}

} // namespace dv1texte
