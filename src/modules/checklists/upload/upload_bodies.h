#pragma once

// The records of the checklists' uploads, as the back end takes them.

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/checklists/rows/signature_rows.h"
#include "sync/binaries/do_binary.h"

struct Struct_Answer_Row {
    RECORD_BEGIN(Struct_Answer_Row);
    FIELD(QString, answer_row_uid);
    FIELD(QString, answer_value_1);
    FIELD(QString, answer_category_1);
    FIELD(QString, answer_value_2);
    FIELD(QString, answer_category_2);
    FIELD(QString, answer_comment);
    FIELD(QString, answer_date);
    FIELD(QString, answer_user_uid);
    FIELD(QString, answer_user_name);
    FIELD(int, IsCompleted);
    FIELD(int, Is_Blocked);
    RECORD_END();

    /// Whether the row still holds what the technician had entered when this was made.
    bool is_answer_of(const DO_CLD_Answer_Row& row) const;
};

namespace Upload_Body {

std::vector<Struct_Answer_Row> answers(const Answer_Row_Refs& rows);

QByteArray photo(const DO_CLD_Answer_Row_Photo& photo);
QByteArray photo_file(const DO_Binary& file);

QByteArray signature_file(const DO_Binary& file);
QByteArray signature_relation(const DO_CLD_Header_Signature_Relation& relation);
QByteArray signature_description(const DO_CLD_Header_Signature_Metadate& description);

/// A header without an accomplished date goes without that member.
QByteArray headers(const Answer_Headers& headers);

} // namespace Upload_Body
