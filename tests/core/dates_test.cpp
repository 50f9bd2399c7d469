/*
 * Checks how dates are parsed, written, moved between time zones and measured. Test_Device
 * supplies the clock and the zone, so a test can fix the present moment or let an hour pass
 * without waiting. Texts without a given format are read in the order of the language: day first
 * in Spanish, month first in en_US. Several tests pin down what stands for a date that is missing
 * or unreadable, which differs from function to function.
 */
#include "core/dates.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/time_zones.h"
#include "core/timer.h"
#include "core/words.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

struct Dates : testing::Test {
    Test_Device device;
};

TEST_F(Dates, are_written_and_read_back_in_every_format) {
    const Date_Time moment(2024, 5, 3, 4, 5, 9, 70);
    // The third value is what the format can give back: without milliseconds 70 ms are lost,
    // without seconds 9070 ms, and without a time the result is midnight. The quotes keep the
    // letters of Hdy from being taken for hour, day and year.
    const std::tuple<const char*, const char*, Date_Time> cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-05-03 04:05:09.070", moment},
        {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-05-03T04:05:09.0700000Z", moment},
        {"yyyyMMdd_HHmmss", "20240503_040509", moment - 70ms},
        {"yyyy-MM-dd'T'HH:mm:sszzzz", "2024-05-03T04:05:09+00:00", moment - 70ms},
        {"d/M/yy H:mm 'Hdy'", "3/5/24 4:05 Hdy", moment - 9070ms},
        {"dd/MM/yyyy", "03/05/2024", moment.date()},
    };
    for (const auto& [format, text, read] : cases) {
        EXPECT_EQ(moment.to_string(format), text);
        EXPECT_EQ(Date_Time::parse(text, format), read) << format;
    }
}

TEST_F(Dates, markers_survive_texts_and_zones) {
    const QTimeZone madrid("Europe/Madrid");
    EXPECT_EQ(Date_Tools::DateTime_To_SQL_String({}), "0001-01-01 00:00:00.000");
    // These values stand for special cases and are recognised by comparing them. A zone's offset
    // added to one would make it an ordinary date, so the conversions must leave them alone.
    for (const Date_Time marker : {Date_Time::min(), Date_Time::missing(), Date_Time::max()}) {
        EXPECT_EQ(Date_Tools::SQL_String_To_DateTime(Date_Tools::DateTime_To_SQL_String(marker)), marker);
        EXPECT_EQ(marker.to_local(madrid), marker);
        EXPECT_EQ(marker.to_utc(madrid), marker);
    }
}

TEST_F(Dates, exact_reading_refuses_anything_else) {
    // Each text misses by one thing, such as a day of one digit, a trailing space, 30 February,
    // hour 24 or year 0. None is corrected to a date close by.
    for (const char* text : {"", "23/05/2024", "3/05/2024 10:00", "23/05/24 10:00", "23/05/2024 10:00 ",
                             "30/02/2024 10:00", "23/05/2024 24:00", "23-05-2024 10:00", "01/01/0000 10:00"})
        EXPECT_EQ(Date_Time::parse(text, "dd/MM/yyyy HH:mm"), std::nullopt) << text;
}

// parse gives nothing both for a wrong shape and for a day that does not exist; is_written_in
// tells the two apart.
TEST_F(Dates, a_text_in_the_format_may_give_a_day_that_does_not_exist) {
    for (const char* text : {"31/02/2025", "29/02/2025", "00/05/2025", "15/13/2025"}) {
        EXPECT_EQ(Date_Time::parse(text, "dd/MM/yyyy"), std::nullopt) << text;
        EXPECT_TRUE(Date_Time::is_written_in(text, "dd/MM/yyyy")) << text;
    }
    for (const char* text : {"", "31-02-2025", "31/02/25", "3/2/2025", "31/02/2025 ", "no date"})
        EXPECT_FALSE(Date_Time::is_written_in(text, "dd/MM/yyyy")) << text;
    EXPECT_TRUE(Date_Time::is_written_in("29/02/2024", "dd/MM/yyyy"));
}

TEST_F(Dates, a_stored_time_of_the_other_language_is_read_when_only_its_order_lies_behind) {
    device.clock().set_now(QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc())); // 10:00 in Madrid
    LocalizationManager::SetLang("en_US");
    // The first reading tried is month first. 10 March 09:30 counts as past although it is only
    // 09:00 in UTC, so the local time decides. 11/03 gives nothing because 3 November and 11 March
    // are both still to come.
    const std::pair<const char*, std::optional<Date_Time>> cases[] = {
        {"03/10/2026 09:30:00", Date_Time(2026, 3, 10, 9, 30)},
        {"10/03/2026 09:30:00", Date_Time(2026, 3, 10, 9, 30)}, // day first: 3 October is yet to come
        {"02/03/2026 09:30:00", Date_Time(2026, 2, 3, 9, 30)},  // both have been: the language in use says
        {"11/03/2026 09:30:00", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(Date_Tools::Past_Time_In_Either_Order(text), time) << text;
}

TEST_F(Dates, lenient_reading_follows_the_language) {
    EXPECT_EQ(Date_Time::parse_any("5/7/2024 9:30"), Date_Time(2024, 7, 5, 9, 30));
    // 01:00 at +02:00 is 23:00 UTC on the day before, and the fraction .25 means 250 ms, not 25.
    EXPECT_EQ(Date_Time::parse_any("2024-07-05T01:00:00.25+02:00"), Date_Time(2024, 7, 4, 23, 0, 0, 250));
    EXPECT_EQ(Date_Time::parse_any("soon"), std::nullopt);

    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(Date_Time::parse_any("5/7/2024"), Date_Time(2024, 5, 7));
    // There is no month 23, and the lenient reading does not try the other order.
    EXPECT_EQ(Date_Time::parse_any("23/05/2024"), std::nullopt);
    // The text has milliseconds that the format does not name, and is read all the same.
    EXPECT_EQ(Date_Tools::Input_Field_To_DateTime("2024-05-23 22:10:00.000", "yyyy-MM-dd HH:mm:ss"), "05/23/2024");
}

TEST_F(Dates, a_filter_field_gives_the_same_day_in_both_languages) {
    EXPECT_EQ(Data_Tools::Get_Date_And_Hour("23/05/2024"), "2024-05-23");
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(Data_Tools::Get_Date_And_Hour("05/23/2024"), "2024-05-23");
    EXPECT_EQ(Data_Tools::Get_Date("05/23/2024"), "05/23/2024");
    // A blank field gives an empty text and an unreadable one gives nothing, so a caller can tell
    // "no date" from a mistake.
    EXPECT_EQ(Data_Tools::Get_Date_And_Hour("  "), "");
    EXPECT_EQ(Data_Tools::Get_Date_And_Hour("23/05/2024"), std::nullopt);
}

TEST_F(Dates, maximo_gets_1900_for_a_missing_or_unreadable_date) {
    using namespace Data_Tools;
    EXPECT_EQ(Set_Format_UTC_Date("23/05/2024 14:05:09"), "2024-05-23T14:05:09Z");
    EXPECT_EQ(Set_Format_UTC_Date2("23/05/2024 14:05:09"), "2024-05-23T14:05:09Z");
    // An offset of -03:30 lies behind UTC, so 3 h 30 min are added and 22:05 becomes 01:35 of the
    // next day.
    EXPECT_EQ(Set_Datetime_By_Timezone("23/05/2024 22:05:09", "-03:30"), "2024-05-24T01:35:09Z");
    for (const char* none : {"01/01/1900 00:00:00", "2024-05-23"}) {
        // This function keeps the Z on its 1900 date; the two below leave it out.
        EXPECT_EQ(Set_Format_UTC_Date(none), "1900-01-01T00:00:00Z");
        EXPECT_EQ(Set_Format_UTC_Date2(none), "1900-01-01T00:00:00");
        EXPECT_EQ(Set_Datetime_By_Timezone(none, "+02:00"), "1900-01-01T00:00:00");
    }
}

TEST_F(Dates, spans_leave_out_whole_days) {
    EXPECT_EQ(Date_Tools::Get_Formated_Time_From_Seconds(3725.5), "01h:02m:05s:500ms");
    // 90,000 seconds are 25 hours; the whole day is dropped and one hour remains.
    EXPECT_EQ(Date_Tools::Get_Formated_Time_From_Seconds(90000), "01h:00m:00s:000ms");

    const Date_Time start(2024, 1, 1);
    // Parts that are zero are left out, here the minutes; the day is dropped as above.
    EXPECT_EQ(Data_Tools::Get_Time_Between_Two_Dates(start, start + 25h + 5s + 20ms), "1h 5s 20ms");
    // An end before the start gives an empty text, not a negative span.
    EXPECT_EQ(Data_Tools::Get_Time_Between_Two_Dates(start, start - 1h), "");
}

TEST_F(Dates, a_shown_device_time_is_stored_in_utc) {
    device.clock().set_zone(QTimeZone("America/Mexico_City"));
    // Mexico City is six hours behind UTC in January, so 20:00 on the 31st is stored as 02:00 on 1
    // February.
    EXPECT_EQ(Date_Tools::Date_String_To_UTC_Server_Format_String("31/01/2024 20:00:00"), "2024-02-01 02:00:00.000");
    EXPECT_EQ(Date_Tools::Date_String_To_UTC_Server_Format_String("31/01/2024"), std::nullopt);
}

TEST_F(Dates, maximo_dates_are_shown_in_the_users_zone) {
    QString zone = "Europe/Madrid";
    // The function holds `zone` by reference, so assigning to it further down changes the user's
    // zone without adding the module again.
    Modules::Instance().add(User_Time_Zone{[&] { return zone; }});

    // Madrid is one hour ahead of UTC in January and two in July, as the next line shows.
    EXPECT_EQ(TimeZones::Get_TimeZone_Date("15/01/2024 23:30:00"), Date_Time(2024, 1, 16, 0, 30));
    EXPECT_EQ(TimeZones::Get_UTC_Date("15/07/2024 12:00:00"), Date_Time(2024, 7, 15, 10, 0));
    // The 1900 date gives the missing marker, while a text in the wrong format gives min.
    EXPECT_EQ(TimeZones::Get_UTC_Date("01/01/1900 00:00:00"), Date_Time::missing());
    EXPECT_EQ(TimeZones::Get_TimeZone_Date("2024-01-15"), Date_Time::min());

    // The night on which 02:00 becomes 03:00.
    EXPECT_EQ(TimeZones::Get_UTC_Date("31/03/2024 01:30:00"), Date_Time(2024, 3, 31, 0, 30));
    // 02:30 does not exist that night. It is taken with the offset before the change, +01:00, and
    // so falls on the same moment as 03:30 at +02:00.
    EXPECT_EQ(TimeZones::Get_UTC_Date("31/03/2024 02:30:00"), Date_Time(2024, 3, 31, 1, 30));
    EXPECT_EQ(TimeZones::Get_UTC_Date("31/03/2024 03:30:00"), Date_Time(2024, 3, 31, 1, 30));

    zone = "America/Caracas";
    EXPECT_EQ(TimeZones::Get_Offset_Timezone(), "-04:00");
    // With a zone that is unknown or empty the time is kept as it is, as though it were UTC.
    for (const char* unknown : {"Mars/Olympus", ""}) {
        zone = unknown;
        EXPECT_EQ(TimeZones::Get_UTC_Date("15/07/2024 12:00:00"), Date_Time(2024, 7, 15, 12, 0));
    }
}

TEST_F(Dates, a_stopwatch_counts_from_its_last_start) {
    // A stopwatch that was never started shows zero.
    EXPECT_EQ(Timer::Print_Time("load"), "load: 00h:00m:00s:000ms");
    Timer::Start("load");
    device.clock().advance(1h);
    // The second start discards the hour before it; the 61.5 seconds that follow are what is
    // shown.
    Timer::Start("load");
    device.clock().advance(61500ms);
    EXPECT_EQ(Timer::Print_Time("load"), "load: 00h:01m:01s:500ms");
}
