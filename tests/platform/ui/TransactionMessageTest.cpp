// A message asked for while a transaction is open comes once it has ended,
// committed or rolled back: no store stays held while the clerk reads it.
#include "DataFixture.h"

#include "platform/ui/Dialogs.h"
#include "support/RecordingDialogs.h"

namespace {

// Records, with each message, whether the store was held when it showed.
class HeldDialogs : public RecordingDialogs
{
public:
    explicit HeldDialogs(db::Database &store) : store_(store) {}
    int message(const ui::MessageRequest &request) override
    {
        held << store_.inTransaction();
        return RecordingDialogs::message(request);
    }
    QList<bool> held;

private:
    db::Database &store_;
};

using TransactionMessage = DataTest;

TEST_F(TransactionMessage, AMessageInsideATransactionComesAfterItsEnd)
{
    addCustomers(1);
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "rolled back");
        HeldDialogs dialogs(*database);
        {
            db::Transaction transaction(*database);
            database->execute(QStringLiteral("UPDATE \"Kunden\" SET \"Name\" = 'Neu'"));
            ui::showError(QStringLiteral("Gesagt"));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << "not while the store is held";
            if (committed)
                transaction.commit();
        }
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Gesagt")});
        EXPECT_EQ(dialogs.held, QList<bool>{false});
        EXPECT_EQ(stored(QStringLiteral("Name"), 1).toString(), committed ? QStringLiteral("Neu") : QStringLiteral("Kunde1"));
    }
}

} // namespace
