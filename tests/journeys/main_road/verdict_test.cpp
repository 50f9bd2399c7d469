#include "journeys/main_road/job_task.h"
#include "journeys/main_road/main_road.h"
#include "journeys/main_road/support_tasks.h"

#include <gtest/gtest-spi.h>

namespace {

using nlohmann::json;
using Verdict = Main_Road;

/// The verdict, and whether it failed the test, which it is kept from doing.
std::pair<Losses, bool> judged(Test_Backend& backend) {
    testing::TestPartResultArray failures;
    Losses losses;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        losses = verdict(backend);
    }
    return {losses, failures.size() > 0};
}

/// Of each kind, how many things.
std::map<QString, int> counted(const std::map<QString, QStringList>& things) {
    std::map<QString, int> counts;
    for (const QString& kind : Losses::kinds)
        counts[kind] = things.contains(kind) ? int(things.at(kind).size()) : 0;
    return counts;
}

/// The server makes a second of the first row of the table whose member has that value, under another key.
std::function<void(Test_Backend&)> twice(const QString& table, const char* key, const char* member, const json& value) {
    return [=](Test_Backend& backend) {
        for (json row : backend.rows(table)) {
            if (row.value(member, json()) != value)
                continue;
            row[key] = "copy of " + row[key].dump();
            backend.put(table, row);
            return;
        }
        FAIL() << "The server has no such row in " << table.toStdString();
    };
}

TEST_F(Verdict, names_what_the_server_has_twice_or_lacks_under_its_kind) {
    EXPECT_NO_THROW(technician.work());
    ASSERT_FALSE(judged(backend).second) << "the sound road is judged spoilt";
    struct Spoiling {
        QString kind;
        bool doubles;
        std::function<void(Test_Backend&)> spoil;
    };
    const std::vector<Spoiling> spoilings{
        {"photos", true,
         twice("checklist_photos", "answer_row_photo_uid", "answer_row_photo_name",
               Safety_Round::photos[0].name + ".jpg")},
        {"signatures", true,
         twice("checklist_signatures", "answer_header_signature_uid", "answer_header_uid", Demo::safety.uid)},
        {"jobs", true, twice("pending_jobs", "ticketid", "description", Job_Task::description)},
        {"reports", true,
         twice("oc_reports", "report_header_uid", "report_header_explanation", Operation_Round::explanation)},
        {"requests", true, twice("sat_requests", "report_uid", "title", Support_Tasks::request.title)},
        {"incidents", true, twice("sn_incidents", "incident_id", "short_description", Support_Tasks::incident.summary)},
        {"answers", false,
         [](Test_Backend& backend) {
             backend.change("checklist_rows", Demo::emergency_stop, {{"answer_value_1", "NO OK"}});
         }},
        {"incidents", false,
         [](Test_Backend& backend) {
             const json user = backend.row("users", "AliasUsuario", Users::lucia.alias);
             backend.change("users", user["_upn"], {{"TelefonoServNow", "000"}});
         }},
    };
    std::map<QString, int> lost = counted({}), doubled = counted({});
    for (const Spoiling& spoiling : spoilings) {
        SCOPED_TRACE((spoiling.doubles ? "doubled " : "lost ") + spoiling.kind.toStdString());
        spoiling.spoil(backend);
        ++(spoiling.doubles ? doubled : lost)[spoiling.kind];
        const auto [losses, failed] = judged(backend);
        EXPECT_TRUE(failed);
        EXPECT_EQ(counted(losses.lost), lost) << losses.to_json().dump();
        EXPECT_EQ(counted(losses.doubled), doubled) << losses.to_json().dump();
    }
}

} // namespace
