#pragma once

#include <QString>

namespace db {
class DatabaseError;
class Table;
}

namespace ui {

// "<the store's message>\nDaten konnten nicht gespeichert werden!"
QString postErrorText(const db::DatabaseError &error);

// Whether the store's refusal is to be told: any but a store lost that the
// clerk has been told of already, which is said once in the whole program
// (db/StoreLoss.h). Asked, a loss counts as told.
bool refusalToTell(const db::DatabaseError &error);

// Shows the refusal as an error in the caller's words (text), where it is
// to be told.
void showRefusal(const db::DatabaseError &error, const QString &text);

// A write the store refuses shows postErrorText as an error and is aborted:
// the record stays in edit or insert state and the user stays in the form,
// unless the store refused it for good (db::Table::unstorable): a form's
// close then drops it and closes.
// Inside a write group the message comes once the group is undone.
// Post-error listeners added before it are asked first and may still mend the
// record; it answers every failure they leave, so it is added last.
void showPostErrors(db::Table &table);

} // namespace ui
