// What a family's own forms do with a wrong text, where they say it
// themselves (the engine's general refusal gives way to them): the message
// as the text comes in, with real message boxes, the text staying in the
// box with the clerk typing on after it, and what the boxes computed from
// it and the field then hold.
#include "Familienformulare.h"

#include "support/EchteMeldungen.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace vertrag;

const QString ungueltigTnt = QStringLiteral("Ungültige Eingabe !");
const QString ungueltigTara = QStringLiteral("Ungültige Eingabe");
const QString keineZahlDv1 = QStringLiteral("Sie haben keinen gültigen Gleitkommawert eingegeben!\nBitte Wiederholen!");
const QString buchstaben = QStringLiteral("Durch die Eingaben von Buchstaben oder Zeichen kann die \r"
                                          "automatische Berechnung nicht fehlerfrei durchgeführt werden!");

struct FalscherText
{
    const char *familie;
    bool zeile;        // on the line form, else the entry form
    const char *box;
    // Typed into the form's other boxes first, in order.
    QList<std::pair<const char *, const char *>> vorher;
    QString text;
    bool eingefuegt;   // pasted whole, else typed key by key
    QStringList meldungen;
    QString danach;     // the box's text
    QString feld;       // what its field holds
    // A box computed from it, and its text.
    const char *folge;
    QString folgeText;
};

const QList<FalscherText> falscheTexte{
    // Packages: a sign is part of the whole number, the lone sign is not.
    {"TntWeltweitFrachtbrief", false, "DBEdit37", {{"DBEdit36", "2"}}, QStringLiteral("-5"), false, {ungueltigTnt},
     QStringLiteral("-5"), QStringLiteral("-5"), "DBEdit60", QStringLiteral("-3")},
    {"TntWeltweitFrachtbrief", false, "DBEdit37", {{"DBEdit36", "2"}, {"DBEdit37", "4"}}, QStringLiteral("NaN"), false,
     {ungueltigTnt, ungueltigTnt, ungueltigTnt}, QStringLiteral("NaN"), QStringLiteral("4"), "DBEdit60",
     QStringLiteral("6")},
    // Kilograms: what does not convert stays in the box, the total and
    // the field keep the last number.
    {"TntWeltweitFrachtbrief", false, "DBEdit40", {{"DBEdit41", "3"}}, QStringLiteral("12a"), true, {ungueltigTnt},
     QStringLiteral("12a"), QString(), "DBEdit61", QStringLiteral("3")},
    {"TntWeltweitFrachtbrief", false, "DBEdit40", {{"DBEdit41", "3"}}, QStringLiteral("12a5"), false,
     {ungueltigTnt, ungueltigTnt}, QStringLiteral("12a5"), QStringLiteral("12"), "DBEdit61", QStringLiteral("15")},
    {"TntWeltweitFrachtbrief", false, "DBEdit40", {{"DBEdit41", "3"}}, QStringLiteral("-5"), true, {},
     QStringLiteral("-5"), QStringLiteral("-5"), "DBEdit61", QStringLiteral("-2")},
    // Longer than the box: refused whole with the box's message.
    {"TntWeltweitFrachtbrief", false, "DBEdit40", {{"DBEdit41", "3"}, {"DBEdit40", "7"}}, QStringLiteral("1,8e308"), true,
     {ungueltigTnt}, QStringLiteral("7"), QStringLiteral("7"), "DBEdit61", QStringLiteral("10")},
    {"TntWeltweitFrachtbrief", false, "DBEdit44", {{"DBEdit40", "3"}, {"DBEdit41", ""}, {"DBEdit44", "5"}}, QStringLiteral("25x"), false,
     {ungueltigTnt}, QStringLiteral("25x"), QStringLiteral("25"), "DBEdit61", QStringLiteral("3,25")},
    // The tare: said only while both weights are filled, and it stays.
    {"Packliste", true, "DBEdit5", {{"DBEdit5", "12,5"}, {"DBEdit6", "10"}}, QStringLiteral("13x"), false,
     {ungueltigTara}, QStringLiteral("13x"), QStringLiteral("13"), "DBEdit7", QStringLiteral("3")},
    {"Packliste", true, "DBEdit5", {{"DBEdit6", ""}}, QStringLiteral("13x"), false, {}, QStringLiteral("13x"),
     QStringLiteral("13"), nullptr, {}},
    // D.V.1: each key's check; the text stays as typed, the totals as
    // they were.
    {"Zollwertanmeldung", true, "DBEditDV15_2", {{"DBEditDV13a_2", "10"}}, QStringLiteral("12a5"), false,
     {keineZahlDv1, keineZahlDv1}, QStringLiteral("12a5"), QStringLiteral("12a5"), "DBEditDV18_2",
     QStringLiteral("22,00")},
    // The import's tax boxes: the first key that is no digit warns once, and
    // is taken.
    {"Einfuhranmeldung", true, "DBEdit47_2_1", {}, QStringLiteral("1a0b"), false, {buchstaben}, QStringLiteral("1a0b"),
     QStringLiteral("1a0b"), nullptr, {}},
};

class FalscheTexte : public Familienformulare
{
};

TEST_P(FalscheTexte, TheFamilysOwnWordsForAWrongText)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    QList<const FalscherText *> eigene;
    for (const FalscherText &fall : falscheTexte) {
        if (QString::fromLatin1(fall.familie) == QString::fromLatin1(familie.name))
            eigene << &fall;
    }
    if (eigene.isEmpty())
        GTEST_SKIP() << "the family's forms say nothing of their own of a wrong text";
    QSet<const FalscherText *> gesehen;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &) {
        for (const FalscherText *fall : std::as_const(eigene)) {
            auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(QString::fromLatin1(fall->box)));
            if (!edit || fall->zeile != (qobject_cast<Positionsformular *>(&form) != nullptr))
                continue;
            gesehen.insert(fall);
            SCOPED_TRACE(std::string(fall->box) + ": " + fall->text.toStdString());
            {
                RecordingDialogs vorher;
                for (const auto &[box, text] : fall->vorher) {
                    auto *andere = qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(box)));
                    ASSERT_NE(andere, nullptr) << box;
                    eintippen(andere, QString::fromUtf8(text));
                }
                // Stored, as a record is when the form shows it: the first
                // key puts it into edit.
                edit->dataSource()->dataSet()->checkBrowseMode();
                form.fokusAuf(edit);
                QApplication::processEvents();
                edit->selectAll();
            }
            EchteMeldungen meldungen;
            if (fall->eingefuegt) {
                QGuiApplication::clipboard()->setText(fall->text);
                QKeyEvent einfuegen(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QApplication::sendEvent(edit, &einfuegen);
                QKeyEvent los(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
                QApplication::sendEvent(edit, &los);
            } else {
                // Each key once the box before has been answered, as the clerk types.
                for (const QChar zeichen : fall->text)
                    tastaturTippen(form, QString(zeichen));
            }
            for (int runde = 0; runde < 5; ++runde)
                QApplication::processEvents();
            EXPECT_EQ(meldungen.texte.join(u'|').toStdString(),
                      fall->meldungen.join(u'|').replace(u'\r', u'\n').toStdString());
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(edit->text(), fall->danach);
            EXPECT_EQ(edit->field()->asString(), fall->feld);
            if (fall->folge) {
                auto *folge = qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(fall->folge)));
                ASSERT_NE(folge, nullptr);
                EXPECT_EQ(folge->text(), fall->folgeText);
            }
            RecordingDialogs danach;
            tasteDruecken(Qt::Key_Escape);
        }
    });
    EXPECT_EQ(gesehen.size(), eigene.size()) << "a box of the table is on none of the family's forms";
}

INSTANTIATE_TEST_SUITE_P(Familien, FalscheTexte,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
