#pragma once

// The pictures and documents with which the back end explains a question.

#include "modules/documents/rows/do_kel_repository.h"
#include "sync/binaries/do_repository_group.h"

/// A reference picture of a row. Rows of several checklists may share its content.
struct DO_CLD_Answer_Row_Image : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Row_Image, DO);
    FIELD(QString, Answer_row_image_uid, .key = true);
    FIELD(QString, Answer_row_uid);
    FIELD(QString, Answer_row_image_name);
    FIELD(QString, Answer_row_image_ext);
    FIELD(QString, Answer_row_image_mime);
    FIELD(QString, Image_uid); ///< that of its DO_Binary
    FIELD(DO_repository::Repository_Status, Repository_Status);
    FIELD(QString, Enabled);
    FIELD(QString, Changed_at);
    FIELD(bool, Closed);
    ROW_END();

    QString Get_UID() const override { return Answer_row_image_uid; }
    QString Get_Text() const override { return Answer_row_image_name; }
};

/// Ties a document of the repository to a row.
struct DO_CLD_Answer_Row_Repository : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Answer_Row_Repository, DO);
    FIELD(QString, Answer_row_repository_uid, .key = true);
    FIELD(QString, Repository_uid);
    FIELD(int, Repository_id);
    FIELD(QString, Enabled);
    FIELD(QString, Changed_at);
    FIELD(QString, Answer_row_uid);
    ROW_END();

    QString Get_UID() const override { return Answer_row_repository_uid; }
    QString Get_Text() const override { return Repository_uid; }
};

/// A document in the list of a row's documents, where it has a cell of its own.
struct DO_CLD_repository : DO_KEL_repository {
    ROW_BEGIN(DO_CLD_repository, DO_KEL_repository);
    ROW_END();

    DO_CLD_repository() = default;
    explicit DO_CLD_repository(const DO_KEL_repository& document) : DO_KEL_repository(document) {}
};

/// The images, photos and signature of one checklist. The download manager knows it by its class.
struct DO_KEL_Checklist_Group_Repository : DO_Repository_Group {
    ROW_BEGIN(DO_KEL_Checklist_Group_Repository, DO_Repository_Group);
    ROW_END();
};

/// The content of a photo, picture or signature whose record is gone, until the content goes too: it is in the other
/// file, which a full disk may refuse after the record's removal has held. A content that a record names again stays.
struct DO_CLD_Content_Left : DO {
    ROW_BEGIN(DO_CLD_Content_Left, DO);
    FIELD(QString, binary_uid, .key = true);
    ROW_END();
};
