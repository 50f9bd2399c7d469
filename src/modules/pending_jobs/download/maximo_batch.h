#pragma once

#include "core/routine.h"
#include "db/sqliteconnection.h"
#include "net/queue/maximo_requests.h"

#include <deque>

/// One list that is asked of Maximo, and what becomes of its pages.
struct Maximo_List {
    template <class Row>
    using Store = std::function<void(SQLiteConnection& db, const std::vector<Row>& page)>;

    /// `store` takes the place of insert-or-replace. It runs on a worker thread, inside the page's transaction.
    template <class Row>
    static Maximo_List of(Request_Ptr request, Store<Row> store = {});

    Request_Ptr request;
    const Row_Description* row;
    std::function<void(SQLiteConnection& db, const Answer& page)> store;
    Row_List (*copy_rows)(const Answer& page);
};

/// Maximo lists that are fetched side by side into "read.db". A page counts once it is written; one that fails, on the
/// way or on the disk, is asked for again without limit, and before the next. Destroying the batch drops its retries
/// and late answers.
class Maximo_Batch : public QObject {
public:
    struct Handlers {
        std::function<std::chrono::seconds(WebRequest& failed)> retry_delay;
        /// After a page has been written.
        std::function<void(const Maximo_List& list, const Answer& page)> on_page;
        /// After the last page of the last list. It may destroy the batch.
        std::function<void()> on_complete;
    };

    explicit Maximo_Batch(Handlers handlers) : handlers_(std::move(handlers)) {}

    void add(const Maximo_List& list);

private:
    void write(const Maximo_List& list, const Answer& page, bool ended);
    void count(const Maximo_List& list, const Answer& page, bool ended);
    Routine Wait_And_Make_Request(Request_Ptr request);

    Handlers handlers_;
    std::deque<Maximo_List> lists_;
    int Requests_Left_ = 0;
};

/// The signed-in user, as the requests name them.
Maximo_Person maximo_person();

/// Asks for the rows above the highest row stamp in that table: those of a master domain, or those of a person.
Request_Ptr domain_request(const QString& domain, const Row_Description& row);
Request_Ptr person_request(const QString& path, const Row_Description& row);

template <class Row>
Maximo_List Maximo_List::of(Request_Ptr request, Store<Row> store) {
    request->Return_Type = Answer_Types::list_of<Row>();
    const auto store_page = [store](SQLiteConnection& db, const Answer& page) {
        const auto& rows = *page.as<std::vector<Row>>();
        if (store)
            store(db, rows);
        else
            db.InsertOrReplaceAll(rows);
    };
    return {request, &description_of<Row>(), store_page,
            [](const Answer& page) { return to_row_list(*page.as<std::vector<Row>>()); }};
}
