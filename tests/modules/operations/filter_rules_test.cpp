/*
 * Checks which operation headers and documents pass the filters, and which reports remain once
 * those filters are applied to stored data. The first tests build rows in memory and hand them to
 * the OC_Filters predicates, mostly with one field or one text at a time, so a wrong verdict
 * points to one rule. The last fixture stores farms and reports and reads them back through
 * OC_Filtered_Lists, with a structure selection turned into a place first. The language is set
 * through a static call, so the two tests that switch it end by setting Spanish again.
 */
#include "modules/operations/queries/filtered_operations.h"
#include "modules/operations/rules/operation_filters.h"
#include "report_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = App_Config::Critical_Operations_Fields;

namespace {

const QString discharge = Shared::Report_Status_Discharge;
const QString commissioning = Shared::Report_Status_Commissioning;
const QString finished_ok = Shared::Report_Status_Finished_OK;
const QString finished_no_ok = Shared::Report_Status_Finished_No_OK;

/// Words and languages need the device that the database fixture brings.
using OC_Filter_Rules = Report_Test;

// Builds a header in memory without storing it. The dates stay plain text so that a case can pass
// an empty or malformed one, and an end left out is a null string.
DO_OC_Report_Header report(const QString& description, const QString& status, const QString& start,
                           const QString& end = {}) {
    DO_OC_Report_Header header;
    header.report_header_description = description;
    header.report_status_uid = status;
    header.report_header_start_date = start;
    header.report_header_end_date = end;
    return header;
}

TEST_F(OC_Filter_Rules, each_field_of_the_panel_narrows_its_tab_and_an_empty_one_narrows_nothing) {
    // One filter field with its value, the row it is tried on and the expected verdict. The loops
    // pass a map with that single entry, so no other field can cause the result.
    struct Case {
        Fields field;
        QString value;
        DO_OC_Report_Header row;
        bool passes;
    };
    // The first and third rows both lack a description: nothing asked lets the row through, while
    // "giro" asked and not found rejects it. Descriptions match whatever the case, but a status
    // uid must match exactly, so its lower-case form fails. The date rows sit near midnight on
    // purpose: 23:10 UTC on 4 March is already 00:10 on 5 March one hour to the east, so comparing
    // local days would reject a row that has to pass.
    const Case in_progress[] = {
        {Fields::InProgress_Description, "", report("", discharge, ""), true},
        {Fields::InProgress_Description, "GIRO", report("Bloqueo del giro", discharge, ""), true},
        {Fields::InProgress_Description, "giro", report("", discharge, ""), false}, // asked for, and absent
        {Fields::InProgress_Status, commissioning, report("", commissioning, ""), true},
        {Fields::InProgress_Status, commissioning, report("", discharge, ""), false},
        {Fields::InProgress_Status, commissioning.toLower(), report("", commissioning, ""), false},
        // By the stored day in UTC, with or without milliseconds.
        {Fields::Date, "2026-03-04", report("", discharge, "2026-03-04 23:10:00"), true},
        {Fields::Date, "2026-03-04", report("", discharge, "2026-03-04 00:00:01.250"), true},
        {Fields::Date, "2026-03-04", report("", discharge, "2026-03-05 00:10:00.000"), false},
        {Fields::Date, "2026-03-04", report("", discharge, ""), false},
        {Fields::Date, "2026-03-04", report("", discharge, "garbage"), false},
    };
    for (const Case& c : in_progress)
        EXPECT_EQ(OC_Filters::in_progress_passes(c.row, {{c.field, c.value}}), c.passes)
            << c.value.toStdString() << " against " << c.row.report_header_start_date.toStdString();

    // Each date field reads its own end of the operation. The same row, from 4 to 9 March, passes
    // for a finish on the 9th and fails for a finish on the 4th, although the 4th is its start
    // day.
    const Case sent[] = {
        {Fields::Sent_Description, "fuga", report("Fuga de aceite", finished_ok, ""), true},
        {Fields::Sent_Status, finished_no_ok, report("", finished_ok, ""), false},
        {Fields::Sent_Status, finished_no_ok, report("", finished_no_ok, ""), true},
        // A start day picked and no end day: whatever its end.
        {Fields::Start_Date, "2026-03-04", report("", finished_ok, "2026-03-04 06:00:00", "2026-03-09 10:00:00"), true},
        {Fields::Finish_Date, "2026-03-09", report("", finished_ok, "2026-03-04 06:00:00", "2026-03-09 10:00:00"),
         true},
        {Fields::Finish_Date, "2026-03-04", report("", finished_ok, "2026-03-04 06:00:00", "2026-03-09 10:00:00"),
         false},
    };
    for (const Case& c : sent)
        EXPECT_EQ(OC_Filters::sent_passes(c.row, {{c.field, c.value}}), c.passes) << c.value.toStdString();
}

TEST_F(OC_Filter_Rules, a_document_passes_by_its_code_and_version_and_a_version_asked_for_excludes_those_without) {
    // The second document never gets a version, and even the single letter "v" must exclude it.
    // This is the opposite of the quick boxes, where a row without the text passes.
    DO_KEL_repository with_version, without_version;
    with_version.Repository_code = "LOTO-G58";
    with_version.Repository_name = "Bloqueo del rotor";
    with_version.Repository_version = "V3";
    without_version.Repository_code = "LOTO-G90";
    // The code searched for below stands in this document's name and not in its code, so a filter
    // that also looked at names would let it through.
    without_version.Repository_name = "loto-g58 copia";

    EXPECT_TRUE(OC_Filters::document_passes(with_version, {{Fields::Version, "v3"}}));
    EXPECT_FALSE(OC_Filters::document_passes(without_version, {{Fields::Version, "v"}}));
    EXPECT_TRUE(OC_Filters::document_passes(with_version, {{Fields::Code, "g58"}}));
    EXPECT_FALSE(OC_Filters::document_passes(without_version, {{Fields::Code, "g58"}})) << "the code, not the name";
}

TEST_F(OC_Filter_Rules, a_status_label_is_read_back_only_when_it_names_a_status_in_capitals_of_the_language) {
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        // Fetched again after each change of language, because the label found in it is compared
        // with word() in that same language.
        const auto results = OC_Filters::results();
        const QString label = OC_Filters::label_of_status(results, finished_no_ok);
        EXPECT_EQ(label, word("txt_Finished_No_OK").toUpper());
        EXPECT_EQ(OC_Filters::status_of_label(results, label), finished_no_ok);
        EXPECT_TRUE(OC_Filters::status_of_label(results, word("txt_Finished_No_OK")).isNull()) << "not in capitals";
        EXPECT_TRUE(OC_Filters::status_of_label(results, "").isNull());
        // The label was read back correctly from the results just above, so a null here can come
        // only from searching the list of phases instead.
        EXPECT_TRUE(OC_Filters::status_of_label(OC_Filters::phases(), label).isNull()) << "not a phase";
        EXPECT_TRUE(OC_Filters::label_of_status(results, discharge).isNull());
    }
    LocalizationManager::SetLang("es_ES");
}

TEST_F(OC_Filter_Rules, the_quick_boxes_compare_in_lower_case_and_only_the_one_in_progress_ignores_blanks) {
    EXPECT_TRUE(OC_Filters::holds("Alto del Viento", "alto DEL"));
    EXPECT_FALSE(OC_Filters::holds("AltodelViento", "alto del"));
    // The third argument ignores blanks on both sides: here the blank is in the text searched for,
    // and in the next check the blanks are in the row's own text.
    EXPECT_TRUE(OC_Filters::holds("AltodelViento", "alto del", true));
    EXPECT_TRUE(OC_Filters::holds("Alto del Viento", "ALTODEL", true));
    // Lower case turns this into "ágreda", which still does not contain "agreda".
    EXPECT_FALSE(OC_Filters::holds("Ágreda", "agreda")) << "no accent is folded";
    EXPECT_TRUE(OC_Filters::holds("", "anything")) << "a row without the text is not narrowed";
}

TEST_F(OC_Filter_Rules, the_quick_sent_box_reads_days_in_the_order_of_the_language_and_can_hide_unsent_headers) {
    // Day and month are both 12 or less in the two dates, so they can be read in either order:
    // "04/03/2026" is 4 March in Spanish and 3 April in American English. A mix-up therefore shows
    // as a wrong verdict and not as an invalid date.
    DO_OC_Report_Header sent = report("", finished_ok, "2026-03-04 06:00:00.000", "2026-03-09 10:00:00");
    sent.report_header_name = "Bloqueo";
    DO_OC_Report_Header unsent = sent;
    // Everything else is copied from the sent header, so the different verdicts at the end come
    // from this flag alone.
    unsent.pending = true;

    LocalizationManager::SetLang("es_ES");
    EXPECT_EQ(OC_Filters::shown_day(sent.report_header_start_date), "04/03/2026");
    // The boxes accept part of a text: "09/03" is the beginning of the end day 09/03/2026, and
    // "bloq" that of the name in another case.
    EXPECT_TRUE(OC_Filters::quick_sent_passes(sent, "04/03/2026", "09/03", "bloq", false));
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(OC_Filters::shown_day(sent.report_header_start_date), "03/04/2026");
    EXPECT_TRUE(OC_Filters::quick_sent_passes(sent, "03/04/2026", "03/09/2026", "", false));
    EXPECT_FALSE(OC_Filters::quick_sent_passes(sent, "04/03/2026", "", "", false));
    LocalizationManager::SetLang("es_ES");

    EXPECT_TRUE(OC_Filters::quick_sent_passes(unsent, "", "", "", false));
    EXPECT_FALSE(OC_Filters::quick_sent_passes(unsent, "", "", "", true));
    EXPECT_TRUE(OC_Filters::quick_sent_passes(sent, "", "", "", true));
}

// Adds the link between a report and its farm. A selection names the farm by its number, while a
// report holds the farm's uid, so a farm has to be stored with both before selecting it can narrow
// a list.
struct OC_Filtered_Lists_Test : Report_Test {
    static void store_farm(int id, const QString& uid) {
        DO_KEL_deployment farm;
        farm.Deployment_id = id;
        farm.Deployment_uid = uid;
        farm.Deployment_txt = "Parque " + uid;
        database(App_Config::DB_KEL).InsertOrReplace(farm);
    }
    // Changes a report that is already stored, found by its key, so it has to follow store_report.
    static void place(const QString& report, const QString& deployment_uid) {
        operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("deployment_uid = ?", deployment_uid);
    }
};

TEST_F(OC_Filtered_Lists_Test, a_farm_cleared_from_the_selection_no_longer_narrows_the_lists) {
    store_farm(7, "D7");
    // A and B are in progress and C is finished, so the two lists never share a report. B goes to
    // "D8", which is not stored as a farm.
    store_report("A", discharge, {1});
    store_report("B", commissioning, {1, 2});
    store_report("C", finished_ok, {1});
    place("A", "D7");
    place("C", "D7");
    place("B", "D8");

    Structure_Selection selection = Data_Tools::Load_Empty_Filter_List();
    selection[Structure_Level::deployment] = 7;
    // Keeps the order of the list, which ElementsAre then checks along with the contents.
    const auto uids = [](const auto& reports) {
        QStringList found;
        for (const auto& report : reports)
            found << report.report_header_uid;
        return found;
    };
    EXPECT_THAT(uids(OC_Filtered_Lists::in_progress(OC_Filtered_Lists::place_of(selection), {})), ElementsAre("A"));
    EXPECT_THAT(uids(OC_Filtered_Lists::sent(OC_Filtered_Lists::place_of(selection), {})), ElementsAre("C"));

    // Clearing the level must bring back B, whose farm was not the one selected.
    selection[Structure_Level::deployment] = not_filtered;
    EXPECT_THAT(uids(OC_Filtered_Lists::in_progress(OC_Filtered_Lists::place_of(selection), {})),
                ElementsAre("A", "B"));

    // No farm is stored with this number, so there is no uid to compare with. The list must then
    // stay whole instead of coming out empty.
    selection[Structure_Level::deployment] = 99; // gone from the device
    EXPECT_THAT(uids(OC_Filtered_Lists::in_progress(OC_Filtered_Lists::place_of(selection), {})),
                ElementsAre("A", "B"));

    // The selection still holds the missing farm 99, so the status alone leaves A out.
    const OC_Filters::Values only_commissioning{{Fields::InProgress_Status, commissioning}};
    EXPECT_THAT(uids(OC_Filtered_Lists::in_progress(OC_Filtered_Lists::place_of(selection), only_commissioning)),
                ElementsAre("B"));
    // C is the one sent report and it finished OK, so asking for the other result leaves nothing.
    EXPECT_THAT(
        uids(OC_Filtered_Lists::sent(OC_Filtered_Lists::place_of(selection), {{Fields::Sent_Status, finished_no_ok}})),
        IsEmpty());
}

} // namespace
