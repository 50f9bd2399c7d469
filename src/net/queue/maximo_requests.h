#pragma once

#include "net/queue/web_request.h"
#include "net/request_bodies.h"

/// One page of a Maximo list; no further page is asked for.
class WebRequest_Init : public WebRequest {
public:
    WebRequest_Init(const QString& path, const Server_Config::WebRequest_Struct& body);
};

/// Whose Maximo records are asked for.
struct Maximo_Person {
    QString user_uid;
    QString personid;
    QString timezone;
};

/// The records of a span of time, in the pages from 1 up to, but not including, `page_end`.
class Webrequest_First_Login_Header : public WebRequest {
public:
    Webrequest_First_Login_Header(const QString& path, const Maximo_Person& person, Date_Time begin_date,
                                  Date_Time end_date, int page_end);

    bool HasMoreData(const Answer&) override { return body_.page + 1 < page_end_; }
    void Request_Next_Page() override;

private:
    Server_Config::First_Login_Header_Struct body_;
    int page_end_;
};

/// The records changed since a date, page after page until one comes short.
class Webrequest_Sync_Header : public WebRequest {
public:
    Webrequest_Sync_Header(const QString& path, const Maximo_Person& person, Date_Time begin_date);

    bool HasMoreData(const Answer& page) override { return page.count() >= body_.pagesize; }
    void Request_Next_Page() override;

private:
    Server_Config::First_Login_Header_Sync_Struct body_;
};
