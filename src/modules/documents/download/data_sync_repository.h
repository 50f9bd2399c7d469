#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Downloads the list of documents, always whole, and then the links of those documents to the asset structure. The
/// list also starts the download of the critical operations, whose templates refer to documents.
class Data_Sync_Repository : public Singleton<Data_Sync_Repository>, public Data_Sync {
public:
    Data_Sync_Repository();

    Table_Downloads tables() override;
    /// For the documents that are stored now.
    static Table_Downloads link_tables();
};
