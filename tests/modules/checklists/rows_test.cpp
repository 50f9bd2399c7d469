/*
 * Reads rows from JSON of good and bad shapes and checks the text that ends up in their fields.
 * Ranges and mandatory data are first brought into one fixed form and stored as JSON text, then
 * read back with read_ranges() and MandatoryData::read(), which have to cope with unset or broken
 * text. The last tests cover a description with two names and the copy of a question into an
 * information line.
 */
#include "core/json/reader.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/list_rows.h"
#include "modules/checklists/rows/question_references.h"
#include "support/checklists/sample_checklist.h"
#include "support/db/test_database.h"

namespace {

struct Checklist_Rows_Test : Database_Test {
    Checklist_Rows_Test() : Database_Test({Sample::install}) {}

    /// A row received with that member, which must leave the one after it readable.
    static DO_CLD_Answer_Row received(const QByteArray& member) {
        auto row = Json::read<DO_CLD_Answer_Row>("{" + member + R"(,"answer_row_uid":"R"})");
        EXPECT_EQ(row.Answer_row_uid, "R");
        return row;
    }
};

TEST_F(Checklist_Rows_Test, ranges_of_any_shape_are_stored_as_a_list) {
    // An element survives only if it is an object whose "rango" is a list. Inside that list, items
    // that are not text become null but keep their place, so a pair stays a pair. Anything other
    // than a list at the top gives "[]".
    const std::pair<QByteArray, QString> cases[] = {
        {R"([{"rango":["1","5"]},{"rango":["8","9"]}])", R"([{"Rango":["1","5"]},{"Rango":["8","9"]}])"},
        {R"([{"rango":[]}])", R"([{"Rango":[]}])"},
        {R"([{"rango":[1,{"a":[2]}]}])", R"([{"Rango":[null,null]}])"},
        {R"([7,{"other":1},{"rango":"1"},[],{"rango":["x"],"more":{}}])", R"([{"Rango":["x"]}])"},
        {"null", "[]"},
        {R"("1-5")", "[]"},
        {R"({"rango":["1"]})", "[]"},
    };
    for (const auto& [json, stored] : cases)
        EXPECT_EQ(received(R"("values_1":)" + json).Values_1, stored);

    EXPECT_EQ(read_ranges(cases[0].second), (Range_List{{{"1", "5"}}, {{"8", "9"}}}));
    // A member that was not sent stays "null", which differs from an empty list that was sent.
    EXPECT_EQ(received(R"("values_1":[])").Values_2, "null");
    for (const QString& unset : {QString(), QString("null"), QString("[{")})
        EXPECT_FALSE(read_ranges(unset));
}

TEST_F(Checklist_Rows_Test, mandatory_data_asks_only_for_the_colours_that_hold_a_one) {
    // Must exist before the row is read, since the unknown colour is reported during reading.
    const Captured_Errors errors;
    const QString stored =
        received(R"("mandatory_photo_data":{"red":"1","pink":"1","green":"0","blue":1})").Mandatory_photo_data;
    // The five colours are written whatever was sent. The number 1 for blue is not the text "1"
    // and becomes null, and pink is dropped with an error.
    EXPECT_EQ(stored, R"({"Green":"0","Yellow":null,"Blue":null,"White":null,"Red":"1"})");
    EXPECT_TRUE(errors.contains("Unkown Color for MandatoryData"));
    EXPECT_TRUE(MandatoryData::read(stored).asks_for("red"));
    EXPECT_FALSE(MandatoryData::read(stored).asks_for("green"));

    for (const QString& nothing :
         {received(R"("mandatory_photo_data":["red"])").Mandatory_photo_data, QString("null"), QString()})
        EXPECT_FALSE(MandatoryData::read(nothing).asks_for("red"));
}

TEST_F(Checklist_Rows_Test, a_classification_has_one_description_under_two_names) {
    for (const QByteArray key : {"description_trabajo", "description_classification_child"}) {
        checklist_db().InsertOrReplace(Json::read<DO_CLD_Question_Row_Classification>(
            R"({"question_row_classification_uid":"C",")" + key + R"(":"Leak"})"));
        // In SQL, joining with NULL gives NULL, so "LeakLeak" appears only when both columns were
        // filled from the single key.
        EXPECT_EQ(cells(App_Config::DB_CheckList, "SELECT Description_classification_child || Description_trabajo FROM "
                                                  "DO_CLD_Question_Row_Classification"),
                  std::vector<QString>{"LeakLeak"});
    }
}

TEST_F(Checklist_Rows_Test, an_information_line_copies_the_question_but_not_its_marks) {
    DO_CLD_Answer_Row row = Sample::answered("R", Colour::red);
    row.Pending = true;
    row.Mandatory_photo_data = Sample::mandatory_for(Colour::red);

    const DO_CLD_Infomation line(row);
    EXPECT_EQ(line.Get_Text(), "Question R");
    EXPECT_EQ(line.Category_red_1, row.Category_red_1);
    // These marks belong to the answered row; copied along, they would make a mere line of text
    // look unsent or in need of a photo.
    EXPECT_FALSE(line.Pending);
    EXPECT_EQ(line.Mandatory_photo_data, "null");
    EXPECT_TRUE(line.Answer_group_uid.isNull());
}

} // namespace
