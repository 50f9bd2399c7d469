#pragma once

#include "support/backend/backend_process.h"
#include "support/backend/fault.h"
#include "support/backend/users.h"

#include <QDateTime>

/// A request as it reached the server.
struct Received_Request {
    QString path;
    QMap<QString, QString> headers; ///< names in upper case; one that came empty is absent
    QByteArray body;
    /// What the server names each record that it carries, alike in every run of the day (one for a body that is an
    /// object, one for each element of a list).
    QStringList records;
    QString refusal;      ///< code and message, when the server refused it of its own accord
    bool applied = false; ///< what it asked was done, whether or not the client heard so
    /// Applied, but its answer never wholly reached the client: dropped, or written to a connection that the client
    /// had left or left unread, or to a device that stopped waiting for it when its signal went (`signal_lost`).
    /// Known a moment after the answer is written.
    bool answer_lost = false;
    /// The server's change mark at its arrival: a row changed later was changed after it.
    QString received_at;

    nlohmann::json json() const { return nlohmann::json::parse(body.begin(), body.end()); }
};

struct Backend_Options {
    QString fleet = "demo"; ///< or "large"
    int turbines = 0;       ///< in place of the fleet's usual number
    QString pictures;       ///< where it writes the demo's photo and QR code, if anywhere
};

/// Enough to reach a back end that another process started.
struct Backend_Address {
    QString address;
    QString certificate_file;
    QString launcher_key;
};

/// A stand-in back end of the test's own, and the deployment that points at it. Declare it after the
/// `Test_Device`: the server's clock starts from the device's.
///
/// Paths have no leading "/", and an empty one stands for all. Tables and their keys are declared in
/// tools/backend/subjects/. An order that the server cannot follow throws.
class Test_Backend {
public:
    using Row = nlohmann::json;

    explicit Test_Backend(const Backend_Options& options = {});
    /// Another process's, which it does not end.
    explicit Test_Backend(const Backend_Address& other);
    Backend_Address where() const { return {address(), process_.certificate_file(), launcher_key_}; }

    /// Points `deployment()` at this server. The constructor has done so once.
    void deploy() const;
    const QString& address() const { return process_.address(); }

    /// What the launcher would hand over; by default the sign-in lasts for 30 days of the device's clock.
    QString hand_off(const Test_User& user = Users::lucia, const QDateTime& expires_on = {}) const;
    /// A token that the server accepts, for tests that start after the registration.
    QString register_device();
    /// As if the user had chosen the turbines whose code begins so: "NAV.ALV." for a wind farm, "" for all.
    /// A user who has never chosen is served every site.
    void choose_turbines(const Test_User& user, const QString& code_prefix);

    std::vector<Received_Request> requests(const QString& path = {});
    QStringList paths();
    int count(const QString& path = {});
    /// "path: code message" for each request that the server refused of its own accord.
    QStringList refusals();
    void clear_journal();
    /// The body of the nth request of `requests()`, as if it had come so: for a test of what judges the journal.
    void rewrite_request(int index, const QByteArray& body);
    /// Its headers, likewise.
    void rewrite_request(int index, const QMap<QString, QString>& headers);

    /// A list, in the order of change, disabled rows included.
    nlohmann::json rows(const QString& table);
    /// The first row with that value, which must exist.
    Row row(const QString& table, const QString& member, const nlohmann::json& value);
    /// These three give the row as stored, with its new change mark.
    Row put(const QString& table, const Row& row);
    Row change(const QString& table, const nlohmann::json& key, const Row& members);
    Row disable(const QString& table, const nlohmann::json& key);
    void remove(const QString& table, const nlohmann::json& key);
    void clear(const QString& table);

    /// The enabled rows changed no later than `up_to` that the download at that path has served to a device that sends
    /// that body; null for a path that is not a download.
    nlohmann::json served(const QString& path, const nlohmann::json& body, const QString& up_to);
    /// What a read at that path answers for that body, unjournaled and past every fault.
    nlohmann::json answer(const QString& path, const nlohmann::json& body);
    /// The moment by which the server's fleet was populated, as a change mark: every later change was made by a client
    /// or a test.
    QString populated_at();
    /// A list of a table's rows as the fleet was populated, before any client or test changed them.
    nlohmann::json as_populated(const QString& table);
    /// Every text that the server holds in its tables, in no order: what a screen may show as the server sent it.
    QStringList texts();

    /// The bytes of a document, picture or upload.
    QByteArray file(const QString& uid);
    void set_file(const QString& uid, const QByteArray& content);
    /// Makes the file that many bytes of noise, without sending them.
    void set_file_size(const QString& uid, qint64 bytes);
    void set_time(const QDateTime& now);

    void set_fault(const QString& path, const Fault& fault);
    void clear_faults();
    /// How many requests are being held.
    int held();
    void release();

    /// The device's signal has gone while it waited for the answers to these requests, as its paths and bodies: each is
    /// taken for one whose answer it never had, once it has come (`Received_Request::answer_lost`).
    void signal_lost(const std::vector<std::pair<QString, QByteArray>>& under_way);
    void signal_back();

    /// For requests of the test's own, which bypass the application.
    Backend_Process& connection() { return process_; }

private:
    nlohmann::json control(const QString& order, const nlohmann::json& details = nlohmann::json::object());

    Backend_Process process_;
    QString launcher_key_;
};
