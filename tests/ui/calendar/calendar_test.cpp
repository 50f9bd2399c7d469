/*
 * Drives the date picker through its own handlers, without drawing, and compares the text it
 * writes into an input field. The fixture connects one field, one picker and the picker's calendar
 * panel, and collects each text that the field commits. A test opens the picker on a text, works
 * the calendar, then accepts or closes, and the field shows the outcome.
 */
#include "core/words.h"
#include "support/device/test_device.h"
#include "ui/calendar/ih_calendar_2.h"

namespace {

struct Calendar : testing::Test {
    Calendar() {
        QObject::connect(&field, &Input::committed, [this](const QString& text) { commits << text; });
    }

    // Looks up a cell by its text and hands its position in the whole list to the calendar. Cells
    // in state Other are passed over, so a text that also occurs among them is not picked there.
    void choose(const QString& text) {
        const auto cells = calendar.cells();
        const auto cell = std::ranges::find_if(
            cells, [&](const Calendar_Cell& each) { return each.text == text && each.state != Calendar_Cell::Other; });
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_NE(cell, cells.end()) << text.toStdString();
        calendar.choose_cell(static_cast<int>(cell - cells.begin()));
    }

    void open_at(const QString& text) {
        field.set_text(text);
        // A colon decides the kind of question: "23/05/2025 10:30" opens with the hour,
        // "31/12/2024" with the date alone.
        text.contains(':') ? picker.Set_Filter_To_Fill_Hour(field) : picker.Set_Filter_To_Fill_Date(field);
    }

    Test_Device device;
    Input field;
    QStringList commits;
    IH_Calendar_2 picker;
    Calendar_2& calendar = picker.pnl_Calendar;
};

TEST_F(Calendar, accepting_commits_even_the_same_date_and_closing_commits_nothing) {
    open_at("31/12/2024");
    picker.Btn_Accept_Date_OnClick();

    // Text that is no date is replaced by today's date while the picker is open, and closing then
    // leaves the field empty.
    open_at("no date");
    EXPECT_EQ(field.text(), Date_Time::now_local().to_string("dd/MM/yyyy"));
    picker.btn_Close_Calendar_OnClick();
    EXPECT_EQ(field.text(), "");

    open_at("01/01/2025");
    picker.Set_Reset_Input_Date_Text("02/02/2022");
    picker.btn_Close_Calendar_OnClick();
    EXPECT_EQ(field.text(), "02/02/2022");
    // Of three openings only the accepted one committed, although its text had not changed.
    EXPECT_EQ(commits, QStringList{"31/12/2024"});
}

TEST_F(Calendar, going_up_withdraws_the_day_and_a_shorter_month_cuts_it) {
    open_at("29/02/2024");
    // Two clicks on the title climb from days to years. The page shows sixteen years, and the next
    // button moves it by four, from 2016 to 2020.
    calendar.OnDateTitleButtonClicked();
    calendar.OnDateTitleButtonClicked();
    EXPECT_EQ(calendar.btn_Title.text(), "2016 - 2031");
    calendar.OnNextButtonCliked();
    EXPECT_EQ(calendar.btn_Title.text(), "2020 - 2035");
    choose("2025");
    choose("Febrero");
    // The 29th does not exist in February 2025, so the day is cut to 28, yet accepting stays
    // disabled until a day is chosen or the picker is opened anew.
    EXPECT_EQ(calendar.DateTime(), Date_Time(2025, 2, 28));
    EXPECT_FALSE(picker.btn_Accept_Date.enabled());

    open_at("23/05/2025"); // while the days of a month are waiting for a choice
    EXPECT_TRUE(picker.btn_Accept_Date.enabled());
    picker.Btn_Accept_Date_OnClick();
    EXPECT_EQ(field.text(), "23/05/2025");
}

TEST_F(Calendar, the_week_starts_on_monday_in_spanish_and_on_sunday_in_english) {
    open_at("05/03/2025");
    // 5 March 2025 lies in a month that starts on a Saturday, so the first cell is Monday 24
    // February; in English it is Sunday the 23rd.
    EXPECT_EQ(calendar.cells().front().value, Date_Time(2025, 2, 24));
    LocalizationManager::SetLang("en_US");
    // The same day as before, now written month first.
    open_at("03/05/2025");
    calendar.choose_cell(0);
    picker.Btn_Accept_Date_OnClick();
    EXPECT_EQ(field.text(), "02/23/2025");
}

TEST_F(Calendar, a_typed_time_is_limited_and_one_that_is_no_time_is_undone) {
    const struct {
        const char *hour, *minute, *result;
    } cases[] = {
        {"7", "5", "07:05"}, {"24", "60", "23:59"}, {"-1", "-5", "10:30"}, {"x", "1.5", "10:30"}, {"", "", "10:30"}};
    for (const auto& [hour, minute, result] : cases) {
        open_at("23/05/2025 10:30");
        for (auto [input, typed] : {std::pair{&calendar.IF_Hour, hour}, {&calendar.IF_Minute, minute}}) {
            input->edit(typed);
            input->commit();
        }
        // Checked before accepting: the correction happens when the input commits. 24 and 60 are
        // cut to 23 and 59, while -1, "x", 1.5 and nothing give back the earlier 10:30.
        EXPECT_EQ(calendar.IF_Minute.text(), QString(result).right(2));
        picker.Btn_Accept_Date_OnClick();
        EXPECT_EQ(field.text(), QString("23/05/2025 ") + result);
    }
}

TEST_F(Calendar, a_time_question_is_answered_with_the_time_alone) {
    open_at("23/05/2025");
    picker.Set_Selection_Mode("0865D0B4-D4BB-E811-80D5-005056BE6D92");
    EXPECT_FALSE(calendar.pnl_Grid.visible());
    // A quarter turn is three hours, and -30 degrees are five minutes back across the hour.
    // Counted from midnight that is 03:00, then 02:55, and the button switches the half of the day
    // to give 14:55.
    calendar.turn_hand(Calendar_2::Hour, 90);
    calendar.turn_hand(Calendar_2::Minute, -30);
    calendar.OnAMButtonClicked();
    picker.Btn_Accept_Date_OnClick();
    EXPECT_EQ(field.text(), "14:55");
}

} // namespace
