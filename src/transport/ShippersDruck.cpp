#include "transport/Gefahrgutseitenarten.h"
#include "transport/Shippers.h"

#include "common/druck/Druckhaken.h"
#include "common/druck/Drucklauf.h"
#include "platform/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace {

// A declaration with more lines than the paper form holds (the logistics
// transfer may write them) is refused whole rather than printed over the
// handling information.
class ShippersDruckhaken : public Druckhaken
{
public:
    bool vorLauf(Drucklauf &lauf) override
    {
        if (lauf.anzahlPositionen() <= shippersZeilen)
            return true;
        ui::showInformation(shippersZuVieleZeilen);
        return false;
    }
};

// The layouts of the choice, in its order.
enum Layout { Verlag, Andere, Lufthansa };

// Lines of the goods stand 4 mm apart, so do the lines of a box.
constexpr int zeilenabstand = 40;
// The smaller texts of the goods lines.
constexpr double klein = 3;

Bedingung layout(Layout welches, Bedingung::Art art = Bedingung::Art::Gleich)
{
    return {.art = art, .quelle = Quelle::Wert, .feld = shippersLayoutWahl, .wert = QString::number(welches)};
}

// A text of group n at its place in the publisher's layout and "Andere"
// (`formular`) and in Lufthansa's.
Druckposition feld(int gruppe, const QString &name, QPoint formular, QPoint lufthansa, Quelle quelle = Quelle::Kopf,
                   double hoehe = 0)
{
    return {.quelle = quelle, .feld = name, .x = formular.x(), .y = formular.y(), .hoehe = hoehe, .gruppe = gruppe,
            .jeWahl = {shippersLayoutWahl, {formular, formular, lufthansa}}};
}

// The lines of a box, `muster` with n from 1 to `anzahl`, from the first's place.
QList<Druckposition> zeilen(int gruppe, const QString &muster, int anzahl, QPoint formular, QPoint lufthansa)
{
    QList<Druckposition> positionen;
    for (int n = 0; n < anzahl; ++n) {
        const QPoint tiefer(0, zeilenabstand * n);
        positionen << feld(gruppe, muster.arg(n + 1), formular + tiefer, lufthansa + tiefer);
    }
    return positionen;
}

// "delete non-applicable": a cross over a box or a line through a text, in
// one layout, while the flag holds (or does not).
Druckposition streichen(Eintrag eintrag, int gruppe, Layout in, const QString &flagge, bool gesetzt, QPoint von,
                        QPoint bis)
{
    return {.x = von.x(), .y = von.y(),
            .bedingung = {.art = gesetzt ? Bedingung::Art::Gleich : Bedingung::Art::Ungleich, .feld = flagge,
                          .wert = u"True"_s},
            .zudem = layout(in), .eintrag = eintrag, .x2 = bis.x(), .y2 = bis.y(), .stift = 4, .gruppe = gruppe};
}

QList<Druckposition> kopf()
{
    QList<Druckposition> p;
    p << zeilen(1, u"S1_%1"_s, 5, {150, 210}, {210, 310}) << zeilen(5, u"S2_%1"_s, 5, {150, 480}, {210, 560});
    p << feld(2, u"S3_1"_s, {1320, 200}, {1340, 310}) << feld(3, u"S3_2"_s, {1160, 290}, {1200, 380})
      << feld(3, u"S3_3"_s, {1320, 290}, {1340, 380}) << feld(4, u"S3_4"_s, {1550, 340}, {1230, 470});
    // Lufthansa's form has no free lines.
    for (Druckposition frei : zeilen(6, u"S4_%1"_s, 5, {1070, 450}, {1070, 450})) {
        frei.bedingung = layout(Lufthansa, Bedingung::Art::Ungleich);
        p << frei;
    }
    p << zeilen(9, u"S5_%1"_s, 4, {620, 900}, {630, 980}) << feld(10, u"S5_5"_s, {530, 1100}, {530, 1180});
    const struct
    {
        Layout layout;
        QRect nurFracht, passagiere;
        int radioaktivY, nichtRadioaktivY;
        std::pair<int, int> radioaktiv, nichtRadioaktiv;
    } striche[] = {
        {Verlag, QRect(QPoint(150, 990), QPoint(380, 1090)), QRect(QPoint(380, 990), QPoint(570, 1090)), 1170, 1170,
         {1110, 1420}, {1420, 1670}},
        {Andere, QRect(QPoint(430, 1060), QPoint(610, 1155)), QRect(QPoint(245, 1060), QPoint(425, 1155)), 1250,
         1260, {1210, 1450}, {1500, 1680}},
        {Lufthansa, QRect(QPoint(215, 1050), QPoint(410, 1140)), QRect(QPoint(410, 1050), QPoint(595, 1140)), 1220,
         1220, {1150, 1440}, {1440, 1650}},
    };
    for (const auto &s : striche) {
        p << streichen(Eintrag::Streichkreuz, 8, s.layout, u"S5_7"_s, true, s.nurFracht.topLeft(),
                       s.nurFracht.bottomRight())
          << streichen(Eintrag::Streichkreuz, 7, s.layout, u"S5_6"_s, true, s.passagiere.topLeft(),
                       s.passagiere.bottomRight())
          << streichen(Eintrag::Linie, 11, s.layout, u"S6"_s, true, {s.radioaktiv.first, s.radioaktivY},
                       {s.radioaktiv.second, s.radioaktivY})
          << streichen(Eintrag::Linie, 12, s.layout, u"S6"_s, false, {s.nichtRadioaktiv.first, s.nichtRadioaktivY},
                       {s.nichtRadioaktiv.second, s.nichtRadioaktivY});
    }
    return p;
}

// One goods line, the first at its place, each further one 4 mm lower.
QList<Druckposition> posten()
{
    const Quelle p = Quelle::Position;
    Druckposition risiko = feld(17, u"S11"_s, {1070, 1580}, {1070, 1580}, p, klein);
    risiko.bedingung = layout(Lufthansa);
    return {feld(15, u"S9"_s, {150, 1550}, {840, 1580}, p),
            feld(13, u"S7"_s, {330, 1550}, {210, 1580}, p, klein),
            feld(14, u"S8"_s, {860, 1550}, {740, 1580}, p),
            feld(16, u"S10"_s, {1050, 1550}, {970, 1580}, p),
            risiko,
            feld(18, u"S12"_s, {1180, 1550}, {1170, 1580}, p, klein),
            feld(19, u"S13"_s, {1570, 1550}, {1650, 1580}, p, klein),
            feld(20, u"S14"_s, {1730, 1550}, {1770, 1580}, p)};
}

QList<Druckposition> fuss()
{
    QList<Druckposition> p = zeilen(21, u"S15_%1"_s, 3, {150, 2340}, {210, 2300});
    p << feld(22, u"S16_1"_s, {1330, 2550}, {1260, 2500}) << feld(23, u"S16_2"_s, {1330, 2660}, {1260, 2590})
      << feld(24, u"S16_3"_s, {1330, 2700}, {1260, 2710});
    return p;
}

} // namespace

// Onto the pre-printed form in the layout chosen, kept in Razazu.ini; no
// question before it, each copy a job titled with the number.
Belegart::Druck ShippersDruck()
{
    return {
        .seitenarten = {ShippersDeclarationSeitenart()},
        .dialogName = u"frmShip_d"_s,
        .dialogTitel = u"Shipper`s Declaration - DRUCK"_s,
        .wahlen = {Druckwahl{.name = shippersLayoutWahl,
                             .titel = u"Auswahl"_s,
                             .eintraege = {u"Formularverlag"_s, u"Andere"_s, u"Lufthansa"_s},
                             .iniSchluessel = u"ShipDruck"_s,
                             .ohneWahlMeldung =
                                 u"Sie haben keine Auswahl, auf welches Formular gedruckt werden soll, getätigt!"_s}},
        .aufteilung = {shippersZeilen, shippersZeilen},
        .abstand = {zeilenabstand},
        .blattarten = {Blattart{.auftrag = {.name = u"Shipper`s Declaration - BelegNr.: "_s, .praefix = false,
                                            .belegNr = true},
                                .kopf = kopf(),
                                .posten = posten(),
                                .fuss = fuss()}},
        .haken = [] { return std::make_unique<ShippersDruckhaken>(); },
    };
}
