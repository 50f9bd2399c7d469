/*
 * Checks which fields of a support request count as missing, and how the phone number is cleaned
 * while it is typed.
 */
#include "modules/support/rules/sat_form.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Field = SAT_Form::Field;

namespace {

// Fills just the ten fields the form requires. The technician is a single blank, which still
// counts as filled.
DO_SAT complete() {
    DO_SAT request;
    request.Machine_template_id = 3;
    request.System_template_id = 12;
    request.Security_issue = "0";
    request.Machine_stoped = "1";
    request.Technician = " ";
    request.Phone = "600";
    request.Notes = "Ruido";
    request.Title = "Multiplicadora";
    request.Type_uid = "T";
    request.Priority_id = 1;
    return request;
}

TEST(SAT_Form, a_request_is_complete_without_wind_farm_or_turbine_and_with_blank_texts) {
    EXPECT_THAT(SAT_Form::missing(complete()), IsEmpty());

    DO_SAT lacking = complete();
    // Each kind of field has its own sign for missing: -1 for a template, an answer other than "0"
    // or "1", a null title, and 0 for the priority.
    lacking.Machine_template_id = -1;
    lacking.Security_issue = "";
    lacking.Machine_stoped = "2";
    lacking.Title = QString();
    lacking.Priority_id = 0;
    EXPECT_THAT(SAT_Form::missing(lacking), ElementsAre(Field::technology, Field::security_issue,
                                                        Field::machine_stopped, Field::title, Field::urgency));
    EXPECT_EQ(SAT_Form::missing(DO_SAT{}).size(), 10u) << "an empty request lacks everything";
}

// Only the last character is judged, so "6a0" passes and "+34" keeps its sign. Digits of other
// scripts, as in the last case, are dropped too.
TEST(SAT_Form, the_phone_drops_a_last_character_that_is_no_digit) {
    const std::pair<QString, QString> cases[] = {
        {"600a", "600"}, {"+34", "+34"}, {"6a0", "6a0"}, {"", ""}, {"6 ", "6"}, {"6٣", "6"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(SAT_Form::phone_as_typed(typed), kept) << typed.toStdString();
}

} // namespace
