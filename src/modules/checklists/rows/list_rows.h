/*
 * Builds the rows that the lists show from groups and questions, as separate classes so that each
 * can be told from the row it came from. Titles, subtitles and information rows start from
 * partial_copy(), so they lack what that leaves out and carry marks of their own instead. Filter
 * and pick list options hold just a key, a text and, for the filters, whether they are chosen.
 * They are copies: a change to one does not reach its source.
 */
#pragma once

// Rows that exist only in the lists of an open checklist. Each class has a cell of its own.

#include "modules/checklists/rows/do_cld_answer_group.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

// A top section in the list, with its own fold state in IsOpen.
struct DO_CLD_Title : DO_CLD_Answer_Group {
    ROW_BEGIN(DO_CLD_Title, DO_CLD_Answer_Group);
    FIELD(bool, IsChecked);
    FIELD(bool, IsOpen);
    ROW_END();

    // Declaring the constructor below removes the implicit default one, so it is asked for here.
    DO_CLD_Title() = default;
    // IsOpen is read from the group itself, because partial_copy() has already set Open to false
    // in the base.
    explicit DO_CLD_Title(const DO_CLD_Answer_Group& group)
        : DO_CLD_Answer_Group(group.partial_copy()), IsOpen(group.Open) {}
};

struct DO_CLD_SubTitle : DO_CLD_Answer_Group {
    ROW_BEGIN(DO_CLD_SubTitle, DO_CLD_Answer_Group);
    FIELD(bool, IsChecked);
    ROW_END();

    DO_CLD_SubTitle() = default;
    // The subtitle does not take over the fold state: Open is false here even when the group was
    // unfolded.
    explicit DO_CLD_SubTitle(const DO_CLD_Answer_Group& group) : DO_CLD_Answer_Group(group.partial_copy()) {}
};

struct DO_CLD_Infomation : DO_CLD_Answer_Row {
    ROW_BEGIN(DO_CLD_Infomation, DO_CLD_Answer_Row);
    FIELD(bool, IsCheckedInformation);
    ROW_END();

    DO_CLD_Infomation() = default;
    // Zone, priority and group are not among the copied members, so read them from the source row.
    explicit DO_CLD_Infomation(const DO_CLD_Answer_Row& row) : DO_CLD_Answer_Row(row.partial_copy()) {}
};

/// An option of the zone filter.
struct DO_CLD_Question_Row_Zone : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Question_Row_Zone, DO);
    FIELD(QString, Zone_uid);
    FIELD(QString, Zone_code);
    FIELD(bool, Answer_zone_filter_status); ///< chosen
    ROW_END();

    DO_CLD_Question_Row_Zone() = default;
    // Rows of one zone give options with the same uid, and nothing here merges them. A row without
    // a zone gives an option with empty texts.
    explicit DO_CLD_Question_Row_Zone(const DO_CLD_Answer_Row& row)
        : Zone_uid(row.Question_row_zone_uid), Zone_code(row.Question_row_zone_code) {}

    QString Get_UID() const override { return Zone_uid; }
    QString Get_Text() const override { return Zone_code; }
};

/// An option of the priority filter.
struct DO_CLD_Question_Resolution_Priority : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Question_Resolution_Priority, DO);
    FIELD(QString, Question_resolution_priority_uid);
    FIELD(QString, Question_resolution_priority_name);
    FIELD(bool, Answer_resolution_priority_filter_status); ///< chosen
    ROW_END();

    DO_CLD_Question_Resolution_Priority() = default;
    // Takes the uid and name but not the priority's description. As with zones, rows that share a
    // priority give equal options.
    explicit DO_CLD_Question_Resolution_Priority(const DO_CLD_Answer_Row& row)
        : Question_resolution_priority_uid(row.Question_resolution_priority_uid),
          Question_resolution_priority_name(row.Question_resolution_priority_name) {}

    QString Get_UID() const override { return Question_resolution_priority_uid; }
    QString Get_Text() const override { return Question_resolution_priority_name; }
};

/// An option of a question that is answered from a pick list.
struct DO_CLD_DropDown_Values : DO, IListable2 {
    ROW_BEGIN(DO_CLD_DropDown_Values, DO);
    FIELD(QString, Answer_row_uid); ///< only its key in the list
    FIELD(QString, Possible_value);
    ROW_END();

    DO_CLD_DropDown_Values() = default;
    // Both parameters are QString, so swapped arguments would still compile: the key comes first,
    // then the value.
    DO_CLD_DropDown_Values(QString key, QString value)
        : Answer_row_uid(std::move(key)), Possible_value(std::move(value)) {}

    QString Get_UID() const override { return Answer_row_uid; }
    // The chosen answer is this text; Get_UID() gives only the list key.
    QString Get_Text() const override { return Possible_value; }
};
