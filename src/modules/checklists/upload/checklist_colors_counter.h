#pragma once

#include "core/routine.h"
#include "core/run_state.h"
#include "core/singleton.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "platform/clock.h"

#include <QHash>

class WebRequest;

namespace Shared {
/// Set when the answer scene is left. Only opening a checklist from the menu clears it.
RUN_STATE(bool, colour_timer_stopped, false);
} // namespace Shared

/// Tells the back end how many answers of each colour a checklist has, in two uploads: one for its titles, of which
/// only the changed ones go, and one for the whole.
///
/// They are also the first stage of a close or a suspension, whose header goes once they have been acknowledged.
class Checklist_Colors_Counter : public Singleton<Checklist_Colors_Counter> {
public:
    /// The open checklist's, now and every five minutes, while they change and there is a connection.
    void Start_Sync_Checklist_Colors_Counter();
    void Stop_Sync_Checklist_Colors_Counter();

    /// The open checklist's, on leaving it unfinished.
    void Send_All_Exiting_Checklist();
    /// One checklist in each frame, since counting reads all its rows.
    Routine Sync_All_CLD_Colors(Answer_Headers headers);

    /// For checklists that are stored as closed or suspended. Without a connection it does nothing.
    void Send_All_To_Close_Suspend_Checklist(const Answer_Headers& headers);
    /// Whether its header is waiting for counters that are on their way.
    bool is_ending(const QString& header_uid) const;

    // Counters of a checklist that stays open live only in the queue, which a return to the login forgets: until the
    // back end has them, they are unsent work that the change of user must send or give up.
    /// The checklists whose last counters, sent from inside or on leaving them, the back end has not acknowledged.
    QStringList unacknowledged() const;
    /// Makes them again from the stored answers, for those that are no longer queued.
    void send_unacknowledged();
    void forget_unacknowledged();

private:
    enum class Occasion { timer, update, ending };

    void Send_All_Inside_Checklist();
    void send_counters(const DO_CLD_Answer_Header& header, Occasion occasion);
    void Send_Answer_Group_Counter(const QString& header_uid, const Answer_Rows& rows, Occasion occasion);
    void forget_titles(const QString& header_uid);
    void Send_Answer_Header_Counter(const DO_CLD_Answer_Header& header, const Shared::percentage_Package& package,
                                    Occasion occasion);
    /// False when the queue refuses it.
    template <class Answer_Row>
    bool upload(const char* path, const QByteArray& body, const QString& header_uid, const QString& key,
                Occasion occasion);
    std::shared_ptr<WebRequest> queued(const QString& key) const;

    void on_failure(const QString& header_uid, const WebRequest& request);
    bool is_outstanding(const QString& header_uid) const;
    void Verify_Dictionary_Values_Is_Completed();

    Alarm timer_;
    /// By checklist and title: the last counter queued.
    QHash<QString, QHash<QString, QByteArray>> group_Repeating_Dictionary;
    /// The identifier of the last upload under each object key.
    QHash<QString, QString> last_upload_;
    /// The checklists whose headers wait for their counters. What is outstanding is what the queue still holds.
    QStringList Dictionary_Pending_Sender;
};
