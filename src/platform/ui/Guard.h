#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// Runs an event handler's body. An exception that escapes it goes to the
// error dialog (sys/UnhandledException.h), once no write group holds the
// store, and work goes on; a quiet abort
// (db::Abort, thrown to refuse an action the user has been told about) ends
// the handler without a message, and a lock refusal (db::LockError), a
// record deleted meanwhile (db::RecordGoneError) or a store lost for the
// rest of the run (db::StoreLostError) or a refusal for the moment
// (db::RefusedForNowError) shows its message as a plain error.
// Returns whether the body ran through.
bool guard(const std::function<void()> &body, const QString &context = {});

// How a guarded body ended.
enum class Guarded { RanThrough, Failed, StoreLost };

// As guard(), telling a store lost for the rest of the run
// (db::StoreLostError, said once in the program) from any other failure.
Guarded guardLostStore(const std::function<void()> &body, const QString &context = {});

// Wraps a slot for connect():
//     connect(bbtNeu, &QPushButton::clicked, this, ui::guarded([this] { neu(); }));
template<typename Function>
auto guarded(Function function, QString context = {})
{
    return [function = std::move(function), context](auto &&...arguments) mutable {
        guard([&] {
            // A slot may take fewer arguments than the signal sends.
            if constexpr (std::is_invocable_v<Function &, decltype(arguments)...>)
                function(std::forward<decltype(arguments)>(arguments)...);
            else
                function();
        }, context);
    };
}

// Reports the exception being handled, unless it is a quiet abort; for catch
// blocks of our own event overrides.
void reportCurrentException(const QString &context = {});

} // namespace ui
