/*
 * Works out positions in a report's list of steps, as indexes from 0, from the marks that the
 * steps carry. initial_position starts from the last accomplished step and lets after_not_done
 * correct it by a jump, which jump_target resolves. Nothing is stored between calls.
 */
#include "modules/operations/rules/steps.h"

#include <algorithm>

namespace Step_Rules {
namespace {

int clamped(const Steps& steps, int position) {
    return std::clamp(position, 0, std::max(0, int(steps.size()) - 1));
}

int last_index_of(const Steps& steps, auto&& test) {
    for (int i = int(steps.size()) - 1; i >= 0; --i)
        if (test(steps[size_t(i)]))
            return i;
    return -1;
}

} // namespace

int initial_position(const Steps& steps) {
    if (steps.empty())
        return 0;
    int position = 0;
    // The search counts only when the first step is accomplished. With steps 0 to 2 of five
    // accomplished it gives 3; with all five it gives 5, which clamped brings back to 4.
    if (steps.front().report_row_accomplished)
        position = last_index_of(steps, [](const auto& step) { return step.report_row_accomplished; }) + 1;
    return clamped(steps, after_not_done(steps, position));
}

int after_not_done(const Steps& steps, int position) {
    const int not_done = last_index_of(steps, [](const auto& step) { return step.not_done; });
    if (not_done < 0 || steps[size_t(not_done)].following_row_uid.trimmed().isEmpty())
        return position;
    const int answered = last_index_of(steps, [](const auto& step) { return step.completed; });
    const int target = jump_target(steps, steps[size_t(not_done)].following_row_uid);
    // An unknown target is -1, so the step after the last answer is taken. If step 1 names step 4
    // and is the last answered, this gives 4; an answer at 5 gives 6.
    return clamped(steps, answered < target ? target : answered + 1);
}

int jump_target(const Steps& steps, const QString& following_row_uid) {
    if (following_row_uid.trimmed().isEmpty())
        return -1;
    const auto by = [&](auto member) {
        const auto found = std::ranges::find(steps, following_row_uid, member);
        return found == steps.end() ? -1 : int(found - steps.begin());
    };
    const int own = by(&VDO_OC_Report_Row::report_row_uid);
    return own >= 0 ? own : by(&VDO_OC_Report_Row::template_row_uid);
}

int back_from(const Steps& steps, int position) {
    if (position <= 0 || steps.empty())
        return 0;
    position = clamped(steps, position);
    // From 4, with 3 open and 1 the nearest not done, Back goes to 1.
    if (!steps[size_t(position - 1)].completed)
        for (int i = position - 1; i >= 0; --i)
            if (steps[size_t(i)].not_done)
                return i;
    return position - 1;
}

Buttons buttons_at(int position, int count) {
    // Last is tested first, so a single step is Last, not First.
    if (position >= count - 1)
        return Buttons::Last;
    return position == 0 ? Buttons::First : Buttons::Between;
}

QStringList missing_items(const Step_State& state) {
    QStringList missing;
    if (!state.verified)
        missing += "txt_OC_Confirmar_Paso";
    if (state.photo_required && !state.has_photo)
        missing += "txt_OC_Photo_Needed";
    if (state.signature_required && !state.is_signed)
        missing += "txt_Pop_Up_Signature";
    return missing;
}

} // namespace Step_Rules
