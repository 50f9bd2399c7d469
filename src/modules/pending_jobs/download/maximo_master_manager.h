#pragma once

#include "core/singleton.h"
#include "modules/pending_jobs/download/maximo_batch.h"

/// The first download of the Maximo data: the master domains, the lists of the user's person, and a year of pending
/// jobs. From then on Data_Sync_Manager keeps the jobs current. The return to the login and the resets abandon it.
class Maximo_Master_Manager : public Singleton<Maximo_Master_Manager> {
    Q_OBJECT

public:
    /// May be left out; make it with `owned`.
    using Callback = std::function<void()>;

    Maximo_Master_Manager();

    /// At the end `checking_Download` runs, then the observer, then `action_OK`. A call during a download adds its
    /// requests to that one, and replaces its callbacks.
    static void Update_Masters(Callback action_OK, Callback checking_Download);
    /// Replaces the one observer.
    static void Register_As_Observer_QOD_Downloaded(Callback observer) { Instance().observer_ = std::move(observer); }
    static bool is_downloading() { return Instance().batch_ != nullptr; }

    /// What a download would ask for now.
    static std::vector<Maximo_List> lists();

signals:
    /// Ahead of the callbacks.
    void downloaded();

private:
    void On_Ended();

    std::unique_ptr<Maximo_Batch> batch_;
    Callback action_OK_;
    Callback checking_Download_;
    Callback observer_;
};
