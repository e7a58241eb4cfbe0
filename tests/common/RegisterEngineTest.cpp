// The register engine over families declared here, with no class of their
// own: each is a Belegart and, where the test watches, a small hook class.
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/register/Belegformular.h"
#include "common/register/Beleghaken.h"
#include "common/register/EingabePositionen.h"
#include "common/register/Folgebeleg.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/TfrmRegie.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/Query.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Higher than the ordinary document numbers used here, so the master comes last wherever the tests
// list documents by number.
constexpr qint64 masterNummer = Belegart::MasterFormularNr;
using enum Belegart::MasterAusblenden;

// Lines in two tables under one header, sub-lines under the lines, a line
// count, the master hidden by the filter and given a first line.
const Belegart &zeilenfamilie()
{
    // Built once, on the first call, and shared by the tests; a test that wants it different
    // changes a copy. The order of `suchkriterien` counts, because the search test picks a
    // criterion by its index: 0 is the number, 1 the name.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("EKOPF"),
                     .positionen = QStringLiteral("EZEILE"),
                     .positionsanzahl = QStringLiteral("Positionen"),
                     .weiterePositionen = {QStringLiteral("EPACK")},
                     .unterpositionen = {{.tabelle = QStringLiteral("EUNTER")}}},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_10"), .plausi = QStringLiteral("Plausi_10")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Zeilen"),
                  .masterAusblenden = Filter,
                  .masterPosition = true,
                  .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                                    {QStringLiteral("Empfänger"), QStringLiteral("Name"), true}},
                  .positionsgrenze = {.hoechstens = 3,
                                      .meldung = QStringLiteral("Es finden nur 3 Positionen im Formular platz!")}},
    };
    return art;
}

// The date as text, "1" in the master; the master hidden by a key range,
// hidden again after "&Neu" only; copies without lines; no lines in the
// master; the number left for the next register on closing.
Belegart textdatumfamilie(Belegart::AusblendenNach ausblenden)
{
    // Returned by value, since the caller chooses when the master is hidden again and some tests
    // change further settings on their copy.
    return {
        .tabellen = {.kopf = QStringLiteral("TKOPF"), .positionen = QStringLiteral("TZEILE"),
                     .positionsanzahl = QStringLiteral("Positionen")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_15")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Text"),
                  .masterAusblenden = Schluesselbereich,
                  .ausblendenNach = ausblenden,
                  .masterDatumEins = true,
                  .textdatum = QStringLiteral("dd.MM.yy"),
                  .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
                  .kopie = Belegart::Kopie::NurKopf,
                  .positionsgrenze = {.hoechstens = 17,
                                      .meldung = QStringLiteral("Es finden nur 17 Positionen im Formular platz!"),
                                      .masterOhne = true}},
    };
}

// Arrivals and dispatches in two pairs of tables, numbered apart.
const Belegart &richtungsfamilie()
{
    // What both directions share stands at the top, what differs stands in `richtungen`.
    // `inRichtung(0)` gives the arrivals and `inRichtung(1)` the dispatches, each then read like a
    // family with a single pair of tables.
    static const Belegart art{
        .parameter = {.festeFelder = QStringLiteral("Memo_2")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Richtungen")},
        .richtungen = {{.name = QStringLiteral("Eingang"),
                        .titel = QStringLiteral("Regiezentrum: Richtungen - Eingang"),
                        .tabellen = {.kopf = QStringLiteral("RKOPF_E"), .positionen = QStringLiteral("RZEILE_E")},
                        .vorschlag = QStringLiteral("VorschlagNr_2_1"),
                        .plausi = QStringLiteral("Plausi_2_1"),
                        .seitenarten = {Seitenart{QStringLiteral("RICHTUNG - EINGANG")}}},
                       {.name = QStringLiteral("Versendung"),
                        .titel = QStringLiteral("Regiezentrum: Richtungen - Versendung"),
                        .tabellen = {.kopf = QStringLiteral("RKOPF_V"), .positionen = QStringLiteral("RZEILE_V")},
                        .vorschlag = QStringLiteral("VorschlagNr_2_2"),
                        .plausi = QStringLiteral("Plausi_2_2"),
                        .seitenarten = {Seitenart{QStringLiteral("RICHTUNG - VERSAND")}}}},
    };
    return art;
}

// No master record; AktuelleBelegNr written by "&Bearbeiten" and on closing.
const Belegart &ohneMasterfamilie()
{
    // With `Schreiben` the shared number is left for others but not read on opening, so this
    // register starts on its first document even when another number is current.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("OKOPF"), .positionen = QStringLiteral("OZEILE")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_24")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Ohne Master"),
                  .ohneMaster = true,
                  .aktuelleBelegNr = Belegart::AktuelleNummer::Schreiben},
    };
    return art;
}

// Lines without a whole-number Pos: numbered by the text field "Nr" in the
// order written, dated today by a copy.
const Belegart &textnummernfamilie()
{
    // NZEILE has no Pos column at all, which is why `nurPositionstext` is set: the engine has to
    // count and number the lines through "Nr" alone.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("NKOPF"),
                     .positionen = QStringLiteral("NZEILE"),
                     .positionstext = QStringLiteral("Nr"),
                     .nurPositionstext = true,
                     .positionsdatum = QStringLiteral("Tag")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_16")},
        .regie = {.titel = QStringLiteral("Regiezentrum: Textnummern"),
                  .masterPosition = true,
                  .masterPositionVorlage = false},
    };
    return art;
}

// What the engine asked the family, and what the family answers.
struct Protokoll
{
    QStringList formulare;         // status text of each entry form shown
    // Raised by the hook that follows a finished "&Neu"; a run given up earlier leaves it as it
    // was.
    int nachNeu = 0;
    bool nummerFragen = true;      // vorNummer's answer
    bool bearbeitenErlaubt = true; // vorBearbeiten's answer
};

// Connects the engine to the fixture's Protokoll: it records what the engine does and returns the
// answers the test has set there. It holds only a reference, so the Protokoll has to outlive the
// register using these hooks.
class Testhaken : public Beleghaken
{
public:
    explicit Testhaken(Protokoll &protokoll) : protokoll_(protokoll) {}
    // Notes the entry form the engine opened and closes it once shown.
    void eingabeformularGebaut(Belegformular &formular) override
    {
        // Taken while the form is being built, so the text shows which document the form was
        // opened for, not one selected later.
        protokoll_.formulare << formular.status();
        // The zero timer fires as soon as the form's event loop runs, so the form closes by itself
        // and the command under test returns. Passing the form as context drops the timer if the
        // form is destroyed first, so the captured reference cannot dangle.
        QTimer::singleShot(0, &formular, [&formular] { formular.setModalResult(ui::ModalResult::Cancel); });
    }
    // False stops "&Neu" before the number box. The answer is read from the Protokoll on each
    // call, so a test may change it while the register is open.
    bool vorNummer(TfrmRegie &) override { return protokoll_.nummerFragen; }
    void nachNeu(TfrmRegie &) override { ++protokoll_.nachNeu; }
    bool vorBearbeiten(TfrmRegie &) override { return protokoll_.bearbeitenErlaubt; }

private:
    Protokoll &protokoll_;
};

// The field order is part of the test: the tests read the number as `field(0)`, and IsLockedByUser
// comes last because a copy leaves the last field out. With `textdatum` the date is a
// ten-character text, wide enough for "dd.MM.yy" and for the master's "1".
db::TableDef kopfTabelle(const QString &name, bool textdatum = false)
{
    using enum db::FieldType;
    return {.name = name,
            .fields = {{QStringLiteral("BelegNr"), Long},
                       textdatum ? db::FieldDef{QStringLiteral("Datum"), Alpha, 10} : db::FieldDef{QStringLiteral("Datum"), Date},
                       {QStringLiteral("Positionen"), Long},
                       {QStringLiteral("Name"), Alpha, 30},
                       {QStringLiteral("IsLockedByUser"), Alpha, 1}},
            .primaryKey = {QStringLiteral("BelegNr")},
            .indexes = {{.name = QStringLiteral("Name"), .fields = {QStringLiteral("Name")}, .caseInsensitive = true}}};
}

// Builds a line table or, with `unter`, a sub-line table from the same parts. The primary key is
// not written out but collected from the whole-number fields.
db::TableDef zeilenTabelle(const QString &name, bool unter = false)
{
    using enum db::FieldType;
    db::TableDef def{.name = name, .fields = {{QStringLiteral("BelegNr"), Long}, {QStringLiteral("Pos"), Long}}};
    // Inserted at index 1, between BelegNr and Pos. The key collected below then reads BelegNr,
    // Zeile, Pos, so sub-lines are ordered by line first and by their own number second.
    if (unter)
        def.fields.insert(1, {QStringLiteral("Zeile"), Long});
    def.fields << db::FieldDef{QStringLiteral("Text"), Alpha, 20};
    // Text is the only field that is not Long, so it stays out of the key. `as_const` keeps the
    // loop from detaching the Qt list.
    for (const db::FieldDef &feld : std::as_const(def.fields)) {
        if (feld.type == Long)
            def.primaryKey << feld.name;
    }
    return def;
}

// Test database with the tables of the families above, plus helpers to fill and read it. The
// helpers work by SQL, past the tables a register holds open, so a register already open needs
// `refresh()` to see what they wrote.
struct Enginedaten : Testspeicher
{
    explicit Enginedaten(Speicher speicher) : Testspeicher(speicher)
    {
        // Header tables with a real date; TKOPF follows on its own because its date is text.
        for (const char *kopf : {"EKOPF", "RKOPF_E", "RKOPF_V", "OKOPF"})
            datenbank.createTable(kopfTabelle(QLatin1String(kopf)));
        datenbank.createTable(kopfTabelle(QStringLiteral("TKOPF"), true));
        for (const char *zeilen : {"EZEILE", "EPACK", "TZEILE", "RZEILE_E", "RZEILE_V", "OZEILE"})
            datenbank.createTable(zeilenTabelle(QLatin1String(zeilen)));
        datenbank.createTable(zeilenTabelle(QStringLiteral("EUNTER"), true));
        datenbank.createTable(kopfTabelle(QStringLiteral("NKOPF")));
        using enum db::FieldType;
        // No primary key, only an index on the document number: nothing in the fields says in
        // which order the lines were written, so two lines may also carry the same "Nr".
        datenbank.createTable({.name = QStringLiteral("NZEILE"),
                               .fields = {{QStringLiteral("BelegNr"), Long},
                                          {QStringLiteral("Nr"), Alpha, 6},
                                          {QStringLiteral("Tag"), Date},
                                          {QStringLiteral("Text"), Alpha, 20}},
                               .indexes = {{QStringLiteral("BelegNr"), {QStringLiteral("BelegNr")}}}});
        datenbank.createTable(Tabelle_S_PARAME());
        // One record, with the proposals used here starting at 1. The helpers reading and writing
        // proposals have no WHERE clause and rely on this being the only record.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\", \"VorschlagNr_15\", "
                                         "\"VorschlagNr_2_1\", \"VorschlagNr_2_2\", \"VorschlagNr_24\", "
                                         "\"VorschlagNr_16\") VALUES (1, 1, 1, 1, 1, 1, 1)"));
    }
    // A line numbered by text, after the document's others.
    void textzeile(qint64 nummer, const QString &nr, const QString &text, const QDate &tag = QDate(2020, 5, 1))
    {
        // The date defaults to 1 May 2020, far from today, so that a copy dated today can be told
        // from a line that kept its date.
        datenbank.execute(QStringLiteral("INSERT INTO \"NZEILE\" (\"BelegNr\", \"Nr\", \"Tag\", \"Text\") "
                                         "VALUES (?, ?, ?, ?)"),
                          {nummer, nr, tag, text});
    }
    // "Nr:Text:dd.MM.yyyy" of the document's lines in the order they are kept.
    QStringList textzeilen(qint64 nummer)
    {
        // Sorted by the database's row id, the only trace of the order written. Sorting by "Nr"
        // would put "10" before "2" and hide the very thing the test looks at.
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Nr\", \"Text\", \"Tag\" FROM \"NZEILE\" WHERE "
                                                    "\"BelegNr\" = ? ORDER BY %1")
                                         .arg(datenbank.quote(db::Database::rowIdColumn())));
        abfrage.bind(0, nummer);
        QStringList gefunden;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gefunden << abfrage.value(0).toString() + u':' + abfrage.value(1).toString() + u':'
                            + abfrage.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy"));
        return gefunden;
    }
    // Adds a header with a line count of 0 and the lock mark 'X'. Both are deliberate: a copy must
    // show its own count and must not carry the mark over. `datum` is a QVariant so that TKOPF can
    // be given its date as text.
    void beleg(const QString &tabelle, qint64 nummer, const QString &name, const QVariant &datum = QDate(2024, 3, 1))
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"%1\" (\"BelegNr\", \"Datum\", \"Positionen\", \"Name\", "
                                         "\"IsLockedByUser\") VALUES (?, ?, 0, ?, 'X')")
                              .arg(tabelle),
                          {nummer, datum, name});
    }
    // Adds only the line; the header's Positionen stays as it is. A test that needs a matching
    // count sets it or leaves the counting to the engine.
    void zeile(const QString &tabelle, qint64 nummer, int pos, const QString &text)
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"%1\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (?, ?, ?)").arg(tabelle), {nummer, pos, text});
    }
    void unterzeile(qint64 nummer, int zeile, int pos, const QString &text)
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"EUNTER\" (\"BelegNr\", \"Zeile\", \"Pos\", \"Text\") VALUES (?, ?, ?, ?)"), {nummer, zeile, pos, text});
    }
    // "Pos:Text" of a document's lines; sub-lines "Zeile/Pos:Text".
    QStringList zeilen(const QString &tabelle, qint64 nummer)
    {
        // Only EUNTER has the extra key field, so the table name decides the columns, the sorting
        // and the text form.
        const bool unter = tabelle == QLatin1String("EUNTER");
        // The three texts go into one `arg` call, which replaces the markers in a single pass.
        // Sorting by the key makes the result comparable whatever order the store returns.
        db::Query abfrage(datenbank, QStringLiteral("SELECT %2 FROM \"%1\" WHERE \"BelegNr\" = ? ORDER BY %3")
                                         .arg(tabelle,
                                              unter ? QStringLiteral("\"Zeile\", \"Pos\", \"Text\"")
                                                    : QStringLiteral("\"Pos\", \"Text\""),
                                              unter ? QStringLiteral("\"Zeile\", \"Pos\"") : QStringLiteral("\"Pos\"")));
        abfrage.bind(0, nummer);
        QStringList gefunden;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gefunden << (unter ? QStringLiteral("%1/%2:%3").arg(abfrage.value(0).toInt()).arg(abfrage.value(1).toInt())
                                     .arg(abfrage.value(2).toString())
                               : QStringLiteral("%1:%2").arg(abfrage.value(0).toInt()).arg(abfrage.value(1).toString()));
        return gefunden;
    }
    // One entry per record, not per document: called on a line table it repeats a number for each
    // of its lines. The deletion test uses this to see that the master keeps exactly one line.
    QList<qint64> belege(const QString &tabelle)
    {
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"BelegNr\" FROM \"%1\" ORDER BY \"BelegNr\"").arg(tabelle));
        QList<qint64> nummern;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toLongLong();
        return nummern;
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {}) { return db::Query::scalar(datenbank, sql, werte); }
    QString kopffeld(const QString &tabelle, qint64 nummer, const QString &feld)
    {
        // A NULL field comes out as an empty string, which is how the tests see that a field was
        // not filled. A stored date arrives as ISO text, such as 2025-03-05.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"BelegNr\" = ?").arg(feld, tabelle), {nummer})
            .toString();
    }
    int vorschlag(const QString &feld)
    {
        // The next number the register would propose, read from the store and not from an open
        // parameter table.
        return wert(QStringLiteral("SELECT \"%1\" FROM \"S_PARAME\"").arg(feld)).toInt();
    }
    void vorschlagSetzen(const QString &feld, int wert)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"%1\" = ?").arg(feld), {wert});
    }
};

// Fixture for all tests below. It brings the database through SpeicherTest and adds the Protokoll
// shared by the registers a test opens.
class RegisterEngineTest : public SpeicherTest<Enginedaten>
{
protected:
    // Opens a register over a copy of `art`, so the shared families stay unchanged. `zeigen` is
    // false where a command has to work on a register that is not on the screen, as in the
    // follow-up test.
    std::unique_ptr<TfrmRegie> regieOeffnen(const Belegart &art, bool zeigen = true)
    {
        // One box, so the engine has an entry form to open.
        Belegart mitFormular = art;
        // Replaces whatever entry form the family declares with a single edit on "Name".
        mitFormular.eingabe = {.name = QStringLiteral("frmTest"), .titel = QStringLiteral("Test"),
                               .felder = {{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"),
                                           .kasten = QStringLiteral("1 Name")}}};
        // Called when the engine needs hooks, hence a factory and not a finished object. The hooks
        // of several registers write to the same Protokoll, so the form list grows until a test
        // clears it.
        mitFormular.haken = [this] { return std::make_unique<Testhaken>(protokoll); };
        auto regie = std::make_unique<TfrmRegie>(mitFormular, daten->datenbank);
        if (zeigen)
            regie->show();
        return regie;
    }
    // Answers the next copy or delete dialog with the numbers (empty: as
    // proposed) and OK.
    void nummernAntworten(ModalForms &formulare, const QString &von, const QString &bis)
    {
        // Registered on the common base class, so one handler serves the copy and the delete
        // dialog. The texts are captured by value because the dialog appears only after this
        // method has returned. The caller keeps `formulare` alive until the command has run.
        formulare.whenShown<NummernDialog>([=](NummernDialog &dialog) {
            // With an empty text the dialog keeps its own proposal, so the test covers that
            // proposal as well.
            if (!von.isEmpty())
                dialog.Edit1->setText(von);
            if (!bis.isEmpty())
                dialog.Edit2->setText(bis);
            dialog.OKBtn->click();
        });
    }
    // Document 4 with two lines, a package and sub-lines under both lines.
    void belegMitAllenZeilen(qint64 nummer = 4)
    {
        daten->beleg(QStringLiteral("EKOPF"), nummer, QStringLiteral("Kunde %1").arg(nummer));
        daten->zeile(QStringLiteral("EZEILE"), nummer, 1, QStringLiteral("Kiste"));
        daten->zeile(QStringLiteral("EZEILE"), nummer, 2, QStringLiteral("Sack"));
        daten->zeile(QStringLiteral("EPACK"), nummer, 1, QStringLiteral("Palette"));
        daten->unterzeile(nummer, 1, 1, QStringLiteral("Schrauben"));
        daten->unterzeile(nummer, 1, 2, QStringLiteral("Muttern"));
        daten->unterzeile(nummer, 2, 1, QStringLiteral("Mehl"));
    }
    QStringList alleZeilen(qint64 nummer)
    {
        // The three tables one after the other in one list, so that a single comparison covers a
        // whole document.
        return daten->zeilen(QStringLiteral("EZEILE"), nummer) + daten->zeilen(QStringLiteral("EPACK"), nummer)
            + daten->zeilen(QStringLiteral("EUNTER"), nummer);
    }

    // A member of the fixture and not of a test, so it is still there when the registers made in
    // the test are destroyed and their hooks with them.
    Protokoll protokoll;
};

// Numbering, a new document from the master, a copy with every line table
// and the sub-lines, and a range deletion that takes them all.
TEST_P(RegisterEngineTest, NewCopyAndDeleteTakeEveryLineTableAlong)
{
    // Laid down before the register opens, so the register finds document 4 but no master record
    // and has to make the master itself.
    belegMitAllenZeilen();
    // 4 is already taken. "&Neu" therefore has to move on to 5 and leave 6 as the next proposal,
    // which the steps below check.
    daten->vorschlagSetzen(QStringLiteral("VorschlagNr_10"), 4);
    auto regie = regieOeffnen(zeilenfamilie());
    EXPECT_EQ(daten->zeilen(QStringLiteral("EZEILE"), masterNummer), QStringList{QStringLiteral("1:")})
        << "the master's first line";
    EXPECT_TRUE(regie->kopf().filtered());

    {
        SCOPED_TRACE("&Neu");
        // Marks the master, to show that a new document takes its fields from there.
        daten->datenbank.execute(QStringLiteral("UPDATE \"EKOPF\" SET \"Name\" = 'Vorlage' WHERE \"BelegNr\" = ?"),
                                 {masterNummer});
        ScriptedDialogs dialoge;
        // Accepts the number box as it stands, so the number used is the one the engine proposed.
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        regie->Neu();
        EXPECT_EQ(daten->vorschlag(QStringLiteral("VorschlagNr_10")), 6);
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), 5, QStringLiteral("Name")), "Vorlage");
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Datum\" FROM \"EKOPF\" WHERE \"BelegNr\" = 5")).toDate(),
                  QDate::currentDate());
        // The master does have a first line by now, so an empty list also proves that this line is
        // not taken over.
        EXPECT_TRUE(alleZeilen(5).isEmpty()) << "a new document starts without lines";
        EXPECT_EQ(protokoll.nachNeu, 1);
        EXPECT_EQ(protokoll.formulare, QStringList{QStringLiteral("BelegNr: 5")});
        EXPECT_TRUE(regie->kopf().filtered());
    }
    {
        SCOPED_TRACE("&Kopieren");
        // The current document is the source: the first edit is left as proposed, and only the
        // target 9 is typed.
        ASSERT_TRUE(regie->kopf().findKey({4}));
        ModalForms formulare;
        nummernAntworten(formulare, {}, QStringLiteral("9"));
        regie->Kopieren();
        EXPECT_EQ(alleZeilen(9), alleZeilen(4));
        // Guards the comparison above, which would also hold if both documents had lost their
        // lines.
        EXPECT_EQ(alleZeilen(9).size(), 6);
        // Document 4 was stored with a count of 0, so the 2 cannot have been copied over. It is
        // the number of EZEILE lines; the package and the sub-lines are not part of it.
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), 9, QStringLiteral("Positionen")), "2");
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), 9, QStringLiteral("Name")), "Kunde 4");
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), 9, QStringLiteral("IsLockedByUser")), QString())
            << "the last field stays as a new record has it";
        EXPECT_EQ(regie->kopf().field(0).asInteger(), 9);
        EXPECT_EQ(regie->regie().zeilen(QStringLiteral("EUNTER"))->recordCount(), 2)
            << "the sub-lines follow the copy's first line";
    }
    {
        SCOPED_TRACE("&Löschen");
        ModalForms formulare;
        // The widest range the dialog accepts, ending just below the master record. It covers
        // documents 4, 5 and 9.
        nummernAntworten(formulare, QStringLiteral("1"), QStringLiteral("1999999999"));
        regie->Loeschen();
        EXPECT_EQ(daten->belege(QStringLiteral("EKOPF")), QList<qint64>{masterNummer});
        // EZEILE keeps one record, the master's first line; the other two tables never had one for
        // the master and must be empty.
        for (const char *tabelle : {"EZEILE", "EPACK", "EUNTER"})
            EXPECT_EQ(daten->belege(QLatin1String(tabelle)), tabelle == std::string("EZEILE") ? QList<qint64>{masterNummer}
                                                                                             : QList<qint64>{})
                << tabelle;
    }
}

// "&Kopieren" as each family declares it, and today's date as each keeps it.
TEST_P(RegisterEngineTest, CopyFlavourAndDateAsDeclared)
{
    struct Fall
    {
        const char *name;
        Belegart art;
        QString heute;           // the copy's date as the store gives it back, as text
        QStringList zeilen;      // the copy's lines
    };
    // Documents are dated by the program's day.
    const QDate tag(2025, 3, 5);
    // The day is program-wide state. A fixed date makes the expected texts constant, and it is set
    // back to a null date further down so that later tests do not inherit it.
    programmzustand().Tagesdatum = tag;
    // The same day in two forms: 2025-03-05 from a date field, 05.03.25 from the text field. The
    // second family copies the header alone, so no lines are expected.
    const Fall faelle[] = {
        {"with lines", zeilenfamilie(), tag.toString(Qt::ISODate), {QStringLiteral("1:Kiste"), QStringLiteral("2:Sack")}},
        {"header only, text date", textdatumfamilie(Belegart::AusblendenNach::Neu), tag.toString(QStringLiteral("dd.MM.yy")),
         {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString kopf = fall.art.tabellen.kopf;
        const QString zeilen = fall.art.tabellen.positionen;
        // The stored value has to suit the column, a text in TKOPF and a real date otherwise.
        daten->beleg(kopf, 4, QStringLiteral("Kunde"), fall.art.tabellen.kopf == QLatin1String("TKOPF")
                                                           ? QVariant(QStringLiteral("01.03.24"))
                                                           : QVariant(QDate(2024, 3, 1)));
        daten->zeile(zeilen, 4, 1, QStringLiteral("Kiste"));
        daten->zeile(zeilen, 4, 2, QStringLiteral("Sack"));
        // The source says 2 lines. The header-only copy has to end at 0, so a count simply copied
        // along would be noticed.
        daten->datenbank.execute(QStringLiteral("UPDATE \"%1\" SET \"Positionen\" = 2").arg(kopf));
        auto regie = regieOeffnen(fall.art);
        ASSERT_TRUE(regie->kopf().findKey({4}));
        ModalForms formulare;
        nummernAntworten(formulare, {}, QStringLiteral("8"));
        regie->Kopieren();
        EXPECT_EQ(daten->kopffeld(kopf, 8, QStringLiteral("Datum")), fall.heute);
        EXPECT_EQ(daten->zeilen(zeilen, 8), fall.zeilen);
        EXPECT_EQ(daten->kopffeld(kopf, 8, QStringLiteral("Positionen")), QString::number(fall.zeilen.size()));
        EXPECT_EQ(daten->kopffeld(kopf, 8, QStringLiteral("IsLockedByUser")), QString()) << "the lock mark stays behind";
        EXPECT_EQ(daten->kopffeld(kopf, 8, QStringLiteral("Name")), "Kunde");
    }
    // The master of the text-date family is dated "1"; a new document today
    // in the declared format.
    EXPECT_EQ(daten->kopffeld(QStringLiteral("TKOPF"), masterNummer, QStringLiteral("Datum")), "1");
    auto regie = regieOeffnen(textdatumfamilie(Belegart::AusblendenNach::Neu));
    ScriptedDialogs dialoge;
    // A typed number in place of the proposal, free of the documents 4 and 8 made above.
    dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("20"));
    regie->Neu();
    programmzustand().Tagesdatum = QDate();
    // Read after the day was reset: the document must have kept the date it was given when it was
    // made, 05.03.25.
    EXPECT_EQ(daten->kopffeld(QStringLiteral("TKOPF"), 20, QStringLiteral("Datum")),
              tag.toString(QStringLiteral("dd.MM.yy")));
}

// Which of "&Bearbeiten", "&Löschen", "&Kopieren", "&Suchen" are on.
QList<bool> befehle(TfrmRegie &regie)
{
    // The order matches the lists `aus` and `an` and the sentence above. The values come straight
    // from the buttons, so what is compared is what the clerk sees.
    return {regie.bbtAendern->isEnabled(), regie.bbtLoeschen->isEnabled(), regie.bbtKopieren->isEnabled(),
            regie.bbtSuchen->isEnabled()};
}

// A key range hides the master once there is a document; with only the
// master the editing commands are off. After "&Löschen" the range comes back
// only where the family declares it for every command.
TEST_P(RegisterEngineTest, KeyRangeHidingAsDeclared)
{
    const QList<bool> aus{false, false, false, false};
    const QList<bool> an{true, true, true, true};
    for (const auto wann : {Belegart::AusblendenNach::Neu, Belegart::AusblendenNach::JederAktion}) {
        SCOPED_TRACE(int(wann));
        // Back to an empty table for the second pass, so that opening makes the master and nothing
        // else.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"TKOPF\""));
        auto regie = regieOeffnen(textdatumfamilie(wann));
        // With no other document the range is not applied; it would leave the list empty. The
        // register stands on the master.
        EXPECT_EQ(regie->kopf().field(0).asLargeInt(), masterNummer);
        EXPECT_EQ(befehle(*regie), aus);

        ScriptedDialogs dialoge;
        // Two answers in a row, used up by the two "&Neu" below in this order.
        for (const char *nummer : {"1", "2"})
            dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QString::fromLatin1(nummer));
        regie->Neu();
        regie->Neu();
        // The table holds three records by now, 1, 2 and the master; two of them show.
        EXPECT_EQ(regie->kopf().recordCount(), 2) << "the master is hidden";
        EXPECT_EQ(befehle(*regie), an);

        ASSERT_TRUE(regie->kopf().findKey({1}));
        ModalForms formulare;
        // No numbers given: the dialog's proposal is the current document, so only number 1 is
        // deleted.
        nummernAntworten(formulare, {}, {});
        regie->Loeschen();
        // One document is left. With `Neu` the range stays off after deleting, so it shows
        // together with the master, making 2; with `JederAktion` the master is hidden again,
        // making 1.
        EXPECT_EQ(regie->kopf().recordCount(), wann == Belegart::AusblendenNach::Neu ? 2 : 1);
        EXPECT_TRUE(regie->kopf().hasRange() == (wann == Belegart::AusblendenNach::JederAktion));
    }

    // A family listing its master as a row may still keep the commands off
    // while the master is current.
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"TKOPF\""));
    Belegart art = textdatumfamilie(Belegart::AusblendenNach::Neu);
    // `Nie` lists the master as an ordinary row, so the buttons can no longer depend on the hiding
    // and have to follow the current record.
    art.regie.masterAusblenden = Belegart::MasterAusblenden::Nie;
    art.regie.befehleAusAufMaster = true;
    auto regie = regieOeffnen(art);
    EXPECT_EQ(befehle(*regie), aus);
    ScriptedDialogs dialoge;
    dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("1"));
    regie->Neu();
    EXPECT_EQ(regie->kopf().recordCount(), 2) << "the master is listed";
    EXPECT_EQ(befehle(*regie), an);
    // The master has the highest number, so the last record is the master.
    regie->kopf().last();
    EXPECT_EQ(befehle(*regie), aus);
    // Read anew on the master, by an edit or a refresh: still off.
    for (const auto &[wie, lesen] : std::initializer_list<std::pair<const char *, std::function<void(db::Table &)>>>{
             {"edit", [](db::Table &kopf) { kopf.edit(); }},
             {"cancel", [](db::Table &kopf) { kopf.cancel(); }},
             {"refresh", [](db::Table &kopf) { kopf.refresh(); }}}) {
        // The steps build on each other: the cancel ends the edit begun just before, and the
        // refresh then meets a table that is not being edited. Any of them could switch the
        // buttons on again if the engine looked only at changes of record.
        lesen(regie->kopf());
        EXPECT_EQ(befehle(*regie), aus) << wie;
    }
}

// The search filters by the declared criteria alone; taking a hit leaves
// the list on it. A master filter stays off after the search, however it
// ends: the list shows the master until a command hides it again.
TEST_P(RegisterEngineTest, SearchByTheDeclaredCriteria)
{
    // Chosen so that near misses count: 12 is the beginning of 120 and 121 lies next to it, and
    // the two Müller differ in upper and lower case, including the umlaut.
    daten->beleg(QStringLiteral("EKOPF"), 12, QStringLiteral("Müller GmbH"));
    daten->beleg(QStringLiteral("EKOPF"), 120, QStringLiteral("MÜLLER & Söhne"));
    daten->beleg(QStringLiteral("EKOPF"), 121, QStringLiteral("Meier"));
    auto regie = regieOeffnen(zeilenfamilie());
    struct Fall
    {
        int kriterium;
        QString text;
        QList<int> treffer;
    };
    for (const Fall &fall : {Fall{0, QStringLiteral("120"), {120}}, Fall{1, QStringLiteral("müller"), {12, 120}}}) {
        SCOPED_TRACE(fall.text.toStdString());
        QList<int> gefunden;
        ModalForms formulare;
        formulare.whenShown<TfrmSuche>([&](TfrmSuche &suche) {
            // The index of the criterion as declared by the family; 1 searches the name.
            suche.RadioGroup1->setItemIndex(fall.kriterium);
            suche.Edit1->setText(fall.text);
            // Runs the search. The dialog stays open, and the result is the filter it has put on
            // the register's own list.
            suche.SpeedButton3->click();
            // Reads the hits from the register's table while the dialog is still up. The loop ends
            // behind the last record, so the hit taken afterwards is the last one: 120 in both
            // cases.
            db::Table &kopf = regie->kopf();
            for (kopf.first(); !kopf.eof(); kopf.next())
                gefunden << kopf.field(0).asInteger();
            suche.SpeedButton1->click();
        });
        regie->Suchen();
        EXPECT_EQ(gefunden, fall.treffer);
        EXPECT_EQ(regie->kopf().field(0).asInteger(), fall.treffer.last());
        // Three documents and the master. The search had to lift the master's filter for its own
        // and does not put it back.
        EXPECT_EQ(regie->kopf().recordCount(), 4) << "the master shows after the search";
        ScriptedDialogs dialoge;
        // No value stands for a cancelled input box.
        dialoge.answerInput(QString(), std::nullopt);
        regie->Neu();   // the number input cancelled: hidden again all the same
        EXPECT_EQ(regie->kopf().recordCount(), 3);
    }
    ModalForms formulare;
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &suche) {
        suche.RadioGroup1->setItemIndex(0);
        suche.Edit1->setText(QString::number(masterNummer));
        // Searching for the master's own number finds it only if the search has really replaced
        // the filter that hides it.
        suche.SpeedButton3->click();
        EXPECT_EQ(regie->kopf().recordCount(), 1) << "the search sees the master too";
        // Leaves the search without taking a hit; the filter of the search has to go with it.
        suche.SpeedButton2->click();
    });
    regie->Suchen();
    EXPECT_EQ(regie->kopf().recordCount(), 4) << "Abbruch: the whole list with the master";
    EXPECT_FALSE(regie->kopf().filtered());
}

// One register over two pairs of tables: the direction chosen when it is
// made decides the tables, the number proposal, the caption and the print.
TEST_P(RegisterEngineTest, TwoTablePairsChosenByDirection)
{
    struct Fall
    {
        int richtung;
        const char *kopf;
        const char *andererKopf;
        const char *vorschlag;
        const char *andererVorschlag;
        const char *seitenart;
    };
    // The columns swap between the two rows: what is the own table or proposal in one is the
    // other's in the next, so a mix-up of directions fails in at least one of them.
    for (const Fall &fall : {Fall{0, "RKOPF_E", "RKOPF_V", "VorschlagNr_2_1", "VorschlagNr_2_2", "RICHTUNG - EINGANG"},
                             Fall{1, "RKOPF_V", "RKOPF_E", "VorschlagNr_2_2", "VorschlagNr_2_1", "RICHTUNG - VERSAND"}}) {
        SCOPED_TRACE(fall.kopf);
        const QString kopf = QLatin1String(fall.kopf);
        for (const char *tabelle : {"RKOPF_E", "RKOPF_V"})
            daten->datenbank.execute(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(tabelle)));
        // 7 here and 1 for the other direction: the new document's number shows which proposal was
        // read.
        daten->vorschlagSetzen(QLatin1String(fall.vorschlag), 7);
        daten->vorschlagSetzen(QLatin1String(fall.andererVorschlag), 1);
        auto regie = regieOeffnen(richtungsfamilie().inRichtung(fall.richtung));
        EXPECT_EQ(regie->windowTitle(),
                  richtungsfamilie().richtungen[fall.richtung].titel);
        EXPECT_EQ(regie->art().richtung, richtungsfamilie().richtungen[fall.richtung].name);
        // `value(0)` gives an empty entry if the list has none, so a missing print page fails the
        // comparison and does not crash the test.
        EXPECT_EQ(regie->art().druck.seitenarten.value(0).name, QLatin1String(fall.seitenart));
        EXPECT_EQ(regie->art().parameter.festeFelder, "Memo_2") << "shared by both directions";
        ScriptedDialogs dialoge;
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
        regie->Neu();
        // The extra brackets keep the macro from splitting the list at its comma. The 7 stands
        // beside the master that the register made on opening.
        EXPECT_EQ(daten->belege(kopf), (QList<qint64>{7, masterNummer}));
        EXPECT_EQ(daten->belege(QLatin1String(fall.andererKopf)).contains(7), false);
        // Only the proposal of the chosen direction moves on, from 7 to 8.
        EXPECT_EQ(daten->vorschlag(QLatin1String(fall.vorschlag)), 8);
        EXPECT_EQ(daten->vorschlag(QLatin1String(fall.andererVorschlag)), 1);
        // Ends this register before the next pass empties the tables and opens one for the other
        // direction.
        regie->setModalResult(ui::ModalResult::Cancel);
    }
}

// A line limit with its own message, in ordinary documents and, where
// declared, at once in the master record.
TEST_P(RegisterEngineTest, ALineLimitWithItsOwnMessage)
{
    struct Fall
    {
        const char *name;
        Belegart art;
        qint64 beleg;
        int erlaubt;     // lines added before the message
    };
    daten->beleg(QStringLiteral("EKOPF"), 4, QStringLiteral("Kunde"));
    // The master of the first family starts with one line, so it reaches the limit of 3 after two
    // more. The second family allows 17 lines but none in the master, where the first attempt
    // already brings the message.
    const Fall faelle[] = {
        {"three lines", zeilenfamilie(), 4, 3},
        {"lines in the master", zeilenfamilie(), masterNummer, 3},
        {"none in the master", textdatumfamilie(Belegart::AusblendenNach::Neu), masterNummer, 0},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto regie = regieOeffnen(fall.art);
        // Has to come before the search by key: while the master is hidden, `findKey` cannot reach
        // it.
        regie->regie().masterZeigen();
        ASSERT_TRUE(regie->kopf().findKey({fall.beleg}));
        EingabePositionen positionen(regie->regie());
        positionen.masterwerteLesen();
        const int zuvor = positionen.anzahl();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.art.regie.positionsgrenze.meldung, ui::ModalResult::Ok);
        // Always one attempt more than there is room for. Document 4 starts at 0 and gets four
        // attempts; the master starts at 1 and gets three. The last one is refused, and the single
        // scripted message answers it.
        for (int i = zuvor; i < fall.erlaubt + 1; ++i)
            positionen.hinzufuegen();
        // The refused attempt must not leave a line behind.
        EXPECT_EQ(positionen.anzahl(), std::max(zuvor, fall.erlaubt));
        regie->regie().positionen()->checkBrowseMode();
        regie->regie().positionen()->cancel();
    }
}

// "Bearbeiten" on a document without lines in a further table does
// nothing, unless the list says it makes the first line: then, as adding,
// line 1 with its form.
TEST_P(RegisterEngineTest, EditingWithoutLinesMakesTheFirstWhereTheListSaysSo)
{
    daten->beleg(QStringLiteral("EKOPF"), 6, QStringLiteral("Kunde 6"));
    auto regie = regieOeffnen(zeilenfamilie());
    ASSERT_TRUE(regie->kopf().findKey({6}));
    for (const bool legtAn : {false, true}) {
        SCOPED_TRACE(legtAn);
        // The second argument turns the helper to a further line table in place of the family's
        // main one.
        EingabePositionen pack(regie->regie(), QStringLiteral("EPACK"));
        pack.bearbeitenLegtAn = legtAn;
        int formulare = 0;
        // The form's close stores its line, as a line form's does.
        pack.positionsformular = [&formulare, &regie](const std::function<void()> &mitSchliessen) {
            ++formulare;
            // The post and the engine's own closing work run inside one group, committed last, so
            // that they are stored together.
            db::PostGroup gruppe;
            regie->regie().zeilen(QStringLiteral("EPACK"))->post();
            mitSchliessen();
            gruppe.commit();
        };
        pack.bearbeiten();
        EXPECT_EQ(formulare, legtAn ? 1 : 0);
        EXPECT_EQ(daten->zeilen(QStringLiteral("EPACK"), 6).size(), legtAn ? 1 : 0);
    }
}

// Deleting a line renumbers the rest 1..n, and the sub-lines go and move
// with their line.
TEST_P(RegisterEngineTest, SubLinesAreDeletedAndRenumberedWithTheirLine)
{
    belegMitAllenZeilen();
    // A third line with a sub-line of its own, so that something behind the deleted line has to
    // move up.
    daten->zeile(QStringLiteral("EZEILE"), 4, 3, QStringLiteral("Fass"));
    daten->unterzeile(4, 3, 1, QStringLiteral("Öl"));
    auto regie = regieOeffnen(zeilenfamilie());
    ASSERT_TRUE(regie->kopf().findKey({4}));
    db::Table &zeilen = *regie->regie().positionen();
    ASSERT_TRUE(zeilen.findKey({4, 2}));
    bool nachgezaehlt = false;
    // The callback is where the caller recounts the lines. The engine has to call it as part of
    // the deletion, since a refusal from there has to take the deletion back, as the next test
    // shows.
    regie->regie().positionEntfernen([&] { nachgezaehlt = true; });
    EXPECT_TRUE(nachgezaehlt);
    EXPECT_EQ(daten->zeilen(QStringLiteral("EZEILE"), 4), (QStringList{QStringLiteral("1:Kiste"), QStringLiteral("2:Fass")}));
    EXPECT_EQ(daten->zeilen(QStringLiteral("EUNTER"), 4),
              (QStringList{QStringLiteral("1/1:Schrauben"), QStringLiteral("1/2:Muttern"), QStringLiteral("2/1:Öl")}));
    EXPECT_EQ(daten->zeilen(QStringLiteral("EPACK"), 4), QStringList{QStringLiteral("1:Palette")})
        << "another line table keeps its lines";
    // Field 1 is Pos: the list stands on the line before the deleted one.
    EXPECT_EQ(zeilen.field(1).asInteger(), 1);
    ASSERT_TRUE(zeilen.findKey({4, 2}));
    EXPECT_EQ(regie->regie().zeilen(QStringLiteral("EUNTER"))->recordCount(), 1);
}

// A line's delete or a renumbering refused takes back what it wrote (the
// line, its sub-lines, the numbers) and nothing else: a line the clerk is
// typing into in another list stays as he typed it, and his next post
// stores it.
TEST_P(RegisterEngineTest, ARefusedLineWriteTakesBackOnlyItsOwn)
{
    struct Fall
    {
        const char *was;
        std::function<void(Belegregister &, db::Table &)> verweigert;
        QStringList zeilenDanach;
    };
    const QStringList wieVorher{u"1:Kiste"_s, u"2:Sack"_s};
    const Fall faelle[] = {
        {"a delete refused after its writes",
         [](Belegregister &regie, db::Table &) { regie.positionEntfernen([] { throw db::Abort(); }); }, wieVorher},
        {"a renumbering before a line another workstation changed meanwhile",
         [this](Belegregister &regie, db::Table &zeilen) {
             // Remembers the line as the list shows it. The update that follows comes from
             // "outside" and changes the stored line, so the renumbering finds a record that no
             // longer matches and has to refuse.
             const db::ShownRecord vor = zeilen.shownRecord();
             daten->datenbank.execute(u"UPDATE \"EZEILE\" SET \"Text\" = 'Fass' WHERE \"BelegNr\" = 4 AND \"Pos\" = 2"_s);
             regie.zeilenAufruecken(u"EZEILE"_s, 2, &vor);
         },
         {u"1:Kiste"_s, u"2:Fass"_s}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Document 4 is built anew for each case. Without clearing it first, the inserts would
        // collide with the primary keys left from the case before.
        for (const char *tabelle : {"EKOPF", "EZEILE", "EPACK", "EUNTER"})
            daten->datenbank.execute(u"DELETE FROM \"%1\" WHERE \"BelegNr\" = 4"_s.arg(QLatin1String(tabelle)));
        belegMitAllenZeilen();
        auto regie = regieOeffnen(zeilenfamilie());
        ASSERT_TRUE(regie->kopf().findKey({4}));
        db::Table &zeilen = *regie->regie().positionen();
        ASSERT_TRUE(zeilen.findKey({4, 2}));
        db::Table &pack = *regie->regie().zeilen(u"EPACK"_s);
        // Leaves an edit open, not posted, in a list the failing write has nothing to do with.
        pack.edit();
        pack.fieldByName(u"Text"_s).setAsString(u"Karton"_s);
        EXPECT_ANY_THROW(fall.verweigert(regie->regie(), zeilen));
        // In the second case the text is Fass: the other workstation's change was no part of the
        // refused write and must survive its being taken back.
        EXPECT_EQ(daten->zeilen(u"EZEILE"_s, 4), fall.zeilenDanach);
        EXPECT_EQ(daten->zeilen(u"EUNTER"_s, 4),
                  (QStringList{u"1/1:Schrauben"_s, u"1/2:Muttern"_s, u"2/1:Mehl"_s}));
        // The store still has the old text, because the edit is only in the list so far.
        EXPECT_EQ(daten->zeilen(u"EPACK"_s, 4), QStringList{u"1:Palette"_s});
        EXPECT_EQ(zeilen.recordCount(), 2) << "the list shows the store";
        // Taking back the line write must neither post nor cancel the open edit. State and typed
        // text are checked separately, as either could be lost alone.
        EXPECT_EQ(pack.state(), db::DatasetState::Edit);
        EXPECT_EQ(pack.fieldByName(u"Text"_s).asString(), u"Karton"_s);
        pack.post();
        EXPECT_EQ(daten->zeilen(u"EPACK"_s, 4), QStringList{u"1:Karton"_s});
    }
}

// Lines numbered by a text field: the master's first line is "1"; a copy
// numbers its lines "1", "2", "3" in the order they were written, whatever
// they held ("10" sorts before "2" as text), and dates them today; a new
// line takes the count + 1; deleting one numbers the rest anew in order.
TEST_P(RegisterEngineTest, LinesNumberedByText)
{
    daten->beleg(QStringLiteral("NKOPF"), 4, QStringLiteral("Vier"));
    // Written as 9, 10, 2, an order that neither text sorting (10, 2, 9) nor sorting by number (2,
    // 9, 10) would give. Only the order of writing leads to Kiste, Sack, Fass.
    daten->textzeile(4, QStringLiteral("9"), QStringLiteral("Kiste"));
    daten->textzeile(4, QStringLiteral("10"), QStringLiteral("Sack"));
    daten->textzeile(4, QStringLiteral("2"), QStringLiteral("Fass"));
    auto regie = regieOeffnen(textnummernfamilie());
    // The part before the first colon is "Nr".
    EXPECT_EQ(daten->textzeilen(masterNummer).value(0).section(u':', 0, 0), QStringLiteral("1"));

    // Called on the register's core directly, so no number dialog has to be answered: 4 is the
    // source, 5 the target.
    regie->regie().kopieren(4, 5);
    const QString heute = heutigesDatum().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(daten->textzeilen(5), (QStringList{u"1:Kiste:"_s + heute, u"2:Sack:"_s + heute, u"3:Fass:"_s + heute}));
    EXPECT_EQ(daten->textzeilen(4), (QStringList{u"9:Kiste:01.05.2020"_s, u"10:Sack:01.05.2020"_s,
                                                 u"2:Fass:01.05.2020"_s}))
        << "the source keeps its lines";

    ASSERT_TRUE(regie->kopf().findKey({5}));
    EingabePositionen positionen(regie->regie());
    positionen.hinzufuegen();
    ASSERT_EQ(daten->textzeilen(5).size(), 4);
    // Three lines before, so the new one is "4". Its text is empty, and the two sections compared
    // leave out the date.
    EXPECT_EQ(daten->textzeilen(5).last().section(u':', 0, 1), QStringLiteral("4:"));

    db::Table &zeilen = *regie->regie().positionen();
    // Goes to the second line by position, since the table has no primary key to search by. The
    // check of the text makes sure it is the one meant.
    zeilen.first();
    zeilen.next();
    ASSERT_EQ(zeilen.fieldByName(QStringLiteral("Text")).asString(), QStringLiteral("Sack"));
    regie->regie().positionEntfernen();
    QStringList nummernUndTexte;
    for (const QString &zeile : daten->textzeilen(5))
        nummernUndTexte << zeile.section(u':', 0, 1);
    // Sack, number 2, is gone; 3 became 2 and 4 became 3, and the order written is unchanged.
    EXPECT_EQ(nummernUndTexte, (QStringList{u"1:Kiste"_s, u"2:Fass"_s, u"3:"_s}));
}

// A family without a master record: nothing is made on opening, "&Neu"
// makes an empty document under any number, there is no "&Master-Form", and
// new lines take the highest document's first line.
TEST_P(RegisterEngineTest, AFamilyWithoutAMasterRecord)
{
    daten->beleg(QStringLiteral("OKOPF"), 3, QStringLiteral("Drei"));
    daten->zeile(QStringLiteral("OZEILE"), 3, 1, QStringLiteral("Vorgabe drei"));
    auto regie = regieOeffnen(ohneMasterfamilie());
    EXPECT_EQ(daten->belege(QStringLiteral("OKOPF")), QList<qint64>{3});
    EXPECT_FALSE(regie->BitBtnMasterForm->isEnabled());
    // `isHidden` asks whether the button itself was hidden, independent of whether its window is
    // showing.
    EXPECT_TRUE(regie->BitBtnMasterForm->isHidden());

    ScriptedDialogs dialoge;
    // Higher than the number other families reserve for the master; without a master record it is
    // an ordinary number.
    dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), QStringLiteral("2000000005"));
    regie->Neu();
    EXPECT_EQ(daten->belege(QStringLiteral("OKOPF")), (QList<qint64>{3, 2000000005}));
    EXPECT_EQ(daten->kopffeld(QStringLiteral("OKOPF"), 2000000005, QStringLiteral("Name")), QString());
    EXPECT_EQ(protokoll.formulare, QStringList{QStringLiteral("BelegNr: 2000000005")});
    // The new document is now the highest, so it is the one that lines would be pre-filled from.
    EXPECT_EQ(regie->regie().positionsvorlage(), 2000000005);

    // With it gone, 3 is the highest again, and 3 has a first line to take over. This was done by
    // SQL, hence the `refresh()` below.
    daten->datenbank.execute(QStringLiteral("DELETE FROM \"OKOPF\" WHERE \"BelegNr\" = 2000000005"));
    daten->beleg(QStringLiteral("OKOPF"), 1, QStringLiteral("Eins"));
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({1}));
    EingabePositionen positionen(regie->regie());
    positionen.masterwerteLesen();
    positionen.hinzufuegen();
    EXPECT_EQ(daten->zeilen(QStringLiteral("OZEILE"), 1), QStringList{QStringLiteral("1:Vorgabe drei")});
}

// Without a master record the document numbered as the master keeps the
// fixed fields all the same: the register counts it as the master there
// (F6, lines not pre-filled) and nowhere else, and shows its number.
TEST_P(RegisterEngineTest, WithoutAMasterRecordItsNumberStillKeepsTheFixedFields)
{
    daten->beleg(QStringLiteral("OKOPF"), 3, QStringLiteral("Drei"));
    daten->beleg(QStringLiteral("OKOPF"), 2000000000, QStringLiteral("Fest"));
    daten->beleg(QStringLiteral("OKOPF"), 2000000001, QStringLiteral("Dahinter"));
    auto regie = regieOeffnen(ohneMasterfamilie());
    // The neighbours are there to show that only the exact number counts: 2000000001 is higher but
    // still an ordinary document.
    for (const auto &[nummer, fest] : {std::pair{3, false}, std::pair{2000000000, true}, std::pair{2000000001, false}}) {
        SCOPED_TRACE(nummer);
        ASSERT_TRUE(regie->kopf().findKey({nummer}));
        EXPECT_EQ(regie->regie().aufMaster(), fest);
        regie->Bearbeiten();
        EXPECT_EQ(protokoll.formulare.value(0), QStringLiteral("BelegNr: %1").arg(nummer));
        // Emptied on each pass, because the check above looks at the first entry only.
        protokoll.formulare.clear();
    }
}

// The family's word before the number box and before "&Bearbeiten".
TEST_P(RegisterEngineTest, HooksBeforeTheNumberAndBeforeEditing)
{
    daten->beleg(QStringLiteral("EKOPF"), 4, QStringLiteral("Kunde"));
    auto regie = regieOeffnen(zeilenfamilie());
    // Set after opening, which works because the hooks ask the Protokoll afresh on each call.
    protokoll.nummerFragen = false;
    {
        ScriptedDialogs dialoge;
        regie->Neu();
        EXPECT_TRUE(dialoge.shown().empty()) << "no number box";
    }
    // The proposal had been raised from 1 to 2 before the hook was asked, and the refusal does not
    // give the number back.
    EXPECT_EQ(daten->vorschlag(QStringLiteral("VorschlagNr_10")), 2) << "the proposal is used up";
    protokoll.bearbeitenErlaubt = false;
    ASSERT_TRUE(regie->kopf().findKey({4}));
    regie->Bearbeiten();
    EXPECT_TRUE(protokoll.formulare.isEmpty());
    protokoll.bearbeitenErlaubt = true;
    // The same document and the same call as before; only the hook's answer differs, so the form
    // that opens now is due to that answer alone.
    regie->Bearbeiten();
    EXPECT_EQ(protokoll.formulare, QStringList{QStringLiteral("BelegNr: 4")});
}

// A field a new document takes otherwise than from the master, asked before
// the number: a cancelled question ends "&Neu" (its proposal used up), an
// answer is stored in the new document.
TEST_P(RegisterEngineTest, DeclaredValuesOfANewDocument)
{
    Belegart art = zeilenfamilie();
    // Without a value it stands for a cancelled question. The lambda below captures it by
    // reference, so assigning it later changes the answer of the register already open.
    std::optional<QVariant> antwort;
    int gefragt = 0;
    art.regie.neuwerte = {{QStringLiteral("Name"),
                           [&](QWidget *) {
                               ++gefragt;
                               return antwort;
                           },
                           true}};
    auto regie = regieOeffnen(art);
    {
        ScriptedDialogs dialoge;
        regie->Neu();
        EXPECT_TRUE(dialoge.shown().empty()) << "no number asked after the question was cancelled";
    }
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(daten->vorschlag(QStringLiteral("VorschlagNr_10")), 2) << "the proposal is used up";
    // Giving up the question leaves no half-made document behind; only the master is stored.
    EXPECT_EQ(daten->belege(QStringLiteral("EKOPF")), QList<qint64>{masterNummer});

    antwort = QStringLiteral("Langzeit");
    ScriptedDialogs dialoge;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    regie->Neu();
    EXPECT_EQ(gefragt, 2);
    // The number is 2 because the cancelled first run used up 1.
    EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), 2, QStringLiteral("Name")), "Langzeit");
    // Counts the finished run only, although the question was asked twice.
    EXPECT_EQ(protokoll.nachNeu, 1);
}

// Where a register reads and leaves the number the registers share.
TEST_P(RegisterEngineTest, AktuelleBelegNrAsDeclared)
{
    struct Fall
    {
        const char *name;
        Belegart art;
        qint64 gezeigt;             // the document the shown register stands on
        int nachBearbeiten;         // AktuelleBelegNr after "&Bearbeiten" on 6
        int nachSchliessen;         // ... and after closing on 6
    };
    // Documents 4, 5 and 6 exist, and the shared number starts at 5. The first two families read
    // it and open on 5; the last does not and stands on 4, its first document. What is left behind
    // then depends on whether the family writes on editing, on closing or not at all.
    const Fall faelle[] = {
        {"read", zeilenfamilie(), 5, 5, 5},
        {"read and left on closing", textdatumfamilie(Belegart::AusblendenNach::Neu), 5, 5, 6},
        {"left by editing and closing", ohneMasterfamilie(), 4, 6, 6},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (qint64 nummer : {4, 5, 6})
            daten->beleg(fall.art.tabellen.kopf, nummer, QStringLiteral("Kunde"),
                         fall.art.tabellen.kopf == QLatin1String("TKOPF") ? QVariant(QStringLiteral("01.03.24"))
                                                                          : QVariant(QDate(2024, 3, 1)));
        // Set anew for each case, since the one before may have left a 6 behind. It is shared
        // program-wide, which is also why the test puts it back to 1 at the end.
        AktuelleBelegNr = 5;
        auto regie = regieOeffnen(fall.art);
        EXPECT_EQ(regie->kopf().field(0).asLargeInt(), fall.gezeigt);
        ASSERT_TRUE(regie->kopf().findKey({6}));
        regie->Bearbeiten();
        EXPECT_EQ(AktuelleBelegNr, fall.nachBearbeiten);
        // Closes the register while it stands on 6, the moment at which a writing family leaves
        // its number.
        regie->setModalResult(ui::ModalResult::Cancel);
        EXPECT_EQ(AktuelleBelegNr, fall.nachSchliessen);
    }
    AktuelleBelegNr = 1;
}

// Follow-up documents: started from the master, from the master with its
// lines (kept or replaced), or empty; under the source's number with the
// question as Yes/No or Yes/No/"Abbrechen", or under a number of their own.
TEST_P(RegisterEngineTest, FollowUpVariants)
{
    // The second value adds "Abbrechen" to Yes and No. The text names document 4, the source used
    // in all cases below.
    const Ueberschreibfrage mitAbbrechen{QStringLiteral("Die BelegNr: 4 wurde bereits vergeben!\r\n"
                                                        "Soll die BelegNr überschrieben werden?"),
                                         true};
    using enum Folgebeleganfang;
    using enum Folgebelegnummer;
    struct Fall
    {
        const char *name;
        Folgebelegart art;
        bool leeren;            // the filling replaces the lines it found
        int antwort;            // the question's answer; 0: no question
        qint64 nummer;          // the document looked at afterwards
        const char *kopfName;
        QStringList zeilen;
        bool geoeffnet;
    };
    const QStringList neu{QStringLiteral("1:Neu")};
    // Documents 4 and 7 exist besides the master. Keeping the source's number meets the existing 4
    // and raises the question; the first free number from 4 on is 5; the one after the highest is
    // 8, with the master not counted.
    const Fall faelle[] = {
        {"made anew from the master", {}, false, ui::ModalResult::Yes, 4, "Vorlage", neu, true},
        {"opened as it is", {}, false, ui::ModalResult::No, 4, "Alt", {QStringLiteral("1:Alt")}, true},
        {"cancelled", {.frage = mitAbbrechen}, false, ui::ModalResult::Cancel, 4, "Alt", {QStringLiteral("1:Alt")}, false},
        {"made anew, asked with Abbrechen", {.frage = mitAbbrechen}, false, ui::ModalResult::Yes, 4, "Vorlage", neu, true},
        {"started empty", {.anfang = Leer}, false, ui::ModalResult::Yes, 4, "", neu, true},
        {"with the master's lines", {.anfang = MasterMitPositionen}, false, ui::ModalResult::Yes, 4, "Vorlage",
         {QStringLiteral("1:Vorgabe"), QStringLiteral("2:Neu")}, true},
        {"the master's lines replaced", {.anfang = MasterMitPositionen}, true, ui::ModalResult::Yes, 4, "Vorlage", neu,
         true},
        {"the first free number from the source's", {.nummer = ErsteFreieAb}, false, 0, 5, "Vorlage", neu, true},
        {"above the highest document", {.nummer = NachDerHoechsten}, false, 0, 8, "Vorlage", neu, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from the same three documents. The master is inserted by hand, with a
        // name and a line of its own, so that its traces in the follow-up document can be
        // recognised.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EKOPF\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"EZEILE\""));
        daten->beleg(QStringLiteral("EKOPF"), masterNummer, QStringLiteral("Vorlage"));
        daten->zeile(QStringLiteral("EZEILE"), masterNummer, 1, QStringLiteral("Vorgabe"));
        daten->beleg(QStringLiteral("EKOPF"), 4, QStringLiteral("Alt"));
        daten->zeile(QStringLiteral("EZEILE"), 4, 1, QStringLiteral("Alt"));
        daten->beleg(QStringLiteral("EKOPF"), 7, QStringLiteral("Sieben"));
        protokoll.formulare.clear();
        // Not shown: a follow-up document has to be made even when the target register is not on
        // the screen.
        auto regie = regieOeffnen(zeilenfamilie(), false);
        ScriptedDialogs dialoge;
        if (fall.antwort)
            dialoge.answerMessage(fall.art.frage.text, fall.antwort);
        // Fills the document just made. With the answers No and "Abbrechen" it has no effect on
        // document 4, whose line stays "Alt".
        FolgebelegErstellen(*regie, 4, [&](Belegregister &ziel) {
            if (fall.leeren)
                ziel.positionenLeeren();
            db::Table &zeilen = *ziel.positionen();
            // Counts on from the lines already there: 2 after the master's line, 1 where the
            // document began without lines or was emptied above.
            const int pos = zeilen.recordCount() + 1;
            zeilen.append();
            // The filling has to set the document number itself; a line without it would not
            // belong to the new document.
            zeilen.field(0).setValue(ziel.aktuelleNummer());
            zeilen.field(1).setAsInteger(pos);
            zeilen.field(2).setAsString(QStringLiteral("Neu"));
            zeilen.post();
        }, fall.art);
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), fall.nummer, QStringLiteral("Name")),
                  QString::fromUtf8(fall.kopfName));
        EXPECT_EQ(daten->zeilen(QStringLiteral("EZEILE"), fall.nummer), fall.zeilen);
        // The cancelled case keeps the 0 it was inserted with, as no form was opened. The case
        // opened as it is goes from 0 to 1, so the entry form alone also brings the count up to
        // date.
        EXPECT_EQ(daten->kopffeld(QStringLiteral("EKOPF"), fall.nummer, QStringLiteral("Positionen")),
                  QString::number(fall.geoeffnet ? fall.zeilen.size() : 0))
            << "counted when made, and after the entry form";
        EXPECT_EQ(protokoll.formulare,
                  fall.geoeffnet ? QStringList{QStringLiteral("BelegNr: %1").arg(fall.nummer)} : QStringList{});
        // Emptying or filling the follow-up document must never reach the master, from which the
        // next document will start.
        EXPECT_EQ(daten->zeilen(QStringLiteral("EZEILE"), masterNummer), QStringList{QStringLiteral("1:Vorgabe")});
    }
}

// Supplies the parameters: the cases above are all TEST_P, which googletest runs only for a suite
// given some. A new TEST_P on this fixture needs no entry of its own here.
SPEICHER_TESTS(RegisterEngineTest);

} // namespace
