/*
 * Checks what a row's macros record about it and the helpers that work from that record: field
 * order, key, changing and showing members by name, copying and the type key. Job and Write_Base
 * are sample rows that bring together inheritance, an interface placed before the base, and
 * computed, preset and unstored fields. Most tests reach the members through the row's description
 * instead of naming them in code. The last test stands apart and covers the zeros in front of work
 * order numbers.
 */
#include "core/extension_tools.h"
#include "core/rows/field_access.h"
#include "core/rows/field_text.h"
#include "core/rows/generic_rows.h"

#include <gtest/gtest.h>

namespace {

enum class Mode { Create, Modify };

struct Write_Base : DO {
    ROW_BEGIN(Write_Base, DO);
    FIELD(QString, conflict);
    PRESET_FIELD(Mode, mode, Mode::Modify);
    COMPUTED(bool, refused);
    ROW_END();
};
// COMPUTED only declares this method, so the row has to define it. Null decides, not emptiness: a
// conflict of "" counts as refused.
bool Write_Base::refused() const {
    return !conflict.isNull();
}

// The interface comes first, so that the base's members do not start where the row does.
struct Job : IListable2, Write_Base {
    ROW_BEGIN(Job, Write_Base);
    COMPUTED(QString, PK, .key = true);
    FIELD(QString, Site);

    // Blank lines and comments may stand between fields.
    FIELD(std::optional<Date_Time>, Start);
    FIELD(float, Hours);
    FIELD(QStringList, Notes, .stored = false);
    ROW_END();

    QString Get_UID() const override { return PK(); }
    QString Get_Text() const override { return Site; }
};
// The key has no storage of its own and follows Site, so "S1" gives "S1_1".
QString Job::PK() const {
    return Site + "_1";
}

// The date pattern and the Spanish locale are fixed here, so results do not depend on the machine.
// "(no member)" tells an unknown name from a member whose text is empty.
QString shown(const DO& row, std::string_view name) {
    return field_text(row.described(), name, "dd/MM/yyyy HH:mm:ss", QLocale("es_ES")).value_or("(no member)");
}

} // namespace

TEST(Row_Description, lists_own_fields_in_order_and_then_inherited_ones) {
    std::vector<std::string_view> names;
    for (const Row_Field& field : description_of<Job>().fields)
        names.push_back(field.name);

    // Computed and unstored fields are listed like the others; the inherited ones follow after the
    // row's own.
    const std::vector<std::string_view> expected{"PK",    "Site",     "Start", "Hours",
                                                 "Notes", "conflict", "mode",  "refused"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(description_of<Job>().name, "Job");
    EXPECT_EQ(description_of<Job>().key()->name, "PK");
    // A row without a key yields a null pointer, so a caller must test it before reading the name.
    EXPECT_EQ(description_of<Write_Base>().key(), nullptr);
}

TEST(Row_Description, sets_and_clears_members_through_their_fields) {
    Job job;
    const Row_Description& description = description_of<Job>();
    job.Start = Date_Time(2024, 3, 7);
    job.conflict = "refused";

    set_value(*description.find("Hours"), &job, [](auto& value) {
        // The lambda is compiled for every type a field can have, and the assignment would not
        // compile for a text, so the branch must be if constexpr. As value is declared auto&, its
        // decltype is float& and not float.
        if constexpr (std::is_same_v<decltype(value), float&>)
            value = 2.5F;
    });
    // PK is computed and has nothing to clear, yet the call must pass without failing.
    for (const char* name : {"Start", "conflict", "mode", "PK"})
        clear_value(*description.find(name), &job);

    EXPECT_EQ(job.Hours, 2.5F);
    EXPECT_FALSE(job.Start);
    EXPECT_TRUE(job.conflict.isNull());
    // Clearing gives the enum's zero value, not the Modify that PRESET_FIELD puts into a new row.
    EXPECT_EQ(job.mode, Mode::Create);
}

TEST(Row_Description, shows_members_as_text_by_their_exact_name) {
    Job job;
    EXPECT_EQ(shown(job, "Site"), "");
    EXPECT_EQ(shown(job, "Start"), "");

    job.Site = "S1";
    job.Start = Date_Time(2024, 3, 7, 9, 15);
    job.Hours = 2.1F;
    job.conflict = "refused";
    // An enum shows its number, a bool the word True and a list no text. 2.1F is shown as 2,1
    // without the digits of a widened float, and "site" fails because names are matched by case.
    const std::pair<const char*, const char*> cases[] = {
        {"PK", "S1_1"}, {"Start", "07/03/2024 09:15:00"}, {"Hours", "2,1"},    {"Notes", ""},
        {"mode", "1"},  {"conflict", "refused"},          {"refused", "True"}, {"site", "(no member)"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(shown(job, name), text) << name;
}

TEST(Row, copies_keep_their_class_and_have_lists_of_their_own) {
    const auto job = std::make_shared<Job>();
    job->Notes = {"a"};

    const auto copies = Data_Tools::CloneList<Write_Base>({job});
    const auto deep = copies[0]->Deep_Clone<Job>();
    // The copy was made through the base type but must still be a Job, or this cast throws. Since
    // deep was cloned before the change, "b" may reach neither it nor the source.
    dynamic_cast<Job&>(*copies[0]).Notes += "b";

    EXPECT_EQ(job->Notes, QStringList{"a"});
    EXPECT_EQ(deep->Notes, QStringList{"a"});
}

TEST(Row, has_the_type_key_of_its_run_time_class) {
    const DO_DT3 entry("Z1", "", "Nacelle", "");
    // Asked through the interface, the key must still come from the object's own class.
    const IListable2& listed = entry;
    EXPECT_EQ(listed.Get_Type(), "DO_DT3");
    EXPECT_NE(Job().Get_Type(), type_key<DO_DT3>());
}

TEST(Work_Order_Number, loses_and_gains_its_leading_zeros) {
    // Blanks around the number go first, then the zeros in front of it. "0000" keeps one zero so
    // that a number does not turn into an empty text.
    const std::pair<const char*, const char*> stripped[] = {{"0000012300", "12300"}, {"0000", "0"},
                                                            {" 007 ", "7"},          {"009999999999", "9999999999"},
                                                            {"00A1", "A1"},          {"", ""}};
    for (const auto& [stored, shown] : stripped)
        EXPECT_EQ(Extension_Tools::RemoveTrailingZeros(stored), shown);

    // Padding goes up to ten characters: "123" gets seven zeros, eleven digits stay as they are,
    // and a blank text is not padded.
    const std::pair<const char*, const char*> padded[] = {
        {"123", "0000000123"}, {"12345678901", "12345678901"}, {" ", " "}};
    for (const auto& [typed, stored] : padded)
        EXPECT_EQ(Extension_Tools::AddTrailingZeros(typed), stored);
    EXPECT_TRUE(Extension_Tools::AddTrailingZeros({}).isNull());
}
