// What an entry form's declaration says about its looks beyond the fields:
// the paper form's head and logo, a styled caption, a memo kept to its lines
// and characters with its message, linked check boxes, and the layout rules
// of the grid.
#include "RegisterTestbasis.h"
#include "support/Eigentabelle.h"
#include "support/ScriptedDialogs.h"

#include "common/eingabe/Eingabeformular.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScrollBox.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

const QString platzVoll = QStringLiteral("Der Platz im Vermerk ist ausgenutzt!");

// A header with two linked boxes and a memo, on the register test's store.
db::TableDef schmucktabelle()
{
    using enum db::FieldType;
    return {.name = QStringLiteral("SCHMUCK"),
            .fields = {{QStringLiteral("BelegNr"), Long},
                       {QStringLiteral("Mit"), Alpha, 1},
                       {QStringLiteral("Ohne"), Alpha, 1},
                       {QStringLiteral("Vermerk"), Memo},
                       {QStringLiteral("Name"), Alpha, 20}},
            .primaryKey = {QStringLiteral("BelegNr")}};
}

struct Schmuckfamilie : Testfamilie, Eigentabelle
{
    Schmuckfamilie()
        : Eigentabelle(datenbank, schmucktabelle(),
                       QStringLiteral("INSERT INTO \"SCHMUCK\" VALUES (1, NULL, NULL, NULL, 'Kunde')"))
    {
    }
};

QList<Eingabefeld> schmuckfelder()
{
    const QString k1 = QStringLiteral("1 Kumulierung");
    const QString k2 = QStringLiteral("2 Vermerk");
    return {
        {.steuerelement = QStringLiteral("cbMit"), .feld = QStringLiteral("Mit"), .kasten = k1,
         .platz = {0, 200, 500, 400}, .art = gekoppelt(jaNein(), QStringLiteral("cbOhne")),
         .beschriftung = QStringLiteral("Kumulierung mit")},
        {.steuerelement = QStringLiteral("cbOhne"), .feld = QStringLiteral("Ohne"), .kasten = k1,
         .art = gekoppelt(jaNein(), QStringLiteral("cbMit")), .beschriftung = QStringLiteral("Keine Kumulierung")},
        {.steuerelement = QStringLiteral("lblHinweis"), .kasten = k1, .art = beschriftung(),
         .beschriftung = QStringLiteral("Zutreffendes ankreuzen"),
         .stil = {.punkte = 14, .fett = true, .farbe = Qt::blue, .ausrichtung = Qt::AlignRight},
         .titelstil = Stil{.farbe = Qt::white, .hintergrund = Qt::red}},
        {.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"), .kasten = k2,
         .platz = {500, 200, 1000, 400}, .aufHoeheVon = QStringLiteral("cbOhne")},
        {.steuerelement = QStringLiteral("DBMemo1"), .feld = QStringLiteral("Vermerk"), .kasten = k2,
         .art = Feldart::Memo, .grenze = {.zeilen = 3, .zeichenJeZeile = 10, .meldung = platzVoll}},
    };
}

struct Formular
{
    explicit Formular(Schmuckfamilie &familie)
        : form(QStringLiteral("frmSchmuck"), schmuckfelder(), {}, {familie.quelle.get(), nullptr, nullptr})
    {
        form.schmuckSetzen({.name = QStringLiteral("pnlKopf"),
                            .platz = {0, 0, 500, 200},
                            .zeilen = {{QStringLiteral("WARENVERKEHRSBESCHEINIGUNG"), kopfschrift(12),
                                        QStringLiteral("lblTitel")},
                                       {QStringLiteral("Vor dem Ausfüllen Rückseite beachten")}}});
        form.schmuckSetzen({.name = QStringLiteral("pnlLogo"),
                            .platz = {500, 0, 1000, 200},
                            .zeilen = {{QStringLiteral("A"), {.farbe = Qt::red}, QStringLiteral("lblA")},
                                       {QStringLiteral("B"), {}, QStringLiteral("lblB")}},
                            .art = Schmuckart::Logo,
                            .groesse = {40, 40}});
        QImage bild(200, 100, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        bild.save(familie.ordner.file(QStringLiteral("stempel.png")));
        form.schmuckSetzen({.name = QStringLiteral("imgStempel"),
                            .platz = {0, 400, 1000, 600},
                            .art = Schmuckart::Bild,
                            .bild = familie.ordner.file(QStringLiteral("stempel.png")),
                            .groesse = {100, 100}});
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    template<typename T = QWidget>
    T *teil(const char *name)
    {
        return form.findChild<T *>(QLatin1String(name));
    }
    QRect platz(QWidget *widget) { return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size()); }

    Eingabeformular form;
};

// The head stands above the boxes on the left, the logo's letters framed
// side by side on the right, each line in its style; a picture below the
// boxes, scaled into its size.
TEST(Formschmuck, HeadAndLogoAtTheirPlacesInTheirStyles)
{
    Schmuckfamilie familie;
    Formular f(familie);
    QWidget *kopf = f.teil("pnlKopf");
    QWidget *logo = f.teil("pnlLogo");
    auto *titel = f.teil<QLabel>("lblTitel");
    auto *a = f.teil<QLabel>("lblA");
    ASSERT_TRUE(kopf && logo && titel && a && f.teil("lblB"));
    EXPECT_LT(f.platz(kopf).right(), f.platz(logo).left()) << "side by side as on the paper";
    EXPECT_LE(f.platz(kopf).bottom(), f.platz(f.form.steuerelement(QStringLiteral("cbMit"))).top());
    EXPECT_EQ(titel->font().family(), "Arial");
    EXPECT_EQ(titel->font().pointSize(), 12);
    EXPECT_TRUE(titel->font().bold());
    EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(a->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(a->size(), QSize(40, 40));
    EXPECT_NE(a->frameShape(), QFrame::NoFrame);
    EXPECT_LT(f.platz(a).right(), f.platz(f.teil("lblB")).left());
    auto *stempel = f.teil<QLabel>("imgStempel");
    ASSERT_TRUE(stempel);
    EXPECT_EQ(stempel->pixmap().size(), QSize(100, 50)) << "scaled into its size, in proportion";
    EXPECT_GE(f.platz(stempel).top(), f.platz(f.form.kastenVon(QStringLiteral("2 Vermerk"))).bottom())
        << "below the boxes above it on the paper";
}

// A caption and a box title take the declared style; the first line of
// the box beside, declared level with the second box's line, stands at its
// height.
TEST(Formschmuck, StyledCaptionTitleAndLevelLines)
{
    Schmuckfamilie familie;
    Formular f(familie);
    auto *hinweis = qobject_cast<QLabel *>(f.form.steuerelement(QStringLiteral("lblHinweis")));
    ASSERT_TRUE(hinweis);
    EXPECT_EQ(hinweis->font().pointSize(), 14);
    EXPECT_TRUE(hinweis->font().bold());
    EXPECT_EQ(hinweis->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(hinweis->alignment() & Qt::AlignRight);
    QLabel *titel = f.form.kastenVon(QStringLiteral("1 Kumulierung"))
                        ->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_TRUE(titel->autoFillBackground());
    QLabel *anderer = f.form.kastenVon(QStringLiteral("2 Vermerk"))
                          ->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly);
    EXPECT_FALSE(anderer->autoFillBackground()) << "the other box keeps the form's titles";
    QApplication::processEvents();
    EXPECT_EQ(f.platz(f.form.steuerelement(QStringLiteral("DBEdit1"))).top(),
              f.platz(f.form.steuerelement(QStringLiteral("cbOhne"))).top());
}

// A page that scrolls keeps a line level with the box beside as its width
// changes (the titles above wrap, the scroll bar comes and goes) and then
// rests: the gap above the line stays as it is when nothing changes.
TEST(Formschmuck, LevelLinesSettleOnAScrollingPage)
{
    Schmuckfamilie familie;
    QList<Eingabefeld> felder = schmuckfelder();
    felder.insert(1, {.steuerelement = QStringLiteral("lblLang"), .kasten = QStringLiteral("1 Kumulierung"),
                      .art = beschriftung(),
                      .beschriftung = QStringLiteral("Ursprungskumulierung mit Waren aus den Ländern, die in "
                                                     "der Liste der Partner stehen, die mit der Gemeinschaft "
                                                     "ein Abkommen geschlossen haben")});
    Eingabeformular form(QStringLiteral("frmSchmuck"), felder, {}, {familie.quelle.get(), nullptr, nullptr});
    form.show();
    QApplication::processEvents();
    QWidget *edit = form.steuerelement(QStringLiteral("DBEdit1"));
    QWidget *vorbild = form.steuerelement(QStringLiteral("cbOhne"));
    QWidget *luecke = form.findChild<QWidget *>(QStringLiteral("Hoehenluecke"));
    ASSERT_TRUE(edit && vorbild && luecke);
    const auto oben = [&](QWidget *w) { return w->mapTo(form.ScrollBox1->widget(), QPoint(0, 0)).y(); };
    struct Fall
    {
        QSize groesse;
        // So low that the scroll bars come and go with the gap: the line
        // keeps the larger gap rather than swing, and may stand lower.
        bool schwankt = false;
    };
    for (const Fall &fall : {Fall{{260, 160}}, Fall{{330, 180}}, Fall{{420, 150}}, Fall{{300, 400}},
                             Fall{{900, 170}}, Fall{{280, 120}, true}, Fall{{900, 700}}}) {
        form.resize(fall.groesse);
        for (int runde = 0; runde < 5; ++runde)
            QApplication::processEvents();
        const int hoehe = luecke->height();
        for (int runde = 0; runde < 5; ++runde)
            QApplication::processEvents();
        EXPECT_EQ(luecke->height(), hoehe) << "at rest at " << fall.groesse.width() << "x" << fall.groesse.height();
        if (fall.schwankt)
            EXPECT_GE(oben(edit), oben(vorbild));
        else
            EXPECT_EQ(oben(edit), oben(vorbild)) << "level at " << fall.groesse.width() << "x" << fall.groesse.height();
    }
}

// Unticking one linked box ticks its partner and the other way round; a
// record showing neither keeps both until the first click.
TEST(Formschmuck, LinkedBoxesStayEachOthersOpposite)
{
    Schmuckfamilie familie;
    Formular f(familie);
    auto *mit = qobject_cast<QAbstractButton *>(f.form.steuerelement(QStringLiteral("cbMit")));
    auto *ohne = qobject_cast<QAbstractButton *>(f.form.steuerelement(QStringLiteral("cbOhne")));
    ASSERT_TRUE(mit && ohne);
    EXPECT_FALSE(mit->isChecked());
    EXPECT_FALSE(ohne->isChecked());
    struct Schritt
    {
        QAbstractButton *klick;
        bool mit;
        bool ohne;
    };
    for (const Schritt &schritt : {Schritt{mit, true, false}, Schritt{ohne, false, true}, Schritt{ohne, true, false},
                                   Schritt{mit, false, true}}) {
        schritt.klick->click();
        EXPECT_EQ(mit->isChecked(), schritt.mit);
        EXPECT_EQ(ohne->isChecked(), schritt.ohne);
    }
    EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Mit")).asString(), "N");
    EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Ohne")).asString(), "J");
}

// What a change brings in past a line's characters or the memo's lines goes,
// with the message; a text within the limits stays as typed.
TEST(Formschmuck, MemoKeptToItsLinesAndCharacters)
{
    Schmuckfamilie familie;
    Formular f(familie);
    auto *memo = qobject_cast<ui::DataMemo *>(f.form.steuerelement(QStringLiteral("DBMemo1")));
    ASSERT_TRUE(memo);
    memo->setFocus();
    const auto einfuegen = [&](const QString &text) {
        QTextCursor ende = memo->textCursor();
        ende.movePosition(QTextCursor::End);
        memo->setTextCursor(ende);
        memo->insertPlainText(text);
    };
    einfuegen(QStringLiteral("Kiste\nSack"));
    EXPECT_EQ(memo->toPlainText(), "Kiste\nSack");
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(platzVoll, ui::ModalResult::Ok);
        einfuegen(QStringLiteral(" und Palette"));
        EXPECT_EQ(memo->toPlainText(), "Kiste\nSack und P") << "ten characters a line";
    }
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(platzVoll, ui::ModalResult::Ok);
        einfuegen(QStringLiteral("\nFass\nEimer"));
        EXPECT_EQ(memo->toPlainText(), "Kiste\nSack und P\nFass") << "three lines";
    }
}

// A memo limited in characters as typed: once full (a line break counting
// two), a character of the limited class is dropped, any other goes in; a
// memo with room takes it.
TEST(Formschmuck, MemoKeptToItsCharactersAsTyped)
{
    Schmuckfamilie familie;
    Eingabeformular form(QStringLiteral("frmZeichen"),
                         {{.steuerelement = QStringLiteral("DBMemo1"), .feld = QStringLiteral("Vermerk"),
                           .kasten = QStringLiteral("Vermerk"), .art = Feldart::Memo,
                           .grenze = {.zeichen = 6, .begrenzt = QStringLiteral("[a-z ]")}}},
                         {}, {familie.quelle.get(), nullptr, nullptr});
    form.show();
    QApplication::setActiveWindow(&form);
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("DBMemo1"));
    ASSERT_TRUE(memo);
    struct Fall
    {
        QString vorher;
        QString getippt;
        bool genommen;
    };
    for (const Fall &fall : {Fall{QStringLiteral("abcdef"), QStringLiteral("g"), false},
                             Fall{QStringLiteral("abcde"), QStringLiteral("f"), true},
                             Fall{QStringLiteral("abcdef"), QStringLiteral("7"), true},
                             Fall{QStringLiteral("ab\ncd"), QStringLiteral("e"), false},
                             Fall{QStringLiteral("ab\nc"), QStringLiteral(" "), true}}) {
        SCOPED_TRACE((fall.vorher + u'+' + fall.getippt).toStdString());
        memo->setPlainText(fall.vorher);
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, fall.getippt);
        QApplication::sendEvent(memo, &taste);
        EXPECT_EQ(memo->toPlainText(), fall.genommen ? fall.vorher + fall.getippt : fall.vorher);
    }
}

} // namespace
