#include "screens/pending_jobs/module.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "screens/pending_jobs/list/pending_jobs_mediator.h"
#include "ui/scenes/templates.h"

void install_pending_job_screens(Modules& modules) {
    modules.add(scene_entry<Pending_Jobs_Mediator>(App_Config::Pending_Jobs_List, "PendingJobs/JobListScene.qml"));
}
