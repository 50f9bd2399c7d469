#pragma once

#include "backend/api/api.h"

using Row_Test = std::function<bool(const Row&)>;

/// Decides, once for a request, which rows its sender may see.
using Scope = std::function<Row_Test(const Call&)>;

/// How a body says which pass it asks for: `"enabled": true` or `"enabled": 1`.
enum class Enabled_As { boolean, number };

/// An endpoint from which a table is downloaded. It answers a bare list of the rows changed after
/// the body's mark, in change order, whole or by "page" and "page_size"; or, when "enabled" is off,
/// of the {"uid"} of the disabled ones.
struct Download {
    QString path;
    QString table;
    QString uid;                      ///< the member by which a disabled row is named
    QStringList needs = {"user_uid"}; ///< what else the body must hold
    QStringList may_have = {};        ///< and what it may hold; any other member is refused
    QString mark = "date";            ///< the body's name for the change mark
    Enabled_As enabled = Enabled_As::boolean;
    bool paged = true; ///< whether the server announces a page size for it
    Scope scope = {};
    bool whole = false; ///< answers an empty body with every row, disabled ones too
};

void serve_download(Api& api, const Download& download);

/// Whether a row's "enabled" is on, however it is written.
bool is_enabled(const Row& row);

/// Every download that is served.
const QList<Download>& all_downloads();

/// One page of the rows, counted from 1.
QList<Row> page_of(const QList<Row>& rows, qint64 page, qint64 page_size);
