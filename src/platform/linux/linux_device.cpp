/*
 * Builds the Linux device: it prepares the private folders, reads the facts about the machine once
 * and then sets up the services that work in those folders.
 */
#include "platform/linux/linux_device.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>

namespace {

QString prepare_device_folder(const Folders& folders) {
    const QString folder = folders.in_data("device");
    if (!make_private_folder(folders.data) || !make_private_folder(folder))
        qCritical() << "The data folder cannot be used:" << folders.data;
    return folder;
}

QString hardware_text(const QString& name) {
    // An unreadable file gives an empty text, and trimming takes off the line break at the end.
    return QString::fromUtf8(read_file("/sys/class/dmi/id/" + name).value_or(QByteArray())).trimmed();
}

// The machine's own identifier is confidential, so the server only learns a digest of it.
QString device_id() {
    const QByteArray machine = QSysInfo::machineUniqueId();
    // Without a machine identifier the host name takes its place, so renaming such a machine
    // changes its id.
    const QByteArray source = "torvale:" + (machine.isEmpty() ? QSysInfo::machineHostName().toUtf8() : machine);
    // SHA-256 gives 64 hexadecimal digits, of which the first 32 are kept.
    return QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().left(32);
}

Device_Facts read_facts() {
    // With both names missing only the joining space is left; trimming empties it, and the model
    // becomes, say, "Linux x86_64".
    const QString model = (hardware_text("sys_vendor") + ' ' + hardware_text("product_name")).trimmed();
    return {.id = device_id(),
            .model = model.isEmpty() ? "Linux " + QSysInfo::currentCpuArchitecture() : model,
            .operating_system = QSysInfo::prettyProductName(),
            .language = QLocale::languageToString(QLocale::system().language())};
}

} // namespace

Linux_Device::Linux_Device(const Folders& folders, std::unique_ptr<Camera> camera,
                           std::unique_ptr<Printer_Ports> printer_ports)
    : folders_(folders),
      device_folder_(prepare_device_folder(folders)),
      facts_(read_facts()),
      preferences_(folders.in_data("preferences.json")),
      connectivity_(device_folder_),
      launcher_(device_folder_, lifecycle_),
      analytics_(folders.in_data("analytics.jsonl")),
      camera_(std::move(camera)),
      printer_ports_(printer_ports ? std::move(printer_ports) : std::make_unique<No_Printer_Ports>()) {}

void Linux_Device::Process_Lifecycle::quit() {
    // Queued, so the caller finishes before the event loop is told to end.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}
