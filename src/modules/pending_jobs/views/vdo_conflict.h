#pragma once

#include "core/rows/generic_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <functional>

/// A write that Maximo refused, as the conflict lists show it. The list gives each its position as `id`, and its
/// actions.
struct VDO_Conflict : ListableDO, IListable2 {
    ROW_BEGIN(VDO_Conflict, ListableDO);
    FIELD(QString, PK);
    FIELD(QString, conflict); ///< Maximo's reason
    FIELD(Server_Config::Write_Mode, mode);
    ROW_END();

    std::function<void(VDO_Conflict&)> on_Click;
    std::function<void(VDO_Conflict&)> on_Delete;

    QString Get_UID() const override { return QString::number(id); }
    QString Get_Text() const override { return texto; }
};

/// A refused write of a job.
struct VDO_Write_Pending : VDO_Conflict {
    ROW_BEGIN(VDO_Write_Pending, VDO_Conflict);
    FIELD(QString, ticketid); ///< none for a job that Maximo does not have yet
    FIELD(QString, description);
    FIELD(QString, status);
    FIELD(QString, reportedpriority);
    FIELD(QString, location);
    FIELD(QString, otactual);
    FIELD(QString, origrecordid);
    FIELD(QString, target_start); ///< UTC, day first
    FIELD(QString, relation_origin);
    FIELD(QString, answer_Row_Uid);
    ROW_END();

    static VDO_Write_Pending from(const Pending_Write_Data& write);
};

/// A refused write of an attachment.
struct VDO_Attach_Conflict : VDO_Conflict {
    ROW_BEGIN(VDO_Attach_Conflict, VDO_Conflict);
    FIELD(QString, doc_name);
    FIELD(QString, ownerid);
    FIELD(QString, ownertable);
    FIELD(QByteArray, documentdata); ///< Base64; empty when the file is not on the device
    FIELD(QString, docinfoid);
    FIELD(QString, doctype);
    ROW_END();

    static VDO_Attach_Conflict from(const Attach_Write_Data& write);
};
