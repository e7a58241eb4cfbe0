/*
 * Shows a modal picker with a month calendar and a time edit and hands the choice back as text.
 * Each static function builds a picker of its own, presets it, shows it and reads the controls
 * after it has closed; the free functions just pass their arguments on. The two differ in their
 * answers: one gives "yyyyMMdd" or an empty text, the other formatted texts or "0".
 */
#include "common/dienste/TfrmDateTime.h"

#include "common/dienste/Programmzustand.h"
#include "platform/db/TextFormat.h"
#include "platform/ui/EditMask.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Texts a caller hands over for "nothing to preset".
bool ohneText(const QString &text)
{
    // "0" is what WaehleDatumZeit leaves in both texts after a cancel, so they can be passed in
    // again as they are.
    return text.trimmed().isEmpty() || text.trimmed() == QLatin1String("0");
}

} // namespace

TfrmDateTime::TfrmDateTime(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(QStringLiteral("Datum und Zeit auswählen"));
    // As wide as its caption needs, else 232 pixels.
    resize(232, 262);
    // Must come before the size is fixed, because width() below takes over the width found here.
    ui::fitToTitle(this);
    setFixedSize(width(), 262);

    Label1 = new QLabel(QStringLiteral("Bitte das Datum auswählen:"), body());
    Label1->setObjectName(QStringLiteral("Label1"));
    MonthCalendar1 = new QCalendarWidget(body());
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setLocale(QLocale(QLocale::German, QLocale::Germany));
    MonthCalendar1->setSelectedDate(heutigesDatum());
    // Month and year in the navigation bar stand out on a ground of their own.
    MonthCalendar1->setStyleSheet(QStringLiteral(
        "QCalendarWidget QToolButton { color: white; background-color: palette(highlight); }"));
    Label2 = new QLabel(QStringLiteral("Zeit:"), body());
    Label2->setObjectName(QStringLiteral("Label2"));
    MaskEdit1 = new QLineEdit(body());
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // An optional and a required digit, a colon kept in the text, two
    // required digits; blanks stand for missing digits.
    MaskEdit1->setInputMask(QStringLiteral("09:99; "));
    MaskEdit1->setMaxLength(5);
    ui::keepMaskedInputWhole(MaskEdit1);
    btnAbbruch = new QPushButton(QStringLiteral("Abbruch"), body());
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    btnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), body());
    btnUebernehmen->setObjectName(QStringLiteral("btnUebernehmen"));

    auto *zeit = new QHBoxLayout;
    zeit->addWidget(Label2);
    zeit->addWidget(MaskEdit1);
    zeit->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnAbbruch);
    knoepfe->addWidget(btnUebernehmen);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Label1);
    layout->addWidget(MonthCalendar1, 1);
    layout->addLayout(zeit);
    layout->addLayout(knoepfe);

    // The callers test for Ok alone, so any other way of closing the dialog counts as "Abbruch".
    setButtonResult(btnAbbruch, ui::ModalResult::Cancel);
    setButtonResult(btnUebernehmen, ui::ModalResult::Ok);
    setCancelButton(btnAbbruch);
    setDefaultButton(btnUebernehmen);
}

void TfrmDateTime::WaehleDatum(QString &text, const QDate &datum)
{
    // The time edit is visible here as well, but its content is not read.
    TfrmDateTime picker;
    if (datum.isValid())
        picker.MonthCalendar1->setSelectedDate(datum);
    if (picker.showModal() == ui::ModalResult::Ok)
        text = picker.MonthCalendar1->selectedDate().toString(QStringLiteral("yyyyMMdd"));
    else
        text.clear();
}

bool TfrmDateTime::WaehleDatumZeit(QString &datumText, QString &zeitText)
{
    TfrmDateTime picker;
    if (!ohneText(datumText)) {
        // A text that is no date leaves the calendar on the day the constructor selected.
        if (const std::optional<QDate> datum = db::parseDate(datumText))
            picker.MonthCalendar1->setSelectedDate(*datum);
    }
    if (!ohneText(zeitText))
        picker.MaskEdit1->setText(zeitText);
    // Replaces the height of 262 fixed by the constructor; the width stays.
    picker.setFixedHeight(290);
    if (picker.showModal() == ui::ModalResult::Ok) {
        datumText = db::formatDate(picker.MonthCalendar1->selectedDate());
        // text() would drop the mask's blanks. displayText() keeps all five characters, such as "
        // 9:30", and gives blanks around the colon when nothing was entered.
        zeitText = picker.MaskEdit1->displayText();
        return true;
    }
    datumText = QStringLiteral("0");
    zeitText = QStringLiteral("0");
    return false;
}

void AuswahlDatum(QString &text, const QDate &datum)
{
    TfrmDateTime::WaehleDatum(text, datum);
}

bool AuswahlDatumZeit(QString &datumText, QString &zeitText)
{
    return TfrmDateTime::WaehleDatumZeit(datumText, zeitText);
}
