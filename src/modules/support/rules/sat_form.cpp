/*
 * Checks a stored request against a table of conditions and returns the fields that fail, empty
 * when it can be sent. Separately, it trims the phone text while it is typed.
 */
#include "modules/support/rules/sat_form.h"

namespace SAT_Form {

std::vector<Field> missing(const DO_SAT& request) {
    const auto answered = [](const QString& flag) { return flag == "1" || flag == "0"; };
    // The order of this table is the order of the result, so a new check belongs at its place on
    // the form.
    const std::pair<Field, bool> checks[] = {
        {Field::technology, request.Machine_template_id <= 0},
        {Field::system, request.System_template_id <= 0},
        {Field::security_issue, !answered(request.Security_issue)},
        {Field::machine_stopped, !answered(request.Machine_stoped)},
        {Field::technician, request.Technician.isEmpty()},
        {Field::phone, request.Phone.isEmpty()},
        {Field::description, request.Notes.isEmpty()},
        {Field::title, request.Title.isEmpty()},
        {Field::type, request.Type_uid.isEmpty()},
        {Field::urgency, request.Priority_id == 0},
    };
    std::vector<Field> fields;
    for (const auto& [field, lacking] : checks)
        if (lacking)
            fields.push_back(field);
    return fields;
}

QString phone_as_typed(const QString& text) {
    if (text.isEmpty())
        return text;
    // Only the last character is examined: "+34a" becomes "+34", and "+34" stays.
    const char16_t last = text.back().unicode();
    const bool kept = (last >= u'0' && last <= u'9') || last == u'+';
    return kept ? text : text.chopped(1);
}

} // namespace SAT_Form
