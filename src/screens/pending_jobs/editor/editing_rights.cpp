/*
 * Answers what a user may do with a job from plain values alone: its status, the user's role and
 * where the shown job comes from. The functions share no changing state and read no database, so
 * the editor can ask again whenever one of those values changes. A status that no rule names gets
 * the most restrictive answer: no fields, no attachments, no material changes and no next status.
 */
#include "screens/pending_jobs/editor/editing_rights.h"

#include "modules/pending_jobs/rows/do_pending.h"

#include <QHash>

#include <array>

namespace Editing_Rights {

namespace {

bool has_role(const QString& role) {
    return role == "1" || role == "2" || role == "3";
}

} // namespace

Fields fields(const std::optional<QString>& status_before, const QString& role) {
    if (!status_before)
        return Fields::none;
    const QString& status = *status_before;
    // Tested before the role, so that a user with no role can still fill in and save a new job.
    if (status == Job_Status::is_new)
        return Fields::all;
    if (!has_role(role))
        return Fields::none;
    if (status == Job_Status::checked)
        return role == "3" ? Fields::details : Fields::all;
    if (status == Job_Status::reviewed)
        return role == "1" ? Fields::all : Fields::details;
    if (status == Job_Status::pending)
        return Fields::all;
    if (status == Job_Status::in_progress)
        return Fields::details_and_notify;
    return Fields::none;
}

Attachments attachments(const QString& status, const QString& role) {
    if (status == Job_Status::checked || status == Job_Status::reviewed)
        return {.listed = role == "2" || role == "3", .addable = false};
    if (status == Job_Status::pending || status == Job_Status::in_progress)
        return {.listed = has_role(role), .addable = has_role(role)};
    return {};
}

bool materials(Source source, const QString& status, const QString& role, bool refused_meanwhile) {
    // Decided before the source is looked at: role "1" may change a reviewed job's lines even as
    // stored, where the switch below would allow only those of a pending job.
    if (status == Job_Status::reviewed)
        return role == "1" && !(source == Source::queued && refused_meanwhile);
    switch (source) {
    case Source::stored: return status == Job_Status::pending && has_role(role);
    case Source::refused: return status == Job_Status::pending || (status == Job_Status::in_progress && has_role(role));
    case Source::queued:
        return !refused_meanwhile && (status == Job_Status::is_new || status == Job_Status::pending ||
                                      (status == Job_Status::in_progress && has_role(role)));
    }
    return false;
}

QStringList next_statuses(const std::optional<QString>& status_before, const QString& role, bool has_ticket) {
    using namespace Job_Status;
    if (!status_before || (role == "3" && has_ticket))
        return {};
    static const QHash<QString, std::array<QStringList, 3>> offered{
        {pending, {{{checked, reviewed, cancelled}, {checked, cancelled}, {resolved, cancelled}}}},
        {checked, {{{pending, reviewed, cancelled}, {pending, cancelled}, {resolved, pending, cancelled}}}},
        {reviewed, {{{pending, checked, cancelled}, {pending, checked, cancelled}, {resolved, pending, cancelled}}}},
        {resolved, {{{pending, checked, reviewed, cancelled}, {pending, checked, cancelled}, {pending, cancelled}}}},
        {in_progress,
         {{{pending, checked, reviewed, resolved, cancelled},
           {pending, checked, resolved, cancelled},
           {pending, checked}}}},
    };
    const auto found = offered.constFind(*status_before);
    // The role is checked before it becomes an index: "2" gives position 1, so from `checked` it
    // is offered `pending` and `cancelled`, while an empty role would give 0 - 1 and read outside
    // the array.
    if (found == offered.constEnd() || !has_role(role))
        return {};
    return (*found)[role.toInt() - 1];
}

} // namespace Editing_Rights
