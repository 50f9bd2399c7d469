#pragma once

#include <QMetaObject>

#include <exception>

/// Logs an operation that ended in an exception, and tells the user that it was not done.
void report_failure(const std::exception& error);

/// An object that QML calls. The QML engine does not survive an exception passing through it, so a
/// failed call (a full disk, say) ends here.
template <class T>
class Guarded final : public T {
public:
    using T::T;

    int qt_metacall(QMetaObject::Call call, int index, void** arguments) override {
        try {
            return T::qt_metacall(call, index, arguments);
        } catch (const std::exception& error) {
            report_failure(error);
            return -1;
        }
    }
};
