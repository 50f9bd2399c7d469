#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "db/mapping/row_view.h"

#include <deque>

/// Writes downloaded pages into "read.db" on a worker: one at a time, in the order given, each in one transaction.
class Thread_DB_Insert_Manager : public Singleton<Thread_DB_Insert_Manager> {
public:
    /// Called on the main thread, before the next page starts. When `stored` is false, none of the page's rows is.
    using Insert_Ended = std::function<void(bool stored)>;

    /// Nobody may change the rows until `on_done` has been called.
    void Add_list_to_insert(Row_List rows, Insert_Ended on_done);
    template <class T>
    void Add_list_to_insert(std::vector<T> rows, Insert_Ended on_done) {
        Add_list_to_insert(to_row_list(std::move(rows)), std::move(on_done));
    }

    /// Opens the Maximo files ahead of a download.
    static void Register();

    /// Forgets the waiting pages. One that is being written is finished, without its callback.
    void Clean_Variables();

private:
    struct Objects_To_Insert {
        Row_List rows;
        Insert_Ended on_done;
    };

    Routine write_jobs();
    void end_job(bool stored);

    std::deque<Objects_To_Insert> waiting_;
    Insert_Ended current_callback_;
    Routine writing_;
};
