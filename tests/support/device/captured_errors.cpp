/*
 * Routes critical Qt messages to the innermost living Captured_Errors, or fails the running test
 * when there is none. The instances form a stack linked through outer_, and one mutex guards both
 * the stack and the collected messages.
 */
#include "support/device/captured_errors.h"

#include <gtest/gtest.h>

#include <mutex>
#include <utility>

namespace {

std::mutex mutex;
Captured_Errors* innermost = nullptr;

} // namespace

Captured_Errors::Captured_Errors() {
    fail_on_the_rest();
    const std::scoped_lock lock(mutex);
    outer_ = std::exchange(innermost, this);
}

Captured_Errors::~Captured_Errors() {
    const std::scoped_lock lock(mutex);
    // Restores the right instance only if they die in reverse order of creation, as locals do.
    innermost = outer_;
}

QStringList Captured_Errors::messages() const {
    const std::scoped_lock lock(mutex);
    return messages_;
}

void Captured_Errors::fail_on_the_rest() {
    // A static is initialised once, so repeated calls install a single handler, and earlier never
    // refers to that handler itself.
    static const QtMessageHandler earlier =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg)
                take(message);
            else
                earlier(type, context, message);
        });
}

void Captured_Errors::take(const QString& message) {
    const std::scoped_lock lock(mutex);
    if (innermost)
        innermost->messages_ << message;
    else
        ADD_FAILURE() << "An error was reported, and no Captured_Errors expected it: " << message.toStdString();
}
