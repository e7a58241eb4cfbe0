// A command whose dialog or question stands between the clerk's choice and
// its act looks at the document again when it acts, not only when the
// dialog opens. Another workstation deleted it while the dialog stood open:
// the reason once, nothing made, written or printed, and the register's
// list without it (an entry form stays on what it shows). Changed
// meanwhile, the print takes what the store holds.
#include "Wiegespeichert.h"

#include "support/Druckumgebung.h"
#include "support/Eingabehilfen.h"

#include "atlas/EpasDruck.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <optional>

// A namespace of its own: the unity build puts it beside the other tests of the contract.
namespace spaetebefehle {

using namespace wiegespeichert;

// What another workstation does the moment the command's first dialog
// shows, before the clerk answers it.
class BeimErstenDialog : public QObject
{
public:
    explicit BeimErstenDialog(std::function<void()> tun) : tun_(std::move(tun)) { qApp->installEventFilter(this); }
    ~BeimErstenDialog() override { qApp->removeEventFilter(this); }

    bool getan = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!getan && event->type() == QEvent::Show && dialog
            && (dialog->isModal() || dialog->testAttribute(Qt::WA_ShowModal))) {
            getan = true;
            tun_();
        }
        return false;
    }

private:
    std::function<void()> tun_;
};

// The OK of a dialog: the button named so, else the one captioned "OK".
QAbstractButton *okKnopf(QWidget &dialog)
{
    const QList<QAbstractButton *> knoepfe = dialog.findChildren<QAbstractButton *>();
    for (QAbstractButton *knopf : knoepfe) {
        if (QStringList{"BtnOK", "BitBtnOK", "OKBtn"}.contains(knopf->objectName()))
            return knopf;
    }
    for (QAbstractButton *knopf : knoepfe) {
        if (knopf->text().remove(u'&') == u"OK")
            return knopf;
    }
    return nullptr;
}

// Every dialog answered OK once; what a print dialog's own copy of the
// header holds in the field after its OK; a dialog its OK leaves open is
// cancelled.
class OkAntworten
{
public:
    explicit OkAntworten(const QString &feld)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, feld] {
            // A dialog its OK opens is answered while the OK runs.
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal || inArbeit_.contains(modal))
                return;
            inArbeit_ << modal;
            auto *form = qobject_cast<ui::Form *>(modal.data());
            QAbstractButton *ok = okKnopf(*modal);
            if (form && ok && !beantwortet_.contains(modal)) {
                beantwortet_ << modal;
                ok->click();
                auto *druck = qobject_cast<TfrmBelegdruck *>(modal.data());
                if (const db::Field *wert = druck ? druck->kopf().findField(feld) : nullptr)
                    gelesen = wert->asString().trimmed();
            } else if (form) {
                form->setModalResult(ui::ModalResult::Cancel);
            } else if (auto *dialog = qobject_cast<QDialog *>(modal.data())) {
                dialog->reject();
            }
            inArbeit_.removeAll(modal);
        });
        timer_.start();
    }

    std::optional<QString> gelesen;

private:
    QTimer timer_;
    QList<QPointer<QWidget>> beantwortet_;
    QList<QPointer<QWidget>> inArbeit_;
};

// Records what the clerk is told; the question whether to overwrite a
// number taken ("... bereits vergeben! ... Überschreiben?") answered as
// given, another workstation acting while the first one stands.
class Frageantwort : public RecordingDialogs
{
public:
    Frageantwort(int antwort, std::function<void()> inzwischen) : antwort_(antwort), inzwischen_(std::move(inzwischen)) {}

    int message(const ui::MessageRequest &request) override
    {
        if (request.buttons == ui::Buttons::Ok || !request.text.contains(QStringLiteral("vergeben")))
            return RecordingDialogs::message(request);
        if (fragen++ == 0 && inzwischen_)
            inzwischen_();
        return antwort_;
    }

    int fragen = 0;

private:
    int antwort_;
    std::function<void()> inzwischen_;
};

bool druckGebaut(const Belegart &art)
{
    return !art.druck.blattarten.isEmpty() || !art.druck.durchgaenge.isEmpty() || art.druck.haken;
}

class SpaeteBefehle : public WieGespeichert
{
protected:
    // The follow-up's target family of an item, as its entry form opened
    // on the document made the first time; none where no form opened on a
    // document under the source's number (the one the next time asks about).
    std::optional<Belegart> zielVon(QAction &eintrag)
    {
        std::optional<Belegart> ziel;
        RecordingDialogs dialoge;
        folgebelegMachen(eintrag, [&](Belegregister &zielregister) {
            if (zielregister.aktuelleNummer() == 3)
                ziel.emplace(zielregister.art());
        });
        return ziel;
    }
    // Document 3 of another family as the store holds it.
    QStringList zielInhalt(const Belegart &ziel)
    {
        return daten->belegText(ziel.tabellen.kopf, ziel.zeilentabellen(), 3);
    }
    void zielLoeschen(const Belegart &ziel)
    {
        for (const QString &tabelle : QStringList{ziel.tabellen.kopf} + ziel.zeilentabellen()) {
            const QString schluessel = daten->datenbank.quote(daten->datenbank.tableDef(tabelle).fields.value(0).name);
            andereHand(QStringLiteral("DELETE FROM %1 WHERE %2 = 3").arg(daten->tabelle(tabelle), schluessel));
        }
    }
};

// The register's commands with a dialog before their act, and the entry
// form's prints; each answered OK once another workstation has acted.
struct Spaeterbefehl
{
    const char *name;
    std::function<bool(const Belegart &, TfrmRegie &)> gibtEs;
    std::function<void(TfrmRegie &, Belegformular *)> ausloesen;
    bool druckt = false;
    bool ausDemFormular = false;
};

QList<Spaeterbefehl> spaeteBefehle()
{
    return {
        {"register's Drucken",
         [](const Belegart &art, TfrmRegie &) { return !art.regie.ohneDruck && druckGebaut(art); },
         [](TfrmRegie &regie, Belegformular *) { regie.bbtDrucken->click(); }, true},
        {"register's Kopieren", [](const Belegart &, TfrmRegie &regie) { return regie.bbtKopieren->isEnabled(); },
         [](TfrmRegie &regie, Belegformular *) { regie.bbtKopieren->click(); }},
        {"register's Loeschen", [](const Belegart &, TfrmRegie &regie) { return regie.bbtLoeschen->isEnabled(); },
         [](TfrmRegie &regie, Belegformular *) { regie.bbtLoeschen->click(); }},
        {"entry form's print",
         [](const Belegart &art, TfrmRegie &) { return !art.eingabe.felder.isEmpty(); },
         [](TfrmRegie &, Belegformular *form) {
             for (QAction *eintrag : druckeintraege(*form)) {
                 // "&Drucken" says of a print not built that it is not.
                 if (eintrag != form->Drucken1 || druckGebaut(form->art()))
                     ui::guard([eintrag] { eintrag->trigger(); });
             }
         },
         true, true},
    };
}

// Deleted by another workstation while the command's dialog stood open,
// then OK: the reason once, no print, no document made or lost, the
// register's list without it; changed meanwhile, the print reads the
// store's text.
TEST_P(SpaeteBefehle, ACommandLooksAgainWhenItsDialogIsAnswered)
{
    const QString alt = daten->passend(feld, QStringLiteral("Alt7"));
    const QString neu = daten->passend(feld, QStringLiteral("Neu7"));
    Druckumgebung druck(seitenartnamen(*art) + seitenartnamen(AtlasEpasDruck()));
    alleTabellen();
    for (const Spaeterbefehl &befehl : spaeteBefehle()) {
        SCOPED_TRACE(befehl.name);
        for (const bool geloescht_ : {true, false}) {
            SCOPED_TRACE(geloescht_ ? "deleted meanwhile" : "changed meanwhile");
            auto regie = dreiBelege();
            if (!befehl.gibtEs(*art, *regie) || (!geloescht_ && !befehl.druckt))
                continue;
            daten->kopfSetzen(3, feld, alt);
            regie->kopf().refresh();
            std::unique_ptr<Belegformular> form;
            if (befehl.ausDemFormular)
                form = formularAuf3(*regie);
            const int belege = alleBelege() - (geloescht_ ? 1 : 0);
            druck.aufnahme.clear();
            Fehlerberichte berichte;
            RecordingDialogs dialoge;
            std::optional<QString> gelesen;
            bool gezeigt = false;
            {
                ModalForms formulare;
                formulare.failIfShown<Belegformular>();
                BeimErstenDialog inzwischen([&] { geloescht_ ? andereHandLoescht(3) : andereHandSetzt(3, neu); });
                OkAntworten antworten(feld);
                befehl.ausloesen(*regie, form.get());
                QApplication::processEvents();
                gelesen = antworten.gelesen;
                gezeigt = inzwischen.getan;
            }
            if (!gezeigt)
                continue;
            if (geloescht_) {
                EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
                EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
                EXPECT_TRUE(druck.aufnahme.jobs().isEmpty()) << "nothing printed";
                EXPECT_EQ(alleBelege(), belege) << "nothing made, nothing else deleted";
                EXPECT_TRUE(daten->vorhanden(2) && daten->vorhanden(4));
                if (!befehl.ausDemFormular)
                    EXPECT_NE(regie->regie().aktuelleNummer(), 3) << "the list shows the store without it";
            } else if (gelesen) {
                // What the print itself reports (a list it reads missing) is not this test's.
                EXPECT_EQ(gelesen->toStdString(), neu.toStdString()) << dialoge.messages.join(u'|').toStdString();
                for (const auto &text : druck.aufnahme.texts())
                    EXPECT_FALSE(text.text.contains(alt)) << "printed as the list read it: " << text.text.toStdString();
            }
            if (form) {
                EXPECT_TRUE(form->isVisible()) << "the form stays on what it shows";
                RecordingDialogs zu;
                form->setModalResult(ui::ModalResult::Cancel);
            }
        }
    }
}

// The family's own dialog before its entry form ("&Bearbeiten" asks which
// form): the document deleted while it stood open, no form opens, the
// reason once, the list without it.
TEST_P(SpaeteBefehle, AFormAskedForBeforeItOpensLooksAgainWhenTheQuestionIsAnswered)
{
    if (!familie.vorBearbeiten)
        GTEST_SKIP() << "the family asks nothing before its entry form";
    auto regie = dreiBelege();
    Fehlerberichte berichte;
    RecordingDialogs dialoge;
    {
        ModalForms formulare;
        familie.vorBearbeiten(formulare);
        formulare.failIfShown<Belegformular>();
        BeimErstenDialog inzwischen([&] { andereHandLoescht(3); });
        ui::guard([&] { regie->bbtAendern->click(); });
        EXPECT_TRUE(inzwischen.getan);
    }
    EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
    EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
    EXPECT_NE(regie->regie().aktuelleNummer(), 3) << "the list shows the store without it";
    EXPECT_TRUE(daten->vorhanden(2) && daten->vorhanden(4));
}

// Every item of "&Wechseln" whose number is taken asks "Überschreiben?":
// the source deleted while the question stands, "Überschreiben" makes
// nothing and the document of that number stays as it was; the document of
// that number deleted meanwhile, "Öffnen" opens nothing. Either way the
// reason once.
TEST_P(SpaeteBefehle, AFollowUpLooksAgainWhenItsQuestionIsAnswered)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    alleTabellen();
    int geprueft = 0;
    for (int i = 0;; ++i) {
        std::optional<Belegart> ziel;
        {
            auto regie = dreiBelege();
            auto form = formularAuf3(*regie);
            const QList<QAction *> eintraege = folgebelegeintraege(*form);
            if (i >= eintraege.size()) {
                formularVerwerfen(form);
                break;
            }
            if (std::optional<Belegart> gefunden = zielVon(*eintraege[i]))
                ziel.emplace(*gefunden);
            formularVerwerfen(form);
        }
        if (!ziel)
            continue;
        for (const bool ueberschreiben : {true, false}) {
            SCOPED_TRACE(ueberschreiben ? "Überschreiben, the source deleted" : "Öffnen, the target deleted");
            auto regie = dreiBelege();
            auto form = formularAuf3(*regie);
            QAction *eintrag = folgebelegeintraege(*form).value(i);
            ASSERT_NE(eintrag, nullptr);
            SCOPED_TRACE(eintrag->objectName().toStdString());
            const QStringList vorher = zielInhalt(*ziel);
            const int belege = alleBelege();
            Fehlerberichte berichte;
            Frageantwort dialoge(ueberschreiben ? ui::ModalResult::Yes : ui::ModalResult::No,
                                 [&] { ueberschreiben ? andereHandLoescht(3) : zielLoeschen(*ziel); });
            int geoeffnet = 0;
            {
                QTimer blick;
                blick.setInterval(5);
                QObject::connect(&blick, &QTimer::timeout, [&] {
                    if (auto *offen = qobject_cast<Belegformular *>(QApplication::activeModalWidget())) {
                        ++geoeffnet;
                        offen->setModalResult(ui::ModalResult::Cancel);
                    }
                });
                blick.start();
                ui::guard([&] { eintrag->trigger(); });
                QApplication::processEvents();
            }
            formularVerwerfen(form);
            if (dialoge.fragen == 0)
                break;
            ++geprueft;
            EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
            EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
            EXPECT_EQ(geoeffnet, 0) << "no entry form opens";
            EXPECT_EQ(alleBelege(), belege - 1) << "nothing made";
            if (ueberschreiben)
                EXPECT_EQ(zielInhalt(*ziel), vorher) << "the document of that number as it was";
        }
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no item of the family asks before it makes its document";
}

// Text typed into the entry form, then the document deleted by another
// workstation, then "&Wechseln" opened and an item chosen: the reason once,
// nothing made, the typed text still in its box.
TEST_P(SpaeteBefehle, AFollowUpOfAFormWithTypedTextOnADocumentDeletedSaysSoOnce)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    alleTabellen();
    auto regie = dreiBelege();
    auto form = formularAuf3(*regie);
    const QList<QAction *> eintraege = folgebelegeintraege(*form);
    auto *box = qobject_cast<QLineEdit *>(form->steuerelement(probe));
    auto *menue = form->menuBar()->findChild<QMenu *>(QStringLiteral("Wechseln1"));
    if (eintraege.isEmpty() || !box || !menue) {
        formularVerwerfen(form);
        GTEST_SKIP() << "the family makes no follow-up from a box typed into";
    }
    QApplication::setActiveWindow(form.get());
    eintippen(box, QStringLiteral("7"));
    andereHandLoescht(3);
    const int belege = alleBelege();
    Fehlerberichte berichte;
    RecordingDialogs dialoge;
    {
        ModalForms formulare;
        formulare.failIfShown<Belegformular>();
        emit menue->aboutToShow();
        ui::guard([&] { eintraege.first()->trigger(); });
        QApplication::processEvents();
    }
    EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), geloescht.toStdString());
    EXPECT_TRUE(berichte.berichte.isEmpty()) << berichte.berichte.join(u'|').toStdString();
    EXPECT_EQ(alleBelege(), belege) << "nothing made";
    EXPECT_TRUE(box->text().contains(QStringLiteral("7"))) << "what was typed stays in its box";
    formularVerwerfen(form);
}

INSTANTIATE_TEST_SUITE_P(Familien, SpaeteBefehle,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace spaetebefehle
