#pragma once

#include "core/shared_enums.h"
#include "core/singleton.h"

#include <QStringList>

#include <functional>
#include <vector>

/// The key of the word that names a kind of unsent work in the outbox. It has no default, so that no kind can be
/// declared without one: every kind of her work that waits is listed, and counted in the header and on the home screen.
struct Unsent_Label {
    Unsent_Label(const char* key) : key(key) {}
    Unsent_Label(QString key) : key(std::move(key)) {}
    /// For rows that are no work of hers, but made again from it: the outbox, the header and the home screen leave
    /// them out, and only a change of user waits for them.
    static Unsent_Label derived() { return QString(); }
    bool listed() const { return !key.isEmpty(); }

    QString key;
};

/// One selection of rows that are stored on the device and not yet accepted by the back end.
struct Unsent_Kind {
    /// The rows' class, as its sender reports it. Kinds of a module that share a name share a line of the outbox.
    QString name;
    std::function<int()> count;
    /// What the back end is told when a change of user gives the rows up. Without it, it is told nothing.
    std::function<QStringList()> uids = {};
    Unsent_Label label;
    /// The name under which the back end knows the class, where that is not `name`.
    QString package_name = {};
    /// Deletes what of the rows no reset reaches (their contents in the binary files, the files written beside the
    /// databases), once a change of user has given them up. The reset that follows takes the rows.
    std::function<void()> discard = {};
};

enum class Send_Occasion { resend, user_change };

/// Registry entry: a module that stores the user's work and forwards it. This one entry serves the resends, the change
/// of user, the outbox and the alerts.
///
///     modules.add(Unsent_Work{.module = Shared::modules::SN,
///                             .send_all = [](Send_Occasion) { IH_Service_Now_Sender::Instance().Send_All(); },
///                             .kinds = {{.name = "DO_Service_Now_Incident", .count = count_incidents,
///                                        .label = "txt_Feedback_Downloading_Service_Now_Incident"}}});
struct Unsent_Work {
    Shared::modules module;
    /// Queues everything unsent before it returns. Each outcome is then announced through `Send_Reports`.
    std::function<void(Send_Occasion)> send_all;
    /// In the order in which they are listed and reported.
    std::vector<Unsent_Kind> kinds = {};
    /// How many items a change of user waits for, where that is not the sum of the kinds.
    std::function<int()> count = {};
    /// Whether its sender holds a request back until a later attempt, out of the request queue: a change of user waits
    /// for it rather than taking the work for stuck.
    std::function<bool()> holds_back = {};
};

/// Where every sender announces the outcome of a request, after it has updated its tables: `kind` is the name of an
/// `Unsent_Kind`. The change of user and the screens that count unsent work listen here.
class Send_Reports : public Singleton<Send_Reports> {
    Q_OBJECT

signals:
    void sent(Shared::modules module, const QString& kind);
    void failed(Shared::modules module, const QString& kind);
    /// What of the module's work waits has changed with no request answered: work stored, or given up, discarded or
    /// removed before it was sent.
    void waiting_changed(Shared::modules module);
};

namespace Unsent {

/// Does nothing for a module that is not installed.
void send_all(Shared::modules module, Send_Occasion occasion);
std::vector<Unsent_Kind> kinds_of(Shared::modules module);
/// Whether any sender holds a request back until a later attempt.
bool is_held_back();

} // namespace Unsent

namespace Data_Tools {

/// Asks the senders to queue their unsent work, without waiting for any answer. The writes to Maximo are left out:
/// they have retries of their own.
void Resend_Pending();
int Get_Counter_By_Module(Shared::modules module);

} // namespace Data_Tools
