// The ATLAS entry form's own behaviour: its close check over the required
// fields, the client list "Mandant.dat", the code-list picker opened under
// its field, the memos' limits, the parties' customer lookup, new goods
// items from the master's first, and its menus standing disabled in the
// master.

#include "support/Eingabehilfen.h"
#include "support/Innenfarbe.h"
#include <QLineEdit>
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/PressKey.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"
#include "support/AktivesFenster.h"
#include "support/KlickZurueck.h"
#include "support/WindowManager.h"
#include "support/WindowSystem.h"

#include "Atlasformular.h"
#include "atlas/AtlasAEMain.h"
#include "atlas/AtlasAuswahlen.h"
#include "atlas/AtlasHaken.h"
#include "atlas/TfrmRegieAtlas.h"
#include "atlas/TfrmSpecialForm.h"
#include "common/register/Belegformular.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Positionsformular.h"
#include "common/Programmordner.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AtlasEingabe : public Atlasformular
{
protected:
    std::unique_ptr<Belegformular> oeffnen(qint64 nummer = 1)
    {
        return eingabeOeffnen(*regie, int(nummer), nummer == master ? u"Master-Formular"_s : u"BelegNr: %1"_s.arg(nummer));
    }
    // Closes the form without a question: the required fields filled.
    static void fuellenUndSchliessen(Belegformular &form)
    {
        form.schreiben(u"cb_Mandant"_s, u"M1"_s);
        form.schreiben(u"ExDBEdit6"_s, u"a"_s);
        form.schreiben(u"ExDBEdit5"_s, u"EX"_s);
        form.schreiben(u"DBEditBezugsnummer"_s, u"REF-1"_s);
        form.setModalResult(ui::ModalResult::Cancel);
    }
    QString kopf(const QString &feld, qint64 nummer = 1) { return daten->kopffeld(nummer, feld); }
};

// Each of the four required fields empty once: closing asks, and No keeps
// the form with every entry; all four filled (Art3 left empty) it closes
// without a word.
TEST_P(AtlasEingabe, TheCloseCheckAsksForEachEmptyRequiredField)
{
    struct Wert
    {
        QString steuerelement;
        QString feld;
        QString text;
    };
    const QList<Wert> werte{{u"cb_Mandant"_s, u"IdMandantenNr"_s, u"M1"_s},
                            {u"ExDBEdit6"_s, u"Art1"_s, u"a"_s},
                            {u"ExDBEdit5"_s, u"Art2"_s, u"EX"_s},
                            {u"DBEditBezugsnummer"_s, u"Bezugsnummer"_s, u"REF-1"_s}};
    for (const QString &leer : {u"cb_Mandant"_s, u"ExDBEdit6"_s, u"ExDBEdit5"_s, u"DBEditBezugsnummer"_s, QString()}) {
        SCOPED_TRACE(leer.toStdString());
        auto form = oeffnen();
        for (const Wert &wert : werte)
            form->schreiben(wert.steuerelement, wert.steuerelement == leer ? QString() : wert.text);
        form->schreiben(u"DBEditKennumer"_s, u"K-7"_s);
        ScriptedDialogs dialoge;
        if (!leer.isEmpty()) {
            dialoge.answerMessage(AtlasMussfelderFrage, ui::ModalResult::No);
            form->setModalResult(ui::ModalResult::Cancel);
            EXPECT_TRUE(form->isVisible());
            for (const Wert &wert : werte)
                EXPECT_EQ(form->feldText(wert.feld), wert.steuerelement == leer ? QString() : wert.text);
            EXPECT_EQ(form->feldText(u"Kennumer"_s), u"K-7"_s);
            dialoge.answerMessage(AtlasMussfelderFrage, ui::ModalResult::Yes);
        }
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(kopf(u"Kennumer"_s), u"K-7"_s);
    EXPECT_EQ(kopf(u"Art3"_s), QString());
}

// The parties stand on the tabs of their box "Adressen" in the scrolling
// form, the route, the goods items (in front) and the seals on tabs below
// it; the status bar says what the colours mean before it names the
// declaration; Enter in the close question answers its first button, "Ja".
TEST_P(AtlasEingabe, PartiesAndListsStandOnTabsAndTheStatusBarReadsInOrder)
{
    auto form = oeffnen();
    const struct
    {
        const char *reiter;
        QStringList seiten;
        int vorne;
        QStringList steuerelemente;   // one on each tab, in the tabs' order
    } gruppen[] = {
        {"PageControl1",
         {u"Empfänger"_s, u"Endverwender"_s, u"Anmelder"_s, u"Ausführer"_s, u"Vertreter"_s, u"Subunternehmer"_s},
         0,
         {u"DBEditEMP_TIN"_s, u"DBEditEND_TIN"_s, u"DBEditANM_TIN"_s, u"DBEditExp_TIN"_s, u"DBEditVER_TIN"_s,
          u"DBEditSUB_TIN"_s}},
        {"PageControl2", {u"Beförderungsroute"_s, u"Positionen"_s, u"Verschlüsse"_s}, 1,
         {u"DBGrid1"_s, u"DBGrid2"_s, u"DBGrid3"_s}},
    };
    for (const auto &gruppe : gruppen) {
        SCOPED_TRACE(gruppe.reiter);
        auto *reiter = form->findChild<QTabWidget *>(QLatin1String(gruppe.reiter));
        ASSERT_NE(reiter, nullptr);
        EXPECT_TRUE(form->ScrollBox1->content()->isAncestorOf(reiter));
        QStringList seiten;
        for (int i = 0; i < reiter->count(); ++i) {
            seiten << reiter->tabText(i);
            EXPECT_TRUE(reiter->widget(i)->isAncestorOf(form->steuerelement(gruppe.steuerelemente.value(i))))
                << gruppe.steuerelemente.value(i).toStdString();
        }
        EXPECT_EQ(seiten, gruppe.seiten);
        EXPECT_EQ(reiter->currentIndex(), gruppe.vorne);
    }
    // The form puts the focus on a party on another tab: that tab comes forward.
    form->fokusAuf(form->steuerelement(u"DBEditSUB_Name"_s));
    EXPECT_EQ(form->findChild<QTabWidget *>(u"PageControl1"_s)->currentIndex(), 5);

    ui::StatusBar *leiste = form->statusBar();
    EXPECT_EQ(leiste->panelText(0), QString());
    EXPECT_EQ(leiste->panelText(1), AtlasFarbhinweis);
    EXPECT_EQ(leiste->panelText(2), u"BelegNr: 1"_s);

    ModalForms formulare;
    QString vorgabe;
    formulare.whenShown<QMessageBox>([&](QMessageBox &frage) {
        EXPECT_EQ(frage.text(), QString(AtlasMussfelderFrage).replace(u"\r\n"_s, u"\n"_s));
        vorgabe = frage.defaultButton() ? frage.defaultButton()->text() : QString();
        pressKey(&frage, Qt::Key_Return);
    });
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(vorgabe, u"&Ja"_s);
    EXPECT_FALSE(form->isVisible());
}

// The required boxes are light yellow inside where the clerk types, the
// others white, while the status bar says what the colour means. In the
// master F6 never fixes a required box: it stays yellow and off the list;
// one an older list holds opens grey, and F6 frees it, yellow again.
TEST_P(AtlasEingabe, TheRequiredBoxesAreLightYellowInside)
{
    const QStringList muss{u"cb_Mandant"_s, u"ExDBEdit6"_s, u"ExDBEdit15"_s, u"ExDBEdit5"_s, u"DBEditBezugsnummer"_s};
    {
        auto form = oeffnen();
        EXPECT_EQ(form->statusBar()->panelText(1), AtlasFarbhinweis);
        for (const QString &name : muss)
            EXPECT_EQ(innenfarbe(form->steuerelement(name)), AtlasMussfarbe) << name.toStdString();
        EXPECT_EQ(innenfarbe(form->steuerelement(u"DBEditPartner_TIN"_s)), QColor(Qt::white));
        fuellenUndSchliessen(*form);
    }
    const auto festeFelder = [this] {
        return daten->wert(u"SELECT \"Memo_AtlasAE\" FROM \"S_PARAME\""_s).toString();
    };
    const auto f6 = [](QWidget *box) {
        box->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        qobject_cast<QLineEdit *>(box)->deselect();
    };
    {
        auto form = oeffnen(master);
        QWidget *art1 = form->steuerelement(u"ExDBEdit6"_s);
        f6(art1);
        EXPECT_EQ(innenfarbe(art1), AtlasMussfarbe);
        EXPECT_EQ(festeFelder(), QString());
        fuellenUndSchliessen(*form);
    }
    daten->datenbank.execute(u"UPDATE \"S_PARAME\" SET \"Memo_AtlasAE\" = 'DBEdit9\nExDBEdit6'"_s);
    regie->regie().parameter().refresh();
    auto form = oeffnen(master);
    QWidget *art1 = form->steuerelement(u"ExDBEdit6"_s);
    EXPECT_EQ(innenfarbe(art1), sys::toQColor(sys::colors::activeBorder));
    f6(art1);
    EXPECT_EQ(innenfarbe(art1), AtlasMussfarbe);
    EXPECT_EQ(festeFelder(), u"DBEdit9"_s);
    fuellenUndSchliessen(*form);
}

// "Mandant.dat" fills the client list; a client typed there is added when
// the field is left (an empty one too, once), and the whole list is written
// back when the form closes.
TEST_P(AtlasEingabe, TheClientListIsReadExtendedAndWrittenBack)
{
    QFile datei(ordner.datei(u"Mandant.dat"_s));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("111\r\n222\r\n111\r\n");
    datei.close();
    auto form = oeffnen();
    auto *liste = namens<ui::DataComboBox>(*form, u"cb_Mandant"_s);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 3);
    // A client number of the field's 15 characters shows whole.
    EXPECT_GE(liste->lineEdit()->width(), liste->fontMetrics().horizontalAdvance(QString(15, u'0')));
    QWidget *danach = form->steuerelement(u"DBEditPartner_TIN"_s);
    for (const QString &mandant : {u"333"_s, u"111"_s, QString(), QString()}) {
        liste->setFocus(Qt::OtherFocusReason);
        form->schreiben(u"cb_Mandant"_s, mandant);
        danach->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    EXPECT_EQ(liste->count(), 5);
    form->schreiben(u"cb_Mandant"_s, u"111"_s);
    fuellenUndSchliessen(*form);
    ASSERT_FALSE(form->isVisible());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("111\r\n222\r\n111\r\n333\r\n\r\n"));
    EXPECT_EQ(kopf(u"IdMandantenNr"_s), u"M1"_s);
}

// A code-list button opens the picker with its list just below its field
// (moved in where the screen ends) and writes the code chosen.
TEST_P(AtlasEingabe, ACodeListButtonOpensThePickerBelowItsFieldAndWritesTheCode)
{
    auto form = oeffnen();
    QWidget *feld = form->steuerelement(u"ExDBEdit6"_s);
    ASSERT_NE(feld, nullptr);
    const QRect platz(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    ModalForms formulare;
    QStringList codes;
    QPoint gezeigt;
    QPoint erwartet;
    formulare.whenShown<TfrmSpecialForm>([&](TfrmSpecialForm &picker) {
        for (int i = 0; i < picker.ListView1->topLevelItemCount(); ++i)
            codes << picker.ListView1->topLevelItem(i)->text(0);
        gezeigt = picker.pos();
        erwartet = PositionierePopup(platz, picker.size(), picker.screen()->geometry().size());
        picker.ListView1->setCurrentItem(picker.ListView1->topLevelItem(2));
        picker.BitBtnUebernehmen->click();
    });
    namens<ui::SpeedButton>(*form, u"SpeedButton20"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(codes, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"i"_s}));
    EXPECT_EQ(gezeigt, erwartet);
    EXPECT_EQ(kopf(u"Art1"_s), u"c"_s) << "posted at once";
    fuellenUndSchliessen(*form);
}

// The remark keeps 255 characters and the delivery text 140, a line break
// counting two: a letter beyond them is dropped, and so is an umlaut or a
// sign the ATLAS set lacks, for the field holds no more; below the limit
// those are not limited.
TEST_P(AtlasEingabe, TheMemosKeepToTheirCharacters)
{
    struct Fall
    {
        const char *memo;
        int vorher;           // characters already there, the last two a line break
        const char *getippt;
        bool genommen;
    };
    const Fall faelle[] = {{"DBMemo2", 255, "x", false},  {"DBMemo2", 254, "x", true},  {"DBMemo2", 255, "ä", false},
                           {"DBMemo2", 254, "ä", true},   {"DBMemo2", 255, "\\", false}, {"DBMemo2", 254, "\\", true},
                           {"DBMemo3", 140, "7", false},  {"DBMemo3", 139, "7", true}};
    auto form = oeffnen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.memo) + " " + std::to_string(fall.vorher) + " " + fall.getippt);
        auto *memo = namens<QPlainTextEdit>(*form, QLatin1String(fall.memo));
        ASSERT_NE(memo, nullptr);
        // n - 2 letters and a line break make n characters as stored.
        memo->setPlainText(QString(fall.vorher - 2, u'a') + u'\n');
        memo->setFocus(Qt::OtherFocusReason);
        memo->moveCursor(QTextCursor::End);
        const int vorher = int(memo->toPlainText().size());
        tasteDruecken(0, QString::fromUtf8(fall.getippt));
        EXPECT_EQ(memo->toPlainText().size(), vorher + (fall.genommen ? 1 : 0));
    }
    form->schreiben(u"DBMemo2"_s, {});
    form->schreiben(u"DBMemo3"_s, {});
    fuellenUndSchliessen(*form);
}

// The customer lookup of a party's page fills that party's address and,
// for the exporter, the flag of a German customs number.
TEST_P(AtlasEingabe, TheCustomerLookupFillsTheShownPartyWithItsFlag)
{
    auswahlRegistrieren(u"AtlasKunde"_s, [](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{u"TIN"_s, u"1234567"_s}, {u"Flag"_s, u"1"_s},    {u"Name"_s, u"Muster AG"_s},
                                       {u"Street"_s, u"Weg 1"_s}, {u"PLZ"_s, u"12345"_s}, {u"City"_s, u"Ulm"_s},
                                       {u"Land"_s, u"DE"_s}};
    });
    auto form = oeffnen();
    namens<ui::SpeedButton>(*form, u"SpeedButton1EXP"_s)->click();
    atlas::auswahlenAnmelden();
    for (const auto &[feld, wert] : {std::pair{u"Exp_TIN"_s, u"1234567"_s}, std::pair{u"EXP_ZollNr_DE"_s, u"1"_s},
                                     std::pair{u"EXP_Name"_s, u"Muster AG"_s}, std::pair{u"EXP_Street"_s, u"Weg 1"_s},
                                     std::pair{u"EXP_PLZ"_s, u"12345"_s}, std::pair{u"EXP_City"_s, u"Ulm"_s},
                                     std::pair{u"EXP_Land"_s, u"DE"_s}, std::pair{u"EMP_Name"_s, QString()}})
        EXPECT_EQ(kopf(feld), wert) << feld.toStdString();
    fuellenUndSchliessen(*form);
}

// A customer with a 17-character TIN picked for any party arrives whole in
// the party's TIN; the end user takes "2" (EORI-TIN) as its identification
// kind, and the kind each party's code list gives is stored.
TEST_P(AtlasEingabe, EveryPartyTakesTheWholeTinAndItsIdentificationKind)
{
    const QString tin = u"DE123456789012345"_s;
    auswahlRegistrieren(u"AtlasKunde"_s, [&tin](const Auswahlanfrage &) -> Auswahlergebnis {
        return QHash<QString, QString>{{u"TIN"_s, tin},          {u"Flag"_s, u"0"_s}, {u"Name"_s, u"Muster AG"_s},
                                       {u"Street"_s, u"Weg 1"_s}, {u"PLZ"_s, u"12345"_s}, {u"City"_s, u"Ulm"_s},
                                       {u"Land"_s, u"DE"_s}};
    });
    const struct
    {
        const char *partei;
        const char *tinFeld;
        const char *identKnopf;
    } parteien[] = {{"EMP", "EMP_TIN", "SpeedButton30"}, {"END", "END_TIN", "SpeedButton31"},
                    {"ANM", "ANM_TIN", "SpeedButton25"}, {"EXP", "Exp_TIN", "SpeedButton24"},
                    {"VER", "VER_TIN", "SpeedButton26"}, {"SUB", "SUB_TIN", "SpeedButton27"}};
    auto form = oeffnen();
    for (const auto &p : parteien) {
        SCOPED_TRACE(p.partei);
        namens<ui::SpeedButton>(*form, u"SpeedButton1"_s + QLatin1String(p.partei))->click();
        EXPECT_EQ(kopf(QLatin1String(p.tinFeld)), tin);
        EXPECT_EQ(form->feldText(QLatin1String(p.tinFeld)), tin);
    }
    EXPECT_EQ(kopf(u"END_Ident"_s), u"2"_s);
    auswahlRegistrieren(u"AtlasCodeliste"_s, [](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        EXPECT_EQ(anfrage.tag, 6);
        return QHash<QString, QString>{{u"Code"_s, u"0"_s}};
    });
    for (const auto &p : parteien) {
        SCOPED_TRACE(p.partei);
        namens<ui::SpeedButton>(*form, QLatin1String(p.identKnopf))->click();
        EXPECT_EQ(kopf(QLatin1String(p.partei) + u"_Ident"_s), u"0"_s);
    }
    atlas::auswahlenAnmelden();
    fuellenUndSchliessen(*form);
}

// A goods item added in a declaration takes every field of the master's
// first item but number and position.
TEST_P(AtlasEingabe, ANewGoodsItemCopiesTheMastersFirst)
{
    daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasWare"_s)));
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, master}, {u"Pos"_s, 1}, {u"WarenNr"_s, u"84713000"_s},
                                           {u"Bundesland"_s, u"08"_s}, {u"Vorpapier_Typ"_s, u"OHNE"_s},
                                           {u"WarenBez"_s, u"Rechner"_s}});
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, 1}, {u"WarenNr"_s, u"11111111"_s}});
    regie->kopf().refresh();
    auto form = oeffnen();
    ModalForms formulare;
    int position = 0;
    formulare.whenShown<Positionsformular>([&](Positionsformular &ware) {
        EXPECT_EQ(ware.windowTitle(), u"Packstücke und Warenbezeichnung"_s);
        position = ware.position();
        ware.setModalResult(ui::ModalResult::Cancel);
    });
    namens<ui::SpeedButton>(*form, u"sbWarenNeu"_s)->click();
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(position, 2);
    const QStringList zeilen = daten->zeilen(u"AtlasWare"_s, 1);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[1].section(u'|', 1), daten->zeilen(u"AtlasWare"_s, master)[0].section(u'|', 1));
    EXPECT_TRUE(zeilen[1].startsWith(u"2|84713000|"_s)) << zeilen[1].toStdString();
    fuellenUndSchliessen(*form);
}

// "Bezugsnummer" typed into, the form scrolled down to the goods items with
// its scroll bar, "+", the goods item form typed and closed: the keyboard is
// in the goods list on the new item, the form where the clerk put it; a key
// moves in the list, and what he types next goes nowhere near the reference.
TEST_P(AtlasEingabe, AfterAGoodsItemFormTheKeyboardIsInTheGoodsListWhereTheFormStands)
{
    daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasWare"_s)));
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, 1}, {u"WarenNr"_s, u"11111111"_s}});
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({1}));
    Belegformular form(*regie, u"BelegNr: 1"_s);
    aktivZeigen(form);
    // A screen too low for the reference and the goods items at once.
    form.resize(form.width(), 450);
    QApplication::processEvents();
    auto *bezug = qobject_cast<QLineEdit *>(form.steuerelement(u"DBEditBezugsnummer"_s));
    form.fokusAuf(bezug);
    QApplication::processEvents();
    windowsystem::type(&form, u"REF-1"_s);
    ASSERT_EQ(bezug->text(), u"REF-1"_s);
    auto *plus = namens<ui::SpeedButton>(form, u"sbWarenNeu"_s);
    ui::ScrollBox *flaeche = form.ScrollBox1;
    QWidget *sicht = flaeche->viewport();
    flaeche->ensureWidgetVisible(plus);
    QApplication::processEvents();
    const int gescrollt = flaeche->position();
    ASSERT_FALSE(sicht->rect().intersects(QRect(bezug->mapTo(sicht, QPoint(0, 0)), bezug->size())));

    {
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([](Positionsformular &ware) {
            if (windowmanager::present()) {
                EXPECT_TRUE(QTest::qWaitFor([&ware] { return windowmanager::active(ware); }, 10000));
            }
            auto *bezeichnung = qobject_cast<QPlainTextEdit *>(ware.steuerelement(u"DBMemo1"_s));
            bezeichnung->setFocus();
            bezeichnung->insertPlainText(u"Ventile"_s);
            ware.Schliessen1->trigger();
        });
        windowsystem::click(plus, plus->rect().center());
        EXPECT_TRUE(formulare.allShown());
    }
    wiederAktiv(form);
    db::Table &waren = *regie->regie().positionen();
    EXPECT_EQ(QApplication::focusWidget(), form.steuerelement(u"DBGrid2"_s)) << "the keyboard in the goods list";
    EXPECT_EQ(flaeche->position(), gescrollt) << "the form where the clerk scrolled it";
    EXPECT_EQ(waren.fieldByName(u"Pos"_s).asInteger(), 2) << "on the new item";
    windowsystem::key(&form, Qt::Key_Up);
    EXPECT_EQ(waren.fieldByName(u"Pos"_s).asInteger(), 1) << "Up moves in the list";
    windowsystem::type(&form, u"X"_s);
    EXPECT_EQ(bezug->text(), u"REF-1"_s);
    EXPECT_EQ(flaeche->position(), gescrollt);

    form.schreiben(u"cb_Mandant"_s, u"M1"_s);
    form.schreiben(u"ExDBEdit6"_s, u"a"_s);
    form.schreiben(u"ExDBEdit5"_s, u"EX"_s);
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(kopf(u"Bezugsnummer"_s), u"REF-1"_s);
    EXPECT_EQ(daten->zeilen(u"AtlasWare"_s, 1).size(), 2);
    EXPECT_EQ(daten->wert(u"SELECT \"WarenBez\" FROM %1 WHERE \"BelegNr\" = 1 AND \"Pos\" = 2"_s.arg(
                              daten->name(u"AtlasWare"_s)))
                  .toString(),
              u"Ventile"_s);
}

// "R1K" typed into the reference number, the form scrolled down to the goods
// items, another window active: a click on the form's free area, on a tab
// of the lists or on the goods bar's ">" brings the form back and leaves it
// where the clerk saw it, the keyboard in the reference number; the keys
// typed next bring it into sight and land there, and the close stores them.
TEST_P(AtlasEingabe, AKeyAfterAClickThatBroughtTheFormBackLandsInSight)
{
    if (!windowmanager::present())
        GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
    struct Weg
    {
        const char *name;
        klickzurueck::Ziel (*ziel)(ui::ScrollBox &);
    };
    const QList<Weg> wege{{"the free area", klickzurueck::freieStelle},
                          {"a tab of the lists",
                           [](ui::ScrollBox &flaeche) {
                               QTabBar *reiter = flaeche.findChild<QTabWidget *>(u"PageControl2"_s)->tabBar();
                               EXPECT_TRUE(flaeche.inSight(reiter)) << "the tabs out of sight";
                               return klickzurueck::Ziel{reiter, reiter->tabRect(0).center()};
                           }},
                          {"the goods bar's \">\"", klickzurueck::weiterKnopf}};
    daten->datenbank.execute(u"DELETE FROM %1"_s.arg(daten->name(u"AtlasWare"_s)));
    for (int pos : {1, 2})
        daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 1}, {u"Pos"_s, pos}, {u"WarenNr"_s, u"11111111"_s}});
    for (const Weg &weg : wege) {
        SCOPED_TRACE(weg.name);
        regie->kopf().refresh();
        ASSERT_TRUE(regie->kopf().findKey({1}));
        Belegformular form(*regie, u"BelegNr: 1"_s);
        aktivZeigen(form);
        form.resize(form.width(), 450);
        auto *bezug = qobject_cast<QLineEdit *>(form.steuerelement(u"DBEditBezugsnummer"_s));
        form.fokusAuf(bezug);
        ASSERT_TRUE(windowmanager::keys({u"R"_s, u"1"_s, u"K"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bezug->text() == u"R1K"_s; }, 5000)) << bezug->text().toStdString();
        form.ScrollBox1->ensureWidgetVisible(namens<ui::SpeedButton>(form, u"sbWarenNeu"_s));
        ASSERT_TRUE(windowmanager::laidOut(form));
        klickzurueck::klickenUndTippen(form, *form.ScrollBox1, *bezug, weg.ziel(*form.ScrollBox1), u"Frei"_s);
        form.schreiben(u"cb_Mandant"_s, u"M1"_s);
        form.schreiben(u"ExDBEdit6"_s, u"a"_s);
        form.schreiben(u"ExDBEdit5"_s, u"EX"_s);
        form.setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(kopf(u"Bezugsnummer"_s), u"R1KFrei"_s);
    }
}

// In the master record the menus of the transfers, files and print stand
// disabled, the form has no "&Drucken"; a declaration offers the EPAS print,
// the two files and the transfers.
TEST_P(AtlasEingabe, TheMenusStandDisabledInTheMaster)
{
    auto form = oeffnen(master);
    QStringList titel;
    for (QAction *a : form->menuBar()->actions())
        titel << a->text();
    EXPECT_EQ(titel, (QStringList{u"&Drucken"_s, u"Razazu"_s, u"Wechseln in andere Formulare"_s, u"EPAS-Drucken"_s,
                                  u"&Schließen"_s}));
    EXPECT_FALSE(form->Drucken1->isVisible());
    int eintraege = 0;
    for (QAction *a : form->menuBar()->findChildren<QAction *>()) {
        if (a->menu() || a == form->Schliessen1 || a == form->Drucken1 || a->objectName().isEmpty())
            continue;
        ++eintraege;
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_EQ(eintraege, 2 + 14 + 1);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(AtlasMussfelderFrage, ui::ModalResult::Yes);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    auto beleg = oeffnen();
    EXPECT_TRUE(beleg->findChild<QAction *>(u"EPASDrucken1"_s)->isEnabled());
    EXPECT_TRUE(beleg->findChild<QAction *>(u"AMExportieren1"_s)->isEnabled());
    EXPECT_TRUE(beleg->findChild<QAction *>(u"ErgAMExportieren1"_s)->isEnabled());
    EXPECT_TRUE(beleg->findChild<QAction *>(u"AtlasToEur11"_s)->isEnabled());
    fuellenUndSchliessen(*beleg);
}

// A route row takes its country from the country list; a lookup cancelled
// leaves no row behind.
TEST_P(AtlasEingabe, ARouteRowTakesItsCountryFromTheList)
{
    QList<Auswahlergebnis> antworten{std::nullopt, QHash<QString, QString>{{u"Lkz"_s, u"AT"_s}}};
    auswahlRegistrieren(u"AuswahlLand"_s, [&antworten](const Auswahlanfrage &anfrage) {
        EXPECT_EQ(anfrage.index.toUpper(), u"LKZ"_s);
        return antworten.takeFirst();
    });
    auto form = oeffnen();
    namens<ui::SpeedButton>(*form, u"sbRouteNeu"_s)->click();
    EXPECT_TRUE(daten->zeilen(u"AtlasRoute"_s, 1).isEmpty());
    namens<ui::SpeedButton>(*form, u"sbRouteNeu"_s)->click();
    EXPECT_EQ(daten->zeilen(u"AtlasRoute"_s, 1), QStringList{u"1|AT"_s});
    auswahlRegistrieren(u"AuswahlLand"_s, {});
    fuellenUndSchliessen(*form);
}

// A country the store refuses for the moment is said once and brings the
// list back on it; taken the next time, the row is stored with it.
TEST_P(AtlasEingabe, ARouteRowRefusedForTheMomentBringsTheListBackOnItsCountry)
{
    const QStringList schreiben{u"INSERT"_s, u"UPDATE"_s};
    daten->ablehnenWenn(u"AtlasRoute"_s, schreiben, u"NEW.\"Land\" = 'AT'"_s, u"Die Route wird gerade geprüft."_s);
    QStringList anfaenge;
    auswahlRegistrieren(u"AuswahlLand"_s, [&](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
        anfaenge << anfrage.start;
        if (anfaenge.size() == 2)
            daten->ablehnenAufheben(u"AtlasRoute"_s, schreiben);
        return QHash<QString, QString>{{u"Lkz"_s, u"AT"_s}};
    });
    auto form = oeffnen();
    {
        RecordingDialogs dialoge;
        namens<ui::SpeedButton>(*form, u"sbRouteNeu"_s)->click();
        ASSERT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
        EXPECT_TRUE(dialoge.messages[0].startsWith(u"Die Route wird gerade geprüft."_s));
    }
    ASSERT_EQ(anfaenge.size(), 2);
    EXPECT_EQ(anfaenge[1], u"AT"_s);
    EXPECT_EQ(daten->zeilen(u"AtlasRoute"_s, 1), QStringList{u"1|AT"_s});
    auswahlRegistrieren(u"AuswahlLand"_s, {});
    fuellenUndSchliessen(*form);
}

SPEICHER_TESTS(AtlasEingabe);

// The presets of the date dialogs: a presentation's begin takes a field of
// 8 characters, its end only a longer one; a document's date takes exactly
// 8 that make a date; anything else opens on today (and now).
TEST(AtlasDatum, PresetsComeFromTheFieldWhereItHoldsADate)
{
    const QString heute = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    struct Fall
    {
        QString text;
        bool ende;
        QString datum;
        QString zeit;   // empty: now
    };
    for (const Fall &fall : {Fall{u"20240131"_s, false, u"31.01.2024"_s, {}},
                             Fall{u"20240131"_s, true, heute, {}},
                             Fall{u"202401311545"_s, true, u"31.01.2024"_s, u"15:45:00"_s},
                             Fall{u"202413311545"_s, false, heute, u"15:45:00"_s},
                             Fall{u"2024013"_s, false, heute, {}}}) {
        SCOPED_TRACE(fall.text.toStdString());
        const Gestellungsvorgabe vorgabe = GestellungVorgeben(fall.text, fall.ende);
        EXPECT_EQ(vorgabe.datum, fall.datum);
        if (!fall.zeit.isEmpty()) {
            EXPECT_EQ(vorgabe.zeit, fall.zeit);
        }
    }
    for (const auto &[text, datum] : {std::pair{u"20240229"_s, QDate(2024, 2, 29)}, std::pair{u"20230229"_s, QDate::currentDate()},
                                      std::pair{u"2024022"_s, QDate::currentDate()}, std::pair{QString(), QDate::currentDate()}})
        EXPECT_EQ(UnterlagenDatumVorgeben(text), datum) << text.toStdString();
}

} // namespace
