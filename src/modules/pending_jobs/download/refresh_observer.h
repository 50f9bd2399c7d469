#pragma once

#include "sync/observers/idata_observer.h"

/// The one screen that wants to hear of changes to the jobs, their materials and their attachments, if there is one.
struct Refresh_Observer {
    Observer_Ptr screen;
    QStringList types; ///< the names of the row classes that it watches

    bool watches(const Row_Description& type) const { return screen && types.contains(table_name(type)); }
    /// Passes on those of the rows that the screen has asked for by `Get_Data_Ids`, even when that leaves none.
    void tell_updated(const Row_Description& type, Row_List rows) const;
    void tell_deleted(const Row_Description& type, const Row_List& rows) const;
};
