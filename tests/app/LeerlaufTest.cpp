// Left alone, a window uses no CPU: once its event loop has settled, no
// form the main window opens paints anything more, nor does the entry form
// of a register or the item form of an entry form. A control that schedules
// its next paint while it paints keeps a core busy for as long as its window
// is open; such a loop anywhere fails here, with the widgets that painted.

#include "Bestand.h"
#include "Hauptfenster.h"

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QStyleHints>
#include <QTabBar>

#include <map>

namespace {

using Leerlauf = Hauptfenster;

void warten(int millisekunden)
{
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// The paint events of one window's widgets, by widget.
class Malzaehler : public QObject
{
public:
    explicit Malzaehler(QWidget *fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
    ~Malzaehler() override { qApp->removeEventFilter(this); }

    std::map<QString, int> gemalt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == fenster_)
                ++gemalt[QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName()];
        }
        return false;
    }

private:
    QPointer<QWidget> fenster_;
};

// What the window painted in a quiet second after it had settled.
QStringList ruhigGemalt(QWidget *fenster)
{
    warten(300);
    Malzaehler zaehler(fenster);
    warten(1000);
    QStringList befund;
    for (const auto &[widget, anzahl] : zaehler.gemalt)
        befund << QStringLiteral("%1: %2x").arg(widget).arg(anzahl);
    return befund;
}

// Runs the action; every window it brings up goes to `mitFenster` and is
// then closed as cancelled, with whatever closing asks in turn.
void jedesFenster(const std::function<void()> &aktion, const std::function<void(QWidget *)> &mitFenster)
{
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    QSet<QWidget *> erledigt;
    bool arbeitet = false;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        QWidget *fenster = QApplication::activeModalWidget();
        if (arbeitet || !fenster || fenster == vorher || erledigt.contains(fenster))
            return;
        arbeitet = true;
        erledigt.insert(fenster);
        QObject::connect(fenster, &QObject::destroyed, &uhr, [&erledigt, fenster] { erledigt.remove(fenster); });
        mitFenster(fenster);
        QPointer<QWidget> offen(fenster);
        for (int versuch = 0; offen && offen->isVisible() && versuch < 10; ++versuch) {
            jedesFenster(
                [&offen] {
                    if (auto *form = qobject_cast<ui::Form *>(offen.data()))
                        form->setModalResult(ui::ModalResult::Cancel);
                    else if (auto *dialog = qobject_cast<QDialog *>(offen.data()))
                        dialog->reject();
                },
                [](QWidget *) {});
            warten(10);
        }
        arbeitet = false;
    });
    uhr.start(10);
    aktion();
}

QAbstractButton *knopf(QWidget *fenster, const QString &text, const QString &hinweis = {})
{
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>()) {
        const bool passt = hinweis.isEmpty() ? b->text() == text
                                             : b->statusTip().compare(hinweis, Qt::CaseInsensitive) == 0;
        if (passt && b->isVisibleTo(fenster) && b->isEnabled())
            return b;
    }
    return nullptr;
}

class Rundgang
{
public:
    std::map<QString, QStringList> befunde;
    QStringList gesehen;

    // Counts the window's paints, then opens the next form down: a
    // register's entry form, an entry form's item form.
    void ansehen(QWidget *fenster, const QString &pfad)
    {
        const QString name = pfad + QStringLiteral(" > ") + fenster->windowTitle();
        gesehen << name;
        if (const QStringList befund = ruhigGemalt(fenster); !befund.isEmpty())
            befunde[name] = befund;
        if (QAbstractButton *weiter = knopf(fenster, QStringLiteral("&Bearbeiten")))
            jedesFenster([weiter] { weiter->click(); }, [this, name](QWidget *w) { ansehen(w, name); });
        else
            positionsformulare(fenster, name);
    }

private:
    // The item forms, on whichever page their list stands.
    void positionsformulare(QWidget *fenster, const QString &name)
    {
        auto *seiten = fenster->findChild<QTabBar *>(QStringLiteral("PageControl1"));
        for (int seite = 0; seite < (seiten ? seiten->count() : 1); ++seite) {
            if (seiten) {
                if (!seiten->isTabVisible(seite))
                    continue;
                seiten->setCurrentIndex(seite);
                QApplication::processEvents();
            }
            for (const QString &hinweis :
                 {QStringLiteral("aktuelle Position bearbeiten"), QStringLiteral("Aktuelle Artikelposition bearbeiten")}) {
                if (QAbstractButton *weiter = knopf(fenster, {}, hinweis)) {
                    jedesFenster([weiter] { weiter->click(); }, [this, name](QWidget *w) { ansehen(w, name); });
                    break;
                }
            }
        }
        if (seiten)
            seiten->setCurrentIndex(0);
    }
};

TEST_F(Leerlauf, KeinFensterMaltOhneAnlass)
{
    bestandAnlegen(daten());
    // The caret of the focused edit blinks by a timer of its own.
    const int blinken = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // Whatever a form asks on the way is answered by closing its box.
    ui::DialogService *skript = ui::setDialogService(nullptr);

    auto main = gezeigt();
    Rundgang rundgang;
    for (const FormularArt &art : alleFormulare()) {
        if (!FormularAngemeldet(art.formular))
            continue;
        const QString name = QString::fromLatin1(art.klasse);
        jedesFenster([&] { FormularOeffnen(art.formular, main.get(), main->StatusBar1); },
                     [&](QWidget *fenster) { rundgang.ansehen(fenster, name); });
    }
    ui::setDialogService(skript);
    QGuiApplication::styleHints()->setCursorFlashTime(blinken);

    for (const auto &[fenster, befund] : rundgang.befunde)
        ADD_FAILURE() << fenster.toStdString() << " malt ohne Anlass:\n  "
                      << befund.join(QStringLiteral("\n  ")).toStdString();
    // The walk reached registers, entry forms and item forms.
    erreicht(rundgang.gesehen, {QStringLiteral("TfrmRegieCMR > Regiezentrum : CMR-Frachtbrief > CMR-Frachtbrief"),
                                QStringLiteral("> TNT Express - Worldwide"),
                                QStringLiteral("> Einfuhranmeldung > Packstücke und Warenbezeichnung"),
                                QStringLiteral("> Auftragsdaten > Artikelpositionen"),
                                QStringLiteral("> Auftragsdaten > Packstücke"),
                                QStringLiteral("TfrmKunden >")});
    beenden(*main);
}

} // namespace
