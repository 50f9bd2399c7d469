/*
 * Scrolls, updates, resizes and refills long lists, and checks that the rows in sight stay where a
 * user would expect them. The tests act through the list's control, its view or the flickable, and
 * then compare the numbers and places of the cells in sight. Changes made through list() are
 * followed by draw() before cells are measured. One fixture starts with two thousand rows, and the
 * last two tests begin with the plain, empty one.
 */
#include "support/long_list/long_list.h"
#include "ui/lists/slh2_qod.h"
#include "ui/lists/view/virtual_list.h"
#include "ui/theme/theme.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace {

struct A_Long_List : Long_List {
    A_Long_List() {
        list().Add(all);
        draw();
    }

    // Needs at least one cell in sight, as it takes the first without checking. The place is
    // negative when that row is partly scrolled off the top.
    std::pair<int, double> first_in_sight() const {
        const auto [number, place] = *cells_in_sight().begin();
        return {number, place.top()};
    }

    /// The cells follow one another, fill the viewport, and show their own rows whole.
    void expect_tidy() const {
        const auto cells = cells_in_sight();
        // The first cell starts at or above the upper edge and the last reaches the lower one,
        // give or take a gap, so no blank strip is left at either end.
        EXPECT_LE(cells.begin()->second.top(), 0);
        EXPECT_GE(cells.rbegin()->second.bottom() + Theme::gap, flickable().height());
        // Walks down the cells carrying the place where the next must start: the bottom of the
        // last plus one gap. Overlaps and holes both break the equality.
        for (double top = cells.begin()->second.top(); const auto& [number, place] : cells) {
            EXPECT_EQ(place.top(), top) << number;
            top = place.bottom() + Theme::gap;
            const Screen_Area cell = inside("cell " + QString::number(number));
            EXPECT_EQ(cell.read("txt_Text"),
                      number % 10 ? Check_Row(number).Get_Text() : "Grupo " + QString::number(number));
            // The cell must hold its text unclipped. Rows whose number is not a multiple of ten
            // need a further touch height on a narrow window.
            EXPECT_GE(place.height(),
                      cell.item("txt_Text").implicitHeight() + (number % 10 && compact() ? Theme::touch : 0));
        }
    }

    bool compact() const { return window().width() < Theme::compact_below; }

    // Numbers 0 to 1999, so a row's index is also its number. The list works on these same
    // objects, so what is typed into a cell can be read back here.
    Rows all = rows(0, 2000);
};

TEST_F(A_Long_List, keeps_its_first_visible_row_in_place_through_an_update) {
    list().Go_To_List_Item(1001);
    draw();
    EXPECT_EQ(first_in_sight(), std::pair(1001, 0.0));
    scroll_by(30);
    picture("middle");
    const auto before = first_in_sight();
    ASSERT_LT(before.second, 0);

    // Puts 37 new rows in front, drops two of every three rows up to 900 and drops the row just
    // after the first in sight. Row 1001 thereby moves from index 1001 to 438 (37 new, 301 kept up
    // to 900, 100 from 901 to 1000), yet nothing may jump on screen.
    Rows updated = rows(5000, 37);
    std::ranges::copy_if(all, std::back_inserter(updated), [&](const auto& row) {
        return row->number != before.first + 1 && (row->number > 900 || row->number % 3 == 0);
    });
    // These rows replace the old ones: a row that is left out has to disappear.
    list().Add_NoRepaint(updated);
    draw();

    EXPECT_EQ(first_in_sight(), before);
    EXPECT_FALSE(cells_in_sight().contains(before.first + 1));
    expect_tidy();
    picture("updated");
}

TEST_F(A_Long_List, reaches_both_ends_and_reflows_on_a_tablet) {
    resize(phone); // whichever size it opened at
    // Far more than the list's length, so the scroll must stop with the last row on the lower
    // edge.
    scroll_by(1e7);
    EXPECT_EQ(cells_in_sight().at(1999).bottom(), flickable().height());
    for (int step = 0; step < 8; ++step) {
        // Going up brings in rows that have not been shown. Whatever their real heights turn out
        // to be, the row that was first must move by exactly the 170 scrolled.
        const auto [number, top] = first_in_sight();
        scroll_by(-170);
        EXPECT_EQ(cells_in_sight().at(number).top(), top + 170);
        expect_tidy();
    }

    const int number = first_in_sight().first;
    const size_t on_phone = cells_in_sight().size();
    // Goes to a row well away from the end, so that the larger window can fill up and still keep
    // that row first.
    list().Go_To_List_Item(number - 100);
    draw();
    resize(tablet);
    EXPECT_EQ(first_in_sight().first, number - 100);
    EXPECT_GT(cells_in_sight().size(), on_phone);
    expect_tidy();

    scroll_by(-1e7);
    EXPECT_EQ(first_in_sight(), std::pair(0, 0.0));
}

TEST_F(A_Long_List, follows_a_finger_over_rows_that_it_has_not_measured) {
    list().Go_To_List_Item(1001);
    draw();
    QPoint finger(30, 120);
    const auto move = [&](int pixels) {
        finger.ry() += pixels;
        QTest::mouseMove(&window(), finger);
        draw();
    };
    QTest::mousePress(&window(), Qt::LeftButton, {}, finger);
    // The flickable takes up a drag only after some movement, so these first moves are not
    // compared with the finger.
    for (int step = 0; step < 3; ++step)
        move(20);
    for (int step = 0; step < 10; ++step) {
        // From here on the content must follow the finger pixel for pixel, although rows of
        // unknown height come in at the top.
        const auto [number, top] = first_in_sight();
        move(60);
        EXPECT_EQ(cells_in_sight().at(number).top(), top + 60);
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, finger);
}

TEST_F(A_Long_List, is_flung_to_its_start_and_no_further) {
    list().Go_To_List_Item(4);
    draw();
    for (int fling = 0; fling < 2; ++fling) {
        // A positive speed moves the content down, towards the start. The second fling begins
        // where the first ended and must not carry the list past its first row.
        QMetaObject::invokeMethod(&flickable(), "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 2500));
        wait_until([&] { return !flickable().property("moving").toBool(); });
    }
    EXPECT_EQ(first_in_sight(), std::pair(0, 0.0));
    expect_tidy();
}

TEST_F(A_Long_List, may_lie_on_its_side) {
    list().Clear();
    item("slh").setProperty("horizontal", true);
    // Thirty rows numbered 0, 10 and so on to 290. Index and number differ here, and
    // Go_To_List_Item takes the index: 29 is the row numbered 290.
    for (int number = 0; number < 300; number += 10)
        list().Add(std::make_shared<Group_Row>(number));
    list().Go_To_List_Item(29);
    draw();

    const auto cells = cells_in_sight();
    // The last row cannot come to the left edge, so the list stops with that row's right side at
    // the viewport's.
    EXPECT_EQ(cells.at(290).right(), flickable().width());
    EXPECT_EQ(cells.at(280).right() + Theme::gap, cells.at(290).left());
    EXPECT_EQ(cells.at(290).height(), flickable().height());
}

TEST_F(A_Long_List, comes_back_to_a_remembered_position_and_glides_to_a_row) {
    scroll_by(5000);
    scroll_by(45);
    const auto before = first_in_sight();
    const double position = list().Get_Scroll_Position();

    // Opening the scene again gives an empty list, so the rows have to be added before the
    // remembered position can be applied.
    open("Lists");
    EXPECT_TRUE(shows("empty_list"));
    picture("empty");
    list().Add(all);
    list().Go_Scroll_Position(position);
    draw();
    EXPECT_EQ(first_in_sight(), before);

    static_cast<Virtual_List&>(view()).ScrollToListItem(700, Virtual_List::ListAnchor::End, 0, 30);
    // Should row 700 not be in sight yet, the lookup yields an empty place with its bottom at 0,
    // and the wait goes on.
    wait_until([&] { return cells_in_sight()[700].bottom() == flickable().height(); });
    // A row that cannot come to the top stops the glide at the end of the list.
    static_cast<Virtual_List&>(view()).ScrollToListItem(1999, Virtual_List::ListAnchor::Beginning, 0, 30);
    wait_until(
        [&] { return cells_in_sight().contains(1999) && cells_in_sight()[1999].bottom() == flickable().height(); });

    // Two rows are far too few for the current position, so the list has to come back to its
    // start.
    list().Add_NoRepaint(rows(0, 2));
    draw();
    EXPECT_EQ(first_in_sight(), std::pair(0, 0.0));
}

TEST_F(A_Long_List, gives_what_is_being_typed_to_its_own_row_when_that_scrolls_away) {
    inside("cell 1").type("IF_Note", "2,8 bar");
    // The row leaves the screen while its text is still being edited, and other rows come into
    // sight after it.
    scroll_by(3000);
    scroll_by(600);

    // The text must reach row 1, no other row, and no input now in sight.
    EXPECT_EQ(all[1]->note, "2,8 bar");
    EXPECT_EQ(std::ranges::count_if(all, [](const auto& row) { return !row->note.isEmpty(); }), 1);
    EXPECT_THAT(read_all("IF_Note"), testing::Each(QString()));

    EXPECT_EQ(inside("cell 1").read("IF_Note"), "2,8 bar");
    // Changing the row object is not enough for a cell that is already shown; Modify() makes it
    // show the new note.
    all[1]->note = "3 bar";
    list().Modify(all[1]);
    EXPECT_EQ(inside("cell 1").read("IF_Note"), "3 bar");
}

// What a journey looks for in a list may lie below the screen: it is found by scrolling, and stays in sight.
TEST_F(Long_List, is_scrolled_through_for_a_row_out_of_sight_and_left_where_it_was_when_none_says_it) {
    list().Add(rows(0, 90));
    draw();
    const QString below = "73. ";
    ASSERT_FALSE(shows_text(below));
    EXPECT_TRUE(finds_text(below));
    EXPECT_TRUE(shows_text(below));
    EXPECT_TRUE(cells_in_sight().contains(73));

    // A search that finds nothing scrolls through the list too, so the position is noted to check
    // that it is put back.
    const double where = flickable().property("contentY").toDouble();
    EXPECT_FALSE(finds_text("Comprobar que no hay fugas de agua"));
    EXPECT_EQ(flickable().property("contentY").toDouble(), where);
}

TEST_F(Long_List, is_as_long_as_the_rows_that_it_holds_whatever_adds_or_deletes_them) {
    SLH2_QOD jobs;
    jobs.add_cell<Check_Cell>(url_of("support/long_list/CheckCell.qml"));
    jobs.setObjectName("slh");
    QQuickItem& shown = item("slh");
    shown.setProperty("control", QVariant::fromValue<QObject*>(&jobs));
    // Declared after jobs and therefore run before jobs is destroyed, so the view gets the
    // fixture's list back and is not left with a control that is gone.
    const auto give_back = qScopeGuard([&] { shown.setProperty("control", QVariant::fromValue<QObject*>(&list())); });
    const auto row = [](int number) { return std::make_shared<Check_Row>(number); };
    // Each of these rows takes one line, so that all of them are in sight and measured.
    const auto expect_length = [&](const QString& uids) {
        draw();
        const auto cells = cells_in_sight();
        QString shown;
        for (const auto& [number, place] : cells)
            shown += QString::number(number) + ' ';
        EXPECT_EQ(shown.trimmed(), uids);
        // The content must be exactly as long as the cells measured, from the top of the first to
        // the bottom of the last. An estimate left over from an earlier set of rows would show
        // here.
        EXPECT_EQ(flickable().property("contentHeight").toDouble(),
                  cells.rbegin()->second.bottom() - cells.begin()->second.top());
    };

    jobs.Add(std::vector{row(4), row(8)});
    expect_length("4 8");
    jobs.Add(row(12));
    expect_length("4 8 12");
    // Rows 4 and 8 are already held. Adding them again must not repeat them, so the list grows by
    // row 16 alone.
    jobs.Add(std::vector{row(4), row(8), row(16)});
    expect_length("4 8 12 16");
    jobs.Delete("8");
    jobs.Delete("4");
    expect_length("12 16");

    jobs.Clear();
    // Going to a row of an empty list must do no harm: no cell appears and the length stays 0.
    jobs.Go_To_List_Item(0);
    draw();
    EXPECT_TRUE(cells_in_sight().empty());
    EXPECT_EQ(flickable().property("contentHeight").toDouble(), 0);
}

} // namespace
