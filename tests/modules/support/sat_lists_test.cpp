/*
 * Checks how support requests are divided between the open and sent tabs, and how a filter decides
 * on a single request. Both work on rows in memory, so no database is needed. The tabs go by
 * delivery status first; the sent one then leaves out some states and sorts the rest.
 */
#include "core/shared_identifiers.h"
#include "modules/support/rules/sat_lists.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::shared_ptr<DO_SAT> request(const QString& id, const QString& delivery, const QString& status = {}) {
    auto row = std::make_shared<DO_SAT>();
    row->Report_uid = "R" + id;
    row->Report_id = id;
    row->Delivery_status = delivery;
    row->Status_uid = status;
    return row;
}

std::vector<QString> ids(const SAT_Lists::Requests& requests) {
    std::vector<QString> result;
    for (const auto& row : requests)
        result.push_back(row->Report_id);
    return result;
}

// Closed and cancelled requests are missing from the sent tab, and "Pending" or blank deliveries
// from both. Within one status the numbers run downwards as text: "999" comes before "1234"
// because "9" is greater than "1". An unknown status goes last.
TEST(SAT_Lists, each_tab_takes_its_own_and_the_sent_one_goes_by_status_then_number_as_text) {
    const SAT_Lists::Requests all{
        request("1234", "Close", Shared::Pendiente_Uid),
        request("999", "Close", Shared::Pendiente_Uid),
        request("5", "Close", Shared::Solicitud_de_Cierre_Uid),
        request("7", "Close", Shared::Cerrada_Uid),
        request("8", "Close", Shared::Cancelado_Uid),
        request("20", "Close", "SOMETHING ELSE"),
        request("30", "Close", Shared::En_Proceso_Uid),
        request("new", "Pending", Shared::Pendiente_Uid),
        request("draft", "Open", Shared::Pendiente_Uid),
        request("other draft", "Open"),
        request("stateless", ""),
    };
    EXPECT_THAT(ids(SAT_Lists::open_tab(all)), ElementsAre("draft", "other draft"));
    EXPECT_THAT(ids(SAT_Lists::sent_tab(all)), ElementsAre("5", "30", "999", "1234", "20"));
}

TEST(SAT_Lists, a_request_passes_the_fields_that_are_filled) {
    DO_SAT row;
    row.Report_id = "1234";
    // Late in the evening on purpose: the day is taken from the stored text, so 23:15 still
    // belongs to the 23rd, whatever the time zone.
    row.Date = "2024-05-23 23:15:00.000";
    row.Priority_id = 2;
    row.Status_uid = Shared::Asignado_Uid;
    row.Security_issue = "1";
    row.Machine_stoped = "";
    struct Case {
        const char* what;
        SAT_Lists::Conditions conditions;
        bool passes;
    };
    // Conditions left out do not restrict anything, but false is a real condition: it looks for
    // the answer "no". The blank Machine_stoped of the row is no answer and so does not match it.
    const Case cases[] = {
        {"nothing asked", {}, true},
        {"a part of the number", {.id = "23"}, true},
        {"another number", {.id = "99"}, false},
        {"the stored day", {.day = "2024-05-23"}, true},
        {"another day", {.day = "2024-05-24"}, false},
        {"the urgency", {.urgency = 2}, true},
        {"another urgency", {.urgency = 3}, false},
        {"the status", {.status_uid = Shared::Asignado_Uid}, true},
        {"another status", {.status_uid = Shared::Pendiente_Uid}, false},
        {"safety affected", {.security_affected = true}, true},
        {"safety not affected", {.security_affected = false}, false},
        {"a blank answer is none", {.machine_stopped = false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SAT_Lists::passes(row, c.conditions), c.passes) << c.what;
}

} // namespace
