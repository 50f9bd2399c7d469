/*
 * Checks how requests travel: their headers, the certificate check, the limits on size and time,
 * the loss of a connection, and the callbacks of the fetches made through Process_Request and
 * WebAccess_2. Bytes go over real local sockets, while time-outs run on the simulated clock.
 * Faults are set before a request is sent, and a test waits for drained(), answered() or
 * server_holds() before it reads the outcomes, because answers arrive through the event loop.
 * Where the fixture's server cannot play the part, a test points the request's URL at a plain
 * QTcpServer of its own.
 */
#include "core/deployment.h"
#include "net/security_config.h"
#include "net/transfer/dao_request.h"
#include "net/transfer/web_access.h"
#include "queue_fixture.h"
#include "support/session/lost_signal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

using Transport = Queue_Fixture;

TEST_F(Transport, a_request_carries_the_headers_of_its_module) {
    const QString token = backend.register_device();
    Security_Config::Save({token, true});
    Security_Config::Destroy_();
    // One path whose requests carry API-VERSION and one whose requests do not, so that a version
    // sent with everything would be noticed.
    for (const char* path : {Server_Config::KEL_machine, Server_Config::KEL_material}) {
        backend.set_fault(path, Fault::answer("[]"));
        queue().Create_Request(make_request(path, "{}"));
    }
    ASSERT_TRUE(drained());

    const auto headers = backend.requests(Server_Config::KEL_machine).at(0).headers;
    EXPECT_EQ(headers["API-TOKEN"], token);
    EXPECT_EQ(headers["API-VERSION"], "1.7.0");
    EXPECT_EQ(headers["APP-TIMESTAMP"], "10/03/2026 10:00:00");
    EXPECT_EQ(headers["APP-LANGUAGE"], "es_ES");
    EXPECT_EQ(headers["APP-BUNDLE"], deployment().bundle);
    EXPECT_EQ(headers["CONTENT-TYPE"], "application/json");
    EXPECT_FALSE(backend.requests(Server_Config::KEL_material).at(0).headers.contains("API-VERSION"));
}

TEST_F(Transport, a_server_with_an_untrusted_certificate_gets_no_request) {
    // With no certificate to trust, the connection has to fail before the body leaves; the empty
    // received() below shows that it did.
    deployment().trusted_certificate.clear();
    send("secret");

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("secret failed"));
    EXPECT_THAT(received(), IsEmpty());
}

TEST_F(Transport, a_write_whose_answer_is_lost_fails_and_is_not_sent_again_behind_the_callers_back) {
    // The stand-in always begins its answer; this server hangs up before the first byte.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int tickets = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&tickets, socket] {
            // An attempt counts once its body has arrived, and the connection is then closed
            // without a byte of answer. A silent repeat would bring the body again and raise the
            // count to 2.
            if (socket->readAll().contains("ticket")) {
                ++tickets;
                socket->disconnectFromHost();
            }
        });
    });
    const Request_Ptr request = named("ticket");
    request->URL = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    queue().Create_Request(request);

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("ticket failed"));
    EXPECT_EQ(last_error.code, "0");
    EXPECT_EQ(tickets, 1);
}

/// Answers every request with a body of `length` bytes, in pieces as the client takes them, with that length
/// announced or in chunks, and notes how much it could write before the client hung up. It serves from a thread of its
/// own, so that its pace does not depend on the client's thread.
class Endless_Server {
public:
    // The context moves to the new thread before listen() is invoked on it, so the server and its
    // sockets belong to that thread. The blocking call returns only when port_ is set, which makes
    // url() usable as soon as the object exists.
    Endless_Server(qint64 length, std::optional<qint64> announced) : length_(length), announced_(announced) {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(&context_, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }

    // The order matters: the server must be destroyed on its own thread, which needs that thread's
    // event loop still running, and a QThread must have finished before it is destroyed. Deleting
    // the server also deletes its sockets, which are its children.
    ~Endless_Server() {
        QMetaObject::invokeMethod(&context_, [this] { server_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    QString url() const { return QString("http://127.0.0.1:%1/").arg(port_); }
    // Counts the body bytes handed to the socket, without the framing of chunks; they need not
    // have reached the client.
    qint64 written() const { return written_; }

private:
    void listen() {
        server_ = std::make_unique<QTcpServer>();
        server_->listen(QHostAddress::LocalHost);
        port_ = server_->serverPort();
        QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
            // This drives the whole body: writing the head brings the first bytesWritten, and each
            // piece written brings the next.
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] { go_on(*socket); });
        });
    }

    /// Once the whole request has come: hanging up on a body still on its way would reset the connection.
    void answer(QTcpSocket& socket) {
        request_ += socket.readAll();
        const qsizetype head_end = request_.indexOf("\r\n\r\n");
        // The request may come in several reads. With the blank line at offset 100 and a
        // Content-Length of 20, it is complete at 124 bytes. The exchange stands last because,
        // reached earlier, it would mark an unfinished request as answered and the rest would be
        // ignored.
        if (head_end < 0 || request_.size() < head_end + 4 + body_length(request_.left(head_end)) ||
            std::exchange(answered_, true))
            return;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
        head += announced_ ? "Content-Length: " + QByteArray::number(*announced_) + "\r\n"
                           : QByteArray("Transfer-Encoding: chunked\r\n");
        socket.write(head + "\r\n");
    }

    // Header names are compared in lower case, and trimmed() removes the carriage return that
    // splitting at '\n' leaves: "Content-Length: 20\r" gives 20. Without such a header the body
    // counts as empty.
    static qsizetype body_length(const QByteArray& head) {
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return 0;
    }

    /// A piece a millisecond, as a fast network gives them: written as fast as the system takes them, the client's
    /// connection would never run dry, and Qt would read on without hearing that the client has given up.
    void go_on(QTcpSocket& socket) {
        // One piece can bring several bytesWritten signals. Those that come before the buffer is
        // empty are passed over, and waiting_ keeps the others from starting a second timer.
        if (socket.bytesToWrite() > 0 || std::exchange(waiting_, true))
            return;
        // The socket is the timer's context, so the call is dropped if the socket is deleted first
        // and the reference is never used after that.
        QTimer::singleShot(1ms, &socket, [this, &socket] {
            waiting_ = false;
            write_next(socket);
        });
    }

    void write_next(QTcpSocket& socket) {
        if (written_ == length_) {
            // A chunked body needs a closing chunk of size zero. Writing it brings one more
            // bytesWritten and so a second visit, which finds ended_ set and disconnects; an
            // announced body disconnects on the first visit.
            if (!announced_ && !std::exchange(ended_, true))
                return void(socket.write("0\r\n\r\n"));
            return socket.disconnectFromHost();
        }
        // Pieces are 64 KiB and the last one is what remains: a body of 1 MiB goes in 16 pieces.
        const QByteArray piece(int(std::min<qint64>(64 * 1024, length_ - written_)), 'x');
        // Chunk sizes are written in hexadecimal, so a full piece of 65536 bytes is announced as
        // "10000".
        socket.write(announced_ ? piece : QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        written_ += piece.size();
    }

    QThread thread_;
    QObject context_;
    std::unique_ptr<QTcpServer> server_;
    // Written on the server's thread and read on the test's, as is written_, hence the atomics.
    std::atomic<quint16> port_ = 0;
    QByteArray request_;
    qint64 length_;
    std::optional<qint64> announced_;
    std::atomic<qint64> written_ = 0;
    // These three flags are touched only on the server's thread and need no lock.
    bool answered_ = false;
    bool ended_ = false;
    bool waiting_ = false;
};

TEST_F(Transport, an_answer_past_the_limit_fails_its_request_before_it_is_held) {
    constexpr qint64 limit = 1 << 20;
    deployment().largest_answer = limit;
    // The limit itself still passes, with or without an announced length. The bodies past it are
    // 256 MiB, far more than socket buffers take, so the server can come near the end only if the
    // client goes on reading.
    const struct {
        const char* what;
        qint64 length;
        std::optional<qint64> announced;
        bool arrives;
    } cases[] = {
        {"at the limit", limit, limit, true},
        {"at the limit, unannounced", limit, std::nullopt, true},
        {"announced past it", 256 * limit, 256 * limit, false},
        {"sent past it, unannounced", 256 * limit, std::nullopt, false},
    };
    for (const auto& [what, length, announced, arrives] : cases) {
        outcomes.clear();
        // A new server for each case, since its flags and counters are not reset between requests.
        Endless_Server server(length, announced);
        const Request_Ptr request = named(what);
        request->URL = server.url();
        queue().Create_Request(request);

        ASSERT_TRUE(drained()) << what;
        EXPECT_THAT(outcomes, ElementsAre(arrives ? QString(what) : QString(what) + " failed"));
        if (arrives)
            EXPECT_EQ(request->Bytes, length) << what;
        else {
            EXPECT_EQ(last_error.message, "The answer is larger than 1048576 bytes") << what;
            // The system's socket buffers take tens of megabytes on their own before the server has to wait.
            EXPECT_LT(server.written(), 64 * limit) << what;
        }
    }
}

TEST_F(Transport, a_photo_of_several_megabytes_arrives_whole) {
    // Seven digits repeated 400,000 times make 2.8 million bytes, or about 3.7 million characters
    // in Base64.
    const QString photo = API_Security::Encode_Base64b(QByteArray::number(1234567).repeated(400'000));
    send(photo);

    ASSERT_TRUE(drained());
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(received() == QStringList{photo});
}

TEST_F(Transport, the_time_out_runs_only_once_a_request_has_its_turn) {
    // Six held requests take up all the places, so "hurried" has to wait for one of them to end.
    backend.set_fault("echo", Fault::hold().times(6));
    for (int i = 0; i < 6; ++i)
        send("slow");
    const Request_Ptr hurried = named("hurried");
    hurried->Timeout = 5s;
    queue().Create_Request(hurried);
    ASSERT_TRUE(server_holds(6));

    // This is far more than the 5 s of "hurried", which would fail here if its time ran while it
    // waits. The held ones fail at 1199 + 1 = 1200 s; then "hurried" gets its turn and is
    // answered, as the six faults are used up.
    device.clock().advance(1199s);
    EXPECT_THAT(outcomes, IsEmpty());
    device.clock().advance(1s);

    ASSERT_TRUE(drained());
    EXPECT_EQ(outcomes.count("slow failed"), 6);
    EXPECT_EQ(outcomes.last(), "hurried");
}

TEST_F(Transport, losing_the_connection_fails_what_is_in_flight) {
    backend.set_fault("echo", Fault::hold());
    send("in flight");
    ASSERT_TRUE(server_holds(1));

    // The clock is not moved, so the failure comes from the loss of the connection and not from a
    // time-out.
    device.set_online(false);

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("in flight failed"));
}

/// The server cannot tell an answer that the device read from one that reached its side of the connection only: that
/// is for the device to say when its signal goes.
TEST_F(Transport, what_the_device_waited_for_when_its_signal_went_is_an_answer_lost_in_the_journal) {
    tell_the_server_of_each_lost_signal(device, backend);
    // An answer is lost unless the application has read it: in the second case it has been written
    // but lies unread, in the third it was never written while there was a signal.
    const struct {
        const char* name;
        bool held;
        bool answer_written;
        bool lost;
    } cases[] = {
        {"answered, and its answer read", false, true, false},
        {"answered, but its answer not read yet", true, true, true},
        {"held by the server", true, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        backend.clear_journal();
        outcomes.clear();
        if (each.held)
            backend.set_fault("echo", Fault::hold_answer());
        send(each.name);
        if (each.held)
            ASSERT_TRUE(server_holds(1));
        else
            ASSERT_TRUE(answered(1));
        if (each.held && each.answer_written) {
            // Taken by the device's side of the connection, while the application is busy elsewhere.
            backend.release();
            // Sleeping blocks this thread and with it the application's event loop, so the answer
            // can arrive but not be read.
            std::this_thread::sleep_for(300ms);
        }
        device.set_online(false);
        // In the third case the answer is let go only now that the signal is gone, so it cannot
        // have been read before.
        backend.release();
        ASSERT_TRUE(drained());
        reconnect();
        outcomes.clear();
        send(each.name); // sent again, and heard
        ASSERT_TRUE(answered(1));

        // The journal has one entry for each attempt, and only the first can have lost its answer.
        const std::vector<Received_Request> journal = backend.requests("echo");
        ASSERT_EQ(journal.size(), 2U);
        EXPECT_EQ(journal[0].answer_lost, each.lost);
        EXPECT_FALSE(journal[1].answer_lost);
    }
}

TEST_F(Transport, a_direct_fetch_calls_exactly_one_callback) {
    const QString refusal = R"({"error":{"code":"7"}})";
    // Both callbacks write to the same list, so a single expected outcome also proves that the
    // other one stayed silent. A list may come bare or under "items"; an object counts as one row.
    const struct {
        QString answer;
        bool is_list;
        QString outcome;
    } cases[] = {
        {R"({"code":"a","more":1})", false, "1 rows"},
        {"[]", true, "0 rows"},
        {R"({"items":[{},{}]})", true, "2 rows"},
        {"", false, "Empty response: "},
        {R"({"Detail":"gone"})", false, R"(ERROR: {"Detail":"gone"})"},
        {"<html>", false, "Failed parsing response to JSON: <html>"},
        {refusal, false, refusal},
    };
    for (const auto& [answer, is_list, outcome] : cases) {
        outcomes.clear();
        backend.set_fault("echo", Fault::answer(answer));
        Process_Request<Error_Package::Error_Struct>(
            {.path = "echo",
             .JSON = "{}",
             .isArray = is_list,
             .Response_DOs = [&](auto& rows) { outcomes << QString("%1 rows").arg(rows.size()); },
             .Accion_ERROR = [&](const QString& error) { outcomes << error; }});
        ASSERT_TRUE(answered(1));
        EXPECT_THAT(outcomes, ElementsAre(outcome));
    }
}

TEST_F(Transport, an_attachment_transfer_reports_maximos_own_words_and_gives_up_after_forty_seconds) {
    const auto fetch = [&](const Fault& fault) {
        backend.set_fault("echo", fault);
        WebAccess_2::Instance().Web_Request_Async(
            Server_Config::url("echo"), "{}", [&](const QByteArray& text) { outcomes << "got " + text; },
            [&](const QString& error) { outcomes << error; }, API_Security::Get_Headers(true, Shared::modules::COM));
    };
    // From a refusal only the words after the first line are kept, without the closing bracket:
    // "Error 400\nNo such file]" becomes "No such file". The symbol in the next one is dropped but
    // the blank before it stays. Text that is neither a list nor a refusal is handed to the error
    // callback as it came.
    for (const Fault& fault :
         {Fault::answer(R"({"items":[]})"), Fault::refuse("9", "Error 400\nNo such file]"),
          Fault::refuse("9", "Error 400\nSin fichero 📎"), Fault::answer(R"({"html":1})"), Fault::answer("?")}) {
        fetch(fault);
        // The outcomes pile up over the loop, so each round waits for one more than there are so
        // far.
        ASSERT_TRUE(answered(outcomes.size() + 1));
    }
    fetch(Fault::hold());
    ASSERT_TRUE(server_holds(1));
    device.clock().advance(40s);

    EXPECT_THAT(outcomes, ElementsAre(R"(got {"items":[]})", "No such file", "Sin fichero ", R"({"html":1})", "?",
                                      "Error de conexion Timeout"));
}

TEST(Base64, takes_both_alphabets_but_no_damaged_text) {
    EXPECT_EQ(API_Security::Decode_Base64b("+/8="), QByteArray("\xfb\xff"));
    // The URL alphabet's '-' and '_' stand for '+' and '/', and line breaks inside the text are
    // skipped, so the bytes are the same as above.
    EXPECT_EQ(API_Security::Decode_Base64b("-_\r\n8="), QByteArray("\xfb\xff"));
    // Missing padding, or a character of neither alphabet, gives no value at all instead of the
    // part that could be decoded.
    EXPECT_EQ(API_Security::Decode_Base64b("+/8"), std::nullopt);
    EXPECT_EQ(API_Security::Decode_Base64b("+*8="), std::nullopt);
}

} // namespace
