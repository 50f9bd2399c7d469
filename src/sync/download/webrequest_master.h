#pragma once

#include "net/queue/web_request.h"
#include "sync/download/table_download.h"

/// One element of the answer about disabled rows.
struct DO_Uid {
    RECORD_BEGIN(DO_Uid);
    FIELD(QString, uid);
    RECORD_END();
};

/// The request for a table's changed rows or, when `enabled` is false, for its disabled ones. It leaves the queue after
/// every page, so that the next is not asked for until this one is stored.
class WebRequest_Master : public WebRequest {
public:
    WebRequest_Master(const Table_Download& table, bool enabled);

    bool HasMoreData(const Answer& page) override { return query_.page_size && page.count() >= *query_.page_size; }
    void Request_Next_Page() override;

private:
    std::function<QByteArray(const Page_Query&)> body_;
    Page_Query query_;
};
