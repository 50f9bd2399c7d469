/*
 * Keeps the outcome of a queued job and announces its end.
 */
#include "db/queues/dbrequest.h"

#include <QMetaMethod>

#include <stdexcept>

bool DBRequest_Signal::has_listeners() const {
    return isSignalConnected(QMetaMethod::fromSignal(&DBRequest_Signal::completed));
}

void DBRequest_Signal::complete(std::exception_ptr exception) {
    // The outcome is stored before the signal goes out, because handlers called from it may ask
    // succeeded() at once.
    complete_ = true;
    exception_ = std::move(exception);
    emit completed();
}

void DBRequest_Signal::throw_if_failed() const try {
    if (exception_)
        std::rethrow_exception(exception_);
} catch (...) {
    std::throw_with_nested(std::runtime_error("Exception during request processing. See inner exception for details"));
}
