// The line sums a family shows in a control of its entry form rather than
// storing them, over every family that declares one: they stand as soon as
// the form shows a document, as they stand after a change of the lines.

#include "AlleRegister.h"

#include "platform/sys/GermanFormat.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace gezeigteSummen {

using Positionssumme = Belegart::Tabellen::Positionssumme;

class GezeigteSummen : public SpeicherTest<Programmspeicher>
{
protected:
    // The document's lines, numbered from 1, each with the summed field
    // holding the value (as typed where the field is text).
    void zeilen(const Belegart &art, const Positionssumme &summe, qint64 nummer, const QList<QVariant> &werte)
    {
        db::Database &datenbank = daten->datenbank;
        const db::TableDef def = datenbank.tableDef(art.tabellen.positionen);
        const QString tabelle = datenbank.quote(datenbank.storeTableName(art.tabellen.positionen));
        const QString beleg = datenbank.quote(def.fields.value(0).name);
        const QString position = datenbank.quote(def.fields.value(1).name);
        datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabelle, beleg), {nummer});
        for (int pos = 1; pos <= werte.size(); ++pos)
            datenbank.execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                                  .arg(tabelle, beleg, position, datenbank.quote(summe.feld)),
                              {nummer, pos, werte[pos - 1]});
    }
};

QStringList gezeigt(const Belegformular &form, const QList<Positionssumme> &summen)
{
    QStringList texte;
    for (const Positionssumme &summe : summen) {
        const auto *anzeige = qobject_cast<const QLineEdit *>(form.steuerelement(summe.steuerelement));
        texte << (anzeige ? anzeige->text() : QStringLiteral("(kein Feld)"));
    }
    return texte;
}

// Opened on a document, and after the header moves to another, each shown
// sum reads what a change of the lines would show; a line whose text is no
// number leaves it empty, without a message (that comes with the next change
// of the lines).
TEST_P(GezeigteSummen, StandWheneverTheFormShowsADocument)
{
    bool geprueft = false;
    for (const Registerart &art : alleRegister()) {
        QList<Positionssumme> summen;
        for (const Positionssumme &summe : art.art().tabellen.positionssummen) {
            if (!summe.steuerelement.isEmpty() && summe.anlass.isEmpty() && !summe.feld.isEmpty())
                summen << summe;
        }
        if (summen.isEmpty())
            continue;
        SCOPED_TRACE(art.name);
        geprueft = true;
        std::unique_ptr<TfrmRegie> regie = art.erzeugen(daten->datenbank);
        for (int nummer = 2; nummer <= 4; ++nummer)
            regie->regie().neuerBeleg(nummer);
        const db::TableDef zeilendef = daten->datenbank.tableDef(art.art().tabellen.positionen);
        const auto alsText = [&zeilendef](const Positionssumme &summe) {
            return zeilendef.fields.value(zeilendef.fieldIndex(summe.feld)).type == db::FieldType::Alpha;
        };
        for (const Positionssumme &summe : std::as_const(summen)) {
            const bool text = alsText(summe);
            const auto wert = [text](double zahl) {
                return text ? QVariant(sys::german::formatShortest(zahl)) : QVariant(zahl);
            };
            zeilen(art.art(), summe, 2, {wert(2), wert(3.5)});
            zeilen(art.art(), summe, 3, {wert(7)});
            if (text)
                zeilen(art.art(), summe, 4, {QStringLiteral("viel")});
        }
        regie->kopf().refresh();
        regie->show();
        ASSERT_TRUE(regie->kopf().findKey({2}));
        RecordingDialogs dialoge;
        Belegformular form(*regie, QStringLiteral("BelegNr: 2"));
        form.show();
        for (const qint64 nummer : {2, 3}) {
            SCOPED_TRACE(nummer);
            if (nummer != 2) {
                ASSERT_TRUE(regie->kopf().findKey({nummer}));
            }
            const QStringList beimZeigen = gezeigt(form, summen);
            EXPECT_FALSE(beimZeigen.contains(QString()));
            ASSERT_TRUE(form.positionssummenSpeichern());
            EXPECT_EQ(beimZeigen, gezeigt(form, summen));
        }
        if (std::ranges::any_of(summen, alsText)) {
            ASSERT_TRUE(regie->kopf().findKey({4}));
            EXPECT_TRUE(gezeigt(form, summen).contains(QString()));
        }
        EXPECT_EQ(dialoge.messages, QStringList());
        form.setModalResult(ui::ModalResult::Cancel);
        regie->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_TRUE(geprueft) << "no family shows a line sum";
}

SPEICHER_TESTS(GezeigteSummen);

} // namespace gezeigteSummen
