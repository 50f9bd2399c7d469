/*
 * Turns the form of the general-data panel into the job to be written. A job that Maximo has
 * starts from its stored row and becomes a modification; another starts from an empty row with the
 * place found for it and becomes a creation. The write key is settled first and left in the
 * caller's `keys`, so that a repeated save finds it there.
 */
#include "screens/pending_jobs/editor/form_save.h"

#include "core/extension_tools.h"
#include "core/shared.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_pending.h"

std::optional<Job_Save> job_to_save(const Job_Form& form, Panel_Keys& keys, const QString& memo) {
    // One key for the form shown, however often it is saved: a save that the disk refused halfway is replaced by the
    // next one, not doubled.
    if (!keys.conflict && !keys.is_write && keys.pk.isEmpty())
        keys.pk = new_write_key().toLower();

    Job_Save save{.materials = lines_to_save(form), .conflict = keys.conflict, .PK = keys.pk};
    if (keys.existing) {
        auto stored = DAO_Pending::Get_Pending_By_Ticketid(keys.ticket_id);
        if (!stored)
            return std::nullopt;
        // Only an empty site is filled, and on the loaded copy, before apply_form builds the job
        // from it.
        if (stored->Siteid.isEmpty() && raised_in_checklist())
            stored->Siteid = Shared::CLD_Answer_Header->Siteid;
        auto job = apply_form(form, *stored, true, memo);
        if (!job)
            return std::nullopt;
        save.job = std::move(*job);
        save.action = Job_Save::Action::modifying;
        save.status_changed = form.changes_status() ? "y" : "n";
        return save;
    }

    const auto place = place_of_new_job(keys.pk, Extension_Tools::AddTrailingZeros(form.original_ot));
    if (!place)
        return std::nullopt;
    DO_Pending fresh;
    fresh.Siteid = place->siteid;
    fresh.Location = place->location;
    auto job = apply_form(form, fresh, false, memo);
    if (!job)
        return std::nullopt;
    save.job = std::move(*job);
    save.action = Job_Save::Action::creating;
    return save;
}

void forget_cancellation_shown(const DO_Pending& job) {
    // With an empty Ticketuid the comparison would match, and drop, every shown row that has none
    // either.
    if (!Shared::From_APP_To_Pending_Jobs || job.Ticketuid.isEmpty())
        return;
    std::erase_if(Shared::lst_Temporal_Delete_Cancel_To_Show,
                  [&](const VDO_Pending& shown) { return shown.ticketuid == job.Ticketuid; });
}
