#pragma once

#include "modules/pending_jobs/rows/attachment_rows.h"

#include <functional>

struct VDO_Report_Attach;

/// Where the content of a job's attachment is kept once downloaded: "<docinfoid>_<owner><extension>" in the folder
/// "Docs" of `data_folder`. Its parts come from the server, so whatever in them could name another folder is taken
/// out; the file is always directly in "Docs".
QString document_file_path(const QString& data_folder, const QString& docinfoid, const QString& owner_id,
                           const QString& name);

/// `document_file_path` of a content, in the device's data folder. Its folder is made if need be.
QString local_file_of(const DO_Attach_Document_Content& content);

namespace DAO_Attach {
/// Fetches the content at once, outside the queue, and stores nothing. One of the callbacks runs; make them with
/// `owned`.
void Request_Document_Data(const VDO_Report_Attach& doc,
                           std::function<void(const DO_Attach_Document_Content&)> actionOK,
                           std::function<void(const QString& error)> actionERROR);
} // namespace DAO_Attach
