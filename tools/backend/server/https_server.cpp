#include "backend/server/https_server.h"

#include "backend/server/certificate.h"

#include <httplib.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <chrono>
#include <thread>

namespace {

// With the character set named, the library leaves the answer uncompressed.
constexpr auto json_type = "application/json; charset=utf-8";
constexpr time_t patience_in_seconds = 3600;

/// An open connection occupies a thread, so a fixed pool would let idle and held ones starve the rest.
class Thread_Per_Connection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override { std::thread(std::move(serve)).detach(); }
    void shutdown() override {}
};

Request read(const httplib::Request& in) {
    Request request{QString::fromStdString(in.path).mid(1), {}, QByteArray::fromStdString(in.body)};
    for (const auto& [name, value] : in.headers)
        request.headers.insert(QString::fromStdString(name).toUpper(), QString::fromStdString(value));
    return request;
}

/// Whether the client has acknowledged every byte written to it. A client that has gone (or been killed with some
/// of it unread) resets the connection instead; one that closes it cleanly has read all that it acknowledged.
bool taken_by_client(const SSL* ssl) {
    using namespace std::chrono_literals;
    const int socket = ssl ? SSL_get_fd(ssl) : -1;
    if (socket < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
        // The queue before the state, so that a reset in between is seen.
        int unacknowledged = 0;
        tcp_info info{};
        socklen_t size = sizeof info;
        if (ioctl(socket, SIOCOUTQ, &unacknowledged) != 0 ||
            getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
            (info.tcpi_state != TCP_ESTABLISHED && info.tcpi_state != TCP_CLOSE_WAIT))
            return false;
        if (unacknowledged == 0)
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

/// The answer is written by the library once the handler has returned; the releaser learns how that went.
void write(Response response, const httplib::Request& in, httplib::Response& out) {
    out.status = response.status;
    const auto body = std::make_shared<const QByteArray>(std::move(response.body));
    httplib::ContentProviderResourceReleaser delivered;
    if (response.on_delivery)
        delivered = [tell = std::move(response.on_delivery), ssl = in.ssl](bool written) {
            tell(written && taken_by_client(ssl));
        };
    if (response.dropped)
        out.set_content_provider(
            1, json_type, [](size_t, size_t, httplib::DataSink&) { return false; }, std::move(delivered));
    else if (body->isEmpty())
        out.set_content("", 0, json_type); // nothing to take
    else
        out.set_content_provider(
            size_t(body->size()), json_type,
            [body](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(body->constData() + offset, length);
            },
            std::move(delivered));
}

} // namespace

class Https_Server::Listener : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    /// The library is built with a backlog of 5, and a connection beyond it waits a whole second.
    void widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }
};

Https_Server::Https_Server(const Certificate& certificate, std::function<Response(const Request&)> handler)
    : listener_(std::make_unique<Listener>(certificate.x509(), certificate.key())) {
    listener_->new_task_queue = [] { return new Thread_Per_Connection; };
    listener_->set_tcp_nodelay(true);
    listener_->set_keep_alive_max_count(SIZE_MAX);
    listener_->set_keep_alive_timeout(patience_in_seconds);
    listener_->set_read_timeout(patience_in_seconds);
    listener_->set_write_timeout(patience_in_seconds);
    // The default, SO_REUSEPORT, would let two servers end up sharing one port.
    listener_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    listener_->Post(".*", [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        write(handler(read(in)), in, out);
    });
}

Https_Server::~Https_Server() = default;

int Https_Server::bind(int port) {
    const std::string loopback = "127.0.0.1";
    if (port == 0)
        port = std::max(0, listener_->bind_to_any_port(loopback));
    else if (!listener_->bind_to_port(loopback, port))
        return 0;
    listener_->widen_backlog();
    return port;
}

void Https_Server::run() {
    listener_->listen_after_bind();
}
