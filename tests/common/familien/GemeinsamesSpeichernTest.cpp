// What a form stores on closing goes into the store together or not at all,
// over every family: the line form's line with the header's counters and
// totals it gives, the entry form's header with its lines. A write refused
// part way (the header's record held elsewhere, the store refusing a row)
// keeps the clerk in the form with what was typed, and stores nothing; the
// next "Schließen" stores it all.
#include "Familienformulare.h"
#include "Verlassenshilfen.h"

#include "common/register/Belegformular.h"
#include "common/register/Zeilensummen.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"

namespace {

using namespace vertrag;


class GemeinsamesSpeichern : public Familienformulare
{
protected:
    QStringList gespeichert(const QString &tabelle) { return daten->zeilenText(tabelle, 3, {}); }

    // What stands in the way of the header's write, and its lifting.
    struct Hindernis
    {
        const char *name;
        std::function<void()> setzen;
        std::function<void()> aufheben;
        QString meldung;
    };
    QList<Hindernis> kopfHindernisse(TfrmRegie &regie, std::unique_ptr<db::Table> &halter)
    {
        const QString kopf = art->tabellen.kopf;
        return {
            {"the header held by another cursor",
             [&regie, &halter, kopf] {
                 halter = std::make_unique<db::Table>(*regie.kopf().database(), kopf);
                 halter->open();
                 ASSERT_TRUE(halter->findKey({3}));
                 halter->edit();
             },
             [&halter] { halter.reset(); }, gesperrt},
            {"the store refusing the header",
             [this, kopf] {
                 daten->ablehnenWenn(kopf, {QStringLiteral("UPDATE")}, QStringLiteral("1 = 1"),
                                     QStringLiteral("Kopf verweigert"));
             },
             [this, kopf] { daten->ablehnenAufheben(kopf, {QStringLiteral("UPDATE")}); }, nichtGespeichert},
        };
    }

    // What in the stored header does not follow its stored lines.
    QStringList kopfAbweichungen(TfrmRegie &regie)
    {
        QStringList abweichungen;
        const int zeilen = daten->zeilenIn(art->tabellen.positionen, 3);
        const QString &anzahl = art->tabellen.positionsanzahl;
        if (!anzahl.isEmpty() && daten->kopffeld(3, anzahl) != QString::number(zeilen))
            abweichungen << anzahl;
        if (art->tabellen.vordruckzaehler && daten->kopffeld(3, QStringLiteral("F5")) != QString::number(zeilen))
            abweichungen << QStringLiteral("F5");
        regie.kopf().refresh();
        const Zeilensummen summen = zeilensummenRechnen(regie.regie(), {});
        for (const auto &[summe, wert] : summen.werte) {
            if (summe.summe.isEmpty() || !wert)
                continue;
            const bool text = daten->kopfDef(summe.summe).type == db::FieldType::Alpha;
            if (daten->kopffeld(3, summe.summe) != (text ? zeilensummeText(summe, *wert) : QString::number(*wert)))
                abweichungen << summe.summe;
        }
        return abweichungen;
    }

    // The first box of the line form the clerk can type "7" into, bound to
    // a field of the line past its key.
    static ui::DataEdit *zeilenbox(Eingabeformular &form)
    {
        for (const Eingabefeld &zeile : form.felder()) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!edit || zeile.quelle != Datenquelle::Positionen || !edit->inputMask().isEmpty()
                || !edit->refusal(QStringLiteral("7")).isEmpty())
                continue;
            const db::Table *zeilen = edit->dataSource()->dataSet();
            if (zeilen->definition().fieldIndex(edit->field()->name()) >= 2)
                return edit;
        }
        return nullptr;
    }
};

// The line form's close posts the line and the family's recount writes the
// header: the header refused under it, the form stays open with the typed
// text, the message said once, and neither line nor header changes in the
// store; lifted, "Schließen" stores the line and the header that follows it.
TEST_P(GemeinsamesSpeichern, TheLineFormStoresItsLineWithTheHeadersCountersAndTotals)
{
    if (!mitFormular() || !art->hatPositionen() || art->position.felder.isEmpty())
        GTEST_SKIP() << "the family has no line form";
    if (!zaehltInDenKopf())
        GTEST_SKIP() << "the family's recount writes nothing into the header";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->zweiZeilen(3);
    std::unique_ptr<db::Table> halter;
    for (const Hindernis &hindernis : kopfHindernisse(*regie, halter)) {
        SCOPED_TRACE(hindernis.name);
        kopfVeralten();
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        db::Table &zeilen = *regie->regie().positionen();
        zeilen.first();
        const QString zeilenTabelle = art->tabellen.positionen;
        bool gezeigt = false;
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
            gezeigt = true;
            QApplication::setActiveWindow(&zeilenform);
            ui::DataEdit *box = zeilenbox(zeilenform);
            if (!box) {
                zeilenform.setModalResult(ui::ModalResult::Cancel);
                return;
            }
            const QString feldname = box->field()->name();
            const QStringList kopfVorher = gespeichert(art->tabellen.kopf);
            const QStringList zeilenVorher = gespeichert(zeilenTabelle);
            hindernis.setzen();
            eintippen(box, QStringLiteral("7"));
            {
                Antworten dialoge;
                zeilenform.setModalResult(ui::ModalResult::Cancel);
                EXPECT_EQ(dialoge.messages.filter(hindernis.meldung).size(), 1)
                    << dialoge.messages.join(u'|').toStdString();
            }
            EXPECT_EQ(gespeichert(zeilenTabelle), zeilenVorher);
            EXPECT_EQ(gespeichert(art->tabellen.kopf), kopfVorher);
            if (art->position.schliesstTrotzSpeicherfehler) {
                // The family's line form closes all the same, its change dropped.
                EXPECT_FALSE(zeilenform.isVisible());
                EXPECT_EQ(zeilen.state(), db::DatasetState::Browse);
                hindernis.aufheben();
                return;
            }
            EXPECT_TRUE(zeilenform.isVisible()) << "the clerk stays in the line form";
            EXPECT_EQ(box->text(), QStringLiteral("7"));
            EXPECT_EQ(zeilen.state(), db::DatasetState::Edit);

            hindernis.aufheben();
            {
                Antworten dialoge;
                zeilenform.setModalResult(ui::ModalResult::Cancel);
                EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            }
            EXPECT_FALSE(zeilenform.isVisible());
            EXPECT_TRUE(gespeichert(zeilenTabelle).contains(zeilenTabelle + u'.' + feldname + QStringLiteral("=7")))
                << gespeichert(zeilenTabelle).join(u'|').toStdString();
            if (zeilenform.isVisible()) {
                zeilen.cancel();
                zeilenform.setModalResult(ui::ModalResult::Cancel);
            }
        });
        {
            RecordingDialogs danach;
            ui::guard([&] { form->positionen().bearbeiten(); });
            EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
        }
        EXPECT_TRUE(gezeigt);
        if (!art->position.schliesstTrotzSpeicherfehler)
            EXPECT_EQ(kopfAbweichungen(*regie), QStringList());
        RecordingDialogs dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// The entry form's close posts its header and its lines: a line the store
// refuses keeps the header's typed text out of the store too, and in its
// box; lifted, "Schließen" stores both.
TEST_P(GemeinsamesSpeichern, TheEntryFormStoresItsHeaderWithItsLines)
{
    if (!mitFormular() || art->zeilentabellen().isEmpty())
        GTEST_SKIP() << "the family has no lines";
    const QString zeilenTabelle = art->zeilentabellen().first();
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    daten->zweiZeilen(3, zeilenTabelle);
    regie->kopf().refresh();
    auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
    db::Table &zeilen = *regie->regie().zeilen(zeilenTabelle);
    zeilen.first();
    ASSERT_FALSE(zeilen.eof());
    // A field of the line past its key, as a grid typed into gives it.
    const db::TableDef &def = zeilen.definition();
    int zeilenfeld = -1;
    for (int i = def.fields.size() - 1; i >= 2; --i) {
        if (def.fields[i].type == db::FieldType::Alpha)
            zeilenfeld = i;
    }
    if (zeilenfeld < 0)
        GTEST_SKIP() << "the lines have no text field";
    const QStringList kopfVorher = gespeichert(art->tabellen.kopf);
    const QStringList zeilenVorher = gespeichert(zeilenTabelle);
    daten->ablehnenWenn(zeilenTabelle, {QStringLiteral("UPDATE")}, QStringLiteral("1 = 1"),
                        QStringLiteral("Zeile verweigert"));
    auto *probebox = qobject_cast<QLineEdit *>(form->steuerelement(probe));
    ASSERT_NE(probebox, nullptr);
    const QString getippt = daten->passend(feld, QStringLiteral("Z"));
    eintippen(probebox, getippt);
    zeilen.edit();
    zeilen.field(zeilenfeld).setAsString(QStringLiteral("7"));
    {
        Antworten dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(dialoge.messages.filter(nichtGespeichert).size(), 1)
            << dialoge.messages.join(u'|').toStdString();
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(probebox->text(), getippt);
    EXPECT_EQ(regie->kopf().state(), db::DatasetState::Edit);
    EXPECT_EQ(zeilen.state(), db::DatasetState::Edit);
    EXPECT_EQ(zeilen.field(zeilenfeld).asString(), QStringLiteral("7"));
    EXPECT_EQ(gespeichert(art->tabellen.kopf), kopfVorher) << "the header waits for its lines";
    EXPECT_EQ(gespeichert(zeilenTabelle), zeilenVorher);

    daten->ablehnenAufheben(zeilenTabelle, {QStringLiteral("UPDATE")});
    {
        RecordingDialogs dialoge;
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(daten->kopffeld(3, feld), getippt);
    EXPECT_TRUE(
        gespeichert(zeilenTabelle).contains(zeilenTabelle + u'.' + def.fields[zeilenfeld].name + QStringLiteral("=7")));
}

INSTANTIATE_TEST_SUITE_P(Familien, GemeinsamesSpeichern,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
