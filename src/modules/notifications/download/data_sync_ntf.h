#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Downloads the communications and the list of their documents. The PDFs are fetched on demand.
class Data_Sync_NTF : public Singleton<Data_Sync_NTF>, public Data_Sync {
public:
    using On_Downloaded_NTF = std::function<void()>;

    Data_Sync_NTF();

    Table_Downloads tables() override;

    /// Replaces the one observer, which is told at the end of a download that brought communications while a screen
    /// was observing. It is dropped with `screen`.
    static void Register_As_Observer_NTF_Downloaded(QObject* screen, On_Downloaded_NTF callback);

private:
    std::function<void(SQLiteConnection&)> closing_work() override;
    void on_completed() override;

    bool update_ = false;
    QPointer<QObject> observing_screen_;
    On_Downloaded_NTF observer_;
};
