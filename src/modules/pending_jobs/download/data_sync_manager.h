#pragma once

#include "core/date_time.h"
#include "modules/pending_jobs/download/refresh_observer.h"
#include "net/connection_manager.h"
#include "platform/clock.h"

class Refresh_Cycle;

/// Registry entry: a request of another module's that goes with every refresh. The refresh does not wait for it.
struct With_Maximo_Refresh {
    std::function<void()> request;
};

/// Decides when the pending jobs are refreshed: at the period that the user has set, on demand, and when a connection
/// that was missed returns. Once a day the material master comes too. It ends with the return to the login.
class Data_Sync_Manager : public Singleton<Data_Sync_Manager>, public IConnection_Observer {
    Q_OBJECT

public:
    enum class Workorder_Download_Phase {
        Idle,     ///< no refresh is planned
        Waiting,  ///< for the period to pass
        Inet_Off, ///< one fell due while offline
        Updating,
        Updating_Inet_Issues, ///< the connection has dropped in mid-refresh
    };

    struct Manual_Result {
        bool started;
        bool was_free; ///< no refresh was running or due
    };

    Data_Sync_Manager();
    ~Data_Sync_Manager() override;

    /// Starts the first period, when idle and the automatic update is on.
    void Start_Sync();
    void Stop_Waiting_Coroutine();
    Manual_Result Manual_Sync();
    /// Like `Manual_Sync`, but a refresh that is running or due is followed at once by another.
    void Force_Update();

    Workorder_Download_Phase Get_Download_State() const { return state_; }
    /// In the device's time.
    std::optional<Date_Time> Get_Last_Update() const { return last_update_; }
    /// The data is current as of now. That is remembered across restarts.
    void record_update();

    /// Replaces the one observer. `types` are names of row classes.
    void Register_Observer(Observer_Ptr observer, QStringList types) { observer_ = {observer, std::move(types)}; }
    void Remove_Observer() { observer_ = {}; }
    /// A pop-up that takes the slot over keeps the registration it replaced, and restores it as it closes. One whose
    /// screen is gone meanwhile restores nothing.
    Refresh_Observer Get_Registration() const { return observer_; }
    void Restore_Registration(Refresh_Observer registration) { observer_ = std::move(registration); }
    IData_Observer* Get_Observer() const { return observer_.screen.get(); }
    QStringList Get_Observed_Types() const { return observer_.types; }

    void On_Connection_Changed(bool connected, const QString& type) override;

signals:
    void state_changed();

private:
    void Wait_To_Update();
    void refresh_when_connected();
    void Request_Data();
    void end_cycle();
    void abandon_cycle();
    void enter(Workorder_Download_Phase state);

    Workorder_Download_Phase state_ = Workorder_Download_Phase::Idle;
    bool force_update_ = false;
    std::optional<Date_Time> last_update_;
    Refresh_Observer observer_;
    Alarm period_;
    std::unique_ptr<Refresh_Cycle> cycle_;
};
