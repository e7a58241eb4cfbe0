#include "common/dienste/Arbeitskopie.h"

#include "common/dienste/Datensatzsperre.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/PostErrors.h"

#include <QUuid>

Arbeitskopie::Arbeitskopie(db::Table &satz, const QStringList &felder)
    : satz_(satz),
      felder_(felder),
      speicher_(std::make_unique<db::Database>(QStringLiteral("Arbeitskopie_")
                                               + QUuid::createUuid().toString(QUuid::Id128)))
{
    satz_.checkBrowseMode();
    satz_.refresh();
    db::TableDef def;
    def.name = QStringLiteral("KOPIE");
    for (const QString &feld : felder_) {
        db::FieldDef kopiert = satz_.definition().fields.value(satz_.definition().fieldIndex(feld));
        if (kopiert.name.isEmpty())
            throw db::DatabaseError(QStringLiteral("Das Feld %1 fehlt in der Tabelle %2.").arg(feld, satz_.tableName()));
        kopiert.required = false;
        def.fields << kopiert;
    }
    speicher_->setPath(QStringLiteral(":memory:"));
    speicher_->open();
    speicher_->createTable(def);
    kopie_ = std::make_unique<db::Table>(*speicher_, def.name);
    kopie_->open();
    kopie_->append();
    for (const QString &feld : felder_) {
        if (!satz_.isEmpty())
            kopie_->fieldByName(feld).setValue(satz_.fieldByName(feld).value());
    }
    kopie_->post();
    ui::showPostErrors(*kopie_);
    quelle_ = std::make_unique<db::DataSource>(kopie_.get());
}

Arbeitskopie::~Arbeitskopie()
{
    quelle_.reset();
    kopie_.reset();
}

db::DataSource &Arbeitskopie::quelle()
{
    return *quelle_;
}

db::Table &Arbeitskopie::kopie()
{
    return *kopie_;
}

bool Arbeitskopie::zurueckschreiben()
{
    try {
        kopie_->checkBrowseMode();
    } catch (const db::Abort &) {
        // The post-error message has told the clerk what does not fit.
        return false;
    }
    return DatensatzKurzAendern(satz_, [this](db::Table &satz) {
        for (const QString &feld : std::as_const(felder_))
            satz.fieldByName(feld).setValue(kopie_->fieldByName(feld).value());
    });
}

bool Arbeitskopie::bearbeiten(const std::function<int()> &zeigen)
{
    while (zeigen() == ui::ModalResult::Ok) {
        if (zurueckschreiben())
            return true;
    }
    return false;
}
