// Answers the dialogs of the program it is loaded into, as a clerk would,
// and writes what the clerk saw, a line each, to the file
// RAZAZU_ANTWORTEN_PROTOKOLL names, each after the moment it was seen (ms
// since the epoch) and a tab:
//   "Meldung: <caption> | <text> | Details: <details> | Knöpfe: <buttons>"
//   "Hinweis: <text>" (a wait note, as it comes up)
//   "Ordnerwahl: <title>", "Dialog: <name> | <title>", "Hauptfenster: <title>"
// A message box is answered with the button RAZAZU_ANTWORTEN names next (a
// list separated by ";"; used up, with its escape), once the file
// RAZAZU_ANTWORTEN_WEITER names is there where that is set; with
// RAZAZU_ANTWORTEN_BILDER it is saved there as a picture before, and with
// its details open. The folder chooser and any other dialog are cancelled;
// the main window, once shown, ends the program.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QThread>
#include <QTimer>

namespace {

class Antworten : public QObject
{
public:
    Antworten()
    {
        antworten_ = qEnvironmentVariable("RAZAZU_ANTWORTEN").split(u';', Qt::SkipEmptyParts);
        protokoll_.setFileName(qEnvironmentVariable("RAZAZU_ANTWORTEN_PROTOKOLL"));
        protokoll_.open(QIODevice::Append | QIODevice::Text);
        weiter_ = qEnvironmentVariable("RAZAZU_ANTWORTEN_WEITER");
        bilder_ = qEnvironmentVariable("RAZAZU_ANTWORTEN_BILDER");
        QObject::connect(&uhr_, &QTimer::timeout, this, [this] { umsehen(); });
        uhr_.start(20);
        // A wait note is seen as it shows: the program may not come back
        // to its event loop while it waits.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show && objekt->objectName() == u"waitNotice") {
            auto *hinweis = static_cast<QWidget *>(objekt);
            const auto *text = hinweis->findChild<QLabel *>(QStringLiteral("text"));
            schreiben(QStringLiteral("Hinweis: ") + (text ? text->text() : QString()));
            // The note paints itself, then lets posted events through: the
            // picture is taken then.
            if (!bilder_.isEmpty())
                QTimer::singleShot(0, this, [this, gezeigt = QPointer<QWidget>(hinweis)] {
                    if (gezeigt)
                        bild(gezeigt, true).save(
                            QDir(bilder_).filePath(QStringLiteral("Hinweis-%1.png").arg(++hinweisnummer_)));
                });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    void schreiben(const QString &zeile)
    {
        QString einzeilig = zeile;
        einzeilig.replace(QLatin1Char('\n'), QLatin1String(" / "));
        protokoll_.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\t' + einzeilig.toUtf8() + '\n');
        protokoll_.flush();
    }

    void umsehen()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            beantworten(box);
            return;
        }
        if (modal && modal->isVisible()) {
            if (modal->objectName() == u"ChoosePathBox")
                schreiben(QStringLiteral("Ordnerwahl: ") + modal->windowTitle());
            else
                schreiben(QStringLiteral("Dialog: %1 | %2").arg(modal->objectName(), modal->windowTitle()));
            QMetaObject::invokeMethod(modal, "reject");
            return;
        }
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            if (fenster->objectName() == u"frmMain" && fenster->isVisible()) {
                uhr_.stop();
                schreiben(QStringLiteral("Hauptfenster: ") + fenster->windowTitle());
                QCoreApplication::exit(0);
                return;
            }
        }
    }

    // On a desktop the box with its frame and caption, as the screen shows it;
    // one just shown first waits a moment for the screen to show it.
    static QPixmap bild(QWidget *box, bool eben = false)
    {
        QPixmap bild;
        if (QGuiApplication::platformName() != u"offscreen" && box->screen()) {
            for (int mal = 0; eben && mal < 25; ++mal) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QThread::msleep(20);
            }
            const QRect rahmen = box->frameGeometry();
            bild = box->screen()->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height());
        }
        return bild.isNull() ? box->grab() : bild;
    }

    // The button that opens the details, as the clerk knows it: by its text.
    static bool istDetailknopf(const QAbstractButton *knopf)
    {
        return knopf->text() == u"Details >" || knopf->text() == u"< Details";
    }

    static QAbstractButton *details(QMessageBox *box)
    {
        for (QPushButton *knopf : box->findChildren<QPushButton *>()) {
            if (istDetailknopf(knopf))
                return knopf;
        }
        return nullptr;
    }

    void beantworten(QMessageBox *box)
    {
        if (box != box_) {
            box_ = box;
            schritt_ = 0;
            ++bildnummer_;
            QStringList knoepfe;
            for (QAbstractButton *knopf : box->buttons()) {
                if (!istDetailknopf(knopf))
                    knoepfe << QString(knopf->text()).remove(u'&');
            }
            schreiben(QStringLiteral("Meldung: %1 | %2 | Details: %3 | Knöpfe: %4")
                          .arg(box->windowTitle(), box->text(), box->detailedText(), knoepfe.join(QLatin1String(", "))));
        }
        if (!bilder_.isEmpty() && schritt_ < 2) {
            // The box as it comes up, then with its details open.
            if (!box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            const QString name = QStringLiteral("Meldung-%1%2.png").arg(bildnummer_).arg(schritt_ == 0 ? "" : "-Details");
            bild(box).save(QDir(bilder_).filePath(name));
            QAbstractButton *knopf = details(box);
            if (schritt_ == 0 && knopf) {
                schreiben(QStringLiteral("Detailknopf: ") + knopf->text());
                knopf->click();
                schritt_ = 1;
                return;
            }
            if (schritt_ == 1 && knopf)
                schreiben(QStringLiteral("Detailknopf: ") + knopf->text());
            schritt_ = 2;
            return;
        }
        if (!weiter_.isEmpty() && !QFile::exists(weiter_))
            return;
        const QString antwort = antworten_.isEmpty() ? QString() : antworten_.takeFirst();
        for (QAbstractButton *knopf : box->buttons()) {
            if (!antwort.isEmpty() && QString(knopf->text()).remove(u'&') == antwort) {
                schreiben(QStringLiteral("Antwort: ") + antwort);
                knopf->click();
                return;
            }
        }
        schreiben(QStringLiteral("Antwort: Esc"));
        box->reject();
    }

    QStringList antworten_;
    QFile protokoll_;
    QString weiter_;
    QString bilder_;
    QTimer uhr_;
    QPointer<QMessageBox> box_;
    int schritt_ = 0;
    int bildnummer_ = 0;
    int hinweisnummer_ = 0;
};

} // namespace

class StartantwortenPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startantworten.json")
public:
    QObject *create(const QString &, const QString &) override { return new Antworten; }
};

#include "Startantworten.moc"
