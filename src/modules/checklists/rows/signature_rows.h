#pragma once

#include "sync/binaries/do_repository.h"

/// The signature of a checklist.
struct DO_CLD_Header_Signature_Relation : DO {
    ROW_BEGIN(DO_CLD_Header_Signature_Relation, DO);
    FIELD(QString, answer_header_signature_uid, .key = true);
    FIELD(QString, answer_header_uid);
    FIELD(QString, user_name); ///< as typed on the pad
    FIELD(QString, user_uid);
    FIELD(bool, pending);  ///< still to be uploaded
    FIELD(bool, inserted); ///< in an answer: the back end has stored it
    FIELD(QString, enabled);
    FIELD(bool, closed);        ///< in an answer: its checklist is closed on the back end
    FIELD(QString, binary_uid); ///< of its picture; the server may give it another
    FIELD(DO_repository::Repository_Status, repository_status);
    FIELD(QString, changed_at);
    ROW_END();
};

/// Describes the file of a signature's picture.
struct DO_CLD_Header_Signature_Metadate : DO {
    ROW_BEGIN(DO_CLD_Header_Signature_Metadate, DO);
    FIELD(QString, binary_uid, .key = true);
    FIELD(QString, binary_filename);
    FIELD(QString, binary_ext);
    FIELD(bool, pending);
    FIELD(QString, binary_mime);
    ROW_END();
};
