// Computed boxes and rules of an entry form's declaration: a total typed key
// by key with its refusal, a field computed from its source fields while
// typing, a rule run as an edit is left (the boxes it computes, the group it
// marks, the record posted), and an edit's length and character filter.
#include "RegisterTestbasis.h"
#include "support/Eigentabelle.h"
#include "support/Eingabehilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/eingabe/Eingabeformular.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"

#include <gtest/gtest.h>

namespace feldregeln {

const QString ungueltig = QStringLiteral("Keine Zahl!");

db::TableDef regeltabelle()
{
    using enum db::FieldType;
    db::TableDef def{.name = QStringLiteral("REGELN"), .primaryKey = {QStringLiteral("BelegNr")}};
    def.fields << db::FieldDef{QStringLiteral("BelegNr"), Long};
    for (const char *name : {"Stueck1", "Stueck2", "Kilo", "Gramm", "Basis", "Satz", "Betrag", "Code", "Voll", "Leer", "Rest"})
        def.fields << db::FieldDef{QString::fromLatin1(name), Alpha, 10};
    def.fields << db::FieldDef{QStringLiteral("Summe"), Alpha, 6} << db::FieldDef{QStringLiteral("Gewicht"), Alpha, 8};
    return def;
}

struct Regelfamilie : Testfamilie, Eigentabelle
{
    Regelfamilie()
        : Eigentabelle(datenbank, regeltabelle(), QStringLiteral("INSERT INTO \"REGELN\" (\"BelegNr\") VALUES (1)"))
    {
    }
};

// The amount is base times rate; a base that is no number is refused, a
// rate that is none marks the line.
Verlassensregel betragsregel(bool basis)
{
    const auto nurZahlen = [](const Formtexte &, const QString &getippt) {
        bool zahl = false;
        getippt.toDouble(&zahl);
        return zahl || getippt.isEmpty() ? QString() : ungueltig;
    };
    return {
        .pruefen = basis ? std::function<QString(const Formtexte &, const QString &)>(nurZahlen) : nullptr,
        .rechnen = [](const Formtexte &texte) -> std::optional<Regelergebnis> {
            bool basisZahl = false;
            bool satzZahl = false;
            const double basis = texte(QStringLiteral("edBasis")).toDouble(&basisZahl);
            const double satz = texte(QStringLiteral("edSatz")).toDouble(&satzZahl);
            const QStringList linie{QStringLiteral("edBasis"), QStringLiteral("edSatz"), QStringLiteral("edBetrag")};
            if (!basisZahl || !satzZahl)
                return Regelergebnis{.marken = {{linie, true}}};
            return Regelergebnis{.texte = {{QStringLiteral("edBetrag"), QString::number(basis * satz)}},
                                 .marken = {{linie, false}}};
        },
        .buchen = true,
    };
}

QList<Eingabefeld> regelfelder()
{
    const QString k = QStringLiteral("1 Waren");
    const auto edit = [&](const char *name, const char *feld) {
        return Eingabefeld{.steuerelement = QString::fromLatin1(name), .feld = QString::fromLatin1(feld), .kasten = k};
    };
    QList<Eingabefeld> felder{edit("edStueck1", "Stueck1"), edit("edStueck2", "Stueck2"), edit("edKilo", "Kilo"),
                              edit("edGramm", "Gramm"),     edit("edSumme", "Summe"),     edit("edGewicht", "Gewicht"),
                              edit("edBasis", "Basis"),     edit("edSatz", "Satz"),       edit("edBetrag", "Betrag"),
                              edit("edCode", "Code"),       edit("DBEdit1", "Voll"),      edit("DBEdit2", "Leer"),
                              edit("DBEdit3", "Rest")};
    felder[0].platz = {0, 0, 1000, 1000};
    felder[4].art = getippteSumme({{.boxen = {QStringLiteral("edStueck1"), QStringLiteral("edStueck2")}}}, ungueltig);
    felder[5].art = getippteSumme({{.boxen = {QStringLiteral("edKilo")}},
                                   {.boxen = {QStringLiteral("edGramm")}, .nachkomma = true, .stellen = 3}},
                                  ungueltig);
    felder[6].art.verlassen = betragsregel(true);
    felder[7].art.verlassen = betragsregel(false);
    felder[9].art.tippLaenge = 3;
    felder[9].art.tippZeichen = QStringLiteral("[0-9A-F]");
    // Full less empty, named by field: the boxes' names say nothing.
    felder[12].art = beimTippenBerechnet(
        {.quellen = {QStringLiteral("voll"), QStringLiteral("Leer")},
         .regel = [](const QStringList &werte) -> Tippwert {
             if (werte[0].isEmpty() || werte[1].isEmpty())
                 return {};
             bool voll = false;
             bool leer = false;
             const int rest = werte[0].toInt(&voll) - werte[1].toInt(&leer);
             return voll && leer ? Tippwert{.wert = QString::number(rest)} : Tippwert{.ungueltig = true};
         },
         .meldung = ungueltig});
    return felder;
}

struct Formular
{
    explicit Formular(Regelfamilie &familie)
        : form(QStringLiteral("frmRegeln"), regelfelder(), {}, {familie.quelle.get(), nullptr, nullptr})
    {
        eingabeZeigen(form);
    }
    QLineEdit *box(const char *name) { return steuerelementVon(form, name); }

    Eingabeformular form;
};

// Each key typed in a box of a total sets the total from all its boxes; a
// text that is no number, or one with which the total would not fit its
// box, gets the message, the total stays and the clerk stays in the box.
TEST(Feldregeln, TypedTotalsFollowEveryKeyAndRefuseWhatTheyCannotTake)
{
    Regelfamilie familie;
    Formular f(familie);
    struct Schritt
    {
        const char *box;
        QString text;
        QString stueck;     // the totals after it
        QString gewicht;
        bool verweigert = false;
    };
    for (const Schritt &schritt : {Schritt{"edStueck1", "12", "12", ""},
                                   Schritt{"edStueck2", "3", "15", ""},
                                   Schritt{"edKilo", "2", "15", "2"},
                                   Schritt{"edGramm", "5", "15", "2,5"},
                                   Schritt{"edGramm", "125", "15", "2,125"},
                                   Schritt{"edStueck2", "3x", "15", "2,125", true},
                                   Schritt{"edStueck2", "3", "15", "2,125"},
                                   Schritt{"edStueck1", "999999", "15", "2,125", true},
                                   Schritt{"edGramm", "1234", "15", "2,125", true},
                                   Schritt{"edGramm", "", "15", "2"}}) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(schritt.box), schritt.text).toStdString());
        ScriptedDialogs dialoge;
        if (schritt.verweigert)
            dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        eintippen(f.box(schritt.box), schritt.text);
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(f.box("edSumme")->text(), schritt.stueck);
        EXPECT_EQ(f.box("edGewicht")->text(), schritt.gewicht);
        if (schritt.verweigert) {
            dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
            f.box("edCode")->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), f.box(schritt.box)) << "the clerk stays in the box";
            eintippen(f.box(schritt.box), QString());
            eintippen(f.box(schritt.box), schritt.box == QStringLiteral("edStueck1") ? QStringLiteral("12")
                                          : schritt.box == QStringLiteral("edGramm") ? QStringLiteral("125")
                                                                                      : QStringLiteral("3"));
        }
    }
}

// Leaving an edit runs its rule: a refused text keeps the clerk there and
// writes nothing; a taken one writes what the rule computes, marks or
// unmarks its group and posts the record.
TEST(Feldregeln, ALeaveRuleComputesMarksAndPosts)
{
    Regelfamilie familie;
    Formular f(familie);
    QLineEdit *basis = f.box("edBasis");
    QLineEdit *satz = f.box("edSatz");
    QLineEdit *betrag = f.box("edBetrag");
    const auto verlassen = [&](QLineEdit *box, const QString &text) {
        eintippen(box, text);
        f.box("edCode")->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    };
    verlassen(basis, QStringLiteral("200"));
    verlassen(satz, QStringLiteral("%"));
    for (QLineEdit *box : {basis, satz, betrag})
        EXPECT_TRUE(box->font().bold()) << "a rate that is no number marks the line";
    verlassen(satz, QStringLiteral("0.5"));
    EXPECT_EQ(betrag->text(), "100");
    for (QLineEdit *box : {basis, satz, betrag})
        EXPECT_FALSE(box->font().bold());
    EXPECT_EQ(familie.tabelle->state(), db::DatasetState::Browse) << "posted";
    EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Betrag")).asString(), "100");
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        verlassen(basis, QStringLiteral("viel"));
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(QApplication::focusWidget(), basis);
    EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Basis")).asString(), "200");
    EXPECT_EQ(betrag->text(), "100");
    verlassen(basis, QStringLiteral("300"));
    EXPECT_EQ(betrag->text(), "150");
}

// A field computed while typing follows every key in the box of either
// source field into its record; while a source is empty it stays, and an
// input that is no number gets the message and leaves it as it was. A
// record shown is not computed anew.
TEST(Feldregeln, AFieldComputedWhileTypingFollowsItsSourceFields)
{
    Regelfamilie familie;
    familie.tabelle->edit();
    familie.tabelle->fieldByName(QStringLiteral("Rest")).setAsString(QStringLiteral("7"));
    familie.tabelle->fieldByName(QStringLiteral("Voll")).setAsString(QStringLiteral("1"));
    familie.tabelle->fieldByName(QStringLiteral("Leer")).setAsString(QStringLiteral("1"));
    familie.tabelle->post();
    Formular f(familie);
    EXPECT_EQ(f.box("DBEdit3")->text(), "7") << "showing the record computes nothing";
    struct Schritt
    {
        const char *box;
        const char *text;
        const char *rest;
        bool meldung = false;
    };
    for (const Schritt &schritt : {Schritt{"DBEdit1", "", "7"},
                                   Schritt{"DBEdit1", "12", "11"},
                                   Schritt{"DBEdit2", "5", "7"},
                                   Schritt{"DBEdit2", "x", "7", true},
                                   Schritt{"DBEdit2", "", "7"},
                                   Schritt{"DBEdit2", "2", "10"},
                                   Schritt{"DBEdit1", "20", "18"}}) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(schritt.box), QString::fromLatin1(schritt.text)).toStdString());
        ScriptedDialogs dialoge;
        if (schritt.meldung)
            dialoge.answerMessage(ungueltig, ui::ModalResult::Ok);
        eintippen(f.box(schritt.box), QString::fromLatin1(schritt.text));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Rest")).asString(), QString::fromLatin1(schritt.rest));
        EXPECT_EQ(f.box("DBEdit3")->text(), QString::fromLatin1(schritt.rest));
    }
}

// An edit takes as typed only so many characters of its class; what the
// form writes itself is not cut.
TEST(Feldregeln, AnEditTakesOnlyItsCharactersAndLength)
{
    Regelfamilie familie;
    Formular f(familie);
    QLineEdit *code = f.box("edCode");
    code->setFocus(Qt::OtherFocusReason);
    for (const QChar zeichen : QStringLiteral("1x2-FG9A"))
        tasteDruecken(0, QString(zeichen));
    EXPECT_EQ(code->text(), "12F");
    f.form.schreiben(QStringLiteral("edCode"), QStringLiteral("ABCDEF"));
    EXPECT_EQ(familie.tabelle->fieldByName(QStringLiteral("Code")).asString(), "ABCDEF");
}

} // namespace feldregeln
