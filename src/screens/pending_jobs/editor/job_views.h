#pragma once

#include "modules/pending_jobs/views/vdo_pending.h"
#include "screens/pending_jobs/editor/job_form.h"

/// A queued write as the editor shows it. Once it has been saved (`placed`), with its site and location too.
VDO_Pending view_of_write(const Pending_Write_Data& write, bool placed);

/// The form of a job that Maximo has, as it is stored, with `status` shown. Its material lines are the caller's.
Job_Form form_of_job(const DO_Pending& job, const QString& status);

/// The form of a queued or refused write, whose job had `status_before` when it was opened. It keeps what the write
/// carries that the form does not show: a status change and its memo. None when its material lines cannot be read.
std::optional<Job_Form> form_of_write(const Pending_Write_Data& write, const QString& status_before);
