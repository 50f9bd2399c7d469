#pragma once

#include <QStringList>

#include <optional>

/// What a user may do to a job in the editor: by the job's status when it was opened, and the user's role in the
/// pending-job module ("1", "2", or "3" for a technician; empty when the user has none).
namespace Editing_Rights {

enum class Fields {
    all,
    details,            ///< the long description only
    details_and_notify, ///< the long description and the notification
    none,               ///< nothing, and the job cannot be saved
};

/// A job not yet shown (no status) can be changed in nothing.
Fields fields(const std::optional<QString>& status_before, const QString& role);

/// The attachments of a job that Maximo has: whether they are listed, and whether files may be added.
struct Attachments {
    bool listed = false;
    bool addable = false;

    bool operator==(const Attachments&) const = default;
};
Attachments attachments(const QString& status, const QString& role);

/// Where the job shown comes from.
enum class Source {
    stored,  ///< as Maximo has it
    refused, ///< a write that Maximo refused, being corrected
    queued,  ///< a write still to reach Maximo
};
/// Whether its material lines may be changed. A queued write shown because Maximo has just refused it is locked
/// (`refused_meanwhile`) until it is opened for correction.
bool materials(Source source, const QString& status, const QString& role, bool refused_meanwhile = false);

/// The statuses to which the user may move a job from `status_before`, in the order offered. A technician moves none
/// of a job that Maximo already has (`has_ticket`).
QStringList next_statuses(const std::optional<QString>& status_before, const QString& role, bool has_ticket);

} // namespace Editing_Rights
