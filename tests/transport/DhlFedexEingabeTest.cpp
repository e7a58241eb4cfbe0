#include "DpdDhlFedexdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"

#include "common/register/Belegformular.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>

namespace dhlfedexeingabe {

// The entry form of the family's waybill 12, or of another number, on its
// register.
template<typename Daten, typename Register>
class Eingabetest : public SpeicherTest<Daten>
{
protected:
    void oeffnen(int nummer)
    {
        form.reset();
        regie = std::make_unique<Register>(this->daten->datenbank);
        form = eingabeOeffnen(*regie, nummer, QStringLiteral("BelegNr: %1").arg(nummer));
    }
    // The forms go before their store.
    void TearDown() override
    {
        form.reset();
        regie.reset();
        SpeicherTest<Daten>::TearDown();
    }
    QWidget *control(const QString &name) { return steuerelementVon<QWidget>(*form, qPrintable(name)); }
    QCheckBox *kaestchen(const QString &feld) { return qobject_cast<QCheckBox *>(control(QStringLiteral("DBCheckBox") + feld)); }
    QLineEdit *edit(const QString &feld) { return qobject_cast<QLineEdit *>(control(QStringLiteral("DBEdit") + feld)); }
    QString gespeichert(int nummer, const QString &feld) { return gespeichertesFeld(*regie, *this->daten, nummer, feld); }
    bool navy(QWidget *widget)
    {
        return widget->autoFillBackground() && widget->palette().color(QPalette::Window) == QColor(Qt::darkBlue)
            && widget->palette().color(QPalette::WindowText) == QColor(Qt::white);
    }

    std::unique_ptr<Register> regie;
    std::unique_ptr<Belegformular> form;
};

using DhlEingabeTest = Eingabetest<Dhldaten, TfrmRegieDHL>;
using FedexEingabeTest = Eingabetest<Fedexdaten, TfrmRegieFedEx>;

// The four groups of which one box may be ticked, the insurance box, and
// the control each switches on.
struct Gruppe
{
    QStringList kaestchen;
    QString abhaengig;   // the control's field, switched by the last box
};
const QList<Gruppe> dhlGruppen{
    {{QStringLiteral("D3_10"), QStringLiteral("D3_11"), QStringLiteral("D3_12")}, {}},
    {{QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4")}, {}},
    {{QStringLiteral("D3_24"), QStringLiteral("D3_25"), QStringLiteral("D3_26")}, {}},
    {{QStringLiteral("D3_27"), QStringLiteral("D3_28"), QStringLiteral("D3_29")}, QStringLiteral("D3_30")},
    {{QStringLiteral("D3_13")}, QStringLiteral("D4_23")},
};

// Ticking a box of a group turns its partners off and its dependent box on;
// unticking turns the partners on and the dependent box off and empty, also
// in the store. The groups are the declaration's: each box's row names its
// group and its dependent box.
TEST_P(DhlEingabeTest, ExclusiveGroupsAndDependentBoxesFollowTheTicks)
{
    daten->beleg(12, {{QStringLiteral("Datum"), QStringLiteral("01.03.2024")}});
    oeffnen(12);
    std::map<QString, QString> gruppeVon;
    for (const Eingabefeld &zeile : DhlFrachtbrief().eingabe.felder) {
        if (!zeile.art.gruppe.isEmpty() || !zeile.art.abhaengige.isEmpty())
            gruppeVon[zeile.feld] = zeile.art.gruppe + u'|' + zeile.art.abhaengige.join(u',');
    }
    std::map<QString, QString> erwartet;
    for (const Gruppe &gruppe : dhlGruppen) {
        for (const QString &feld : gruppe.kaestchen) {
            const bool schaltet = feld == gruppe.kaestchen.last() && !gruppe.abhaengig.isEmpty();
            erwartet[feld] = (gruppe.kaestchen.size() > 1 ? gruppeVon[gruppe.kaestchen.first()].section(u'|', 0, 0)
                                                           : QString())
                + u'|' + (schaltet ? QStringLiteral("DBEdit") + gruppe.abhaengig : QString());
        }
    }
    EXPECT_EQ(gruppeVon, erwartet);

    for (const Gruppe &gruppe : dhlGruppen) {
        for (const QString &feld : gruppe.kaestchen) {
            SCOPED_TRACE(feld.toStdString());
            kaestchen(feld)->click();
            EXPECT_EQ(gespeichert(12, feld), "true");
            for (const QString &partner : gruppe.kaestchen)
                EXPECT_EQ(kaestchen(partner)->isEnabled(), partner == feld) << partner.toStdString();
            const bool schaltet = feld == gruppe.kaestchen.last() && !gruppe.abhaengig.isEmpty();
            if (schaltet) {
                EXPECT_TRUE(edit(gruppe.abhaengig)->isEnabled());
                eintippen(edit(gruppe.abhaengig), QStringLiteral("Zoll AG"));
                EXPECT_EQ(gespeichert(12, gruppe.abhaengig), "Zoll AG");
            }
            kaestchen(feld)->click();
            EXPECT_EQ(gespeichert(12, feld), "false");
            for (const QString &partner : gruppe.kaestchen)
                EXPECT_TRUE(kaestchen(partner)->isEnabled()) << partner.toStdString();
            if (!gruppe.abhaengig.isEmpty()) {
                EXPECT_FALSE(edit(gruppe.abhaengig)->isEnabled());
                EXPECT_EQ(edit(gruppe.abhaengig)->text(), QString());
                EXPECT_EQ(gespeichert(12, gruppe.abhaengig), QString());
            }
        }
    }
}

// A waybill shown with boxes ticked: their partners off, the dependent box
// on and holding its text; another without, the dependent boxes off.
TEST_P(DhlEingabeTest, AShownWaybillSetsTheGroupsAsItsTicks)
{
    daten->beleg(13, {{QStringLiteral("D3_29"), true}, {QStringLiteral("D3_30"), QStringLiteral("Käufer")},
                      {QStringLiteral("D3_11"), true}, {QStringLiteral("D3_13"), true},
                      {QStringLiteral("D4_23"), QStringLiteral("5000")}});
    daten->beleg(14);
    oeffnen(13);
    EXPECT_FALSE(kaestchen(QStringLiteral("D3_27"))->isEnabled());
    EXPECT_FALSE(kaestchen(QStringLiteral("D3_28"))->isEnabled());
    EXPECT_FALSE(kaestchen(QStringLiteral("D3_10"))->isEnabled());
    EXPECT_FALSE(kaestchen(QStringLiteral("D3_12"))->isEnabled());
    EXPECT_TRUE(kaestchen(QStringLiteral("N2"))->isEnabled());
    EXPECT_TRUE(edit(QStringLiteral("D3_30"))->isEnabled());
    EXPECT_EQ(edit(QStringLiteral("D3_30"))->text(), "Käufer");
    EXPECT_TRUE(edit(QStringLiteral("D4_23"))->isEnabled());
    EXPECT_EQ(edit(QStringLiteral("D4_23"))->text(), "5000");
    form->setModalResult(ui::ModalResult::Cancel);

    oeffnen(14);
    EXPECT_FALSE(edit(QStringLiteral("D3_30"))->isEnabled());
    EXPECT_FALSE(edit(QStringLiteral("D4_23"))->isEnabled());
    EXPECT_TRUE(kaestchen(QStringLiteral("D3_27"))->isEnabled());
}

// The receiver's lookup fills company, the three lines and the telephone,
// leaves postcode and country and goes on to the pieces; the sender's,
// from F9 in the reference, fills the sender's lines and telephone. A
// cancelled lookup writes nothing.
TEST_P(DhlEingabeTest, CustomerLookupsFillNamesStreetAndTelephone)
{
    daten->beleg(12, {{QStringLiteral("D2_5"), QStringLiteral("28195")}, {QStringLiteral("D2_6"), QStringLiteral("DE")},
                      {QStringLiteral("D2_3"), QStringLiteral("Alt")}, {QStringLiteral("D1_4"), QStringLiteral("Bleibt")}});
    oeffnen(12);
    {
        Auswahlantwort abbruch(QStringLiteral("AuswahlKunde"), std::nullopt);
        form->auswahlAusfuehren(QStringLiteral("sbAbsender"));
        EXPECT_EQ(abbruch.gefragt, 1);
        EXPECT_EQ(gespeichert(12, QStringLiteral("D1_4")), "Bleibt");
    }
    Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                         QHash<QString, QString>{{QStringLiteral("telefon"), QStringLiteral("0421 123")},
                                                 {QStringLiteral("name1"), QStringLiteral("Muster GmbH")},
                                                 {QStringLiteral("name2"), QStringLiteral("Versand")},
                                                 {QStringLiteral("name3"), QString()},
                                                 {QStringLiteral("strasse"), QStringLiteral("Hafenweg 1")},
                                                 {QStringLiteral("plz"), QStringLiteral("99999")},
                                                 {QStringLiteral("land"), QStringLiteral("FR")}});
    form->auswahlAusfuehren(QStringLiteral("sbEmpfaenger"));
    const QStringList empfaenger{QStringLiteral("D2_1"), QStringLiteral("D2_2"), QStringLiteral("D2_3"),
                                 QStringLiteral("D2_4"), QStringLiteral("D2_8"), QStringLiteral("D2_5"),
                                 QStringLiteral("D2_6")};
    QStringList gelesen;
    for (const QString &feld : empfaenger)
        gelesen << gespeichert(12, feld);
    EXPECT_EQ(gelesen, QStringList({"Muster GmbH", "Versand", "", "Hafenweg 1", "0421 123", "28195", "DE"}));
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("D4_1")));

    QLineEdit *zeichen = edit(QStringLiteral("D1_3"));
    zeichen->setFocus(Qt::OtherFocusReason);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(zeichen, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
    QApplication::sendEvent(zeichen, &los);
    EXPECT_EQ(kunde.gefragt, 2);
    EXPECT_EQ(gespeichert(12, QStringLiteral("D1_4")), "Muster GmbH");
    EXPECT_EQ(gespeichert(12, QStringLiteral("D1_7")), "Hafenweg 1");
    EXPECT_EQ(gespeichert(12, QStringLiteral("D1_9")), "0421 123");
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("D2_1")));
}

// The check boxes of areas 1, 6 and 8 are white on navy while focused and
// look as before when left; the headings of areas 2 to 8 are bold and a
// point larger than area 1's; the services store "J" and "N".
TEST_P(DhlEingabeTest, MarksHeadingsAndServiceFlags)
{
    daten->beleg(12);
    oeffnen(12);
    for (const char *feld : {"D3_10", "D3_24", "D3_5", "N19"}) {
        SCOPED_TRACE(feld);
        QCheckBox *box = kaestchen(QString::fromLatin1(feld));
        // The form opens with the keyboard in its first box, which may be this one.
        edit(QStringLiteral("D1_1"))->setFocus(Qt::TabFocusReason);
        const QPalette vorher = box->palette();
        box->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(navy(box));
        edit(QStringLiteral("D1_1"))->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(box->autoFillBackground());
        EXPECT_EQ(box->palette().color(QPalette::WindowText), vorher.color(QPalette::WindowText));
    }
    const auto titel = [this](const QString &kasten) {
        return form->kastenVon(kasten)->findChild<QLabel *>(QStringLiteral("Kastentitel"));
    };
    QLabel *eins = titel(QStringLiteral("1. Rechnungsempfänger und Transportversicherung"));
    QLabel *acht = titel(QStringLiteral("8. Service & Produkte"));
    EXPECT_FALSE(eins->font().bold());
    EXPECT_FALSE(eins->text().contains(QStringLiteral("<b>")));
    EXPECT_TRUE(acht->font().bold());
    EXPECT_EQ(acht->font().pointSize(), eins->font().pointSize() + 1);
    EXPECT_TRUE(acht->text().contains(QStringLiteral("Service &amp; Produkte")));

    kaestchen(QStringLiteral("D3_5"))->click();
    EXPECT_EQ(gespeichert(12, QStringLiteral("D3_5")), "J");
    kaestchen(QStringLiteral("D3_5"))->click();
    EXPECT_EQ(gespeichert(12, QStringLiteral("D3_5")), "N");
}

// Area 4's boxes go by what stands around them: the weight's kilograms and
// grams by the weight and their unit, the box after the grams, without a
// caption of its own, by its area; each dimension under its column's head
// by that head. A paste too long for a box is refused naming it, the box
// and the store keeping what they held.
TEST_P(DhlEingabeTest, TheShipmentsBoxesGoByTheirCaptionsAndHeads)
{
    daten->beleg(12, {{QStringLiteral("D4_4"), QStringLiteral("120")}, {QStringLiteral("D4_3"), QStringLiteral("50")}});
    oeffnen(12);
    // The captions are numbered through the form: found by their text.
    const auto beschriftung = [this](const QString &text) {
        QByteArray name;
        for (const QLabel *label : form->ScrollBox1->content()->findChildren<QLabel *>()) {
            if (label->text() == text) {
                EXPECT_TRUE(name.isEmpty()) << text.toStdString() << " once";
                name = label->objectName().toLatin1();
            }
        }
        EXPECT_FALSE(name.isEmpty()) << text.toStdString();
        return name;
    };
    struct Fall
    {
        const char *feld;
        const char *kopf;
        int zeichen;
    };
    for (const Fall &fall : {Fall{"N5", "Stück", 3}, Fall{"D4_4", "Länge", 3}, Fall{"N8", "Breite", 3},
                             Fall{"N17", "Höhe", 3}}) {
        const QString kopf = QString::fromUtf8(fall.kopf);
        stehtUnterKopf(*form, QStringLiteral("DBEdit") + QString::fromLatin1(fall.feld), beschriftung(kopf).constData(),
                       kopf);
        zuLangesEinfuegenVerweigert(edit(QString::fromLatin1(fall.feld)), kopf, fall.zeichen);
    }
    for (const char *text : {"Gewicht", "kg", "g"})
        sichtbareBeschriftung(*form, beschriftung(QString::fromLatin1(text)).constData());
    struct Benannt
    {
        const char *feld;
        const char *name;
        int zeichen;
    };
    for (const Benannt &fall : {Benannt{"D4_2", "Gewicht (kg)", 4}, Benannt{"D4_3", "Gewicht (g)", 2},
                                Benannt{"D3_16", "4. Angaben zur Sendung", 9}}) {
        SCOPED_TRACE(fall.feld);
        const QString name = QString::fromUtf8(fall.name);
        EXPECT_EQ(namens<ui::DataEdit>(*form, QStringLiteral("DBEdit") + QString::fromLatin1(fall.feld))->caption(),
                  name);
        zuLangesEinfuegenVerweigert(edit(QString::fromLatin1(fall.feld)), name, fall.zeichen);
    }
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->feld(12, QStringLiteral("D4_4")), "120");
    EXPECT_EQ(daten->feld(12, QStringLiteral("D4_3")), "50");
    EXPECT_EQ(daten->feld(12, QStringLiteral("N5")), QString());
}

// The mark of another service lights up while its name is typed and looks
// as before once the clerk moves on; the marks of a box are independent:
// two ticked are both stored.
TEST_P(FedexEingabeTest, TheOtherServicesMarkLightsWithItsFieldAndMarksAreIndependent)
{
    daten->beleg(12);
    oeffnen(12);
    for (const auto &[feld, marke] : {std::pair{"F4_3", "F4_2"}, std::pair{"F6_3", "F6_2"}}) {
        SCOPED_TRACE(feld);
        QCheckBox *box = kaestchen(QString::fromLatin1(marke));
        const QColor text = box->palette().color(QPalette::WindowText);
        edit(QString::fromLatin1(feld))->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(navy(box));
        edit(QStringLiteral("F1_1"))->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(box->autoFillBackground());
        EXPECT_EQ(box->palette().color(QPalette::WindowText), text);
    }
    kaestchen(QStringLiteral("F4_1"))->click();
    kaestchen(QStringLiteral("F4_5"))->click();
    EXPECT_EQ(gespeichert(12, QStringLiteral("F4_1")), "true");
    EXPECT_EQ(gespeichert(12, QStringLiteral("F4_5")), "true");
    EXPECT_TRUE(kaestchen(QStringLiteral("F4_4"))->isEnabled());
}

// Entering a box writes its help into panel 0; the box numbers are red.
TEST_P(FedexEingabeTest, HelpTextsAndRedBoxNumbers)
{
    daten->beleg(12);
    oeffnen(12);
    const std::pair<const char *, const char *> hilfen[] = {
        {"DBEditF1_2", "Telefon-Nr. des Absenders (Wichtig!!!)"},
        {"DBEditF3_3", "Firma, Abteilung bzw. Stockwerk"},
        {"DBCheckBoxF6_5", "6 Versandanweiung - Auslieferung Werktags"},
        {"DBEditF6_11", "6 Versandanweisung - Trockeneis in KG,G"},
        {"DBCheckBoxF9_10",
         "Bitte hier ankreuzen und Rechnung beilegen falls sich  die Waren nicht im freien Verkehr befinden"},
    };
    for (const auto &[name, hilfe] : hilfen) {
        control(QString::fromLatin1(name))->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(form->statusBar()->panelText(0), QString::fromUtf8(hilfe)) << name;
    }
    for (const char *kasten : {"1", "3", "B", "10"}) {
        QLabel *titel = form->kastenVon(QString::fromLatin1(kasten))->findChild<QLabel *>(QStringLiteral("Kastentitel"));
        EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(Qt::red)) << kasten;
        EXPECT_EQ(titel->font().pointSize(), 14) << kasten;
    }
}

SPEICHER_TESTS(DhlEingabeTest);
SPEICHER_TESTS(FedexEingabeTest);

} // namespace dhlfedexeingabe
