/*
 * Checks when a row counts as completed, validated or blocked, and what the editor demands before
 * it accepts an answer. The rules combine the row's own fields with what is stored about it
 * (photos, job links, its parent) and with lists in Shared that hold work not yet stored. A test
 * therefore changes the row in memory, stores or lists one thing at a time and asks again. The
 * lists are shared by the whole program, so what one step puts there stays until it is replaced or
 * cleared.
 */
#include "core/shared_identifiers.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rules/mandatory_rules.h"
#include "modules/checklists/rules/row_states.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/test_database.h"

using namespace CLD_Tools;
using namespace Colour;
using Row = DO_CLD_Answer_Row;

namespace {

struct Checklist_Row_Rules : Database_Test {
    Checklist_Row_Rules() : Database_Test({Sample::install}) {}

    // The states are built anew on each call, so a photo or link stored a moment ago is taken into
    // account.
    static bool completed(const Row& row) { return Row_States::of(row).IsCompleted(row); }
    static bool blocked(const Row& row) { return Row_States::of(row).Is_Blocked(row); }

    static Row double_row(const QString& first, const QString& second) {
        Row row = Sample::answered("R", first);
        row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Doble_Uid;
        // The colour's name serves as the value too, so both are filled or both are empty. An
        // empty second text gives a double question with one answer.
        row.Answer_value_2 = row.Answer_category_2 = second;
        return row;
    }
};

TEST_F(Checklist_Row_Rules, the_colours_and_values_decide_what_is_completed_and_validated) {
    // Takes the row by value, so each case changes its own copy and "ok" stays as it was.
    const auto with = [](Row row, QString Row::* member, const QString& text) {
        row.*member = text;
        return row;
    };
    const Row ok = Sample::answered("R", green);
    const Row needs_comment = with(ok, &Row::Mandatory_comment_data, Sample::mandatory_for(green));
    // Completed and validated differ: an unanswered or blue row has nothing inconsistent in it but
    // is not finished. In a double row green or white finishes alone, while yellow does not. The
    // last colour decides the demands: red then yellow needs no comment although red asks for one,
    // but red twice still needs its job.
    const struct {
        const char* name;
        Row row;
        bool completed;
        bool validated;
    } cases[] = {
        {"unanswered", Sample::question("R"), false, true},
        {"information", with(Sample::question("R"), &Row::Question_type_uid, Shared::Question_Type_Informa_Uid), true,
         true},
        {"green", ok, true, true},
        {"red", Sample::answered("R", red), true, true},
        {"blue", Sample::answered("R", blue), false, true},
        {"colour without value", with(ok, &Row::Answer_value_1, ""), false, false},
        {"second value without colour", with(ok, &Row::Answer_value_2, "4"), false, false},
        {"blank comment", with(needs_comment, &Row::Answer_comment, " "), false, false},
        {"comment", with(needs_comment, &Row::Answer_comment, "Seen"), true, true},
        {"green of two", double_row(green, ""), true, true},
        {"white of two", double_row(white, ""), true, true},
        {"yellow of two", double_row(yellow, ""), false, true},
        {"red then blue", double_row(red, blue), false, true},
        {"red then yellow", with(double_row(red, yellow), &Row::Mandatory_comment_data, Sample::mandatory_for(red)),
         true, true},
        {"red twice without its job", with(double_row(red, red), &Row::Is_mandatory_pending_job, "1"), false, false},
    };
    for (const auto& c : cases) {
        // A default Row_States is given nothing from the tables, so these results come from the
        // row's own fields.
        EXPECT_EQ(Row_States().IsCompleted(c.row), c.completed) << c.name;
        EXPECT_EQ(Row_States().IsValidated(c.row), c.validated) << c.name;
    }
}

TEST_F(Checklist_Row_Rules, a_mandatory_job_needs_the_mark_and_a_link_or_a_held_request) {
    Row row = Sample::answered("R", red);
    row.Is_mandatory_pending_job = "1";
    // The mark alone is not enough; there must also be a held request or a stored link for this
    // row.
    row.Is_Pending_Job_Created = true;
    EXPECT_FALSE(completed(row));

    Shared::lst_Request_Pending_Jobs_Create.push_back({.PK = "W", .job = {}, .row_UID = "R"});
    EXPECT_TRUE(completed(row));
    // Emptied so that the next check can only be met by the link.
    Shared::lst_Request_Pending_Jobs_Create.clear();

    DO_Row_Pending_Job_Temporal link;
    link.row_Pending_Jobs_Temporal_Uid = "L";
    link.row_Uid = "R";
    links_db().Insert(link);
    EXPECT_TRUE(completed(row));
    // The link is still stored, so this shows that it does not count without the mark.
    row.Is_Pending_Job_Created = false;
    EXPECT_FALSE(completed(row));
}

TEST_F(Checklist_Row_Rules, a_mandatory_photo_is_any_that_is_not_removed_and_has_its_content) {
    Row row = Sample::answered("R", red);
    row.Mandatory_photo_data = Sample::mandatory_for(red);
    Sample::store_photo("removed", "R");
    DAO_CLD_Answer_Row_Photo::mark_removed("R", "lucia");
    Sample::store_photo("empty", "R");
    // The photo's record stays and only its content goes, so counting records would wrongly find a
    // photo here.
    checklist_files_db().Table<DO_Binary>().Where_Key("empty").Delete();
    EXPECT_FALSE(completed(row));
    EXPECT_EQ(left_for_editor(row), (Missing_Data{.photo = true}));

    Sample::store_photo("third", "R");
    EXPECT_TRUE(completed(row));
    EXPECT_FALSE(left_for_editor(row));

    row.Is_mandatory_pending_job = "1";
    // The photo is there by now. The job that is missing does not show up as a missing photo.
    EXPECT_EQ(left_for_editor(row), Missing_Data{});
}

TEST_F(Checklist_Row_Rules, a_red_parent_opens_a_row_without_a_model_and_a_green_one_a_row_with) {
    const Row plain = Sample::dependant("plain", "parent");
    Row modelled = plain;
    modelled.Dependency_model_uid = "M";
    EXPECT_FALSE(blocked(plain)) << "its parent is not stored";

    // The null text stands for a parent without an answer, which keeps both rows blocked, as
    // yellow does. Red opens only the plain row and green only the one with a model.
    for (const QString& colour : {QString(), red, green, yellow}) {
        // The parent has the same key in each pass, so it has to be replaced, not inserted again.
        checklist_db().InsertOrReplace(Sample::answered("parent", colour));
        EXPECT_EQ(blocked(plain), colour != red);
        EXPECT_EQ(blocked(modelled), colour != green);
    }
}

TEST_F(Checklist_Row_Rules, the_editor_is_refused_for_what_the_deciding_colour_lacks) {
    // The row supplies only the demands and the layout; the answers under test come from the
    // draft.
    Row row = double_row("", "");
    row.Mandatory_comment_data = row.Mandatory_photo_data = Sample::mandatory_for(red);
    row.Is_mandatory_pending_job = "1";
    // Captures the row by reference, so the changes made to it further down apply to later calls.
    const auto refusal = [&](const Answer_Draft& draft) {
        const auto refusal = MandatoryFieldsInformed(draft, row).refusal;
        return refusal ? refusal->message : "";
    };
    EXPECT_FALSE(HasColorInformed({red, " "}, row));
    EXPECT_TRUE(HasColorInformed({green}, row));

    // Yellow is the deciding colour, and the demands set here are for red.
    EXPECT_EQ(refusal({red, yellow}), "");
    // Comment and photo are both missing and share one message. The job is missing as well, but it
    // is only reported once those two are met.
    EXPECT_EQ(refusal({red, red}), "txt_Message_Comentario_Foto_Popup");
    EXPECT_EQ(refusal({red, red, "Cracked"}), "txt_Message_PhotoMandatory_Popup");
    Sample::store_photo("P", "R");
    EXPECT_EQ(refusal({red}), "txt_Message_CommentMandatory_Popup");
    EXPECT_EQ(refusal({red, red, "", "Cracked"}), "txt_Trabajo_Pendiente_Obligatorio");
    row.Is_Pending_Job_Created = true;
    EXPECT_EQ(refusal({red, red, "", "Cracked"}), "");

    row.Question_row_screen_type_uid = Shared::Question_Row_Screen_Simple_D_Uid;
    // In this layout the text in the first comment box does not count, and the result points to
    // the second box as the one to fill.
    EXPECT_EQ(ValidateComment({red, "", "In the wrong box"}, row), (Comment_Check{false, Comment_Check::Box::second}));
}

TEST_F(Checklist_Row_Rules, a_photo_must_remain_whatever_else_is_marked_for_removal) {
    Row row = Sample::question("R");
    row.Mandatory_photo_data = Sample::mandatory_for(red);
    DO_CLD_Answer_Row_Photo taken;
    taken.Answer_row_photo_uid = "taken";

    Shared::lst_CLD_Documents_Remove = {taken};
    EXPECT_FALSE(ValidatePhoto({red}, row)) << "taken and deleted";

    const auto stored = Sample::store_photo("stored", "R");
    // One photo is stored and one removal is listed, so subtracting the counts would leave none.
    // The removal has to be matched by its uid.
    EXPECT_TRUE(ValidatePhoto({red}, row)) << "the one removal is of another photo";

    Shared::lst_CLD_Documents_Remove = {stored};
    EXPECT_FALSE(ValidatePhoto({red}, row));
    Shared::lst_CLD_Photos = {taken};
    // A photo that is only in the list of those just taken is enough, although the stored one is
    // about to go.
    EXPECT_TRUE(ValidatePhoto({red}, row));
}

} // namespace
