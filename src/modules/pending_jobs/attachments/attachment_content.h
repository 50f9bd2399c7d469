#pragma once

#include "modules/pending_jobs/rows/attachment_rows.h"

#include <functional>

struct VDO_Report_Attach;

/// Where a content is written in order to be opened. Its folder is made if need be, and whatever the server's
/// identifiers hold, the path lies directly in it.
QString local_file_of(const DO_Attach_Document_Content& content);

namespace DAO_Attach {
/// Fetches the content at once, outside the queue, and stores nothing. One of the callbacks runs; make them with
/// `owned`.
void Request_Document_Data(const VDO_Report_Attach& doc,
                           std::function<void(const DO_Attach_Document_Content&)> actionOK,
                           std::function<void(const QString& error)> actionERROR);
} // namespace DAO_Attach
