/*
 * Sets up the filter fields for communications and tests a communication against what was
 * selected. The constructor and passes() must use the same field keys and the same values for the
 * choices.
 */
#include "screens/notifications/filter/gh_advanced_filters_notification.h"

#include "core/app_config.h"
#include "core/words.h"
#include "modules/notifications/rows/do_kel_notification.h"

namespace {

using Fields = App_Config::Notification_Fields;

constexpr const char* viewed = "2";
constexpr const char* not_viewed = "1";

} // namespace

GH_Advanced_Filters_Notification::GH_Advanced_Filters_Notification() {
    set_subject(word("txt_Notifications"));
    add_date(Fields::Date, "IF_Date", word("txt_Communication_Date"));
    add_text(Fields::Sender, "IF_Sender", word("txt_Communication_Sender"));
    add_text(Fields::Description, "IF_Description", word("txt_Communication_Text"));
    add_choice(Fields::PDF, "btn_PDF", word("pdf"), yes_no());
    add_choice(Fields::Viewed, "btn_Viewed", word("viewed"), yes_no(viewed, not_viewed));
}

// Every condition has to hold. A read communication is compared as "2" and an unread one as "1",
// the values given to yes_no above. The day is taken in local time: 23:30 UTC counts as the next
// day at UTC+2. Without a date, the day compared is an empty text.
bool passes(const DO_KEL_notification& communication, const Field_Selection& fields) {
    // The day is the one that the list shows.
    const QString day = communication.Date ? communication.Date->to_local().to_string("yyyy-MM-dd") : QString();
    return fields.equals(Fields::Date, day) && fields.contained_in(Fields::Sender, communication.User_uid) &&
           fields.contained_in(Fields::Description, communication.Description) &&
           fields.equals(Fields::PDF, communication.Pdf) &&
           fields.equals(Fields::Viewed, communication.is_read() ? viewed : not_viewed);
}
