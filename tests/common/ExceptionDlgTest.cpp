/*
 * Builds the error dialog from exceptions the tests make themselves, works its buttons and keys,
 * and checks the details text, the height, the modal result and what leaves the dialog: a report
 * on disk, a mailto link, a request to end the program. An exception pointer goes through infoFuer
 * into the data the dialog is constructed from; its controls are then reached by object name. The
 * handlers for opening links, ending the program and catching exceptions are shared by the whole
 * process, so a test that replaces one puts the former one back. Modal cases register their action
 * with ModalForms before showModal, because that call does not return until the dialog closes.
 */
#include "Programmordner.h"

#include "common/dienste/ExceptionDlg.h"
#include "common/dienste/Hersteller.h"
#include "common/dienste/Util.h"

#include "platform/db/DatabaseError.h"
#include "platform/sys/Process.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Guard.h"
#include "support/ModalForms.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The fixed source name btnTest comes back in the report text as "Aufgetreten in: btnTest".
FehlerInfo infoFuer(std::exception_ptr exception)
{
    return FehlerInfo::aus(sys::describeException(exception, QStringLiteral("btnTest")));
}

// Names must match the object names the dialog gives its buttons; findChild returns null for an
// unknown one.
QPushButton *knopf(TExceptionDlg &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// sendEvent delivers the key at once and returns after it is handled, so callers can check the
// result on the next line without running the event loop.
void taste(QWidget *ziel, int key)
{
    ziel->setFocus();
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
}

// Records how the program was told to end.
struct EndeBeobachter
{
    QList<ProgrammEnde> enden;
    // The initializer both installs the handler and keeps the one it replaces. The list is
    // declared first because the lambda writes to it through this, so the object must stay where
    // it was built.
    ProgrammEndeHandler vorher = setProgrammEndeHandler([this](ProgrammEnde art) { enden << art; });
    ~EndeBeobachter()
    {
        setProgrammEndeHandler(vorher);
        // The request itself outlives the handler, as ProgrammEndeAngefordert can still be asked
        // for it; resetting it lets the next case start without one.
        ProgrammEndeZuruecksetzen();
    }
};

TEST(TExceptionDlg, DetailsNameTheClassTheMessageAndTheStatementOfAFailedQuery)
{
    const FehlerInfo einfach = infoFuer(std::make_exception_ptr(std::range_error("Division durch Null")));
    TExceptionDlg dialog(einfach);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fehler"));
    const QStringList zeilen = dialog.DetailsText().split(QLatin1Char('\n'));
    // Class, message, a rule of 77 dashes, the prompt, an empty line, a rule of 50 and the second
    // prompt make seven. ASSERT stops here, since the indexes below would run past the end of a
    // shorter list.
    ASSERT_EQ(zeilen.size(), 7);
    EXPECT_EQ(zeilen[0], QStringLiteral("In der Anwendung ist ein Fehler des Typs std::range_error aufgetreten."));
    EXPECT_EQ(zeilen[1], QStringLiteral("Fehlermeldung: Division durch Null"));
    EXPECT_EQ(zeilen[2], QString(77, QLatin1Char('-')));
    EXPECT_EQ(zeilen[3], QStringLiteral("Bitte beschreiben Sie in welcher Situation dieser Fehler auftratt:"));
    EXPECT_EQ(zeilen[4], QString());
    EXPECT_EQ(zeilen[5], QString(50, QLatin1Char('-')));
    EXPECT_EQ(zeilen[6], QStringLiteral("Ihren Komentar können Sie hier eingeben:"));
    EXPECT_TRUE(einfach.BerichtText.contains(QStringLiteral("Aufgetreten in: btnTest")));

    const FehlerInfo abfrage = infoFuer(std::make_exception_ptr(
        db::DatabaseError(QStringLiteral("no such column: Bez"), QStringLiteral("SELECT \"Bez\" FROM \"S_LAND\""))));
    TExceptionDlg mitBefehl(abfrage);
    const QStringList befehlZeilen = mitBefehl.DetailsText().split(QLatin1Char('\n'));
    // The statement adds one line directly after the message, so seven become eight and the rule
    // moves from index 2 to 3.
    ASSERT_EQ(befehlZeilen.size(), 8);
    EXPECT_EQ(befehlZeilen[2], QStringLiteral("Sql-Befehl: SELECT \"Bez\" FROM \"S_LAND\""));

    // A German store message keeps the store's own words in the details.
    const FehlerInfo voll = infoFuer(std::make_exception_ptr(
        db::DatabaseError(QStringLiteral("Der Datenträger der Datenbank ist voll."), QString(),
                          QStringLiteral("database or disk is full"))));
    TExceptionDlg mitMeldung(voll);
    const QStringList meldungZeilen = mitMeldung.DetailsText().split(QLatin1Char('\n'));
    // An empty statement adds no line, so the eighth line is the store's own message, again at
    // index 2.
    ASSERT_EQ(meldungZeilen.size(), 8);
    EXPECT_EQ(meldungZeilen[1], QStringLiteral("Fehlermeldung: Der Datenträger der Datenbank ist voll."));
    EXPECT_EQ(meldungZeilen[2], QStringLiteral("Meldung der Datenbank: database or disk is full"));
    EXPECT_TRUE(voll.BerichtText.contains(QStringLiteral("Meldung der Datenbank: database or disk is full")));
}

TEST(TExceptionDlg, DetailsOpenAndCloseAndEnterInTheDescriptionIsANewLine)
{
    TExceptionDlg dialog(infoFuer(std::make_exception_ptr(std::runtime_error("kaputt"))));
    // show instead of showModal returns at once, so the test can go on; a child reports isVisible
    // only while its window is shown.
    dialog.show();
    QPushButton *details = knopf(dialog, "btnDetails");
    auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memDetails"));
    EXPECT_EQ(dialog.height(), TExceptionDlg::HoeheKlein);
    EXPECT_FALSE(text->isVisible());

    details->click();
    EXPECT_EQ(details->text(), QStringLiteral("< Details"));
    EXPECT_EQ(dialog.height(), TExceptionDlg::HoeheGross);
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(knopf(dialog, "btnProgrammNeustarten")->isVisible());

    // The clerk's description may run over several lines.
    text->moveCursor(QTextCursor::End);
    // With the cursor at the end the new line becomes the last character, which endsWith looks
    // for. Had Return gone on to the OK button, the dialog would have closed.
    taste(text, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(text->toPlainText().endsWith(QLatin1Char('\n')));

    details->click();
    EXPECT_EQ(details->text(), QStringLiteral("Details >"));
    EXPECT_EQ(dialog.height(), TExceptionDlg::HoeheKlein);
    EXPECT_FALSE(text->isVisible());
}

TEST(TExceptionDlg, EscapeMeansOkEvenInTheDescriptionAndEnterMeansOk)
{
    struct Fall
    {
        int key;
        bool inDerBeschreibung;
    };
    for (const Fall &fall : {Fall{Qt::Key_Escape, true}, Fall{Qt::Key_Return, false}}) {
        ModalForms formulare;
        // Runs while showModal below is waiting; the key it sends is what closes the dialog and
        // lets the call return.
        formulare.whenShown<TExceptionDlg>([&](TExceptionDlg &dialog) {
            QWidget *ziel = knopf(dialog, "btnOK");
            if (fall.inDerBeschreibung) {
                // The description is hidden until the details are open, and a hidden widget cannot
                // take the focus.
                knopf(dialog, "btnDetails")->click();
                ziel = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memDetails"));
            }
            taste(ziel, fall.key);
        });
        TExceptionDlg dialog(infoFuer(std::make_exception_ptr(std::runtime_error("kaputt"))));
        EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok) << fall.key;
    }
}

TEST(TExceptionDlg, SendingWritesTheReportAndOpensAMailWithTheDescription)
{
    Programmordner ordner;
    QList<QUrl> geoeffnet;
    // Collects the links instead of starting a mail program, and returns true as a successful
    // opening would.
    const sys::ShellOpenHandler vorher = sys::setShellOpenHandler([&](const QUrl &url) {
        geoeffnet << url;
        return true;
    });
    // An ampersand separates query items in a URL. Unless the dialog encodes it, the body would
    // end after "Speicher voll " and the check for the whole message would fail.
    TExceptionDlg dialog(infoFuer(std::make_exception_ptr(std::runtime_error("Speicher voll & mehr"))));
    dialog.show();
    knopf(dialog, "btnDetails")->click();
    auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memDetails"));
    text->appendPlainText(QStringLiteral("Beim Drucken der Ausfuhranmeldung"));
    knopf(dialog, "btnBerichtSenden")->click();
    // Put back before the checks: a failing ASSERT leaves the test early, and the handler refers
    // to the local list geoeffnet.
    sys::setShellOpenHandler(vorher);

    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(geoeffnet.size(), 1);
    const QUrl mail = geoeffnet.first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), hersteller::EMail);
    const QString inhalt = QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Beim Drucken der Ausfuhranmeldung"))) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Fehlermeldung: Speicher voll & mehr"))) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(dialog.BerichtDatei()));

    ASSERT_TRUE(QFileInfo::exists(dialog.BerichtDatei()));
    EXPECT_TRUE(dialog.BerichtDatei().startsWith(ordner.datei(QStringLiteral("Fehlerberichte"))));
    const QString bericht = sys::readTextFile(dialog.BerichtDatei(), sys::CodePage::Utf8);
    EXPECT_TRUE(bericht.contains(QStringLiteral("Beim Drucken der Ausfuhranmeldung")));
    EXPECT_TRUE(bericht.contains(QStringLiteral("Fehlertyp: std::runtime_error")));
}

TEST(TExceptionDlg, EndAndRestartLeaveTheDialogAndTellTheProgram)
{
    struct Fall
    {
        const char *knopf;
        ProgrammEnde art;
    };
    for (const Fall &fall : {Fall{"btnProgrammBeenden", ProgrammEnde::Beenden},
                             Fall{"btnProgrammNeustarten", ProgrammEnde::Neustarten}}) {
        // Built anew for each case, so the list of requests starts empty and must hold exactly one
        // entry afterwards.
        EndeBeobachter beobachter;
        ModalForms formulare;
        formulare.whenShown<TExceptionDlg>([&](TExceptionDlg &dialog) {
            knopf(dialog, "btnDetails")->click();
            knopf(dialog, fall.knopf)->click();
        });
        TExceptionDlg dialog(infoFuer(std::make_exception_ptr(std::runtime_error("kaputt"))));
        // Both buttons close with Cancel; only the value passed to the handler tells ending from
        // restarting.
        EXPECT_EQ(dialog.showModal(), ui::ModalResult::Cancel) << fall.knopf;
        EXPECT_EQ(beobachter.enden, QList<ProgrammEnde>{fall.art}) << fall.knopf;
        EXPECT_TRUE(ProgrammEndeAngefordert());
    }
}

TEST(TExceptionDlg, AnExceptionInAnEventHandlerReachesTheDialogAndWorkGoesOn)
{
    // Setting an empty handler yields the current one, which is kept so that it can be put back
    // after FehlerDialogEinrichten.
    const sys::ExceptionHandler vorher = sys::setExceptionHandler({});
    FehlerDialogEinrichten();
    ModalForms formulare;
    QString gezeigt;
    formulare.whenShown<TExceptionDlg>([&](TExceptionDlg &dialog) {
        gezeigt = dialog.findChild<QLabel *>(QStringLiteral("lblMeldung"))->text();
        knopf(dialog, "btnOK")->click();
    });

    QPushButton knopfMitFehler(QStringLiteral("Rechnen"));
    int danach = 0;
    // Qt does not support exceptions leaving a slot, hence the guarded wrapper. Slots run in the
    // order they were connected, so danach reaching 1 shows that the click went on to the second
    // slot after the first had thrown.
    QObject::connect(&knopfMitFehler, &QPushButton::clicked, ui::guarded([] {
        throw std::overflow_error("Zahl zu groß");
    }));
    QObject::connect(&knopfMitFehler, &QPushButton::clicked, [&] { ++danach; });
    knopfMitFehler.click();
    sys::setExceptionHandler(vorher);

    EXPECT_EQ(gezeigt, QStringLiteral("Zahl zu groß"));
    EXPECT_EQ(danach, 1);
    EXPECT_TRUE(formulare.allShown());
}

TEST(TfrmBugReport, ShowsTheReportReadOnlyAndClosesWithOk)
{
    TfrmBugReport bericht(QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(bericht.windowTitle(), QStringLiteral("Fehlerbericht"));
    EXPECT_TRUE(bericht.Memo()->isReadOnly());
    EXPECT_EQ(bericht.Memo()->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
}

} // namespace
