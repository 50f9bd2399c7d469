#pragma once

#include "core/singleton.h"
#include "sync/observers/idata_observer.h"

/// Registry entry: the location of the checklist of a work order, or a null text when there is no such checklist.
struct Work_Order_Location {
    std::function<QString(const QString& work_order)> of;
};

/// Relays news of pending jobs and attachments to a screen, leaving out the rows of other work orders and owners.
/// Without a receiver it drops them.
class Cache : public Singleton<Cache>, public IData_Observer {
public:
    Observer_Ptr data_Observer;

    using IData_Observer::Data_Update;
    void Data_Update(const Row_List& rows) override;
    void Data_Deleted(const Row_List& rows) override;
    QStringList Get_Data_Types() const override;
    QStringList Get_Data_Ids(const QString&) const override { return {all_rows}; }

private:
    /// Nothing when the receiver is not to be told at all.
    std::optional<Row_List> wanted(Row_List rows, bool deleted) const;
};
