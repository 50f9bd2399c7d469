#pragma once

#include "core/singleton.h"
#include "sync/binaries/binary_source.h"
#include "sync/observers/idata_observer.h"

#include <set>

struct DO_Binary;

/// Downloads what is selected in `Cache_Binary`, outside the queue. Each module has a chain of its own, which asks for
/// one file at a time and passes over those that fail.
class Data_Sync_Binary : public Singleton<Data_Sync_Binary> {
    Q_OBJECT

public:
    using Module = DO_repository::Module;

    /// Once it is off, the files in flight are still stored, and their chains then stop without a word.
    bool Continue_Download = false;

    /// An observer that is destroyed need not unregister.
    void Register(Observer_Ptr observer);
    void UnRegister(Observer_Ptr observer);

    // These store a changed item or group in the registry, and tell the observers.
    void Update_Local_Data(const Download_Item& item);
    void Update_Local_Data(const Download_Group& group);

    /// Marks what is selected of a module as in progress, failed files too, and starts its chain. The observers hear of
    /// each outcome, not of this.
    void download_selected(Module module);
    /// Asks for the module's next file, or reports the end. It does nothing while one of its files is in flight.
    void Send_Pending_Files(Module module);
    bool is_fetching(Module module) const { return fetching_.contains(module); }

    /// Takes these files off the device, for a module whose `Binary_Source` allows it.
    void remove(Module module, const Download_Items& items);

signals:
    /// These files have been stored on the device, or taken off it, whether the download manager is open or not.
    void files_changed(DO_repository::Module module, const QStringList& uids, DO_repository::Repository_Status status);

private:
    void request(const Binary_Source& source, const QString& uid);
    void store(const Binary_Source& source, const QString& uid, DO_Binary binary);
    void announce(const Binary_Source& source, const QString& uid);
    void conclude(const Binary_Source& source, const QString& uid, DO_repository::Repository_Status outcome);
    void end_chain(Module module);
    void tell(const std::function<void(IData_Observer&)>& notice);

    std::vector<Observer_Ptr> observers_;
    std::set<Module> fetching_;
};
