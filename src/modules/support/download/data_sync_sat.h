#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Downloads the request types, their recipients and statuses, and the requests with their documents and links. The
/// contents of the documents are fetched when they are opened.
class Data_Sync_SAT : public Singleton<Data_Sync_SAT>, public Data_Sync {
public:
    Data_Sync_SAT();

    Table_Downloads tables() override;
};
