#pragma once

#include <QObject>

#include <memory>

/// The host of the long-lived services. They survive every scene, and end together when the application does.
namespace Services {

void adopt(std::unique_ptr<QObject> service);
void destroy(QObject* service);

/// Ends the run: waits for the workers, destroys every service, newest first, and puts every `RUN_STATE` variable back.
void shut_down();

} // namespace Services
