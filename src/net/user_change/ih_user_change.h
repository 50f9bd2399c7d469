#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "net/unsent/do_send_pending.h"

#include <map>

/// Sends what the previous user left unsent, pass after pass, before the device is emptied for the next one. When
/// something cannot be sent it asks whether to give it up, and then tells the back end what was lost.
class IH_User_Change : public Singleton<IH_User_Change> {
    Q_OBJECT

public:
    IH_User_Change();

    /// How many items are still unsent.
    static int Get_All_Request_Num_By_Module();
    /// A line for each module that has any.
    static std::vector<DO_Send_Pending> unsent_modules();

    void Start_Send_Request();
    /// From 0 to 1.
    double progress() const;

    // The answers to `stuck`.
    /// Tells the back end what is unsent, and deletes all of it.
    void give_up();
    void keep_trying();

signals:
    void started();
    void progressed();
    /// No more passes are made until the user has answered.
    void stuck();
    /// Everything has been sent or given up.
    void finished();

private:
    using Kind = std::pair<Shared::modules, QString>;
    enum class State { idle, sending, asking };

    void count_failure(Shared::modules module, const QString& kind);
    void review_soon();
    void review();
    void sending_pass();
    /// Whether a request held back for a later attempt keeps it from judging the pass; it then reviews once none is.
    bool waits_for_held_back();
    Routine review_after_held_back();
    void ask();
    void finish();

    State state_ = State::idle;
    int total_ = 0;
    std::map<Kind, int> failures_;
    bool review_due_ = false;
    int pending_before_pass_ = 0;
    int passes_in_vain_ = 0; ///< in a row
    bool pass_made_ = false; ///< since the last review that counted one
    Routine awaiting_held_back_;
};
