#pragma once

#include "platform/connectivity.h"

#include <QFileSystemWatcher>

/// Follows the system's reachability, where it offers any. A file named "flight_mode" in `switch_folder` takes the
/// application offline for as long as it exists.
class Linux_Connectivity : public Connectivity {
public:
    explicit Linux_Connectivity(const QString& switch_folder);

private:
    void look();

    QString flight_mode_file_;
    QFileSystemWatcher watcher_;
};
