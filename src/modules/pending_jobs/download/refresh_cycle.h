#pragma once

#include "modules/pending_jobs/download/maximo_batch.h"
#include "modules/pending_jobs/download/refresh_observer.h"

/// One refresh of the Maximo data, which starts with its construction and is abandoned by its destruction.
///
/// The newest stored job is where the next refresh starts. So the jobs are written last, in one transaction with the
/// removal of the materials and attachments that they have lost: a refresh cut short is made again whole.
class Refresh_Cycle : public QObject {
public:
    /// `observer` must outlive the cycle. `on_complete` may destroy it.
    Refresh_Cycle(bool with_material_master, const Refresh_Observer& observer, std::function<void()> on_complete);

private:
    struct Removed;

    void take_page(const Maximo_List& list, const Answer& page);
    void close();
    void report(const Removed& removed);
    Routine close_later();

    const Refresh_Observer& observer_;
    std::function<void()> on_complete_;
    std::vector<Answer> job_pages_;
    Maximo_Batch batch_;
};
