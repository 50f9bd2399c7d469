#pragma once

#include "core/singleton.h"

#include <vector>

/// Tells the server who has downloaded which document. A document is `Pending` until the server has recorded that.
class IH_Repository_Sender : public Singleton<IH_Repository_Sender> {
public:
    void Send_Repository_Confirmation(const std::vector<int>& document_ids);
    /// Those not yet recorded, in one request and as of now.
    void Send_All_Repository_Confirmation();
};
