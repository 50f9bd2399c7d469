/*
 * Starts the application on a Linux device: it reads the settings, sets up the device, shows the
 * window and runs the event loop.
 */
#include "app/application.h"
#include "app/gui_process.h"
#include "core/deployment.h"
#include "platform/linux/bluetooth/linux_bluetooth.h"
#include "platform/linux/camera/linux_camera.h"
#include "platform/linux/linux_device.h"

#include <QQuickWindow>

int main(int argc, char** argv) {
    const Gui_Process process(argc, argv);
    Gui_Process::setApplicationName("torvale");

    const std::optional<Deployment> settings = Deployment::read(Deployment::default_path());
    if (!settings) {
        qCritical() << "Cannot read the settings file" << Deployment::default_path();
        return EXIT_FAILURE;
    }
    deployment() = *settings;

    // Locals are destroyed in reverse, so the application shuts down while the device and Qt's
    // application object still exist.
    Linux_Device linux_device(settings->folders, std::make_unique<Linux_Camera>(), std::make_unique<Linux_Bluetooth>());
    const Application application({});
    Application::begin();
    application.window().show();
    return Gui_Process::exec();
}
