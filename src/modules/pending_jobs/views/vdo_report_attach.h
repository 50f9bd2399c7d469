/*
 * Describes an attachment as a list shows it, whether Maximo sent it or a write of it still waits.
 * Both sources end in the same type, so a list can mix them and tell them apart by the local flag.
 */
#pragma once

#include "core/rows/generic_rows.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <functional>

/// An attachment in a list, downloaded or still to be written.
struct VDO_Report_Attach : ListableDO, IListable2 {
    ROW_BEGIN(VDO_Report_Attach, ListableDO);
    FIELD(QString, doc_name);
    FIELD(QString, ownerid);
    FIELD(QString, ownertable);
    FIELD(QString, docinfoid);
    FIELD(QString, doctype);
    FIELD(bool, local_data); ///< it is a write
    FIELD(QString, create_date);
    FIELD(QString, createby);
    FIELD(QString, doclinksid);
    FIELD(QByteArray, documentdata); ///< only of a write
    // Empty for a downloaded attachment.
    FIELD(std::optional<Server_Config::Write_Mode>, Write_Mode);
    FIELD(bool, isConflict);
    FIELD(bool, canBeDeleted);
    ROW_END();

    std::function<void(VDO_Report_Attach&)> on_download;
    std::function<void(VDO_Report_Attach&)> on_delete;
    std::function<void(const QString& name, const DO_Attach_Document_Content&)> on_open;

    static VDO_Report_Attach from(const DO_Attach_Document& attachment);
    static VDO_Report_Attach from(const Attach_Write_Data& write);
    // Carries neither the creation date nor the file's contents over.
    DO_Attach_Document to_document() const;

    // Neither conversion sets the position, so the list has to number its rows first.
    QString Get_UID() const override { return QString::number(id); }
    QString Get_Text() const override { return texto; }
};
