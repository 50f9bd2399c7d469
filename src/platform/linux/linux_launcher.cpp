/*
 * Starts other programs and takes in the "user" extra, first from the environment and later from a
 * local socket. A line that arrives there replaces the extra between a paused and a resumed
 * signal, as if the application had been left and entered again.
 */
#include "platform/linux/linux_launcher.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>

namespace {

constexpr auto user_variable = "TORVALE_USER";

/// The kinds of document that the modules hand over: the desktop's opener would also run a program or a launcher
/// file that a server sent.
const QStringList documents{"pdf", "jpg",  "jpeg", "png",  "gif", "tif", "tiff", "bmp", "doc", "docx",
                            "xls", "xlsx", "ppt",  "pptx", "odt", "ods", "odp",  "rtf", "txt", "csv"};

} // namespace

Linux_Launcher::Linux_Launcher(const QString& socket_folder, Lifecycle& lifecycle)
    : lifecycle_(lifecycle),
      user_extra_(qEnvironmentVariable(user_variable)),
      server_(std::make_unique<QLocalServer>()) {
    qunsetenv(user_variable); // the programs that we start have no business with it

    const QString socket = socket_folder + "/intent";
    // A socket file left behind by a run that crashed would make listen() fail.
    QLocalServer::removeServer(socket);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { accept_intent(); });
    if (!server_->listen(socket))
        qWarning() << "The launcher will not be able to resume the application:" << server_->errorString();
}

Linux_Launcher::~Linux_Launcher() = default;

void Linux_Launcher::accept_intent() {
    QLocalSocket* sender = server_->nextPendingConnection();
    QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    QObject::connect(sender, &QLocalSocket::readyRead, sender, [this, sender] {
        // A line may come in pieces; until its line break is there, the next readyRead is awaited.
        if (!sender->canReadLine())
            return;
        emit lifecycle_.paused();
        // Set before `resumed` goes out, so that its listeners read the new extra.
        user_extra_ = QString::fromLatin1(sender->readLine().trimmed());
        emit lifecycle_.resumed();
    });
}

std::optional<QString> Linux_Launcher::start_application(const QString& package, Start) {
    QProcess program;
    program.setProgram(package);
    if (program.startDetached())
        return std::nullopt;
    return program.errorString();
}

std::optional<QString> Linux_Launcher::open_file(const QString& path) {
    // Only the last suffix counts, in upper or lower case: "Plan.PDF" passes, "run.sh" gets the
    // empty reason.
    if (!documents.contains(QFileInfo(path).suffix().toLower()))
        return QString();
    QProcess program;
    program.setProgram("xdg-open");
    program.setArguments({path});
    // Success means that xdg-open was started, not that it found an application for the file.
    if (program.startDetached())
        return std::nullopt;
    return program.errorString();
}
