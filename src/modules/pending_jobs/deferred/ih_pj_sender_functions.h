#pragma once

/// Ends the wait of the deferred actions (see deferred_actions.h), all of which belong to `Shared::PJ_Row`.
namespace IH_PJ_Sender_Functions {

enum class Manage_Maximo_States {
    SEND_ALL,
    CANCEL, ///< only the cancellations and the removals of attachments
    DELETE, ///< only the deletions and the removals of attachments
};

/// Turns the actions into writes, temporary links and link uploads, and takes them off their lists. Without an open
/// row the jobs are still sent, unlinked.
void Manage_Maximo(Manage_Maximo_States state);

/// Forgets every action.
void Clear_Pending_Jobs_Lists();

} // namespace IH_PJ_Sender_Functions
