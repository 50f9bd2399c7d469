#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Downloads the alarms, and their links to each level of the asset structure.
class Data_Sync_Alarm : public Singleton<Data_Sync_Alarm>, public Data_Sync {
public:
    Data_Sync_Alarm();

    Table_Downloads tables() override;
};
