#pragma once

#include "db/mapping/row_view.h"
#include "sync/binaries/do_repository.h"

#include <QPointer>
#include <QStringList>

/// How the data services tell an open screen what has changed. A screen overrides what it cares about.
class IData_Observer {
public:
    /// Among the identifiers of `Get_Data_Ids`, stands for every row.
    static constexpr char all_rows[] = "-1";

    /// One row, download item or download group has changed.
    virtual void Data_Update(const std::shared_ptr<DO>&) {}
    /// Several rows of one class have.
    virtual void Data_Update(const Row_List&) {}
    virtual void Data_Deleted(const Row_List&) {}
    /// No file of that module is left to download.
    virtual void End_Download(DO_repository::Module) {}

    /// The names of the row classes that the observer wants to hear of.
    virtual QStringList Get_Data_Types() const { return {}; }
    /// Which rows of that class.
    virtual QStringList Get_Data_Ids(const QString&) const { return {}; }

protected:
    ~IData_Observer() = default;
};

/// Points at an observer that is also a QObject, and becomes null when that is destroyed.
class Observer_Ptr {
public:
    Observer_Ptr() = default;
    template <class Observer>
    Observer_Ptr(Observer* observer) : owner_(observer), observer_(observer) {}

    IData_Observer* get() const { return owner_ ? observer_ : nullptr; }
    IData_Observer* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Observer_Ptr& other) const { return get() == other.get(); }

private:
    QPointer<QObject> owner_;
    IData_Observer* observer_ = nullptr;
};
