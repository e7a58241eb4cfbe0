#pragma once

// Stand-ins the contract's tests of leaving a box share
// (VerlassenTest.cpp, EineAktionTest.cpp).
#include "support/RecordingDialogs.h"

#include "common/druck/TfrmBelegdruck.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Eingabedeklaration.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace vertrag {

// What the clerk is told of a write the store refused.
inline const QString nichtGespeichert = QStringLiteral("Daten konnten nicht gespeichert werden!");

// The type-ahead tables the forms name, standing in for the master data:
// "7" finds one record, every column the forms take from it holding "7";
// any other text finds none, said with the form's message (followed by the
// text where `mitText`, to tell the boxes apart).
class Tippquellen
{
public:
    explicit Tippquellen(const QList<Tippuebernahme> &tipps, bool mitText = false)
    {
        QHash<QString, QString> zeile;
        QSet<QString> namen;
        for (const Tippuebernahme &tipp : tipps) {
            namen.insert(tipp.tabelle);
            zeile.insert(tipp.schluessel, QStringLiteral("7"));
            for (const Zuordnung &zuordnung : tipp.zuordnungen) {
                for (const QString &spalte : zuordnung.spalten)
                    zeile.insert(spalte, QStringLiteral("7"));
            }
        }
        for (const QString &name : std::as_const(namen)) {
            vorher_.append({name, tippquelleNamens(name)});
            tippquelleRegistrieren(name, Tippquelle{[](const QString &, const QString &) {},
                                                    [zeile, mitText](const Tippanfrage &anfrage) -> Auswahlergebnis {
                                                        if (anfrage.text == u"7")
                                                            return zeile;
                                                        ui::showError(mitText ? anfrage.keinTreffer + u' ' + anfrage.text
                                                                              : anfrage.keinTreffer);
                                                        return std::nullopt;
                                                    }});
        }
    }
    ~Tippquellen()
    {
        for (const auto &[name, quelle] : std::as_const(vorher_))
            tippquelleRegistrieren(name, quelle);
    }
    Tippquellen(const Tippquellen &) = delete;
    Tippquellen &operator=(const Tippquellen &) = delete;

private:
    QList<std::pair<QString, Tippquelle>> vorher_;
};

// The print dialog of the family answered "Drucken" once, every other
// dialog a print opens cancelled, and so is a print dialog that stays.
class Druckantworten
{
public:
    Druckantworten()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto *druck = qobject_cast<TfrmBelegdruck *>(modal);
            if (druck && modal != gedruckt_) {
                gedruckt_ = modal;
                druck->BtnOK->click();
            } else if (auto *form = qobject_cast<ui::Form *>(modal)) {
                form->setModalResult(ui::ModalResult::Cancel);
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> gedruckt_;
};

// Records what the clerk is told; a question whether to stay in the form
// after a failed write is answered Yes. The messages with no choice are
// kept apart, to see that each is said once.
class Antworten : public RecordingDialogs
{
public:
    int message(const ui::MessageRequest &request) override
    {
        RecordingDialogs::message(request);
        if (request.buttons == ui::Buttons::Ok)
            mitteilungen << request.text;
        return request.buttons == ui::Buttons::YesNo ? ui::ModalResult::Yes : ui::ModalResult::Ok;
    }

    QStringList mitteilungen;
};

} // namespace vertrag
