/*
 * Starts the back end as a child process, or joins one that is already running, and sends it
 * blocking POST requests. The starting constructor waits until the child prints its address,
 * whereas the joining one is given address and certificate; both then connect. One client with a
 * kept-alive connection serves all posts. The destructor stops only a child that this object
 * started.
 */
#include "support/backend/backend_process.h"

#include <QProcess>

#include <httplib.h>

namespace {
// The large fleet takes half a minute to populate on a busy machine, and six times as long under the sanitizers.
constexpr std::chrono::milliseconds patience = std::chrono::minutes(2) * TEST_TIME_FACTOR;
} // namespace

Backend_Process::Backend_Process(const QStringList& arguments)
    : certificate_file_(folder_.filePath("certificate.pem")), process_(std::make_unique<QProcess>()) {
    // The program is looked up beside the running test executable, so the working directory does
    // not matter.
    const QDir programs = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", folder_.path()); // Qt warns where there is none
    process_->setProcessEnvironment(environment);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(programs.filePath("torvale-backend"),
                    QStringList{"--attached", "--folder", folder_.path()} + arguments);
    // Output may arrive in pieces, so this waits for a whole line. The time limit starts afresh
    // with each piece. A child that exits early also ends the wait, and the exception follows.
    while (!process_->canReadLine())
        if (!process_->waitForReadyRead(int(patience.count())))
            throw std::runtime_error("The back end did not start: " + process_->errorString().toStdString());
    address_ = QString::fromLatin1(process_->readLine().trimmed());
    connect();
}

// process_ stays null here, which tells the destructor that there is nothing to kill.
Backend_Process::Backend_Process(QString address, QString certificate_file)
    : certificate_file_(std::move(certificate_file)), address_(std::move(address)) {
    connect();
}

void Backend_Process::connect() {
    // The address ends in "/", which the client does not want after the port; post puts it back in
    // front of the path.
    client_ = std::make_unique<httplib::Client>(address_.chopped(1).toStdString());
    client_->set_ca_cert_path(certificate_file().toStdString());
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
    client_->set_read_timeout(patience);
    client_->set_write_timeout(patience);
}

Backend_Process::~Backend_Process() {
    client_.reset();
    if (process_) {
        // Waiting after the kill makes sure that the child is gone before the members, and with
        // them its temporary folder, are destroyed.
        process_->kill();
        process_->waitForFinished();
    }
}

std::optional<Backend_Process::Answer> Backend_Process::post(const QString& path, const QByteArray& body,
                                                             const QMap<QString, QString>& headers) {
    httplib::Headers sent;
    for (const auto [name, value] : headers.asKeyValueRange())
        sent.emplace(name.toStdString(), value.toStdString());
    const httplib::Result result =
        client_->Post("/" + path.toStdString(), sent, body.constData(), size_t(body.size()), "application/json");
    // Only a failed exchange gives nothing. An HTTP error such as status 500 is still an Answer.
    if (!result)
        return std::nullopt;
    return Answer{result->status, QByteArray::fromStdString(result->body)};
}
