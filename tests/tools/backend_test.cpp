#include "backend_fixture.h"

#include "core/deployment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

const QString login = "kel/common/user/login";
const QString offline_logins = "kel/common/user/offline";

class Backend : public Backend_Fixture {
protected:
    static json login_of(const Test_User& user) {
        return {{"user", user.upn},
                {"consent", 1},
                {"product_name", "Torvale"},
                {"product_version", "1"},
                {"product_enviroment", "PRO"}};
    }

    // The body is a list, here with one record, and the uid tells the stored records apart.
    static json offline_login(const QString& uid) {
        json record = login_of(Users::lucia);
        record.update({{"offline_uid", uid}, {"user_uid", Users::lucia.upn}, {"logged_at", "2026-03-09 08:00:00"}});
        return json::array({record});
    }
};

TEST_F(Backend, refuses_what_a_real_server_would) {
    EXPECT_EQ(ask(login, login_of(Users::lucia))["AliasUsuario"], Users::lucia.alias);
    EXPECT_EQ(ask(login, login_of(Users::unknown))["error"]["code"], "601");
    EXPECT_EQ(ask(login, login_of(Users::without_maximo))["error"]["code"], "606");
    // The slash makes this another path, so it is missing from the count of seven below although
    // it is among the refusals.
    EXPECT_EQ(ask(login + "/", login_of(Users::lucia))["error"]["code"], "404");
    EXPECT_EQ(ask(login, {{"user", Users::lucia.upn}})["error"]["code"], "400");

    backend.disable("devices", headers["API-TOKEN"]);
    EXPECT_EQ(ask(login, login_of(Users::lucia))["error"]["code"], "493");
    headers.remove("API-TOKEN");
    EXPECT_EQ(ask(login, login_of(Users::lucia))["error"]["code"], "483");
    // The token is still missing here, yet the answer is 400 and not 483: the version is judged
    // first.
    headers["API-VERSION"] = "1.0.0";
    EXPECT_EQ(ask(login, login_of(Users::lucia))["error"]["code"], "400");

    // Eight requests were sent: seven to this exact path, and seven refused, all but the first.
    EXPECT_EQ(backend.count(login), 7);
    EXPECT_EQ(backend.refusals().size(), 7);
}

TEST_F(Backend, a_fault_strikes_the_nth_request_to_its_path_or_overall) {
    backend.set_fault("echo", Fault::fail().on_request(2).times(2));
    // Counted over all paths: one login and five to echo. The second and third echo fail, the
    // fourth passes, and the fifth is the sixth request overall.
    backend.set_fault({}, Fault::answer("sixth").on_request(6));

    EXPECT_EQ(send(login, login_of(Users::lucia))->status, 200);
    for (const int status : {200, 500, 500, 200})
        EXPECT_EQ(send("echo", {1})->status, status);
    EXPECT_EQ(send("echo", {1})->body, "sixth");
    EXPECT_EQ(send("echo", {1})->body, "[1]");
}

/// What the device or the server makes anew in each run leaves a record's name as it was; what she entered changes it.
TEST_F(Backend, a_record_is_named_alike_in_every_run_and_a_fault_strikes_the_nth_request_that_carries_it) {
    const json record{{"answer_row_uid", "CL-1"},
                      {"value", "OK"},
                      {"binary_uid", "9B2F3C1E-5A4D-4E6F-8A7B-1C2D3E4F5A6B"},
                      {"answer_date", "2099-01-01 09:00:01.250"},
                      {"file", "photo_20990101_090001.jpg"},
                      {"mail", "<a href=\"?uid=9B2F3C1E-5A4D-4E6F-8A7B-1C2D3E4F5A6B\">01/01/2099 09:00</a>"},
                      {"due", "2001-05-04T09:00:00Z"},
                      {"content", std::string(300, 'A')},
                      {"spend_time", 5},
                      {"count", 2},
                      {"date", "4070941201250"}, // a change mark of the server, 2099-01-01 09:00:01.250
                      {"rowstamp", 4070941201250LL}};
    // Posts the body and returns the name the journal gave its first record, or an empty one if it
    // has none.
    const auto name_of = [&](const json& body) {
        send("echo", body);
        return backend.requests("echo").back().records.value(0);
    };
    const QString name = name_of(record);
    EXPECT_TRUE(name.startsWith("CL-1#")) << name.toStdString();
    // Each line changes one member and tells whether the name stays. A new binary_uid, another
    // time on the 2099 day or another spend_time leave it alone. Of the long text only the length
    // counts: 300 B equal 300 A, but 301 A do not. A date from 2001 counts by its day: due may
    // move from 09:00 to 17:45, but not to 5 May.
    const std::vector<std::tuple<const char*, json, bool>> variants{
        {"binary_uid", "0A1B2C3D-4E5F-4A6B-9C7D-8E9FA0B1C2D3", true},
        {"answer_date", "2099-01-01 17:45:09.000", true},
        {"file", "photo_20990101_174509.jpg", true},
        {"mail", "<a href=\"?uid=0A1B2C3D-4E5F-4A6B-9C7D-8E9FA0B1C2D3\">01/01/2099 17:45</a>", true},
        {"due", "2001-05-04T17:45:09Z", true},
        {"content", std::string(300, 'B'), true},
        {"spend_time", 9, true},
        {"date", "4070972709001", true},
        {"rowstamp", 4070972709001LL, true},
        {"date", "0", false},
        {"date", "988966800000", false}, // a mark of 2001, before the day
        {"rowstamp", 988966800000LL, false},
        {"date", "40709412012501", false}, // no mark
        {"value", "NO OK", false},
        {"answer_date", "2001-01-01 09:00:01.250", false},
        {"due", "2001-05-05T09:00:00Z", false},
        {"content", std::string(301, 'A'), false},
        {"count", 3, false},
        {"answer_row_uid", "CL-2", false},
    };
    for (const auto& [member, value, alike] : variants) {
        json changed = record;
        changed[member] = value;
        EXPECT_EQ(name_of(changed) == name, alike) << member << " = " << value.dump();
    }

    // Each element of a list is a record of its own, however the list groups them.
    const json other{{"answer_row_uid", "CL-2"}, {"value", "OK"}};
    // Only lists that hold the record count: the second request is the first to carry it, and the
    // fourth is the second, where it stands behind another record.
    backend.set_fault("echo", Fault::fail().carrying(name).on_request(2));
    EXPECT_EQ(send("echo", json::array({other}))->status, 200);
    EXPECT_EQ(send("echo", json::array({record, other}))->status, 200);
    EXPECT_EQ(send("echo", json::array({other}))->status, 200);
    EXPECT_EQ(send("echo", json::array({other, record}))->status, 500);
    EXPECT_EQ(backend.requests("echo").back().records.value(1), name);
}

TEST_F(Backend, a_dropped_request_is_applied_or_not_as_ordered) {
    backend.set_fault(offline_logins, Fault::drop_before_applying());
    // The client gets no answer in either case; only the stored rows tell the two apart.
    EXPECT_FALSE(send(offline_logins, offline_login("A")));
    backend.set_fault(offline_logins, Fault::drop_after_applying());
    EXPECT_FALSE(send(offline_logins, offline_login("B")));

    const json stored = backend.rows("offline_logins");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]["offline_uid"], "B");
}

TEST_F(Backend, the_journal_tells_which_applied_requests_lost_their_answer) {
    send(offline_logins, offline_login("A"));
    backend.set_fault(offline_logins, Fault::drop_after_applying());
    send(offline_logins, offline_login("B"));
    backend.set_fault(offline_logins, Fault::drop_before_applying());
    send(offline_logins, offline_login("C"));
    backend.set_fault(offline_logins, Fault::fail());
    send(offline_logins, offline_login("D"));

    // A client that leaves while its request is held, as a killed application does.
    backend.set_fault(offline_logins, Fault::hold_answer());
    // send would block until the release, so this request goes through a manager of its own, which
    // has to be told to trust the backend's certificate.
    QSslConfiguration trust;
    trust.setCaCertificates(QSslCertificate::fromPath(deployment().trusted_certificate));
    QNetworkRequest request(backend.address() + offline_logins);
    request.setSslConfiguration(trust);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : headers.asKeyValueRange())
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    request.setRawHeader("API-VERSION", "1.17.1");
    QNetworkAccessManager network;
    QNetworkReply* left = network.post(request, QByteArray::fromStdString(offline_login("E").dump()));
    // The client may leave only once the server holds the request; otherwise E might never have
    // been applied.
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    left->abort();
    backend.release();

    // One letter a request: "l" for an answer lost.
    const auto lost = [&] {
        std::string each;
        for (const Received_Request& sent : backend.requests(offline_logins))
            each += sent.answer_lost ? 'l' : '-';
        return each;
    };
    // A, C and D show no loss: A was answered, C was never applied, and D was answered with a
    // failure. The server may notice E's departure late, hence the wait.
    EXPECT_TRUE(eventually([&] { return lost() == "-l--l"; })) << lost();
    EXPECT_EQ(backend.rows("offline_logins").size(), 3U) << "A, B and E applied";
}

TEST_F(Backend, a_request_that_the_device_stopped_waiting_for_when_its_signal_went_lost_its_answer) {
    const auto body = [](int n) { return QByteArray::fromStdString(json::array({n}).dump()); };
    const auto lost = [&] {
        std::string each;
        for (const Received_Request& sent : backend.requests("echo"))
            each += sent.answer_lost ? 'l' : '-';
        return each;
    };
    send("echo", {1}); // before the signal last came back
    backend.signal_back();
    send("echo", {1});
    send("echo", {2});
    send("echo", {3});
    // Answered before the signal went, but the device had not read it; on its way when it went; never left the device.
    backend.signal_lost({{"echo", body(1)}, {"echo", body(4)}, {"echo", body(5)}});
    send("echo", {4});
    send("echo", {4}); // one of them only
    backend.signal_back();
    send("echo", {5}); // sent again once the signal is back
    send("echo", {1});
    settle();
    // The first 1 came before the signal returned and is too old; the second matches; 2 and 3 were
    // never listed. Of the two 4s the first takes the single entry, and the entry for 5 lapses
    // when the signal returns.
    EXPECT_EQ(lost(), "-l--l---") << "the second 1 and the first 4";
}

TEST_F(Backend, a_held_request_waits_for_its_release_while_others_pass) {
    // The fault takes one request, so the next one to the same path passes while this one is held.
    backend.set_fault("echo", Fault::hold());
    QSslConfiguration trust;
    trust.setCaCertificates(QSslCertificate::fromPath(deployment().trusted_certificate));
    QNetworkRequest request(backend.address() + "echo");
    request.setSslConfiguration(trust);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkAccessManager network;
    const QNetworkReply* waiting = network.post(request, "{}");
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));

    EXPECT_EQ(send("echo", {1})->body, "[1]");
    // Gives an answer that was not really held time to arrive before the check.
    settle();
    EXPECT_FALSE(waiting->isFinished());
    backend.release();
    ASSERT_TRUE(eventually([&] { return waiting->isFinished(); }));
    EXPECT_EQ(waiting->error(), QNetworkReply::NoError);
}

} // namespace
