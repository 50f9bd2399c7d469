#include "screens/pending_jobs/editor/editing_rights.h"

#include "modules/pending_jobs/rows/do_pending.h"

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

} // namespace Editing_Rights
