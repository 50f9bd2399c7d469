/*
 * Reads the settings file into a Deployment and holds the one in force. The general keys stand
 * before the first section, and read_environment() takes the same four keys from each of DEV, PRE
 * and PRO. A missing key gives an empty value or a default, not a failure; read() returns nothing
 * only when the file itself cannot be read. It leaves deployment() untouched, so the caller has to
 * assign the result.
 */
#include "core/deployment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

Deployment::Environment read_environment(const QSettings& settings, const QString& name) {
    QString server = settings.value(name + "/server").toString();
    if (!server.isEmpty() && !server.endsWith('/'))
        server += '/';
    return {.server = server,
            .web = settings.value(name + "/web").toString(),
            .launcher_package = settings.value(name + "/launcher_package").toString(),
            .ppe_mail_recipients = settings.value(name + "/ppe_mail_recipients").toStringList()};
}

/// Anything but a positive number of megabytes leaves the default.
qint64 read_largest_answer(const QSettings& settings) {
    bool read = false;
    const qint64 megabytes = settings.value("largest_answer_mb").toLongLong(&read);
    // Below 2^40 megabytes the shift by 20 stays under 2^60 and cannot overflow: 256 becomes
    // 268435456 bytes.
    return read && megabytes > 0 && megabytes < (qint64(1) << 40) ? megabytes << 20 : Deployment().largest_answer;
}

} // namespace

std::optional<Deployment> Deployment::read(const QString& path) {
    const QFileInfo file(path);
    const QSettings settings(path, QSettings::IniFormat);
    // QSettings reports no error for a file that does not exist, hence the separate look at the
    // file.
    if (!file.isFile() || !file.isReadable() || settings.status() != QSettings::NoError)
        return std::nullopt;

    const auto absolute = [&](const QString& given) {
        // An empty path has to stay empty, since absoluteFilePath() would turn it into the
        // settings file's own folder.
        return given.isEmpty() ? given : QDir::cleanPath(file.absoluteDir().absoluteFilePath(given));
    };
    const QString own_folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/torvale";
    Folders folders{.data = absolute(settings.value("data_folder", own_folder).toString())};
    for (const QString& folder : settings.value("removable_folders").toStringList())
        folders.removable += absolute(folder);

    return Deployment{.bundle = settings.value("bundle").toString(),
                      .launcher_key = settings.value("launcher_key").toString(),
                      .trusted_certificate = absolute(settings.value("trusted_certificate").toString()),
                      .folders = folders,
                      .no_suite = settings.value("no_suite").toBool(),
                      .sat_email = settings.value("sat_email").toString(),
                      .sat_sender = settings.value("sat_sender").toString(),
                      .logo = absolute(settings.value("logo").toString()),
                      .pictures_folder = absolute(settings.value("pictures_folder").toString()),
                      .largest_answer = read_largest_answer(settings),
                      .DEV = read_environment(settings, "DEV"),
                      .PRE = read_environment(settings, "PRE"),
                      .PRO = read_environment(settings, "PRO")};
}

QString Deployment::default_path() {
    // The default applies only while the variable is unset; one set to an empty text gives an
    // empty path, for which read() returns nothing.
    return qEnvironmentVariable(
        "TORVALE_SETTINGS", QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/torvale.ini");
}

Deployment& deployment() {
    static Deployment in_force;
    return in_force;
}
