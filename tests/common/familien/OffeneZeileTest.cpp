// A line another workstation has open in its line form, something typed
// into it, is held as the record its clerk chose, over every family and
// each line table with a line form: this clerk's delete of the line before
// it, or an insert before it, would give it another number, and is refused
// however it starts, with one message naming the document; nothing is
// deleted, moved or inserted, and his list shows the store. The other
// clerk's close then stores what he typed on his line.
#include "Wahlzeilen.h"

#include "common/register/Belegsperre.h"

namespace {

using namespace vertrag;

class OffeneZeile : public Wahlzeilen
{
protected:
    // The other workstation's line in the table open in its form (the
    // calculation line's dialog for the order's calculation lines), "7"
    // typed, what this clerk does meanwhile, the form closed. The field
    // typed into; empty when no form came.
    QString offenHalten(Belegformular &andere, const QString &tabelle, const std::function<void()> &inzwischen)
    {
        if (tabelle == QStringLiteral("TEXTE")) {
            QString feld;
            ModalForms formulare;
            formulare.whenShown<TfrmTexte_e>([&](TfrmTexte_e &dialog) {
                eintippen(dialog.DBEdit1, QStringLiteral("7"));
                feld = dialog.DBEdit1->field()->name();
                inzwischen();
                dialog.setModalResult(ui::ModalResult::Ok);
            });
            ui::guard([&] { andere.zeilen(tabelle)->bearbeiten(); });
            return feld;
        }
        for (const Zeilenknopf &knopf : zeilenknoepfe(*art, andere)) {
            if (knopf.tabelle.compare(tabelle, Qt::CaseInsensitive) == 0)
                return zeilenformZumachen(Schliessweg::Menue, [&] { knopf.zeilen->bearbeiten(); }, inzwischen).feld;
        }
        return {};
    }

    // The line tables the other workstation edits a line of in a form.
    QList<Wahltabelle> offeneTabellen(Belegformular &andere)
    {
        QStringList namen;
        for (const Zeilenknopf &knopf : zeilenknoepfe(*art, andere))
            namen << knopf.tabelle;
        if (EingabePositionen *texte = andere.zeilen(QStringLiteral("TEXTE")); texte && texte->positionsformular)
            namen << QStringLiteral("TEXTE");
        QList<Wahltabelle> tabellen;
        for (const QString &name : std::as_const(namen)) {
            if (std::optional<Wahltabelle> t = zeilentabelle(name))
                tabellen << *t;
        }
        return tabellen;
    }

    // The field of the table's line `n` as stored.
    QString gespeicherterWert(const Wahltabelle &t, int n, const QString &feld)
    {
        QVariantList werte = t.vorneWerte;
        werte << nummer(t, n);
        return daten
            ->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 = ?")
                       .arg(daten->datenbank.quote(feld), daten->tabelle(t.name), bedingung(t), daten->datenbank.quote(t.nummer)),
                   werte)
            .toString()
            .trimmed();
    }
};

// The other workstation has line 2 open in its form, "7" typed; this clerk,
// on line 1, deletes it or inserts a line before it, every way: refused
// before the question or dialog that would ask him more.
TEST_P(OffeneZeile, ALineOpenInAnotherWorkstationsFormKeepsItsNumber)
{
    if (!form)
        GTEST_SKIP() << "the family has no entry form";
    if (art->regie.exklusiv)
        GTEST_SKIP() << "one workstation at a time holds the family's register";
    std::unique_ptr<TfrmRegie> andereRegie;
    {
        RecordingDialogs nein;
        andereRegie = std::make_unique<TfrmRegie>(*art, anderer->datenbank());
    }
    std::unique_ptr<Belegformular> andere = belegDreiOeffnen(*andereRegie);
    const QList<Wahltabelle> tabellen = offeneTabellen(*andere);
    if (tabellen.isEmpty())
        GTEST_SKIP() << "the family edits no line told apart by a text in a form";
    const QString gesperrt = belegGesperrt(*art, 3);
    for (const Wahltabelle &t : tabellen) {
        SCOPED_TRACE(t.name.toStdString());
        for (const Wahlweg &weg : wege(t.name)) {
            if (!weg.nummeriert)
                continue;
            SCOPED_TRACE(weg.name.toStdString());
            allesNeu();
            aufZeile(t, 1);
            db::Table &andereZeilen = *andereRegie->regie().zeilen(t.name);
            andereZeilen.refresh();
            andereZeilen.first();
            andereZeilen.next();
            const QStringList vorher = gespeichert(t);
            Fehlerberichte berichte;
            Antworten dialoge;
            QStringList gesagt;
            const QString feld = offenHalten(*andere, t.name, [&] {
                // Refused before any question or dialog of its own.
                ModalForms formulare;
                formulare.failIfShown<TfrmTexte_e>();
                weg.tun();
                gesagt = dialoge.mitteilungen;
                EXPECT_FALSE(dialoge.messages.contains(QStringLiteral("Datensatz löschen?")));
                EXPECT_EQ(gespeichert(t), vorher) << "nothing deleted, moved or inserted";
                EXPECT_EQ(regie->regie().zeilen(t.name)->state(), db::DatasetState::Browse);
                EXPECT_EQ(zeilentext(gezeigt(t)), zeilentext(vorher)) << "the list as the store holds it";
            });
            ASSERT_FALSE(feld.isEmpty()) << "the other workstation's line form came";
            EXPECT_EQ(gesagt, QStringList{gesperrt});
            EXPECT_EQ(dialoge.mitteilungen, QStringList{gesperrt}) << "the other clerk's close says nothing";
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
            QStringList danach = vorher;
            if (feld.compare(t.text, Qt::CaseInsensitive) == 0)
                danach[1] = QStringLiteral("2 7");
            EXPECT_EQ(gespeichert(t), danach) << "the lines 1..n as they were";
            EXPECT_EQ(gespeicherterWert(t, 2, feld), QStringLiteral("7")) << "what the other clerk typed, on his line";
        }
    }
    formularVerwerfen(andere);
}

INSTANTIATE_TEST_SUITE_P(Familien, OffeneZeile,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
