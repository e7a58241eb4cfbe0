/*
 * Signals from the source are passed on to the control, but while write() runs the writing_ flag
 * holds back the record, layout, state and field signals. The field is looked up by name through
 * the source and its dataset on each call and never kept, so a closed or replaced table takes
 * effect at once. write() checks canModify(), enters edit state, runs the caller's setter and
 * turns database exceptions into a result. aboutToPost() passes even during a write, and
 * refusePost() is the control's answer to it.
 */
#include "DataLink.h"

#include "Dialogs.h"
#include "PostErrors.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QFocusEvent>

#include <algorithm>

namespace ui {

bool leavesForGood(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

int textLimit(const db::Field *field)
{
    // A negative size becomes 0, which means no limit, as does a null field.
    return field && field->type() == db::FieldType::Alpha ? std::max(0, field->size()) : 0;
}

DataLink::DataLink(QObject *parent) : QObject(parent) {}

void DataLink::setDataSource(db::DataSource *source)
{
    if (source == source_)
        return;
    // Drops the lambdas as well, since this object is their context; otherwise the old source
    // would go on resetting the control.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    connectSource();
    emit editingChanged();
    emit dataChanged();
}

void DataLink::setFieldName(const QString &fieldName)
{
    fieldName_ = fieldName;
    emit editingChanged();
    emit dataChanged();
}

void DataLink::connectSource()
{
    if (!source_)
        return;
    // While we write, the dataset's echo of our own change must not reset
    // the control under the user's fingers.
    auto unlessWriting = [this](void (DataLink::*signal)()) {
        // The flag is tested when the signal arrives, not when it is connected.
        return [this, signal] {
            if (!writing_)
                emit (this->*signal)();
        };
    };
    connect(source_, &db::DataSource::recordChanged, this, unlessWriting(&DataLink::dataChanged));
    connect(source_, &db::DataSource::layoutChanged, this, [this] {
        if (writing_)
            return;
        emit editingChanged();
        emit dataChanged();
    });
    connect(source_, &db::DataSource::stateChanged, this, unlessWriting(&DataLink::editingChanged));
    connect(source_, &db::DataSource::fieldChanged, this, &DataLink::onFieldChanged);
    connect(source_, &db::DataSource::aboutToPost, this, &DataLink::aboutToPost);
    // Qt clears source_ before destroyed() is emitted, so the control already finds a null field
    // here and shows itself empty.
    connect(source_, &QObject::destroyed, this, [this] {
        emit editingChanged();
        emit dataChanged();
    });
}

void DataLink::onFieldChanged(int fieldIndex)
{
    if (writing_)
        return;
    db::Field *own = field();
    if (own && own->index() == fieldIndex)
        emit dataChanged();
}

db::DataSource *DataLink::dataSource() const
{
    return source_;
}

db::Table *DataLink::table() const
{
    return source_ ? source_->dataSet() : nullptr;
}

bool DataLink::active() const
{
    db::Table *dataset = table();
    return dataset && source_->enabled() && dataset->isOpen();
}

db::Field *DataLink::field() const
{
    if (!active() || fieldName_.isEmpty())
        return nullptr;
    return table()->findField(fieldName_);
}

bool DataLink::canModify() const
{
    db::Field *own = field();
    if (!own || own->readOnly() || own->isCalculated() || table()->readOnly())
        return false;
    const db::DatasetState state = table()->state();
    // In Browse state the answer rests on autoEdit alone.
    return state == db::DatasetState::Edit || state == db::DatasetState::Insert || source_->autoEdit;
}

DataLink::WriteResult DataLink::write(const std::function<void(db::Field &)> &setter)
{
    db::Field *own = field();
    if (!own || !canModify())
        return WriteResult::Refused;
    // Set before edit(), whose state change would otherwise reach the control in the middle of the
    // write.
    writing_ = true;
    WriteResult result = WriteResult::Written;
    try {
        // The first key puts the record into edit, whether the control takes
        // the text or refuses it: what another control writes afterwards then
        // never shows the record anew over the text waiting here.
        if (db::Table *dataset = table(); dataset->state() == db::DatasetState::Browse)
            dataset->edit();
        setter(*own);
        lastError_.clear();
    } catch (const db::ConversionError &error) {
        // No dataChanged() follows an Invalid result, so the text typed stays in the control.
        lastError_ = error.message();
        result = WriteResult::Invalid;
    } catch (const db::DatabaseError &error) {
        // Cleared before the message, so that signals arriving while it is shown get through.
        writing_ = false;
        showRefusal(error, error.message());
        result = WriteResult::Refused;
    } catch (const db::Abort &) {
        result = WriteResult::Refused;
    }
    writing_ = false;
    // The dataset may have entered edit state meanwhile.
    emit editingChanged();
    // The control goes back to the field's value, dropping the refused text.
    if (result == WriteResult::Refused)
        emit dataChanged();
    return result;
}

void DataLink::refusePost()
{
    // The exception is handed over, not thrown, so the slot that calls this returns normally.
    if (db::Table *dataset = table())
        dataset->refusePost(std::make_exception_ptr(db::Abort()));
}

} // namespace ui
