#pragma once

#include "modules/assets/sites/location_filter.h"
#include "net/queue/web_request.h"

/// Tells the server, page by page, which of the permitted machines are chosen and which are not. Queued again after a
/// failure, it goes on from the page that failed.
class WebRequest_Location_Selection : public WebRequest {
public:
    static constexpr size_t Elements_Pagination = 200;

    WebRequest_Location_Selection(Locations machines, QString personid, QString user_uid);

    bool HasMoreData(const Answer&) override { return !is_last_page(); }
    void Request_Next_Page() override;

private:
    bool is_last_page() const { return first_ + Elements_Pagination >= machines_.size(); }
    void Get_Json_For_Page();

    Locations machines_;
    QString personid_;
    QString user_uid_;
    size_t first_ = 0;
};
