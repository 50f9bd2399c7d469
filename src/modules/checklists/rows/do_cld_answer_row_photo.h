#pragma once

#include "sync/binaries/do_repository.h"

/// A photo that the technician took for an answer. Its content is the DO_Binary of the same uid.
struct DO_CLD_Answer_Row_Photo : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Row_Photo, DO);
    FIELD(QString, Answer_row_photo_uid, .key = true);
    FIELD(int, Answer_row_uid_photo_id); ///< the number shown on its cell
    FIELD(QString, Answer_row_uid);
    FIELD(QString, Answer_row_photo_name);
    FIELD(QString, Answer_row_photo_ext);
    FIELD(QString, Answer_row_photo_mime);
    FIELD(DO_repository::Repository_Status, Repository_Status);
    FIELD(QString, Enabled); ///< "0": removed, and kept until the server knows
    FIELD(QString, Changed_at);
    FIELD(bool, Pending);  ///< the record is still to be uploaded
    FIELD(bool, Inserted); ///< in an answer: the back end has stored it
    FIELD(bool, Closed);   ///< in an answer: its checklist is closed on the back end
    FIELD(QString, User_Uid);
    ROW_END();

    /// A photo record as it is uploaded.
    struct Struct_Answer_Row_Photo {
        RECORD_BEGIN(Struct_Answer_Row_Photo);
        FIELD(QString, user_uid);
        FIELD(QString, answer_row_photo_uid);
        FIELD(QString, answer_row_uid);
        FIELD(QString, answer_row_photo_name);
        FIELD(QString, answer_row_photo_ext);
        FIELD(QString, answer_row_photo_mime);
        FIELD(DO_repository::Repository_Status, repository_status);
        FIELD(QString, enabled);
        FIELD(QString, changed_at); ///< always null: the server stamps it
        FIELD(bool, pending);
        FIELD(bool, inserted);
        RECORD_END();
    };
    static std::vector<Struct_Answer_Row_Photo> Get_Json(const std::vector<DO_CLD_Answer_Row_Photo>& photos);

    bool is_enabled() const { return Enabled == u"1"; }

    QString Get_UID() const override { return Answer_row_photo_uid; }
    QString Get_Text() const override { return Answer_row_photo_name; }
};

using Answer_Photos = std::vector<DO_CLD_Answer_Row_Photo>;
