// What another workstation did while a form was open never traps the clerk,
// over every family: the document it deleted, the line limit it reached, a
// line it stored under the number the new line shows. One message with the
// reason, nothing in the error report, and the form closes; a new line that
// can no longer be stored goes as a refused one does.
#include "Schliesswege.h"
#include "Verlassenshilfen.h"
#include "Zeilenknopfformulare.h"

#include "support/PressKey.h"

#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QLineEdit>

namespace {

using namespace vertrag;

const QString inzwischenGeloescht = QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht.");

const Schliessweg schliesswege[] = {Schliessweg::Menue, Schliessweg::Fensterknopf, Schliessweg::Enter,
                                    Schliessweg::Esc};

// A line added by the list's button: "7" typed into its line form, what
// another workstation does meanwhile, the form closed that way; one close
// closes it (a form left open is closed past its own close).
void neueZeileZumachen(EingabePositionen &zeilen, Schliessweg weg, const std::function<void()> &inzwischen = {})
{
    const Zeilenformschluss schluss = zeilenformZumachen(weg, [&] { zeilen.hinzufuegen(); }, inzwischen);
    EXPECT_TRUE(schluss.gezeigt);
    EXPECT_FALSE(schluss.offen) << "one close closes the line form";
}

class FremdeAenderung : public Zeilenknopfformulare
{
protected:
    // Another workstation stores a line of document 3 under that number in
    // the table (and its number text, where the lines have one).
    void zeileSpeichern(const QString &tabelle, int nummer)
    {
        const bool positionen = tabelle.compare(art->tabellen.positionen, Qt::CaseInsensitive) == 0;
        const db::TableDef *def = db::Schema::find(tabelle);
        QStringList spalten{def->fields[0].name};
        QVariantList werte{3};
        if (!positionen || !art->tabellen.nurPositionstext) {
            spalten << def->fields[1].name;
            werte << nummer;
        }
        if (positionen && !art->tabellen.positionstext.isEmpty()) {
            spalten << art->tabellen.positionstext;
            werte << QString::number(nummer);
        }
        for (QString &spalte : spalten)
            spalte = daten->datenbank.quote(spalte);
        daten->datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(daten->tabelle(tabelle), spalten.join(u','),
                                          QStringList(spalten.size(), QStringLiteral("?")).join(u',')),
                                 werte);
    }
};

// Another workstation deleted the document (a range delete goes ahead
// whoever shows it) while its entry form was open; a line added then, its
// form and the entry form closed, however the close starts: the reason said
// once, each form closed by the one close, no line stored without its
// header, nothing in the error report.
TEST_P(FremdeAenderung, ADocumentDeletedMeanwhileClosesItsFormsWithOneMessage)
{
    for (Schliessweg weg : schliesswege) {
        SCOPED_TRACE(schliesswegName(weg));
        auto beleg = zeilenknoepfeOeffnen();
        if (!beleg)
            GTEST_SKIP() << "the family adds no line through a line form";
        auto &[regie, form, knoepfe] = *beleg;
        for (const Zeilenknopf &knopf : knoepfe) {
            SCOPED_TRACE(knopf.tabelle.toStdString());
            belegEntfernen();
            Fehlerberichte berichte;
            Antworten dialoge;
            neueZeileZumachen(*knopf.zeilen, weg);
            EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), inzwischenGeloescht.toStdString());
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
            EXPECT_EQ(daten->zeilen(3), 0) << "no line without its header";
            EXPECT_FALSE(daten->vorhanden(3));
            EXPECT_EQ(regie->regie().zeilen(knopf.tabelle)->state(), db::DatasetState::Browse)
                << "the list shows no line that is not stored";
        }
        // Typed into the header, which is gone as well: said once, and the
        // entry form closes all the same.
        Fehlerberichte berichte;
        Antworten dialoge;
        auto *probebox = qobject_cast<QLineEdit *>(form->steuerelement(probe));
        ASSERT_NE(probebox, nullptr);
        form->fokusAuf(probebox);
        eintippen(probebox, daten->passend(feld, QStringLiteral("Z")));
        zumachenOderPerMenue(*form, weg);
        EXPECT_FALSE(form->isVisible()) << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(dialoge.messages.filter(inzwischenGeloescht).size(), dialoge.messages.size());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(daten->zeilen(3), 0);
        EXPECT_FALSE(daten->vorhanden(3));
        if (form->isVisible())
            form->QDialog::done(ui::ModalResult::Cancel);
    }
}

// A row typed into a list of the entry form while another workstation
// deleted the document: the close says why once, stores no line and
// closes, however it starts.
TEST_P(FremdeAenderung, ARowTypedIntoTheListOfADocumentDeletedMeanwhileGoesWithOneMessage)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    for (Schliessweg weg : schliesswege) {
        SCOPED_TRACE(schliesswegName(weg));
        belegEntfernen();
        // Whatever the register still says as it closes.
        RecordingDialogs zuletzt;
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        QList<db::Table *> listen;
        for (const Eingabefeld &zeile : form->felder()) {
            auto *grid = qobject_cast<ui::DataGrid *>(form->steuerelement(zeile.steuerelement));
            if (grid && !grid->isReadOnly() && grid->dataSource() && grid->dataSource()->dataSet())
                listen << grid->dataSource()->dataSet();
        }
        if (listen.isEmpty()) {
            RecordingDialogs dialoge;
            form->setModalResult(ui::ModalResult::Cancel);
            GTEST_SKIP() << "the entry form has no list to type lines into";
        }
        belegEntfernen();
        for (db::Table *zeilen : std::as_const(listen)) {
            // The new row the clerk types into, a text past its key.
            zeilen->append();
            for (int i = zeilen->fieldCount() - 1; i >= 2; --i) {
                if (zeilen->field(i).type() == db::FieldType::Alpha) {
                    zeilen->field(i).setAsString(QStringLiteral("7"));
                    break;
                }
            }
        }
        Fehlerberichte berichte;
        Antworten dialoge;
        zumachenOderPerMenue(*form, weg);
        EXPECT_FALSE(form->isVisible()) << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(dialoge.messages.filter(inzwischenGeloescht).size(), dialoge.messages.size());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(daten->zeilen(3), 0) << "no line without its header";
        for (db::Table *zeilen : std::as_const(listen))
            zeilen->cancel();
        if (form->isVisible())
            form->QDialog::done(ui::ModalResult::Cancel);
    }
}

// "bearbeiten" on a line another workstation deleted with its document
// says so once and opens no form; the list then shows what is left.
TEST_P(FremdeAenderung, EditingALineDeletedMeanwhileSaysSoOnce)
{
    auto beleg = zeilenknoepfeOeffnen();
    if (!beleg)
        GTEST_SKIP() << "the family adds no line through a line form";
    auto &[regie, form, knoepfe] = *beleg;
    for (const Zeilenknopf &knopf : knoepfe)
        regie->regie().zeilen(knopf.tabelle)->first();
    belegEntfernen();
    for (const Zeilenknopf &knopf : knoepfe) {
        SCOPED_TRACE(knopf.tabelle.toStdString());
        db::Table &tabelle = *regie->regie().zeilen(knopf.tabelle);
        ASSERT_FALSE(tabelle.isEmpty());
        Fehlerberichte berichte;
        Antworten dialoge;
        {
            ModalForms formulare;
            formulare.failIfShown<Positionsformular>();
            ui::guard([&] { knopf.zeilen->bearbeiten(); });
        }
        EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), inzwischenGeloescht.toStdString());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_TRUE(tabelle.isEmpty()) << "the list shows what is left";
    }
    RecordingDialogs dialoge;
    zumachenOderPerMenue(*form, Schliessweg::Menue);
    EXPECT_FALSE(form->isVisible()) << dialoge.messages.join(u'|').toStdString();
    if (form->isVisible())
        form->QDialog::done(ui::ModalResult::Cancel);
}

// Another workstation filled the document to its line limit while the new
// line's form was open: the close says the limit once, stores nothing and
// closes, however it starts; the lines stay as the other workstation left
// them.
TEST_P(FremdeAenderung, ALineLimitReachedMeanwhileRefusesTheNewLineOnce)
{
    const Belegart::Positionsgrenze &grenze = art->regie.positionsgrenze;
    if (grenze.hoechstens <= 0 || !mitFormular() || art->position.felder.isEmpty())
        GTEST_SKIP() << "the family's documents take any number of lines";
    const QString tabelle = art->tabellen.positionen;
    for (Schliessweg weg : schliesswege) {
        SCOPED_TRACE(schliesswegName(weg));
        belegEntfernen();
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        // One line short of the limit: the line button gives a new line.
        for (int nummer = 1; nummer < grenze.hoechstens; ++nummer)
            zeileSpeichern(tabelle, nummer);
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        Fehlerberichte berichte;
        Antworten dialoge;
        neueZeileZumachen(form->positionen(), weg, [&] { zeileSpeichern(tabelle, grenze.hoechstens); });
        EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), grenze.meldung.toStdString());
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(daten->zeilenIn(tabelle, 3), grenze.hoechstens);
        EXPECT_EQ(regie->regie().positionen()->state(), db::DatasetState::Browse);
        RecordingDialogs danach;
        zumachenOderPerMenue(*form, weg);
        EXPECT_FALSE(form->isVisible()) << danach.messages.join(u'|').toStdString();
        if (form->isVisible())
            form->QDialog::done(ui::ModalResult::Cancel);
        EXPECT_EQ(daten->zeilenIn(tabelle, 3), grenze.hoechstens);
    }
}

// "bearbeiten" on an empty list adds its first line; another workstation
// stored one there meanwhile, which the list does not show yet: the new
// line is stored under the next free number, the form closes with one
// click, and the list shows each line once.
TEST_P(FremdeAenderung, ALineStoredMeanwhileUnderAnEmptyListGivesTheNewLineTheNextNumber)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    bool geprueft = false;
    for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen) {
        if (!gruppe.bearbeitenLegtAn)
            continue;
        SCOPED_TRACE(gruppe.tabelle.toStdString());
        geprueft = true;
        belegEntfernen();
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        // Lines of its own the document has, for the list's lines to go with.
        if (art->hatPositionen())
            zweiZeilenGezaehlt(art->tabellen.positionen);
        regie->kopf().refresh();
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        EingabePositionen *zeilen = form->zeilen(gruppe.tabelle);
        ASSERT_NE(zeilen, nullptr);
        db::Table &tabelle = *regie->regie().zeilen(gruppe.tabelle);
        ASSERT_TRUE(tabelle.isEmpty());
        zeileSpeichern(gruppe.tabelle, 1);
        Fehlerberichte berichte;
        Antworten dialoge;
        bool offen = false;
        ModalForms formulare;
        formulare.whenShown<ui::Form>([&](ui::Form &zeilenform) {
            QApplication::setActiveWindow(&zeilenform);
            pressKey(&zeilenform, Qt::Key_Return);
            QApplication::processEvents();
            offen = zeilenform.isVisible();
            if (offen)
                zeilenform.QDialog::done(ui::ModalResult::Cancel);
        });
        ui::guard([&] { zeilen->bearbeiten(); });
        EXPECT_FALSE(offen) << "one click closes the line's form";
        EXPECT_LE(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
        EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
        EXPECT_EQ(tabelle.state(), db::DatasetState::Browse);
        const int gespeichert = daten->zeilenIn(gruppe.tabelle, 3);
        EXPECT_TRUE(gespeichert == 2 || (gespeichert == 1 && dialoge.messages.size() == 1))
            << "stored under the next free number, or refused once: " << gespeichert << ' '
            << dialoge.messages.join(u'|').toStdString();
        EXPECT_EQ(tabelle.recordCount(), gespeichert) << "the list shows each line once";
        RecordingDialogs danach;
        zumachenOderPerMenue(*form, Schliessweg::Menue);
        EXPECT_FALSE(form->isVisible()) << danach.messages.join(u'|').toStdString();
        EXPECT_TRUE(danach.messages.isEmpty()) << danach.messages.join(u'|').toStdString();
        if (form->isVisible())
            form->QDialog::done(ui::ModalResult::Cancel);
        EXPECT_EQ(daten->zeilenIn(gruppe.tabelle, 3), gespeichert);
    }
    if (!geprueft)
        GTEST_SKIP() << "no list of the family adds its first line by \"bearbeiten\"";
}

INSTANTIATE_TEST_SUITE_P(Familien, FremdeAenderung,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
