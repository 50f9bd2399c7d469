/*
 * Runs paged reads over tables of numbered parts and checks which pages arrive and when. The
 * fixture's callback notes the size and the stocks of each page that Segmented_Query gives it: the
 * first comes within the call, the later ones during settle(). The last tests use coroutines to
 * take pages or to ask for one.
 */
#include "sample_rows.h"

#include "db/clean_db.h"

using namespace std::chrono_literals;

namespace {

struct Paged_Read : Parts_Test {
    int read() { return read("SELECT * FROM Part"); }
    int read(const QString& query, const auto&... args) {
        const auto take = [this](std::vector<Part> page, int request) {
            EXPECT_EQ(request, 42);
            sizes.push_back(page.size());
            for (const Part& part : page)
                stocks.push_back(part.stock);
        };
        return db().Segmented_Query<Part>(query, "stock DESC", take, 10, 42, args...);
    }

    QObject owner;
    std::vector<size_t> sizes;
    std::vector<int> stocks;
};

TEST_F(Paged_Read, the_first_page_comes_inside_the_call_and_an_empty_one_last) {
    db().InsertAll(numbered_parts(25));
    // A full page does not tell the end, so 20 rows give 10, 10 and then an empty page, and no
    // rows give just the empty one.
    const std::pair<int, std::vector<size_t>> cases[] = {{25, {10, 10, 5, 0}}, {20, {10, 10, 0}}, {0, {0}}};
    for (const auto& [rows, pages] : cases) {
        sizes.clear();
        stocks.clear();
        read("SELECT * FROM Part WHERE stock < ?", rows);
        EXPECT_THAT(sizes, ElementsAre(pages.front()));
        settle();
        EXPECT_EQ(sizes, pages);
        EXPECT_TRUE(std::ranges::equal(stocks, std::views::iota(0, rows) | std::views::reverse));
    }
}

TEST_F(Paged_Read, a_stop_ends_only_that_read_and_gives_no_empty_page) {
    db().InsertAll(numbered_parts(15));
    // The first page came before the stop, so the stopped read leaves one 10 and the second read
    // adds 10, 5 and 0.
    SQ_SQLiteConnection::Stop_Segmented_Query(read());
    read();
    SQ_SQLiteConnection::Stop_Segmented_Query(99);
    settle();
    EXPECT_THAT(sizes, ElementsAre(10, 10, 5, 0));
}

TEST_F(Paged_Read, a_reset_between_pages_neither_fails_nor_disturbs_the_read) {
    db().InsertAll(numbered_parts(25));
    read();
    Clean_DB::clean_All_DBS(false);
    // The table is empty now, yet the 15 rows still to come are those from before the reset.
    EXPECT_EQ(count(), 0);
    settle();
    EXPECT_THAT(sizes, ElementsAre(10, 10, 5, 0));
}

TEST_F(Paged_Read, a_failure_is_logged_and_gives_no_page) {
    const Captured_Errors errors;
    read("SELECT * FROM Nowhere");
    settle();
    // A failed read gives not even the closing empty page.
    EXPECT_THAT(sizes, IsEmpty());
    EXPECT_TRUE(errors.contains("no such table: Nowhere"));
}

Routine take_slowly(QObject*, std::vector<size_t>* sizes, size_t size) {
    sizes->push_back(size);
    co_await wait(1s);
}

TEST_F(Paged_Read, a_sequential_read_waits_for_each_page_and_tells_its_end) {
    db().InsertAll(numbered_parts(15));
    bool ended = false;
    const auto take = [&](std::vector<Part> page, int) { return take_slowly(&owner, &sizes, page.size()); };
    db().Segmented_Query_Sequential<Part>("SELECT * FROM Part", "uid", take, 10, 0, [&] { ended = true; });
    settle();
    EXPECT_THAT(sizes, ElementsAre(10));
    EXPECT_FALSE(ended);

    // Three pages hold the read for a second each: 10, 5 and the empty one.
    device.clock().advance(3s);
    settle();
    EXPECT_THAT(sizes, ElementsAre(10, 5, 0));
    EXPECT_TRUE(ended);
}

// Pages count from zero: stocks above 0, two to a page, are 1, 2 on page 0 and 3, 4 on page 1.
Routine read_second_page(QObject*, std::vector<int>* stocks) {
    *stocks = co_await Parts_Test::db().Query_Tasked<int>("SELECT stock FROM Part WHERE stock > ?", "stock", 1, 2, 0);
}

TEST_F(Paged_Read, a_worker_reads_the_page_asked_for) {
    db().InsertAll(numbered_parts(9));
    read_second_page(&owner, &stocks);
    settle();
    EXPECT_THAT(stocks, ElementsAre(3, 4));
}

} // namespace
