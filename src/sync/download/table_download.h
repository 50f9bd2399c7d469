#pragma once

#include "db/sqliteconnection.h"
#include "net/queue/answer_types.h"

/// What the body of a table's request is made of.
struct Page_Query {
    QString user; ///< The signed-in user's alias.
    QString mark; ///< Only rows changed after it are wanted.
    bool enabled; ///< True asks for rows, false for the identifiers of those that the server has disabled.
    std::optional<int> page;
    std::optional<int> page_size;
};

/// {"user_uid", "date", "enabled", "page", "page_size"}, without the last two when there are no pages.
QByteArray standard_body(const Page_Query& query);
/// The same with "user" for "user_uid", as the alarms and spare parts want it.
QByteArray catalogue_body(const Page_Query& query);

/// When a table's change mark moves on.
enum class Mark {
    each_page,
    /// For a table that two endpoints fill: until both are done, its newest row says nothing about the other's.
    at_completion,
    never,
};

/// How one table is downloaded. A module's downloader is a list of these:
///
///     Download<DO_KEL_alarm>{.path = Server_Config::KEL_alarm, .field = "Alarm_id", .body = catalogue_body}
template <class Row>
struct Download {
    QString path;
    /// The column by which the server names a disabled row. Without it the disabled rows are not asked for.
    QString field;
    /// Called for every page.
    std::function<QByteArray(const Page_Query&)> body = standard_body;
    /// Whether to ask page by page when the server has announced a page size for the path.
    bool paged = true;
    Mark mark = Mark::each_page;
    /// Takes the place of insert-or-replace, also for an empty page. It runs on a worker thread, inside the page's
    /// transaction, so it captures by value and touches nothing but databases.
    std::function<void(SQLiteConnection& db, std::vector<Row>& rows)> store;
    /// Runs on the main thread once the page is stored, and before it is counted: tables that it requests join the
    /// block. Keep it short.
    std::function<void(const std::vector<Row>& rows, bool ended)> after_page;
    /// Takes the place of deleting the disabled rows. On a worker thread, as `store`.
    std::function<void(SQLiteConnection& db, const QStringList& uids)> remove;
    /// For what arrives as one object rather than a list of rows, and is kept outside the databases: writes it, and
    /// tells whether it held anything. Only then does the mark move, to the moment it was written. On a worker thread.
    std::function<bool(const Row& object)> write_object;
};

/// A `Download` of any row.
struct Table_Download {
    template <class Row>
    Table_Download(Download<Row> download);

    const Row_Description* row;
    Answer_Type answer_type;
    QString path;
    QString field;
    std::function<QByteArray(const Page_Query&)> body;
    bool paged;
    Mark mark;
    std::function<void(SQLiteConnection&, const Answer&)> store;
    std::function<void(const Answer&, bool ended)> after_page;
    std::function<void(SQLiteConnection&, const QStringList&)> remove;
    std::function<bool(const Answer&)> write_object;
};

using Table_Downloads = std::vector<Table_Download>;

template <class Row>
Table_Download::Table_Download(Download<Row> download)
    : row(&description_of<Row>()),
      answer_type(Answer_Types::list_of<Row>()),
      path(download.path),
      field(download.field),
      body(download.body),
      paged(download.paged),
      mark(download.mark),
      remove(download.remove) {
    if (download.write_object) {
        answer_type = Answer_Types::one<Row>();
        write_object = [own = download.write_object](const Answer& answer) { return own(*answer.as<Row>()); };
        after_page = [](const Answer&, bool) {};
        return;
    }
    store = [own = download.store](SQLiteConnection& db, const Answer& page) {
        auto& rows = *page.as<std::vector<Row>>();
        if (own)
            own(db, rows);
        else
            db.InsertOrReplaceAll(rows);
    };
    after_page = [own = download.after_page](const Answer& page, bool ended) {
        if (own)
            own(*page.as<std::vector<Row>>(), ended);
    };
}
