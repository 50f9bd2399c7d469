/*
 * Checks how the queue turns an answer into a callback: as text, as typed rows or page by page.
 * The tests give the path a fixed answer, send a request and compare the outcomes noted by
 * Queue_Fixture. They also settle the order between a callback and the release of the requests
 * that wait for it, and what is left of the queue when a callback throws or destroys it.
 */
#include "net/queue/maximo_requests.h"
#include "queue_fixture.h"
#include "support/device/captured_errors.h"

namespace {

using Request_Answers = Queue_Fixture;

// Has the single field name, so "more" in the answers below is an unknown one.
struct Part {
    RECORD_BEGIN(Part);
    FIELD(QString, name);
    RECORD_END();
};

// Read as text, this gives its own code and message; read as rows, it fails as any unreadable
// answer does.
const QString refusal = R"({"error":{"code":"601","message":"No such user"}})";

TEST_F(Request_Answers, a_text_fails_when_it_is_the_error_object_or_holds_a_message_from_maximo) {
    // Cases without a code are successes. An error object counts when it has both code and message
    // and nothing stands beside it: a missing message or an extra key makes it ordinary text. A
    // Maximo message found elsewhere fails with code 0 and the whole answer as its message.
    const struct {
        QString answer, code, message;
    } cases[] = {
        {"{}"},
        {""},
        {R"({"error":{"code":"601"}})"},
        {R"({"error":{"code":"601","message":"m"},"more":1})"},
        {refusal, "601", "No such user"},
        {R"({"error":{"code":"9","message":"BMXAA1"}})", "9", "BMXAA1"},
        {R"({"response":"BMXAA1"})", "0", R"({"response":"BMXAA1"})"},
    };
    for (const auto& [answer, code, message] : cases) {
        outcomes.clear();
        // Cleared for each case, because the successes are compared with an empty error.
        last_error = {};
        backend.set_fault("echo", Fault::answer(answer));
        send("text");
        ASSERT_TRUE(drained());
        EXPECT_THAT(outcomes, ElementsAre(code.isNull() ? "text" : "text failed")) << answer;
        EXPECT_EQ(last_error.code, code);
        EXPECT_EQ(last_error.message, message);
    }
}

TEST_F(Request_Answers, rows_that_cannot_be_read_fail_with_the_raw_answer) {
    // With wrapping, the rows are looked for under "items", where null means no rows. One unknown
    // field fails the whole list unless the request is lenient, and leniency does not turn an
    // error object into an empty list.
    const struct {
        QString answer;
        bool wrapping, lenient;
        QString outcome;
    } cases[] = {
        {R"({"items":[{"name":"a"},{"name":"b"}]})", true, false, "2 rows"},
        {R"([{"name":"a"}])", false, false, "1 rows"},
        {R"({"items":null})", true, false, "0 rows"},
        {R"([{"name":"a","more":1}])", false, true, "1 rows"},
        {R"([{"name":"a","more":1}])", false, false, "rows failed"},
        {refusal, true, false, "rows failed"},
        {refusal, true, true, "rows failed"},
        {"<html>", true, true, "rows failed"},
    };
    for (const auto& [answer, wrapping, lenient, outcome] : cases) {
        outcomes.clear();
        backend.set_fault("echo", Fault::answer(answer));
        const Request_Ptr request = named("rows");
        request->expect_list<Part>(&owner, [&](auto& rows) { outcomes << QString("%1 rows").arg(rows.size()); });
        request->Wrapping = wrapping;
        request->Ignore_Fields = lenient;
        queue().Create_Request(request);
        ASSERT_TRUE(drained());
        EXPECT_THAT(outcomes, ElementsAre(outcome)) << answer;
        if (outcome == "rows failed") {
            // The error object is not taken apart here: even the refusal, whose own code is 601,
            // is reported with code 0 and its raw text.
            EXPECT_EQ(last_error.code, "0");
            EXPECT_EQ(last_error.message, answer);
        }
    }
}

TEST_F(Request_Answers, dependants_are_released_before_the_callback_of_rows_and_after_that_of_a_text) {
    for (const bool typed : {true, false}) {
        const Request_Ptr parent = named("parent");
        const Request_Ptr child = named("child");
        // Stays empty if the callback is never called, which fails either comparison.
        std::optional<Request_Status> seen;
        if (typed)
            parent->expect_one<Part>(&owner, [&](Part&) { seen = child->Status; });
        else
            parent->expect_text(&owner, [&](QByteArray&) { seen = child->Status; });
        child->wait_for(queue().Create_Request(parent));
        queue().Create_Request(child);

        ASSERT_TRUE(drained());
        // Rows find the child already sent, whereas a text finds it still blocked. Only a text
        // callback can therefore still act before its dependants go.
        EXPECT_EQ(seen, typed ? Request_Status::Sended : Request_Status::Blocked);
    }
}

TEST_F(Request_Answers, a_full_page_is_followed_by_the_next_and_dependants_wait_for_the_last) {
    // As many rows as the page size asked for, which is what makes the queue ask for another page.
    const QString full_page = R"({"items":[)" + QStringList(3000, "{}").join(',') + "]}";
    backend.set_fault("pages", Fault::answer(R"({"items":[]})").always());
    // Takes precedence over the empty page set above for two requests, after which that one
    // applies: pages 1 and 2 are full and page 3 ends the list.
    backend.set_fault("pages", Fault::answer(full_page).times(2));
    const auto request =
        std::make_shared<Webrequest_Sync_Header>("pages", Maximo_Person{"ana", "ANA", "UTC"}, Date_Time(2026, 3, 1));
    request->expect_list<Part>(&owner, [&](auto& rows, const Request_Ptr&, bool ended) {
        outcomes << QString::number(rows.size()) + (ended ? " ended" : "");
    });
    // The child names the first page's request as its blocker, yet has to wait for the pages that
    // follow from it.
    send("child", {}, {queue().Create_Request(request)});

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("3000", "3000", "0 ended", "child"));
    EXPECT_EQ(backend.requests("pages").back().json(),
              nlohmann::json::parse(R"({"user_uid": "ana", "item": "ANA", "date": "01/03/2026 00:00:00",
                                        "timezone": "UTC", "pagesize": "3000", "page": "3"})"));
}

TEST_F(Request_Answers, a_span_of_pages_stops_before_its_end_and_a_sync_without_a_list_ends) {
    const Maximo_Person ana{"ana", "ANA", "UTC"};
    const auto note = [&](auto& rows, const Request_Ptr&, bool ended) {
        outcomes << QString::number(rows.size()) + (ended ? " ended" : "");
    };
    const auto pages_asked = [&] {
        QStringList pages;
        for (const Received_Request& request : backend.requests("pages"))
            pages << request.json()["page"].get<QString>();
        // Forgets the requests just read, so the next call reports its own pages alone.
        backend.clear_journal();
        return pages;
    };

    // One row is far from a full page, yet the span goes on to its next page: its end decides, not
    // the number of rows.
    backend.set_fault("pages", Fault::answer(R"({"items":[{}]})").always());
    // The end is exclusive, so 3 asks for pages 1 and 2. Page 1 is asked for even when the end is
    // 1.
    for (const auto& [page_end, pages] : {std::pair{3, QStringList{"1", "2"}}, {1, QStringList{"1"}}}) {
        const auto request = std::make_shared<Webrequest_First_Login_Header>("pages", ana, Date_Time(2026, 3, 1),
                                                                             Date_Time(2026, 3, 2), page_end);
        request->expect_list<Part>(&owner, note);
        queue().Create_Request(request);
        ASSERT_TRUE(drained());
        EXPECT_EQ(pages_asked(), pages) << page_end;
    }

    outcomes.clear();
    // An object without "items" counts as an empty last page; otherwise the sync would go on
    // asking.
    backend.set_fault("pages", Fault::answer("{}").always());
    const auto sync = std::make_shared<Webrequest_Sync_Header>("pages", ana, Date_Time(2026, 3, 1));
    sync->expect_list<Part>(&owner, note);
    queue().Create_Request(sync);
    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("0 ended"));
    EXPECT_EQ(pages_asked(), QStringList{"1"});
}

TEST_F(Request_Answers, a_callback_that_throws_does_not_stop_the_others) {
    Captured_Errors errors;
    const Request_Ptr faulty = named("faulty");
    faulty->expect_one<Part>(&owner, [](Part&) { throw std::runtime_error("disk full"); });
    // Blocked by the faulty request, so it reaches the server only if the exception does not
    // prevent the release of dependants.
    const Request_Ptr next = named("next", {}, {queue().Create_Request(faulty)});
    next->expect_one<Part>(&owner, [&](Part& part) { outcomes << part.name; });
    queue().Create_Request(next);

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("next"));
    EXPECT_TRUE(errors.contains("disk full"));
}

TEST_F(Request_Answers, a_callback_may_destroy_the_queue_and_the_other_answers_are_dropped) {
    for (int i = 0; i < 10; ++i) {
        const Request_Ptr request = named("ends the session");
        // Runs while the queue is handling the answer, so the queue must not touch its own members
        // once this returns.
        request->expect_one<Part>(&owner, [&](Part& part) {
            outcomes << part.name;
            queue().Clear_Request_Dictionary();
            Request_Manager::Destroy_();
        });
        queue().Create_Request(request);
    }
    ASSERT_TRUE(answered(1));

    // Goes to a new queue, created on this call because the old one was destroyed.
    send("afterwards");

    ASSERT_TRUE(drained());
    // One answer out of ten was delivered; the other nine belonged to the destroyed queue and must
    // not reach their callbacks.
    EXPECT_THAT(outcomes, ElementsAre("ends the session", "afterwards"));
}

} // namespace
