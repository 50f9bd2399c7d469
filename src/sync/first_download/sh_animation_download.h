#pragma once

#include "core/singleton.h"
#include "sync/download/retry_queue.h"

#include <functional>
#include <memory>

/// Registry entry: the Maximo data, which is fetched whole once and refreshed on a timer from then on.
struct Maximo_Download {
    /// At the end `checking_Download` runs, then `action_OK`.
    std::function<void(std::function<void()> action_OK, std::function<void()> checking_Download)> download_whole;
    std::function<void()> start_refresh;
};

/// Registry entry: runs once everything of a login's download has arrived, before that is announced.
struct After_All_Downloads {
    std::function<void()> run;
};

/// The download that follows every login: the notifications, the server's page sizes, and then all the other modules
/// side by side with the Maximo data. It also starts the timed refresh and the resend loop, and knows when everything
/// has arrived. It needs no screen.
class SH_Animation_Download : public Singleton<SH_Animation_Download> {
    Q_OBJECT

public:
    /// Brings what the device holds up to date, without waiting for the notifications.
    static void start();
    /// For tables that have been emptied, or for another choice of sites: nothing counts as downloaded any more.
    static void start_afresh();
    /// Stops following the download.
    static void abandon();

    /// The Maximo data is there.
    static void QOD_Active();
    static void Set_Ready_Variables(bool value);

signals:
    /// Everything has been asked for, and the user need not wait for the answers.
    void under_way();
    void completed();

private:
    void follow_modules();
    void NTF_Active();
    void Next_Actions();
    void start_maximo(const Maximo_Download& maximo);
    void Check_All_KEL_Download();

    /// Owns every callback that is on its way, so that replacing it drops those of an earlier download.
    std::unique_ptr<QObject> run_;
    /// A server that refuses the page sizes is asked again after a pause, which grows as the downloads' own do.
    Retry_Queue retries_;
};
