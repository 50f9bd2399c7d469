#pragma once

#include <QStringList>

/// While it lives, it takes the errors that the application reports on any thread (`report_error`,
/// `qCritical`). Without one, such an error fails the running test.
class Captured_Errors {
public:
    Captured_Errors();
    ~Captured_Errors();
    Q_DISABLE_COPY_MOVE(Captured_Errors)

    QStringList messages() const;
    bool contains(const QString& fragment) const { return !messages().filter(fragment).isEmpty(); }

    /// Starts watching for errors, once for the process. `Test_Device` does it.
    static void fail_on_the_rest();

private:
    static void take(const QString& message);

    Captured_Errors* outer_;
    QStringList messages_;
};
