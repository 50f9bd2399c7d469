#include "support/figures.h"
#include "support/long_list/long_list.h"

namespace {

struct List_Figures : Long_List {
    /// The time of a scroll step, drawn, over the same sixty rows' worth of pixels from the middle.
    double scroll_step_ms(const Rows& rows) {
        list().Clear();
        list().Add(rows);
        const int first = static_cast<int>(rows.size()) / 2 / 20 * 20 - 20;
        list().Go_To_List_Item(first);
        draw();
        constexpr int steps = 60;
        const double total = milliseconds_of([&] {
            for (int step = 0; step < steps; ++step)
                scroll_by(120);
        });
        EXPECT_GT(cells_in_sight().begin()->first, first + 20);
        EXPECT_LT(cells_in_sight().rbegin()->first, std::ssize(rows) - 1);
        return total / steps;
    }
};

/// All along a list, a tenth of the rows go and a tenth are new; then a tenth are deleted, and the first.
struct Update {
    explicit Update(int count) {
        list.Add(Long_List::rows(0, count));
        next = Long_List::rows(0, count);
        for (int place = 0; place < count; place += 10) {
            next[place + 3] = std::make_shared<Check_Row>(count + place);
            deleted << next[place + 5]->Get_UID();
        }
    }

    void apply() {
        list.Add_NoRepaint(next);
        list.Delete(deleted);
        list.Delete("0");
    }

    SLH2 list;
    Long_List::Rows next;
    QStringList deleted;
};

TEST_F(List_Figures, scroll_growth) {
    const Rows many = rows(0, 100'000), few = rows(0, 100);
    report("list.scroll_growth",
           median_ratio(7, [&] { return scroll_step_ms(many); }, [&] { return scroll_step_ms(few); }));
}

// Drawing costs the same at any length and would hide the growth, so it is left out. The short list is timed ten times
// in a row: one alone is over before a busy machine interrupts it, as it always does the long one.
TEST_F(List_Figures, sync_growth) {
    const auto sync_ms = [](int count, int lists) {
        std::deque<Update> updates;
        for (int each = 0; each < lists; ++each)
            updates.emplace_back(count);
        const double total = milliseconds_of([&] { std::ranges::for_each(updates, &Update::apply); });
        EXPECT_EQ(updates.back().list.Get_Data_Count(), count - count / 10 - 1);
        return total / lists;
    };
    report("list.sync_growth",
           median_ratio(21, [&] { return sync_ms(50'000, 1); }, [&] { return sync_ms(5'000, 10); }));
}

TEST_F(List_Figures, live_cells_ratio) {
    list().Add(rows(0, 2000));
    draw();
    std::vector<size_t> visible;
    for (; !cells_in_sight().contains(1999); scroll_by(flickable().height() * 0.9))
        visible.push_back(cells_in_sight().size());
    std::ranges::sort(visible);
    report("list.live_cells_ratio", 1.0 * view().childItems().size() / visible[visible.size() / 2]);
}

} // namespace
