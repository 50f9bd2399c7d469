#pragma once

#include "modules/checklists/rows/colours.h"
#include "modules/checklists/rows/do_cld_answer_filter.h"
#include "modules/checklists/rows/do_cld_rango.h"

/// A question of a checklist, with its colour rules and the technician's answer.
///
/// `IsCompleted` and `Is_Blocked` depend on other rows and tables, so the members hold only what was true when the row
/// was last stored. Ask Row_States for what is true now, and write rows with `DAO_CLD_Answer_Row::store`.
struct DO_CLD_Answer_Row : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Row, DO);
    FIELD(QString, Answer_row_uid, .key = true);
    FIELD(QString, Answer_header_uid);
    FIELD(QString, Question_type_uid);
    FIELD(QString, Answer_type_uid);
    FIELD(QString, Question_description);
    FIELD(QString, Question_security_description);
    FIELD(int, Answer_row_order); ///< inside its group
    FIELD(QString, Is_mandatory_comment);
    PRESET_FIELD(QString, Mandatory_comment_data, "null", .from_json = MandatoryDataConverter::ReadJson);
    PRESET_FIELD(QString, Mandatory_photo_data, "null", .from_json = MandatoryDataConverter::ReadJson);
    FIELD(QString, Is_mandatory_photo);
    FIELD(QString, Is_mandatory_pending_job);  ///< "1": a red answer needs a pending job
    FIELD(QString, Dependence_answer_row_uid); ///< its parent: the row whose answer opens this one
    FIELD(QString, Mprev_code);
    FIELD(QString, Dependency_model_uid);          ///< with one, a green parent opens the row; without, a red one
    FIELD(QString, Answer_value_1);                ///< a number is written with a point
    FIELD(QString, Answer_category_1);             ///< a Colour
    FIELD(QString, Question_category_subtype_uid); ///< a pick list, or a number with so many decimals
    PRESET_FIELD(QString, Values_1, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_green_1, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_yellow_1, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_blue_1, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_red_1, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_white_1, "null", .from_json = RangoConverter::ReadJson);
    FIELD(QString, Answer_value_2);
    FIELD(QString, Answer_category_2);
    PRESET_FIELD(QString, Values_2, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_green_2, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_yellow_2, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_blue_2, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_red_2, "null", .from_json = RangoConverter::ReadJson);
    PRESET_FIELD(QString, Category_white_2, "null", .from_json = RangoConverter::ReadJson);
    FIELD(QString, Answer_comment);
    FIELD(QString, Answer_date); ///< UTC
    FIELD(QString, Answer_user_uid);
    FIELD(QString, Answer_user_name);
    FIELD(QString, Question_row_uid);
    FIELD(QString, Report_difficulty);
    FIELD(QString, Enabled);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    FIELD(QString, Serial_number); ///< the code that a QR question expects
    FIELD(QString, Item_description);
    FIELD(bool, IsChecked, .tolerant = true);
    FIELD(bool, Is_Pending_Job_Created);
    FIELD(bool, IsCompleted);
    COMPUTED(DO_CLD_Answer_Filter::Answer_Filter, Isanswered);
    FIELD(bool, Is_Blocked);
    FIELD(bool, Pending, .tolerant = true); ///< the answer is still to be uploaded
    FIELD(QString, Question_row_screen_type_uid);
    FIELD(QString, Answer_group_uid);
    FIELD(QString, Question_row_zone_uid);
    FIELD(QString, Question_row_zone_code);
    FIELD(QString, Question_resolution_priority_uid);
    FIELD(QString, Question_resolution_priority_name);
    FIELD(QString, Question_resolution_priority_description);
    FIELD(bool, Only_not_green, .tolerant = true);
    FIELD(bool, Inserted, .tolerant = true);         ///< in an answer: the back end has stored it
    FIELD(bool, Closed, .tolerant = true);           ///< in an answer: its checklist is closed on the back end
    FIELD(bool, Has_dependencies, .tolerant = true); ///< some row has it as its parent
    ROW_END();

    /// It is read, never answered.
    bool is_information() const;
    /// It takes a second answer, once the first has been found wrong.
    bool is_double() const;
    /// It has the layout of a row that follows a red parent, or of one whose green ranges hang on its parent's value.
    bool is_simple_dependant() const;
    bool is_table_dependant() const;
    bool needs_job_when_red() const { return Is_mandatory_pending_job == u"1"; }

    /// Takes away both answers and the comment, leaving empty texts.
    void clear_answer();

    /// The question and its answer, without its place in the checklist, its obligations or its marks.
    DO_CLD_Answer_Row partial_copy() const;

    QString Get_UID() const override { return Answer_row_uid; }
    QString Get_Text() const override { return Question_description; }
};

using Answer_Rows = std::vector<DO_CLD_Answer_Row>;
using Shared_Answer_Rows = std::vector<std::shared_ptr<DO_CLD_Answer_Row>>;

/// Rows to be looked at, however the caller holds them: one, a list, or a list of pointers.
struct Answer_Row_Refs : std::vector<const DO_CLD_Answer_Row*> {
    Answer_Row_Refs() = default;
    Answer_Row_Refs(const DO_CLD_Answer_Row& row);
    Answer_Row_Refs(const Answer_Rows& rows);
    Answer_Row_Refs(const Shared_Answer_Rows& rows);

    QStringList uids() const;
};
