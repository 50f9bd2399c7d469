#pragma once

#include "sync/download/table_download.h"

/// How each table of the checklists is asked for and stored. No page replaces a record that is still to be uploaded.
namespace DAO_CLD {

/// The request for one table. With `header_Uid` it asks for all the rows of that checklist, and leaves the table's mark
/// alone; without, for those of the user's open checklists that have changed.
template <class Row>
Download<Row> Request_Update(const QString& header_Uid = {});

} // namespace DAO_CLD
