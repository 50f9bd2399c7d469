#pragma once

#include "support/backend/json.h"

#include <chrono>

/// What is to go wrong with a request. It strikes the next one, once, unless told otherwise:
/// `Fault::drop_after_applying().on_request(2).times(3)`.
class Fault {
public:
    /// HTTP status 500.
    static Fault fail() { return Fault("fail"); }
    /// The error object, with status 200.
    static Fault refuse(const QString& code = "500", const QString& message = "Refused") {
        return Fault("refuse").with("code", code).with("text", message);
    }
    /// In real time, which the device's clock knows nothing of; `hold` is usually the better choice.
    static Fault delay(std::chrono::milliseconds time) { return Fault("delay").with("milliseconds", time.count()); }
    /// Neither applied nor answered until `Test_Backend::release`.
    static Fault hold() { return Fault("hold"); }
    /// Applied at once, but not answered until `Test_Backend::release`.
    static Fault hold_answer() { return Fault("hold_answer"); }
    static Fault drop_before_applying() { return Fault("drop_before"); }
    static Fault drop_after_applying() { return Fault("drop_after"); }
    /// Exactly this text, with status 200, and nothing applied. The path need not exist.
    static Fault answer(const QString& text) { return Fault("answer").with("text", text); }
    static Fault garbage() { return answer("<html><body>Bad gateway</body></html>"); }

    /// Counted from 1, and from the moment that the fault is set.
    Fault on_request(int nth) const { return with("nth", nth); }
    /// Only the requests that carry that record count (`Received_Request::records`).
    Fault carrying(const QString& record) const { return with("record", record); }
    Fault times(int count) const { return with("times", count); }
    /// Until `Test_Backend::clear_faults`.
    Fault always() const { return times(0); }

private:
    friend class Test_Backend;

    explicit Fault(const char* kind) { order_["kind"] = kind; }

    Fault with(const char* name, nlohmann::json value) const {
        Fault changed = *this;
        changed.order_[name] = std::move(value);
        return changed;
    }

    nlohmann::json order_;
};
