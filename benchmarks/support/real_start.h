#pragma once

#include "support/journey/field_journey.h"

#include <QProcess>

/// A technician at home with a fleet downloaded, at the real date.
class Downloaded_Fleet : public Field_Journey {
public:
    explicit Downloaded_Fleet(const QString& fleet);

    int turbines() const;

    /// Ends the run in this process, and leaves the device to a `Real_Start`.
    void hand_over(bool online);

private:
    void TestBody() override {}
};

/// The application in a process of its own, as `main` starts it: on the Linux device, by the real clock.
class Real_Start {
public:
    /// Returns once the home screen has been drawn.
    explicit Real_Start(Downloaded_Fleet& fleet);
    ~Real_Start();

    /// Of all its threads, since it started.
    double processor_ms() const;

    /// Lets it run, and tells whether it still does.
    bool runs_for(std::chrono::milliseconds time) { return !process_.waitForFinished(int(time.count())); }

private:
    QProcess process_;
};
