#pragma once

// What tells the back end how far a checklist has come. These travel, and are never stored.

#include "core/rows/description.h"

/// How many questions have one colour, or are "sin_responder".
struct DO_CLD_Colors_Number {
    RECORD_BEGIN(DO_CLD_Colors_Number);
    FIELD(QString, color);
    FIELD(int, number);
    RECORD_END();

    bool operator==(const DO_CLD_Colors_Number&) const = default;
};

/// The counts of a title, with all the groups under it.
struct DO_CLD_Answer_Group_Color_Counter {
    RECORD_BEGIN(DO_CLD_Answer_Group_Color_Counter);
    FIELD(std::vector<DO_CLD_Colors_Number>, count_categories_data);
    FIELD(QString, answer_group_uid);
    FIELD(QString, answer_header_uid);
    FIELD(int, percentage);
    FIELD(bool, from_inside_checklist); ///< false when it is the first stage of a close or a suspension
    RECORD_END();
};

struct DO_CLD_Answer_Group_Color_Response {
    RECORD_BEGIN(DO_CLD_Answer_Group_Color_Response);
    FIELD(QString, answer_group_uid);
    FIELD(bool, inserted);
    FIELD(bool, closed);
    RECORD_END();
};

/// The counts of a whole checklist, and the pending jobs raised from it.
struct DO_CLD_Answer_Header_Colors_Counter {
    struct Ticket_Uid {
        RECORD_BEGIN(Ticket_Uid);
        FIELD(QString, ticket_uid);
        RECORD_END();
    };

    RECORD_BEGIN(DO_CLD_Answer_Header_Colors_Counter);
    FIELD(float, percentage);
    FIELD(int, total_question);
    FIELD(int, completed_question);
    FIELD(std::vector<Ticket_Uid>, pending_jobs_data);
    FIELD(std::vector<DO_CLD_Colors_Number>, count_categories_data);
    FIELD(int, count_pending_jobs);
    FIELD(QString, answer_header_uid);
    FIELD(QString, user_uid);
    FIELD(bool, from_inside_checklist);
    FIELD(QString, user); ///< the Maximo person who is signed in
    RECORD_END();
};
