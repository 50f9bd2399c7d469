#pragma once

#include <QObject>

/// The application's place on the device: in front, in the background, or ending.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    /// Ends the application once the caller has returned.
    virtual void quit() = 0;

signals:
    void paused();
    void resumed();
};
