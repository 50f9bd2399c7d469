#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// A section of a checklist. One without a parent is a title; the others are subtitles, at any depth.
struct DO_CLD_Answer_Group : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Group, DO);
    FIELD(QString, Answer_group_uid, .key = true);
    FIELD(int, Answer_group_order); ///< among the groups of the same parent
    FIELD(QString, Mprev_code);
    FIELD(QString, Question_description);
    FIELD(QString, Parent_uid);
    FIELD(QString, Answer_header_uid);
    FIELD(QString, Enabled);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    FIELD(QString, User_uid);
    FIELD(int, Percentage);
    FIELD(bool, Open);                       ///< shown unfolded
    FIELD(bool, Answer_Group_Filter_Status); ///< chosen in the group filter
    ROW_END();

    bool is_title() const { return Parent_uid.isEmpty(); }

    /// Without what the screen has set on it.
    DO_CLD_Answer_Group partial_copy() const {
        DO_CLD_Answer_Group copy = *this;
        copy.Open = copy.Answer_Group_Filter_Status = false;
        return copy;
    }

    QString Get_UID() const override { return Answer_group_uid; }
    QString Get_Text() const override { return Question_description; }
};

using Answer_Groups = std::vector<DO_CLD_Answer_Group>;
