#pragma once

#include "core/singleton.h"
#include "modules/pending_jobs/rows/link_rows.h"

struct Unsent_Kind;

/// Uploads the links between jobs and rows, and their removals. Only the back end's answer clears a link's flags, so
/// one that fails goes again with the next upload of its row's module. Outcomes reach Send_Reports under that module,
/// and what concerns a checklist reaches Job_Events.
class IH_PJ_Sender : public Singleton<IH_PJ_Sender> {
public:
    /// Stores a new link, and sends it.
    static void Create_Row_Pending_Job(const DO_Row_Pending_Job& link);

    void Send_Row_Pending_Job(const DO_Row_Pending_Job& link);
    void Send_Row_Pending_Job_Delete(const DO_Row_Pending_Job& link);
    /// One request for the links of checklists, then one for those of operations; none for an origin without any.
    void Send_Row_Pending_Jobs(const std::vector<DO_Row_Pending_Job>& links);
    void Send_Row_Pending_Jobs_Delete(const std::vector<DO_Row_Pending_Job>& links);

private:
    enum class Shape { single, batch };

    void send(const std::vector<DO_Row_Pending_Job>& links, int enabled, Shape shape);
};

/// The unsent links of an origin, and its unsent removals, for the `Unsent_Work` of the module that owns the rows.
std::vector<Unsent_Kind> unsent_link_kinds(Shared::PJ_Types origin);
