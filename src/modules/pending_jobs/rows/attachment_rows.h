#pragma once

#include "core/date_time.h"
#include "core/rows/do.h"
#include "modules/pending_jobs/rows/validity.h"

/// The Maximo tables whose records have attachments.
namespace Owner_Table {
inline constexpr char job[] = "SR";
inline constexpr char work_order[] = "WORKORDER";
} // namespace Owner_Table

/// The key that an attachment shares with its content.
inline QString attachment_key(const auto& row) {
    return row.Ownertable + '_' + row.Docinfoid + '_' + row.Doctype + "__" + row.Ownerid;
}

/// A file attached to a Maximo record, without its content.
struct DO_Attach_Document : DO {
    ROW_BEGIN(DO_Attach_Document, DO);
    COMPUTED(QString, PK, .key = true) { return attachment_key(*this); }
    FIELD(QString, Ownertable, .json = "ownertable");
    FIELD(QString, Docinfoid, .json = "docinfoid");
    FIELD(QString, Doctype, .json = "doctype"); ///< Maximo's folder
    FIELD(QString, Filename, .json = "filename");
    FIELD(QString, Ownerid, .json = "ownerid"); ///< for a job, its Ticketuid
    FIELD(QString, Doclinksid, .json = "doclinksid");
    FIELD(std::optional<Date_Time>, Createdate, .json = "createdate");
    PRESET_FIELD(int, valid_data, Validity::fresh);
    FIELD(QString, Createby, .json = "createby");
    ROW_END();
};

/// The content of an attachment, which is fetched only when the user asks for it.
struct DO_Attach_Document_Content : DO {
    ROW_BEGIN(DO_Attach_Document_Content, DO);
    COMPUTED(QString, PK, .key = true) { return attachment_key(*this); }
    FIELD(QString, Ownertable, .json = "ownertable");
    FIELD(QString, Docinfoid, .json = "docinfoid");
    FIELD(QString, Ownerid, .json = "owner_id");
    FIELD(QString, Doctype, .json = "doctype");
    FIELD(QString, Document, .json = "document");            ///< the file's name
    FIELD(QByteArray, Documentdata, .json = "documentdata"); ///< Base64
    FIELD(QString, LocalFile, .in_json = false);             ///< where it is written to be opened
    FIELD(QString, changeby, .stored = false);
    FIELD(QString, changedate, .stored = false);
    FIELD(QString, weburl, .stored = false);
    ROW_END();
};
