/*
 * Checks three ways of queueing database work: Thread_DB_Insert_Manager stores whole pages in
 * turn, DB_Insert_Manager stores rows one by one or in blocks, and DBManager answers reads and
 * writes through requests. Most tests queue work, let settle() run it and compare the events that
 * the callbacks noted, which show the order and often the row count at that moment.
 */
#include "sample_rows.h"

#include "db/queues/db_insert_manager.h"
#include "db/queues/dbmanager.h"
#include "db/queues/thread_db_insert_manager.h"

namespace {

const QString& read_db = Shared::READ_DB_NAME;

struct Queues : Parts_Test {
    /// The last of them has no key, and cannot be stored.
    static Row_List ending_badly(int count) {
        auto parts = numbered_parts(count);
        parts.back().uid = QString();
        return to_row_list(parts);
    }

    auto note_page(const QString& page) {
        return [this, page](bool stored) {
            // The rows are counted when the callback runs, so the text shows what the table held
            // once that page was done.
            events << QString("%1 %2, %3 rows").arg(page, stored ? "stored" : "lost").arg(count());
        };
    }

    QObject owner;
    QStringList events;
};

TEST_F(Queues, pages_are_written_in_turn_and_a_failed_one_is_told_and_stops_nothing) {
    const Captured_Errors errors;
    auto& queue = Thread_DB_Insert_Manager::Instance();
    queue.Add_list_to_insert(numbered_parts(2), note_page("first"));
    queue.Add_list_to_insert(ending_badly(9), note_page("second"));
    queue.Add_list_to_insert(Row_List(), [](bool) { throw std::runtime_error("careless callback"); });
    // p0 and p1 are already stored and get replaced, so the count becomes 3 and not 5.
    queue.Add_list_to_insert(numbered_parts(3), {});
    queue.Add_list_to_insert(Row_List(), note_page("last"));
    EXPECT_EQ(count(), 0);
    settle();

    EXPECT_THAT(events, ElementsAre("first stored, 2 rows", "second lost, 2 rows", "last stored, 3 rows"));
    EXPECT_TRUE(errors.contains("NOT NULL constraint failed"));
    EXPECT_TRUE(errors.contains("careless callback"));
}

TEST_F(Queues, cleaning_forgets_the_waiting_pages_and_the_queue_goes_on) {
    auto& queue = Thread_DB_Insert_Manager::Instance();
    queue.Add_list_to_insert(numbered_parts(1), [&](bool) {
        // Cleaning from inside a callback drops the waiting page of nine without calling its
        // callback, while a page added afterwards is written.
        queue.Clean_Variables();
        queue.Add_list_to_insert(numbered_parts(2), note_page("retry"));
    });
    queue.Add_list_to_insert(numbered_parts(9), note_page("forgotten"));
    settle();
    EXPECT_THAT(events, ElementsAre("retry stored, 2 rows"));
}

TEST_F(Queues, the_smooth_insert_writes_a_row_a_frame_and_stops_at_a_failure) {
    DB_Insert_Manager::Register([&](const Row_Description& type, const Row_List& rows) {
        events << table_name(type) + " x" + QString::number(rows.size());
    });
    const auto on_row = [&](int) { events << QString::number(count()); };
    const auto on_failed = [&] { events << "failed"; };

    DB_Insert_Manager::Direct_Insert(Row_List(), on_row, on_failed);
    DB_Insert_Manager::Direct_Insert(to_row_list(numbered_parts(3)), on_row, on_failed);
    // The empty list called nothing, and the first row of the other list is written within the
    // call.
    EXPECT_EQ(count(), 1);
    settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("1", "2", "3", "Part x3"));

    const Captured_Errors errors;
    DB_Insert_Manager::Direct_Insert(ending_badly(2), on_row, on_failed);
    settle();
    // p0 replaces itself, so the count stays 3. The row without a key then fails, and the
    // registered function hears nothing of this list.
    EXPECT_THAT(events, ElementsAre("3", "failed"));
}

TEST_F(Queues, the_block_insert_gives_the_count_or_zero_after_a_failure) {
    const Captured_Errors errors;
    EXPECT_EQ(DB_Insert_Manager::Direct_Insert_Async_IList(ending_badly(600)), 0);
    // Four columns make blocks of 999 / 4 = 249 rows. Two blocks, 498 rows, stay stored; the third
    // holds the bad row and fails, and the result is 0 all the same.
    EXPECT_EQ(count(), 2 * (999 / 4));
    EXPECT_TRUE(errors.contains("DB_Insert_Manager Exception"));

    EXPECT_EQ(DB_Insert_Manager::Direct_Insert_Async_IList(to_row_list(numbered_parts(600))), 600);
    EXPECT_EQ(db().Find<Part>("p599")->stock, 599);
}

TEST_F(Queues, the_bridge_runs_waiting_reads_before_writes) {
    auto& bridge = DBManager::Instance();
    const auto note_count = [&](bool, const std::vector<int>& rows) {
        events << "read " + QString::number(rows.at(0));
    };
    bridge.Insert(to_row_list(numbered_parts(3))).ResultReady(&owner, [&](bool, int written) {
        events << "wrote " + QString::number(written);
        bridge.AndroidQuery<int>("SELECT COUNT(*) FROM Part", read_db).ResultReady(&owner, note_count);
    });
    // Asked for after the insert but run before it, so it finds 0 rows; the read asked for in the
    // insert's callback finds 3.
    bridge.AndroidQuery<int>("SELECT COUNT(*) FROM Part", read_db).ResultReady(&owner, note_count);
    EXPECT_THAT(events, IsEmpty());
    settle();
    EXPECT_THAT(events, ElementsAre("read 0", "wrote 3", "read 3"));
}

// The request is taken by value so that it lives in the coroutine while that waits; the target of
// result must outlive the routine.
template <class T>
Routine await_into(QObject*, DBRequest<T> request, T* result) {
    *result = co_await request.GetResult();
}

template <class T>
std::vector<T> through_bridge(const QString& query) {
    QObject owner;
    std::vector<T> rows;
    await_into(&owner, DBManager::Instance().AndroidQuery<T>(query, read_db), &rows);
    // Lets the routine finish before owner and rows, which it uses, go away.
    settle();
    return rows;
}

TEST_F(Queues, the_bridge_reads_cells_by_its_own_rules) {
    // A NULL cell leaves a field at its preset, here 7, whereas a NULL in a list of plain values
    // drops out, as the next check shows.
    const Part part = through_bridge<Part>("SELECT -1 AS pending, NULL AS stock").at(0);
    EXPECT_TRUE(part.pending);
    EXPECT_EQ(part.stock, 7);
    EXPECT_THAT(through_bridge<QString>("VALUES ('a'), (NULL), (3)"), ElementsAre("a", "3"));
    EXPECT_THAT(through_bridge<Date_Time>("VALUES ('2021-03-04 05:06:07'), ('soon')"),
                ElementsAre(Date_Time(2021, 3, 4, 5, 6, 7), Date_Time::min()));

    const Captured_Errors errors;
    EXPECT_THAT(through_bridge<Part>("SELECT 'yes' AS pending"), IsEmpty());
    EXPECT_TRUE(errors.contains("Exception during request processing. See inner exception for details"));
}

TEST_F(Queues, a_stopped_wait_gets_nothing_and_a_finished_request_answers_at_once) {
    const auto request = DBManager::Instance().AndroidQueryString("SELECT ?", read_db, "found");
    std::vector<QString> result;
    await_into(&owner, request, &result).stop();
    settle();
    EXPECT_THAT(result, IsEmpty());

    // The request already has its answer, so the routine ends within the call and needs no
    // settle().
    await_into(&owner, request, &result);
    EXPECT_THAT(result, ElementsAre("found"));
}

} // namespace
