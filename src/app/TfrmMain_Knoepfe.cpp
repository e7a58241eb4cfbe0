/*
 * Builds the centre of the main window, a picture panel with three links and three columns of
 * buttons, and handles what the mouse does there. Two tables describe the columns and buttons;
 * KnoepfeAnlegen turns them into widgets and stores on each live button the form or pop-up it
 * stands for, which mnuAuftragsdatenClick reads back on a click. The links have no click signal
 * and work through eventFilter instead. The pop-up menus must exist before the buttons are made,
 * and the buttons before the context menu, which looks them up by name.
 */
#include "Main.h"

#include "TfrmMain_Eintraege.h"

#include "common/eingabe/Formhelfer.h"
#include "common/dienste/Hersteller.h"
#include "common/dienste/ShellFehler.h"
#include "common/dienste/Util.h"

#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <optional>

namespace {

// Ties a button to its column: KnoepfeAnlegen puts a Knopf where its group equals that of the
// Spalte.
enum class Gruppe { Versand, Razazu, Import };

enum class Art {
    Oeffnen,
    Paketkarte,     // pops up "Inland" / "Ausland"
    Paketdienste,   // pops up the carrier list
    Unsichtbar,     // hidden, still opens its form
    Gesperrt,       // disabled, no action
    Versteckt,      // hidden and disabled, no action
};

// Status text: what panel 0 shows while the mouse is over the button.
struct Knopf
{
    const char *name;
    const char *caption;
    const char *tooltip;
    const char *status;   // nullptr: none
    Gruppe gruppe;
    // Empty for the two buttons that show a pop-up and for the two without an action. Such a
    // button gets no form property, so FreigabenAktualisieren does not enable it on account of a
    // form.
    std::optional<Formular> ziel;
    Art art = Art::Oeffnen;
};

// Within a group the row order is the order from top to bottom. The names are more than labels:
// the context menu finds its model buttons by them, so a renamed button needs the same change in
// the kontext tables. Rows that leave out the last field are of the kind Oeffnen.
const Knopf knoepfe[] = {
    {"SpeedButton1", "Auftragsdaten", "Auftragsdaten erfassen", "Auftrags-Daten", Gruppe::Versand,
     Formular::Auftragsdaten},
    {"SpeedButton19", "Logistik-Daten", "Logistik-Daten erfassen", "Zentrale Datenerfassung", Gruppe::Versand,
     Formular::Logistik},
    {"SpeedButton3", "CMR-Frachtbrief", "CMR-Frachtbrief erfassen", "Cmr - FrachtBrief", Gruppe::Versand,
     Formular::CMR},
    {"SpeedButton2", "Speditionsauftrag", "Versandauftrag erfassen", "Speditionsauftrag", Gruppe::Versand,
     Formular::Speditionsauftrag},
    {"SpeedButton16", "Packliste", "Packliste erfassen", "Packliste", Gruppe::Versand, Formular::Packliste},
    {"SpeedButton9", "Paketkarte", "Paketkarte erfassen", "Paketkarte", Gruppe::Versand, std::nullopt,
     Art::Paketkarte},
    {"SpeedButton17", "Paket-Dienste", "Paket-Dienste erfassen", "Paket-Díenste", Gruppe::Versand, std::nullopt,
     Art::Paketdienste},
    {"SpeedButton18", "IMO - Erklärung", "IMO - Erklärung erfassen", "IMO - Erklärung", Gruppe::Versand,
     Formular::IMO},
    {"SpeedButton23", "Shipper`s ", "Shipper´s Declaration erfassen", "Shipper´s declaration", Gruppe::Versand,
     Formular::Shippers},
    {"SpeedButton15", "Lieferschein", "Lieferschein erfassen", "Lieferschein", Gruppe::Versand,
     Formular::Lieferschein},
    {"SpeedButton29", "Langzeitlieferantenerklärung", "Langzeitlieferantenerklärung erfassen",
     "Langzeitlieferantenerklärung", Gruppe::Versand, Formular::Langzeitlieferantenerklaerung},
    {"SpeedButton30", "Güterfrachtverkehr", "Güterfrachtverkehr erfassen", "Güterfrachtverkehr", Gruppe::Versand,
     std::nullopt, Art::Gesperrt},
    {"SpeedButton24", "Transportauftrag", "Transportauftrag erfassen", "Transportauftrag", Gruppe::Versand,
     std::nullopt, Art::Versteckt},

    {"LbSpeedButton5", "Atlas Ausfuhr", "Einheitspapier Razazu erfassen", "Ausfuhrmeldung für Atlas erfassen",
     Gruppe::Razazu, Formular::Atlas},
    {"SpeedButton4", "Ausfuhranmeldung", "Einheitspapier Razazu erfassen", "Ausfuhranmelung - (0733 und 0734)",
     Gruppe::Razazu, Formular::Ausfuhranmeldung},
    {"SpeedButton5", "Intrastat", "Intrastat erfassen", "Intrastat (Eingang und Versand)", Gruppe::Razazu,
     Formular::Intrastat},
    {"SpeedButton6", "EUR. 1", "EUR. 1 erfassen", "EUR 1", Gruppe::Razazu, Formular::EUR1},
    {"SpeedButton7", "EUR. 2", "EUR. 2 erfassen", "EUR 2", Gruppe::Razazu, Formular::EUR2, Art::Unsichtbar},
    {"LbSpeedButton3", "EUR - MED", "EUR-MED erfassen", "EUR - MED", Gruppe::Razazu, Formular::EurMed},
    {"SpeedButton8", "Ursprungszeugnis", "Ursprungszeugnis erfassen", "Ursprungszeugnis", Gruppe::Razazu,
     Formular::Ursprungszeugnis},
    {"SpeedButton12", "A.TR.", "A. TR. erfassen", "A. TR.", Gruppe::Razazu, Formular::ATR},
    {"SpeedButton13", "A.T.A. Carnet", "A.T.A. Carnet erfassen", "A.T.A. - Carnet", Gruppe::Razazu, Formular::ATA},
    {"SpeedButton20", "Versandanmeldung", "Einheitspapier T1, T2 erfassen",
     "Versandanmeldung T1 / T2 - (0769 und 0770) / (0735 und 0736)", Gruppe::Razazu, Formular::Versandanmeldung},
    {"SpeedButtonEinheitZusatz", "Zusatzblatt Einheitspapier ", "Zusatzblatt zum Einheitspapier erfassen",
     "Zusatzblatt zum Einheitspapier", Gruppe::Razazu, Formular::EinheitZusatz},
    {"LbSpeedButton2", "Einheitspapier T2L", "Einheitspapier T2L erfassen", "Einheitspapier T2L", Gruppe::Razazu,
     Formular::T2L},
    {"SpeedButton21", "Abmeldung aktiven Veredelung", "Abmeldung aus der aktiven Veredelung erfassen",
     "Abmeldung aus der aktiven Veredelung", Gruppe::Razazu, Formular::Abmeldung},
    {"SpeedButton25", "Einheitspapier T5", "Einheitspapier T5 erfassen", "T5", Gruppe::Razazu, Formular::T5},
    {"LbSpeedButton1", "Gestellung Ausfuhrsendung", "Gestellung Ausfuhrsendung erfassen", nullptr, Gruppe::Razazu,
     Formular::GestellungAusfuhr},

    {"SpeedButton11", "Einfuhranmeldung", "Einheitspapier Import erfassen", "Einfuhranmelung - (0737 und 0738)",
     Gruppe::Import, Formular::Einfuhranmeldung},
    {"SpeedButton14", "Zoll - Anmeldung", "Zollanmeldung erfassen", "Ergänzende Zollanmelung - (0514, 0512 / 0516)",
     Gruppe::Import, Formular::Anmeldung0512_0514},
    {"SpeedButton22", "DV 1", "DV 1 erfassen", "DV. 1 - (0464 und 0465)", Gruppe::Import, Formular::DV1},
    {"SpeedButton10", "Stat. Anmeldung", "Statistische Zoll-Anmeldung  erfassen",
     "Zusammenfassende-, Statistische Anmeldung - (0415 / 0416)", Gruppe::Import, Formular::Anmeldung0415},
    {"SpeedButton26", "Sum. Anmeldung", "Summarische Anmeldung erfassen", "Summarische Anmeldung", Gruppe::Import,
     Formular::SumAnmeldung},
    {"SpeedButton27", "Rückwareneigenschaft", "Angaben zum Nachweis der Rückwareneigenschaft erfassen",
     "Angaben zum Nachweis der Rückwareneigenschaft", Gruppe::Import, Formular::Rueckwareneigenschaft},
    {"SpeedButton28", "Anschreibeverfahren", "Anschreibungsmitteilung beim Anschreibeverfahren erfassen",
     "Anschreibungsmitteilung beim anschreibverfahren", Gruppe::Import, Formular::Anschreibeverfahren},
    {"LbSpeedButton4", "Begl. Verwaltungsdokument", "Begleitendes Verwaltungsdokument",
     "Begleitendes Verwaltungsdokument", Gruppe::Import, Formular::BVD},
};

struct Spalte
{
    Gruppe gruppe;
    const char *label;
    const char *caption;
    // Fixed width in pixels of each button in the column, so long captions have to fit into it.
    int breite;
};

// The row order is the order of the columns from left to right.
const Spalte spalten[] = {
    {Gruppe::Versand, "Label2", "Versand", 172},
    {Gruppe::Razazu, "Label3", "Razazu", 186},
    {Gruppe::Import, "Label4", "Import", 186},
};

constexpr int knopfHoehe = 21;
// Shared by the pixmap, the panel and Image1, so that they cover each other exactly. The link
// fields are placed by hand inside it; the lowest ends at 345 + 16 = 361 of 375 pixels.
constexpr QSize bildGroesse(200, 375);

// The web addresses of the picture panel; the second is the maker's site
// about its customs software.
const QString webseiteZoll = QStringLiteral("www.kandrel-zollsoftware.de");

// Cuts the scheme off so that the bare host name can stand on the label. LinkClick later opens
// this same text, so whatever is changed here changes the target as well. The search is
// case-sensitive, and a path behind the host name stays.
QString webadresse(const QString &internet)
{
    QString adresse = internet;
    adresse.remove(QStringLiteral("https://"));
    adresse.remove(QStringLiteral("http://"));
    return adresse;
}

// Where the e-mail address stands on the picture; Label1 lies over it.
const QRect emailFeld(10, 300, 180, 16);

// Paints the picture at run time instead of loading it. The e-mail address becomes part of the
// pixmap and cannot react to the mouse itself, which is why a label is laid over emailFeld.
QPixmap bild()
{
    QPixmap pixmap(bildGroesse);
    QPainter painter(&pixmap);
    QLinearGradient verlauf(0, 0, 0, bildGroesse.height());
    verlauf.setColorAt(0, QColor(0, 51, 102));
    verlauf.setColorAt(1, QColor(0, 102, 153));
    painter.fillRect(pixmap.rect(), verlauf);
    painter.setPen(Qt::white);
    QFont titel(QStringLiteral("Arial"), 16, QFont::Bold);
    painter.setFont(titel);
    painter.drawText(QRect(10, 30, 180, 80), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Kandrel Razazu"));
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    painter.drawText(QRect(10, 100, 180, 30), Qt::AlignCenter, QStringLiteral("Versand"));
    painter.setFont(QFont(QStringLiteral("Arial"), 8));
    painter.drawText(emailFeld, Qt::AlignCenter, hersteller::EMail);
    return pixmap;
}

// Makes a label that lies freely on the picture: it is in no layout, so the geometry given here is
// final. The background stays translucent to let the gradient through, and the parent owns the
// label.
QLabel *linkLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &feld)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(QFont(QStringLiteral("Arial"), 8));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    // WindowText is the role in which a QLabel draws its text; white keeps it readable on the dark
    // blue.
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(feld);
    return label;
}

void unterstreichen(QLabel *label, bool an)
{
    // The font is copied, changed and set again, since a change to the copy alone would not reach
    // the label.
    QFont font = label->font();
    font.setUnderline(an);
    label->setFont(font);
}

} // namespace

// Called once from MenuesAnlegen, after pmPaketkarte and pmPaketDienste have been created: their
// pointers are stored on the buttons as they are at this moment, and a null pointer would leave a
// button without its choice.
void TfrmMain::KnoepfeAnlegen()
{
    QWidget *flaeche = centralWidget();
    auto *zeile = new QHBoxLayout(flaeche);
    zeile->setContentsMargins(0, 0, 12, 12);
    zeile->setSpacing(16);

    auto *bildPanel = new QWidget(flaeche);
    bildPanel->setObjectName(QStringLiteral("pnlBild"));
    bildPanel->setFixedSize(bildGroesse);
    auto *Image1 = new QLabel(bildPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(bild());
    Image1->setGeometry(QRect(QPoint(0, 0), bildGroesse));
    // A caption of blanks: the click area over the address on the picture.
    Label1 = linkLabel(bildPanel, QStringLiteral("Label1"), QString(40, QLatin1Char(' ')), emailFeld);
    Label5 = linkLabel(bildPanel, QStringLiteral("Label5"), webadresse(hersteller::Internet), QRect(10, 325, 180, 16));
    Label6 = linkLabel(bildPanel, QStringLiteral("Label6"), webseiteZoll, QRect(10, 345, 180, 16));
    // A QLabel has no signal for a plain click, so hovering and clicking are caught in
    // eventFilter.
    for (QLabel *label : {Label1, Label5, Label6})
        label->installEventFilter(this);
    zeile->addWidget(bildPanel, 0, Qt::AlignTop);

    for (const Spalte &spalte : spalten) {
        auto *knopfSpalte = new QVBoxLayout;
        knopfSpalte->setSpacing(2);
        auto *ueberschrift = new QLabel(QString::fromUtf8(spalte.caption), flaeche);
        ueberschrift->setObjectName(QString::fromLatin1(spalte.label));
        ueberschrift->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        ueberschrift->setContentsMargins(0, 12, 0, 4);
        knopfSpalte->addWidget(ueberschrift);
        // The whole button table is run through for each column, so the rows of the groups could
        // be mixed without harm; only the order within one group shows.
        for (const Knopf &k : knoepfe) {
            if (k.gruppe != spalte.gruppe)
                continue;
            auto *knopf = new ui::SpeedButton(QString::fromLatin1(k.name), QString::fromUtf8(k.caption), flaeche);
            knopf->setFixedSize(spalte.breite, knopfHoehe);
            knopf->setToolTip(QString::fromUtf8(k.tooltip));
            if (k.status)
                knopf->setStatusTip(QString::fromUtf8(k.status));
            knopfSpalte->addWidget(knopf);
            // Sorts out the kinds before anything is connected. A button of the kind Versteckt is
            // hidden, falls through to be disabled, and then leaves the loop pass like one of the
            // kind Gesperrt.
            switch (k.art) {
            case Art::Versteckt:
                knopf->hide();
                [[fallthrough]];
            case Art::Gesperrt:
                knopf->setEnabled(false);
                // This continue belongs to the button loop, not to the switch: it skips the
                // property and the connection below. Without a property FreigabenAktualisieren
                // passes the button over, and it stays disabled.
                continue;
            case Art::Unsichtbar:
                // Hidden but otherwise complete, because the context item pmEUR2 takes both its
                // form and its enabled state from SpeedButton7. Dropping the button would break
                // that item.
                knopf->hide();
                break;
            case Art::Paketkarte:
                eintraege::setAuswahl(knopf, pmPaketkarte);
                break;
            case Art::Paketdienste:
                eintraege::setAuswahl(knopf, pmPaketDienste);
                break;
            case Art::Oeffnen:
                break;
            }
            if (k.ziel)
                eintraege::setFormular(knopf, *k.ziel);
            // The button passes itself as the sender, so one handler can read from it what to
            // open. The pointer is captured by value, as the loop variable is gone by the time of
            // the click.
            connect(knopf, &QAbstractButton::clicked, this,
                    ui::guarded([this, knopf] { mnuAuftragsdatenClick(knopf); }));
        }
        // Takes up the spare height below the buttons, so that the shorter columns keep their
        // buttons together at the top.
        knopfSpalte->addStretch();
        zeile->addLayout(knopfSpalte);
    }
    zeile->addStretch();
}

// Draws borders when both the option and XP_Themes are set; if either is off, the buttons are
// flat. Hidden buttons are included. The method can run again after the option changes, as it sets
// the state both ways.
void TfrmMain::KnoepfeRahmen()
{
    const bool rahmen = SpeedButtonsMitRahmen && XP_Themes;
    for (ui::SpeedButton *knopf : centralWidget()->findChildren<ui::SpeedButton *>())
        knopf->setFlat(!rahmen);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A pop-up menu is a window of its own: the hints of its items stop
    // there unless they are handed on.
    if (event->type() == QEvent::StatusTip && qobject_cast<QMenu *>(watched)) {
        // The tip is shown in the main window by hand, and returning true ends the event here so
        // that the menu does not handle it too.
        showAutomaticHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    // The cast yields null for anything that is not a label. Those objects, and labels other than
    // the three links, go to the base class unchanged.
    if (!label || (label != Label1 && label != Label5 && label != Label6))
        return ui::MainForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        unterstreichen(label, true);
        // Panel 0 also carries the status texts of the buttons, so Leave has to clear it again.
        // Label1 holds nothing but blanks, hence its text is put together from the address itself;
        // the other two show their own caption.
        StatusBar1->setPanelText(0, label == Label1
                                        ? QStringLiteral("E-Mail an ") + hersteller::EMail
                                        : QStringLiteral("auf die Internetseite \"%1\" gehen").arg(label->text()));
        break;
    case QEvent::Leave:
        unterstreichen(label, false);
        StatusBar1->setPanelText(0, QString());
        break;
    case QEvent::MouseButtonRelease:
        // Other mouse buttons are not a click on the link and take the normal path through the
        // base class.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        ui::guard([this, label] { LinkClick(label); }, label->objectName());
        // The click is used up. Enter and Leave, by contrast, go on to the base class after the
        // underline and the panel have been set.
        return true;
    default:
        break;
    }
    return ui::MainForm::eventFilter(watched, event);
}

void TfrmMain::LinkClick(QLabel *label)
{
    // Label1 cannot supply its target from its text, which is blank, so the address is taken from
    // the same constant that was painted on the picture. For the other labels the visible text is
    // the target.
    const QString ziel = label == Label1 ? QStringLiteral("Mailto:") + hersteller::EMail : label->text();
    ShellOeffnen(ziel, ProgrammPfad);
}

void TfrmMain::ButtonSchatten(QPainter &canvas, const QWidget *control, const QColor &farbe, int versatz)
{
    // The registers paint through the shared helper; one drawing for both.
    ::ButtonSchatten(canvas, control, farbe, versatz);
}
