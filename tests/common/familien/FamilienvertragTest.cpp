// The engine's contract, run once over every family the folders announce:
// "&Neu" from the master, "&Kopieren" as declared, "&Löschen" of a range,
// F6 in the master record and "&Suchen". A new family adds its row to the
// table of Vertragsfamilien.h and tests only what is its own.
#include "Vertragsfamilien.h"

#include "support/Innenfarbe.h"
#include "support/Abbruchwege.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/dienste/Parameter.h"
#include "common/register/Positionsformular.h"
#include "common/register/Zeilensummen.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/sys/GermanFormat.h"

#include <QLabel>
#include <algorithm>
#include <string_view>

namespace {

using namespace vertrag;

class FamilienvertragTest : public Familientest
{
};

// "&Neu" draws the proposal, stores the next one at once and copies the
// master record under the number, dated today; the entry form opens on it.
TEST_P(FamilienvertragTest, NewCopiesTheMasterUnderTheProposal)
{
    regieOeffnen().reset();
    const QString vorlage = daten->passend(feld, QStringLiteral("Vorlage"));
    daten->kopfSetzen(master, feld, vorlage);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = 7").arg(daten->datenbank.quote(art->parameter.vorschlag)));
    auto regie = regieOeffnen();
    ScriptedDialogs dialoge;
    ModalForms formulare;
    neuVorfragenAntworten(formulare);
    if (!art->regie.neuOhneNummernfrage)
        neueNummerAntworten(dialoge, QString());
    QString status;
    if (mitFormular())
        eingabeSchliessen(formulare, &status);
    regie->Neu();
    EXPECT_TRUE(daten->vorhanden(7));
    EXPECT_EQ(daten->kopffeld(7, feld), art->regie.ohneMaster ? QString() : vorlage);
    EXPECT_EQ(daten->vorschlag(), 8);
    if (art->regie.neuMitPositionen) {
        EXPECT_EQ(daten->zeilen(7), daten->zeilen(master)) << "a new document takes the master's lines";
    } else {
        EXPECT_EQ(daten->zeilen(7), 0) << "a new document starts without lines";
    }
    if (mitFormular()) {
        EXPECT_EQ(status, art->regie.statusBeleg + QStringLiteral("7"));
    }
}

// "&Kopieren" takes the header and, where declared, the lines to the next
// free number; "&Löschen" of a range takes the documents with every line.
TEST_P(FamilienvertragTest, CopyAndRangeDeleteFollowEveryLineTable)
{
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    const QString kopie = daten->passend(feld, QStringLiteral("Kopie"));
    daten->kopfSetzen(4, feld, kopie);
    if (art->hatPositionen())
        daten->zweiZeilen(4);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = 5").arg(daten->datenbank.quote(art->parameter.vorschlag)));
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    kopierenZumVorschlag(*regie);
    EXPECT_EQ(daten->kopffeld(5, feld), kopie);
    const bool mitZeilen = art->hatPositionen() && art->regie.kopie != Belegart::Kopie::NurKopf;
    EXPECT_EQ(daten->zeilen(5), mitZeilen ? daten->zeilen(4) : 0);
    if (mitZeilen) {
        EXPECT_GE(daten->zeilen(5), 2);
    }

    regie->regie().neuerBeleg(6);
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    ModalForms formulare;
    nummernAntworten(formulare, QStringLiteral("4"), QStringLiteral("5"));
    regie->Loeschen();
    EXPECT_FALSE(daten->vorhanden(4));
    EXPECT_FALSE(daten->vorhanden(5));
    EXPECT_EQ(daten->zeilen(4) + daten->zeilen(5), 0);
    EXPECT_TRUE(daten->vorhanden(6));
    EXPECT_EQ(daten->vorhanden(master), !art->regie.ohneMaster);
}

// The range delete's words: a first number above the last is a wrong number
// ("Belegnummern bitte richtig eingeben !" or the family's own, a warning);
// the store refusing a document of the range is a failed write (the store's
// reason and "Daten konnten nicht gespeichert werden!", an error). Either way
// every document stays with every line.
TEST_P(FamilienvertragTest, AFailedRangeDeleteSaysWhyAndKeepsEveryDocument)
{
    auto regie = regieOeffnen();
    for (qint64 nummer : {4, 5}) {
        regie->regie().neuerBeleg(nummer);
        if (art->hatPositionen())
            daten->zweiZeilen(nummer);
    }
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    const int zeilen = daten->zeilen(4) + daten->zeilen(5);
    daten->ablehnenWenn(art->tabellen.kopf, {QStringLiteral("DELETE")},
                        QStringLiteral("OLD.%1 = 5").arg(daten->schluessel(art->tabellen.kopf)),
                        QStringLiteral("Die Platte ist voll."));
    struct Fall
    {
        const char *name;
        const char *von;
        const char *bis;
        QString meldung;
        ui::MessageType art;
    };
    const Fall faelle[] = {
        {"5 to 4", "5", "4",
         art->regie.loeschfehler.isEmpty() ? QStringLiteral("Belegnummern bitte richtig eingeben !") : art->regie.loeschfehler,
         ui::MessageType::Warning},
        {"the store refuses 5", "4", "5", QStringLiteral("Die Platte ist voll.\nDaten konnten nicht gespeichert werden!"),
         ui::MessageType::Error},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ModalForms formulare;
        nummernAntworten(formulare, QString::fromLatin1(fall.von), QString::fromLatin1(fall.bis));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        regie->Loeschen();
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown().front().text.toStdString(), fall.meldung.toStdString());
        EXPECT_EQ(dialoge.shown().front().type, fall.art);
        EXPECT_TRUE(daten->vorhanden(4));
        EXPECT_TRUE(daten->vorhanden(5));
        EXPECT_EQ(daten->zeilen(4) + daten->zeilen(5), zeilen);
    }
}

// A stored proposal below 1 counts as 1 for "&Kopieren" as for "&Neu": the
// copy dialog offers 1 and the next number is stored at once.
TEST_P(FamilienvertragTest, ACopyProposesOneWhenTheStoredProposalIsBelowOne)
{
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = 0").arg(daten->datenbank.quote(art->parameter.vorschlag)));
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));
    EXPECT_EQ(kopierenAufNull(*regie), "4/1");
    EXPECT_EQ(daten->vorschlag(), 2);
    EXPECT_FALSE(daten->vorhanden(1)) << "a cancelled copy makes nothing";
}


// The copy carries every field of the header as it is but the number, the
// date, the line counts and the lock mark, which a copy never carries
// (whichever field stands last), and the fields the family leaves out of a
// copy.
TEST_P(FamilienvertragTest, ACopyCarriesEveryHeaderFieldButTheLockMark)
{
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    const db::TableDef &kopf = *db::Schema::find(art->tabellen.kopf);
    const auto ist = [&](const db::FieldDef &feld, const QString &name) {
        return feld.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    // A value of its own in every field, the lock mark set.
    QList<const db::FieldDef *> felder;
    for (int i = 2; i < kopf.fields.size(); ++i) {
        const db::FieldDef &feld = kopf.fields[i];
        QVariant wert;
        switch (feld.type) {
        case db::FieldType::Alpha:
            wert = ist(feld, Sperrfeld) ? QStringLiteral("X") : QStringLiteral("%1K").arg(i).left(feld.size);
            break;
        case db::FieldType::Memo:
            wert = QStringLiteral("Memo %1").arg(i);
            break;
        case db::FieldType::Number:
        case db::FieldType::Money:
        case db::FieldType::BCD:
            wert = i + 0.5;
            break;
        case db::FieldType::Short:
        case db::FieldType::Long:
            wert = i;
            break;
        case db::FieldType::Logical:
            wert = true;
            break;
        case db::FieldType::Date:
            wert = QDate(2020, 1, 1).addDays(i);
            break;
        default:
            continue;
        }
        const bool zaehlt = std::any_of(art->tabellen.weitereAnzahlen.begin(), art->tabellen.weitereAnzahlen.end(),
                                        [&](const auto &anzahl) { return ist(feld, anzahl.feld); });
        if (ist(feld, art->tabellen.positionsanzahl) || zaehlt)
            continue;
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 4")
                                     .arg(daten->tabelle(kopf.name), daten->datenbank.quote(feld.name),
                                          daten->schluessel(kopf.name)),
                                 {wert});
        felder << &feld;
    }
    regie->kopf().refresh();
    regie->regie().kopieren(4, 5);
    for (const db::FieldDef *feld : std::as_const(felder)) {
        const auto lesen = [&](qint64 nummer) {
            const QVariant wert = daten->wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                  .arg(daten->datenbank.quote(feld->name), daten->tabelle(kopf.name),
                                                       daten->schluessel(kopf.name)),
                                              {nummer});
            return wert.isNull() ? std::string("(leer)") : wert.toString().toStdString();
        };
        const bool leer = ist(*feld, Sperrfeld) || art->regie.kopieOhne.contains(feld->name, Qt::CaseInsensitive);
        EXPECT_EQ(lesen(5), leer ? std::string("(leer)") : lesen(4)) << feld->name.toStdString();
    }
}

// F6 in the master record lists the control in the fixed-field list and
// greys it inside, F6 again gives it its colour back; in an ordinary
// document a fixed control is off and grey inside; F6 again frees it. A
// family without a master record keeps its list in the document numbered
// as the master.
TEST_P(FamilienvertragTest, F6FixesTheFieldInTheMasterRecord)
{
    if (!art->eingabe.festeFelderUmschalten || !mitFormular())
        GTEST_SKIP() << "the family applies its list without F6, or has no entry form";
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    if (art->regie.ohneMaster)
        regie->regie().neuerBeleg(master);
    regie->regie().masterZeigen();
    regie->kopf().refresh();
    const QColor grau = sys::toQColor(sys::colors::activeBorder);
    // The box as it stands, the text unselected that entering it selects.
    const auto farbe = [](QWidget *box) {
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->deselect();
        return innenfarbe(box);
    };
    {
        auto form = eingabeOeffnen(*regie, int(master), QStringLiteral("Master-Formular"));
        QWidget *box = form->steuerelement(probe);
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::OtherFocusReason);
        const QColor vorher = farbe(box);
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(farbe(box), grau);
        tasteDruecken(Qt::Key_F6);
        EXPECT_EQ(farbe(box), vorher);
        tasteDruecken(Qt::Key_F6);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_TRUE(daten->festeFelder().split(QLatin1Char('\n')).contains(probe)) << daten->festeFelder().toStdString();
    {
        auto form = eingabeOeffnen(*regie, 3, art->regie.statusBeleg + QStringLiteral("3"));
        EXPECT_FALSE(form->steuerelement(probe)->isEnabled());
        EXPECT_EQ(farbe(form->steuerelement(probe)), grau);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    imMasterFestlegen(*regie, int(master), {probeName()});
    EXPECT_FALSE(daten->festeFelder().split(QLatin1Char('\n')).contains(probe));
}

// The families whose register counts every header's lines when it opens;
// every other family's register opens on its documents as stored.
constexpr std::string_view zaehlenBeimOeffnen[] = {
    "Ausfuhranmeldung",    "Einfuhranmeldung",  "Auftragsdaten",     "ErgaenzendeZollanmeldung",
    "Sammelzollanmeldung", "AtaCarnet",         "Zollwertanmeldung", "Verwaltungsdokument",
    "CmrFrachtbrief",      "IntrastatEingang",  "IntrastatVersendung",
};

// Opening the register sets each header's stale line counts (too many, none
// at all, the master's) to its lines, of each counted line table, where the
// family's register counts; elsewhere the documents stay as stored.
TEST_P(FamilienvertragTest, OpeningTheRegisterCountsTheLinesWhereTheFamilyDoes)
{
    const bool zaehlt = std::ranges::find(zaehlenBeimOeffnen, std::string_view(familie.name))
        != std::end(zaehlenBeimOeffnen);
    EXPECT_EQ(art->regie.anzahlenBeimOeffnen, zaehlt);
    if (!art->hatPositionen())
        GTEST_SKIP() << "the family keeps no lines";
    QList<Belegart::Tabellen::Zeilenanzahl> anzahlen;
    if (!art->tabellen.positionsanzahl.isEmpty())
        anzahlen << Belegart::Tabellen::Zeilenanzahl{art->tabellen.positionen, art->tabellen.positionsanzahl};
    anzahlen << art->tabellen.weitereAnzahlen;
    EXPECT_TRUE(!zaehlt || !anzahlen.isEmpty()) << "a family that counts keeps a count";
    {
        auto regie = regieOeffnen();
        regie->regie().neuerBeleg(4);
        regie->regie().neuerBeleg(5);
    }
    struct Stand
    {
        qint64 nummer;
        int zeilen;   // added
        int anzahl;   // stored stale
    };
    const Stand staende[] = {{4, 2, 9}, {5, 1, 0}, {master, 0, 7}};
    QStringList gezaehlte;
    for (const auto &anzahl : std::as_const(anzahlen))
        gezaehlte << anzahl.tabelle;
    if (gezaehlte.isEmpty())
        gezaehlte << art->tabellen.positionen;
    for (const Stand &stand : staende) {
        for (const QString &zeilen : std::as_const(gezaehlte))
            daten->zeilenAnfuegen(stand.nummer, zeilen, stand.zeilen);
        for (const auto &anzahl : std::as_const(anzahlen))
            daten->kopfzahlSetzen(stand.nummer, anzahl.feld, stand.anzahl);
    }
    const auto inhalt = [&] {
        QStringList text;
        for (const Stand &stand : staende)
            text << daten->belegText(art->tabellen.kopf, art->zeilentabellen(), stand.nummer);
        return text;
    };
    const QStringList vorher = inhalt();
    regieOeffnen().reset();
    if (!zaehlt) {
        EXPECT_EQ(inhalt(), vorher);
        return;
    }
    for (const Stand &stand : staende) {
        for (const auto &[zeilen, feld] : anzahlen) {
            SCOPED_TRACE(feld.toStdString() + " of " + std::to_string(stand.nummer));
            const int gezaehlt = daten->zeilenIn(zeilen, stand.nummer);
            EXPECT_NE(gezaehlt, stand.anzahl);
            EXPECT_EQ(daten->kopffeld(stand.nummer, feld), QString::number(gezaehlt));
        }
    }
}

// The register's "&Parameter" with a text its proposal box refuses:
// "Abbrechen" and the window's close button (Esc is no key of this dialog)
// close it at once, nothing said and the
// proposal as stored; "OK" says why once and keeps the dialog open with the
// text, and "Abbrechen" then closes it.
TEST_P(FamilienvertragTest, TheParameterDialogCancelsWhateverItsProposalHolds)
{
    auto regie = regieOeffnen();
    const auto okZuerst = [](TfrmParameter &dialog) {
        RecordingDialogs dialoge;
        windowsystem::click(dialog.SpeedButton1, dialog.SpeedButton1->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(dialoge.messages.join(u'|'), QStringLiteral("'2d' ist kein gültiger Wert für das Feld 'Nächste Nummer'."));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.DBEdit1->text(), QStringLiteral("2d"));
        EXPECT_EQ(QApplication::focusWidget(), dialog.DBEdit1);
    };
    for (const bool ok : {false, true}) {
        for (const abbruch::Weg weg : {abbruch::Weg::Knopf, abbruch::Weg::Fensterknopf}) {
            SCOPED_TRACE(std::string(ok ? "OK, then " : "") + abbruch::wegName(weg));
            ModalForms formulare;
            abbruch::Ausgang ausgang;
            formulare.whenShown<TfrmParameter>([&](TfrmParameter &dialog) {
                abbruch::tippen(dialog.DBEdit1, QStringLiteral("2d"));
                if (ok)
                    okZuerst(dialog);
                ausgang = abbruch::abbrechenUndSehen(dialog, weg);
            });
            regie->Parameter();
            EXPECT_TRUE(formulare.allShown());
            EXPECT_EQ(ausgang.ergebnis, ui::ModalResult::Cancel);
            EXPECT_TRUE(ausgang.meldungen.isEmpty()) << ausgang.meldungen.join(u'\n').toStdString();
            EXPECT_EQ(daten->vorschlag(), 1);
            EXPECT_EQ(regie->regie().parameter().state(), db::DatasetState::Browse);
        }
    }
}

// "&Suchen" finds a document by the family's first criterion (or, for the
// incremental search, by its number) and leaves the list on it; the master
// shows afterwards unless a key range hides it.
TEST_P(FamilienvertragTest, SearchFindsTheDocument)
{
    auto regie = regieOeffnen();
    for (qint64 nummer : {11, 12, 13})
        regie->regie().neuerBeleg(nummer);
    regie->regie().masterAusblenden();
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({11}));
    if (art->regie.suche == Belegart::Suche::Schrittweise) {
        const Schrittsuche suche = schrittweiseSuchen(*regie, false, {QStringLiteral("12")});
        EXPECT_EQ(suche.staende.value(0), 12);
        EXPECT_EQ(regie->kopf().field(0).asInteger(), 12);
        return;
    }
    ASSERT_FALSE(art->regie.suchkriterien.isEmpty());
    const Suchkriterium &kriterium = art->regie.suchkriterien.first();
    QString text = QStringLiteral("12");
    if (kriterium.feld.compare(db::Schema::find(art->tabellen.kopf)->fields.first().name, Qt::CaseInsensitive) != 0) {
        text = daten->passend(kriterium.feld, QStringLiteral("Gesucht"));
        daten->kopfSetzen(12, kriterium.feld, text);
    }
    const Suchergebnis ergebnis = suchen(*regie, 0, text);
    EXPECT_EQ(ergebnis.gefunden, QList<int>{12});
    EXPECT_EQ(regie->kopf().field(0).asInteger(), 12);
    // Afterwards a master filter is off and a key range still stands.
    const bool masterVerborgen = art->regie.ohneMaster
        || art->regie.masterAusblenden == Belegart::MasterAusblenden::Schluesselbereich;
    EXPECT_EQ(listenNummern(*regie).contains(int(Belegart::MasterFormularNr)), !masterVerborgen);
}

// The line sums a family declares for every change of its lines go into
// the header over the document's lines (a text field read as the clerk
// types numbers), a text that is no number stops them with its line named
// and nothing written; the carry-over line of the line form shows the sums
// of the lines before the one it shows, and hands them to the line's own
// computation.
TEST_P(FamilienvertragTest, LineSumsAndTheCarryOverFollowTheLines)
{
    QList<Belegart::Tabellen::Positionssumme> summen;
    for (const auto &summe : art->tabellen.positionssummen) {
        if (summe.anlass.isEmpty() && (!summe.bedingung || summe.bedingung()))
            summen << summe;
    }
    const QList<Belegart::Positionsform::Uebertrag> &uebertrag = art->position.uebertrag;
    if (summen.isEmpty() && uebertrag.isEmpty())
        GTEST_SKIP() << "the family declares no line sums and no carry-over";
    QStringList felder;
    for (const auto &summe : std::as_const(summen))
        if (!summe.feld.isEmpty() && !felder.contains(summe.feld, Qt::CaseInsensitive))
            felder << summe.feld;
    for (const auto &wert : uebertrag)
        if (!felder.contains(wert.feld, Qt::CaseInsensitive))
            felder << wert.feld;
    auto regie = regieOeffnen();
    regie->regie().neuerBeleg(4);
    daten->zeilenMitWerten(4, felder);
    regie->kopf().refresh();
    ASSERT_TRUE(regie->kopf().findKey({4}));

    const Zeilensummen gespeichert = regie->regie().positionssummenSpeichern();
    EXPECT_FALSE(gespeichert.fehler);
    ASSERT_EQ(gespeichert.werte.size(), summen.size());
    for (int i = 0; i < summen.size(); ++i) {
        const auto &summe = summen[i];
        const double erwartet = summe.feld.isEmpty() ? 0.0 : 7.5;
        SCOPED_TRACE(summe.feld.toStdString() + " -> " + summe.summe.toStdString());
        EXPECT_EQ(gespeichert.werte[i].second, erwartet);
        if (summe.summe.isEmpty())
            continue;
        const bool text = daten->kopfDef(summe.summe).type == db::FieldType::Alpha;
        EXPECT_EQ(daten->kopffeld(4, summe.summe),
                  text ? zeilensummeText(summe, erwartet) : QString::number(erwartet));
    }

    for (const auto &summe : std::as_const(summen)) {
        if (summe.feld.isEmpty() || !daten->zeilenfeldIstText(summe.feld))
            continue;
        SCOPED_TRACE(summe.feld.toStdString());
        const QString vorher = summe.summe.isEmpty() ? QString() : daten->kopffeld(4, summe.summe);
        const db::TableDef &zeilen = *db::Schema::find(art->tabellen.positionen);
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = '12x' WHERE %3 = 4 AND %4 = 2")
                                     .arg(daten->tabelle(zeilen.name), daten->datenbank.quote(summe.feld),
                                          daten->datenbank.quote(zeilen.fields[0].name),
                                          daten->datenbank.quote(zeilen.fields[1].name)));
        const Zeilensummen gestoppt = regie->regie().positionssummenSpeichern();
        ASSERT_TRUE(gestoppt.fehler);
        EXPECT_EQ(gestoppt.fehler->position, 2);
        EXPECT_EQ(gestoppt.fehler->feld, summe.feld);
        EXPECT_TRUE(gestoppt.fehler->meldung.contains(QStringLiteral("2"))) << gestoppt.fehler->meldung.toStdString();
        EXPECT_TRUE(gestoppt.werte.isEmpty());
        if (!summe.summe.isEmpty())
            EXPECT_EQ(daten->kopffeld(4, summe.summe), vorher) << "nothing is written";
        daten->datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = '2,5' WHERE %3 = 4 AND %4 = 2")
                                     .arg(daten->tabelle(zeilen.name), daten->datenbank.quote(summe.feld),
                                          daten->datenbank.quote(zeilen.fields[0].name),
                                          daten->datenbank.quote(zeilen.fields[1].name)));
    }

    // Line 1 carries nothing over, line 3 lines 1 and 2.
    if (uebertrag.isEmpty())
        return;
    for (const auto &[position, erwartet] : {std::pair{1, 0.0}, std::pair{3, 3.75}}) {
        SCOPED_TRACE(position);
        regie->kopf().refresh();
        ASSERT_TRUE(regie->kopf().findKey({4}));
        ASSERT_TRUE(regie->regie().positionen()->findKey({4, position}));
        Positionsformular form(*regie, QString());
        for (const auto &wert : uebertrag) {
            EXPECT_EQ(form.uebertrag(wert.feld), erwartet) << wert.feld.toStdString();
            auto *beschriftung = qobject_cast<QLabel *>(form.steuerelement(wert.steuerelement));
            ASSERT_NE(beschriftung, nullptr) << wert.steuerelement.toStdString();
            EXPECT_EQ(beschriftung->text(), sys::german::formatNumber(erwartet, 2, true));
        }
    }
}

// Every family the folders announce has its row above.
TEST(Familienvertrag, EveryAnnouncedFamilyIsInTheTable)
{
    allesAnmelden();
    QStringList inTabelle;
    for (const Vertragsfamilie &familie : vertragsfamilien)
        inTabelle << QString::fromLatin1(familie.name);
    for (const Familie &familie : angemeldeteFamilien())
        EXPECT_TRUE(inTabelle.contains(familie.name)) << familie.name.toStdString();
    EXPECT_EQ(inTabelle.size(), angemeldeteFamilien().size());
}

INSTANTIATE_TEST_SUITE_P(Familien, FamilienvertragTest,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
