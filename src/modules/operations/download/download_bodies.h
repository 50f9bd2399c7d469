#pragma once

// What each of the module's downloads asks the server.

#include "sync/download/table_download.h"

#include <QStringList>

namespace Operation_Bodies {

/// {"user_uid", "date", "outsource_id", "enabled"}: the user's company is left out when it is not known.
QByteArray of_company(const Page_Query& query);
/// {"user_uid", "date", "enabled"}
QByteArray of_user(const Page_Query& query);
/// {"user_uid", "enabled"}: the reports come whole each time.
QByteArray of_user_whole(const Page_Query& query);
/// {"date", "enabled"}
QByteArray of_date(const Page_Query& query);
/// {"repository_ids", "template_status_uid", "enabled"}: the templates of the documents that are not a checklist's.
QByteArray of_documents(const Page_Query& query);
/// {"template_header_uids", "enabled"}
std::function<QByteArray(const Page_Query&)> of_templates(QStringList template_header_uids);
/// { "changed_at":"..."}, as the detector's files are asked for.
QByteArray of_file(const Page_Query& query);

} // namespace Operation_Bodies
