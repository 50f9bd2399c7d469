#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Downloads the spare parts, and their links to each level of the asset structure.
class Data_Sync_Sparepart : public Singleton<Data_Sync_Sparepart>, public Data_Sync {
public:
    Data_Sync_Sparepart();

    Table_Downloads tables() override;
};
