/*
 * Works out whether the application is online from the system's reachability and the flight-mode
 * file, and looks again when either changes.
 */
#include "platform/linux/linux_connectivity.h"

#include <QFile>
#include <QNetworkInformation>

Linux_Connectivity::Linux_Connectivity(const QString& switch_folder)
    : flight_mode_file_(switch_folder + "/flight_mode"), watcher_({switch_folder}) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &Linux_Connectivity::look);
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &Linux_Connectivity::look);
    look();
}

void Linux_Connectivity::look() {
    const auto* network = QNetworkInformation::instance();
    // Without a back end instance() is null and the network counts as present; so does any state
    // but Disconnected.
    const bool unplugged = network && network->reachability() == QNetworkInformation::Reachability::Disconnected;
    const bool online = !unplugged && !QFile::exists(flight_mode_file_);
    // Signals that leave the outcome as it was are not reported.
    if (online != connected())
        report(online, online ? "NETWORK" : "NONE");
}
