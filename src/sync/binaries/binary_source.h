#pragma once

#include "sync/binaries/do_repository_group.h"

#include <functional>
#include <memory>
#include <optional>

using Download_Item = std::shared_ptr<DO_repository>;
using Download_Items = std::vector<Download_Item>;
using Download_Group = std::shared_ptr<DO_Repository_Group>;
using Download_Groups = std::vector<Download_Group>;

/// How the back end is asked for one file. It answers with a DO_Binary.
struct Binary_Request {
    QString path;
    QByteArray body;
};

/// Registry entry: the files of a module that the user downloads on demand, one by one or in groups.
struct Binary_Source {
    DO_repository::Module module;
    /// The binary database that keeps the contents.
    QString database;

    /// What there is to download, as the tables have it. A module gives one of the two.
    std::function<Download_Items()> items = {};
    std::function<Download_Groups()> groups = {};

    /// Nothing for a file that the module does not know, which then fails.
    std::function<std::optional<Binary_Request>(const QString& uid)> request;
    /// Marks the module's rows, once the content is stored.
    std::function<void(const QString& uid)> file_stored;
    /// The same for a group that this file has completed.
    std::function<void(const DO_Repository_Group& group, const QString& uid)> group_completed = {};
    /// Tells the server of a download, once the next file has been asked for.
    std::function<void(const QString& uid)> confirm = {};
    /// Takes contents off the device. Without it the user cannot.
    std::function<void(const QStringList& uids)> remove = {};
    /// Runs when the download manager has been closed.
    std::function<void()> manager_closed = {};

    /// Null for a module that is not installed.
    static const Binary_Source* of(DO_repository::Module module);
};

/// One download item for each row of a table.
template <class Item, class Row>
Download_Items download_items(const std::vector<Row>& rows) {
    Download_Items items;
    items.reserve(rows.size());
    for (const Row& row : rows)
        items.push_back(std::make_shared<Item>(row));
    return items;
}
