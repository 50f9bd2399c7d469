/*
 * Declares the request bodies as plain records that differ in how they narrow the data asked for:
 * by one date or by a range from `date_init` to `date_end`, and by user, item, organisation or
 * place. Each has a `page`, so a long result can be asked for piece by piece.
 */
#pragma once

#include "core/rows/description.h"

/// The bodies of the requests for Maximo data.
namespace Server_Config {

struct WebRequest_Struct {
    RECORD_BEGIN(WebRequest_Struct);
    FIELD(QString, item);
    FIELD(QString, date);
    FIELD(QString, timezone);
    FIELD(int, page);
    FIELD(int, pagesize);
    RECORD_END();
};

// The fields of `WebRequest_Struct` in the same order, with `orgid` after them.
struct WebRequest_Struct_Inventory {
    RECORD_BEGIN(WebRequest_Struct_Inventory);
    FIELD(QString, item);
    FIELD(QString, date);
    FIELD(QString, timezone);
    FIELD(int, page);
    FIELD(int, pagesize);
    FIELD(QString, orgid);
    RECORD_END();
};

// `page` is text here and an int in the other bodies, so a page number must be converted first. No
// time zone goes with `date`.
struct WS_Struct {
    RECORD_BEGIN(WS_Struct);
    FIELD(QString, item);
    FIELD(QString, date);
    FIELD(QString, page);
    FIELD(QString, orgid);
    FIELD(int, pagesize);
    FIELD(bool, wrapping);
    RECORD_END();
};

struct First_Login_Header_Struct {
    RECORD_BEGIN(First_Login_Header_Struct);
    FIELD(QString, user_uid);
    FIELD(QString, item);
    FIELD(QString, date_init);
    FIELD(QString, date_end);
    FIELD(QString, timezone);
    FIELD(int, pagesize);
    FIELD(int, page);
    RECORD_END();
};

// Like `First_Login_Header_Struct`, but with a single `date` in place of the range.
struct First_Login_Header_Sync_Struct {
    RECORD_BEGIN(First_Login_Header_Sync_Struct);
    FIELD(QString, user_uid);
    FIELD(QString, item);
    FIELD(QString, date);
    FIELD(QString, timezone);
    FIELD(int, pagesize);
    FIELD(int, page);
    RECORD_END();
};

// `First_Login_Header_Struct` with `orgid` added.
struct First_Login_Struct {
    RECORD_BEGIN(First_Login_Struct);
    FIELD(QString, user_uid);
    FIELD(QString, item);
    FIELD(QString, date_init);
    FIELD(QString, date_end);
    FIELD(QString, timezone);
    FIELD(int, pagesize);
    FIELD(int, page);
    FIELD(QString, orgid);
    RECORD_END();
};

// Selects by `location` and `siteid` instead of by item or user. It has no `pagesize`, so a caller
// can choose the page but not its length.
struct Pending_Jobs_OC_Struct {
    RECORD_BEGIN(Pending_Jobs_OC_Struct);
    FIELD(QString, date_init);
    FIELD(QString, date_end);
    FIELD(QString, timezone);
    FIELD(QString, location);
    FIELD(QString, siteid);
    FIELD(int, page);
    RECORD_END();
};

// `First_Login_Header_Struct` without `pagesize`.
struct Update_Header_Struct {
    RECORD_BEGIN(Update_Header_Struct);
    FIELD(QString, user_uid);
    FIELD(QString, item);
    FIELD(QString, date_init);
    FIELD(QString, date_end);
    FIELD(QString, timezone);
    FIELD(int, page);
    RECORD_END();
};

} // namespace Server_Config
