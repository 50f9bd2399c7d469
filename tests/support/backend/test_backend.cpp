/*
 * Points the app's deployment settings at a test back end, and lets tests inspect and alter that
 * back end's tables, request journal, time and faults. Methods that talk to it go through control,
 * which posts an order with JSON details and returns the "result" of the reply. The data stays in
 * the back end's process, so objects connected to the same one see each other's changes. Both
 * constructors deploy last, because the settings take the address and certificate from the
 * connected process.
 */
#include "support/backend/test_backend.h"

#include "core/deployment.h"
#include "launcher/hand_off.h"
#include "platform/clock.h"

using nlohmann::json;

// The back end is told the device's time at the start, so the device and its clock must exist
// before this object. Later changes of that clock do not reach it by themselves; set_time sends
// them.
Test_Backend::Test_Backend(const Backend_Options& options)
    : process_(QStringList{"--fleet", options.fleet, "--turbines", QString::number(options.turbines), "--now",
                           device().clock().now_utc().toString(Qt::ISODateWithMs)} +
               (options.pictures.isEmpty() ? QStringList() : QStringList{"--pictures", options.pictures})),
      launcher_key_(launcher::new_key()) {
    deploy();
}

// Takes over the other side's launcher key instead of making a new one, so that hand-offs from
// either are made with the same key.
Test_Backend::Test_Backend(const Backend_Address& other)
    : process_(other.address, other.certificate_file), launcher_key_(other.launcher_key) {
    deploy();
}

void Test_Backend::deploy() const {
    Deployment& settings = deployment();
    settings.bundle = "com.torvale.field";
    settings.launcher_key = launcher_key_;
    settings.trusted_certificate = process_.certificate_file();
    settings.folders = device().folders();
    // All three environments get the same server, so the app reaches this back end whichever of
    // them it uses.
    settings.DEV = settings.PRE = settings.PRO = {
        .server = address(), .web = "https://portal.torvale.example", .launcher_package = "com.torvale.suite"};
}

QString Test_Backend::hand_off(const Test_User& user, const QDateTime& expires_on) const {
    // An invalid date stands for thirty days from now by the device's clock, not by real time. A
    // test of an expired hand-off passes a past date.
    const QDateTime expiry = expires_on.isValid() ? expires_on : device().clock().now_utc().addDays(30);
    return launcher::hand_off(launcher::suite_user(user.upn, expiry), launcher_key_);
}

// Each call makes a new random token and stores it as an enabled device; the caller needs the
// returned token to act as that device.
QString Test_Backend::register_device() {
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    put("devices", {{"apitoken", token}, {"enabled", 1}});
    return token;
}

void Test_Backend::choose_turbines(const Test_User& user, const QString& code_prefix) {
    json codes = json::array();
    // The prefix is case-sensitive. An empty one chooses all machines, and one that matches
    // nothing stores an empty list.
    for (const json& machine : rows("machines"))
        if (machine["machine_code"].get<QString>().startsWith(code_prefix))
            codes.push_back(machine["machine_code"]);
    put("site_choices", {{"personid", user.personid}, {"machine_codes", codes}});
}

std::vector<Received_Request> Test_Backend::requests(const QString& path) {
    std::vector<Received_Request> requests;
    // The entries are read as constants, and a constant JSON object cannot supply a member it
    // lacks, so the journal has to give all the members named below, "refusal" included; there an
    // empty text means that the request was not refused.
    for (const json& entry : control("journal", {{"path", path}})) {
        Received_Request& request = requests.emplace_back();
        request.path = entry["path"].get<QString>();
        request.body = QByteArray::fromStdString(entry["body"].get<std::string>());
        request.refusal = entry["refusal"].get<QString>();
        for (const json& record : entry["records"])
            request.records << record.get<QString>();
        request.applied = entry["applied"].get<bool>();
        request.answer_lost = entry["answer_lost"].get<bool>();
        request.received_at = entry["received_at"].get<QString>();
        for (const auto& header : entry["headers"].items())
            request.headers.insert(QString::fromStdString(header.key()), header.value().get<QString>());
    }
    return requests;
}

QStringList Test_Backend::paths() {
    QStringList paths;
    for (const Received_Request& request : requests())
        paths += request.path;
    return paths;
}

int Test_Backend::count(const QString& path) {
    return control("count", {{"path", path}});
}

// Gives "path: reason" for the refused requests only, so comparing with an empty list checks that
// none was refused, and a failure shows which ones were.
QStringList Test_Backend::refusals() {
    QStringList refusals;
    for (const Received_Request& request : requests())
        if (!request.refusal.isEmpty())
            refusals += request.path + ": " + request.refusal;
    return refusals;
}

void Test_Backend::clear_journal() {
    control("clear_journal");
}

// The body travels as a JSON string, so it must be valid UTF-8; dump throws on other bytes.
void Test_Backend::rewrite_request(int index, const QByteArray& body) {
    control("rewrite_journal", {{"entry", index}, {"body", body.toStdString()}});
}

void Test_Backend::rewrite_request(int index, const QMap<QString, QString>& headers) {
    // Starting from an object makes an empty map travel as {} and not as null.
    json given = json::object();
    for (const auto [name, value] : headers.asKeyValueRange())
        given[name.toStdString()] = value.toStdString();
    control("rewrite_journal_headers", {{"entry", index}, {"headers", given}});
}

QStringList Test_Backend::texts() {
    QStringList texts;
    for (const json& text : control("texts"))
        texts << QString::fromStdString(text.get<std::string>());
    return texts;
}

json Test_Backend::rows(const QString& table) {
    return control("rows", {{"table", table}});
}

json Test_Backend::row(const QString& table, const QString& member, const json& value) {
    // The first match wins, and rows without the member are passed over. The comparison respects
    // JSON types: the number 7 does not equal the text "7". Finding nothing throws, so a caller
    // never goes on with an empty row.
    for (json& row : rows(table))
        if (const auto found = row.find(member.toStdString()); found != row.end() && *found == value)
            return row;
    throw std::runtime_error("No row of " + table.toStdString() + " has " + member.toStdString() + " " + value.dump());
}

json Test_Backend::served(const QString& path, const json& body, const QString& up_to) {
    return control("served", {{"path", path}, {"body", body}, {"up_to", up_to}});
}

json Test_Backend::answer(const QString& path, const json& body) {
    return control("answer", {{"path", path}, {"body", body}});
}

QString Test_Backend::populated_at() {
    return control("populated").get<QString>();
}

json Test_Backend::as_populated(const QString& table) {
    return control("as_populated", {{"table", table}});
}

json Test_Backend::put(const QString& table, const Row& row) {
    return control("put", {{"table", table}, {"row", row}});
}

json Test_Backend::change(const QString& table, const json& key, const Row& members) {
    return control("change", {{"table", table}, {"key", key}, {"members", members}});
}

// Sends only the new value of "enabled" for the row with this key, unlike remove, which orders the
// row itself to be taken out.
json Test_Backend::disable(const QString& table, const json& key) {
    return change(table, key, {{"enabled", 0}});
}

void Test_Backend::remove(const QString& table, const json& key) {
    control("remove", {{"table", table}, {"key", key}});
}

void Test_Backend::clear(const QString& table) {
    control("clear", {{"table", table}});
}

QByteArray Test_Backend::file(const QString& uid) {
    // JSON strings cannot carry arbitrary bytes, so content travels as base64 in both directions;
    // set_file does the encoding.
    return QByteArray::fromBase64(QByteArray::fromStdString(control("file", {{"uid", uid}}).get<std::string>()));
}

void Test_Backend::set_file(const QString& uid, const QByteArray& content) {
    put("files", {{"uid", uid}, {"content", content.toBase64().toStdString()}});
}

// Sends a size without content, so a test can announce a huge file without building it.
void Test_Backend::set_file_size(const QString& uid, qint64 bytes) {
    put("files", {{"uid", uid}, {"size", bytes}});
}

void Test_Backend::set_time(const QDateTime& now) {
    // Converting to UTC first keeps the instant whatever the zone of the argument: 10:00 at two
    // hours ahead of UTC goes out as 08:00 with a Z. The device's clock is not touched.
    control("time", {{"now", now.toUTC().toString(Qt::ISODateWithMs)}});
}

void Test_Backend::set_fault(const QString& path, const Fault& fault) {
    // with works on a copy, so one Fault can be set on several paths.
    // drop_after_applying().on_request(2).times(3) becomes kind "drop_after", nth 2 and times 3,
    // plus the path.
    control("fault", fault.with("path", path).order_);
}

void Test_Backend::clear_faults() {
    control("clear_faults");
}

int Test_Backend::held() {
    return control("held");
}

void Test_Backend::release() {
    control("release");
}

// Takes the path and body of the requests that were under way when the connection went. An empty
// list is sent as [] because the array is created explicitly.
void Test_Backend::signal_lost(const std::vector<std::pair<QString, QByteArray>>& under_way) {
    json sent = json::array();
    for (const auto& [path, body] : under_way)
        sent.push_back({{"path", path.toStdString()}, {"body", body.toStdString()}});
    control("signal", {{"online", false}, {"under_way", sent}});
}

void Test_Backend::signal_back() {
    control("signal", {{"online", true}});
}

// Turns a broken connection or a refused order into an exception, so a test stops there and does
// not go on with wrong data. Text that is not JSON makes parse throw.
json Test_Backend::control(const QString& order, const json& details) {
    const auto answer = process_.post("control/" + order, QByteArray::fromStdString(details.dump()));
    if (!answer)
        throw std::runtime_error("The back end does not answer");
    json outcome = json::parse(answer->body.begin(), answer->body.end());
    // Success is judged by the presence of "result" alone, not by the HTTP status. A "result" of
    // null counts as success, which suits orders that return nothing.
    if (!outcome.contains("result"))
        throw std::runtime_error("The back end cannot " + order.toStdString() + ": " + answer->body.toStdString());
    // The subscript yields a reference, so without the move a whole table would be copied on
    // return.
    return std::move(outcome["result"]);
}
