#include "screens/pending_jobs/notices/write_conflict_notice.h"

#include "core/app_config.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/views/vdo_conflict.h"
#include "modules/pending_jobs/write_back/conflict_actions.h"
#include "screens/pending_jobs/conflicts/ih_edit_attach_conflict.h"
#include "screens/pending_jobs/conflicts/ih_edit_pending_conflict.h"
#include "screens/pending_jobs/notices/write_notices.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

/// The same write as it is told over time: a job's by its key, which stays through every edit; an attachment's by its
/// own.
bool same_write(const Maximo_Write_Data& one, const Maximo_Write_Data& other) {
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&one)) {
        const auto* other_job = dynamic_cast<const Pending_Write_Data*>(&other);
        return other_job && other_job->PK == job->PK;
    }
    const auto* attachment = dynamic_cast<const Attach_Write_Data*>(&one);
    const auto* other_attachment = dynamic_cast<const Attach_Write_Data*>(&other);
    return attachment && other_attachment && other_attachment->PK == attachment->PK;
}

} // namespace

void Write_Conflict_Notice::SetUp(std::shared_ptr<const Maximo_Write_Data> write, std::function<void()> done) {
    write_ = std::move(write);
    done_ = std::move(done);
    txt_Subject.set_text(Data_Write_OK_Manager::Get_Data_Info(*write_, true));
    txt_Reason.set_text(write_->conflict);
    // A job is corrected in its editor; an attachment here.
    btn_Resolve_Now.set_visible(dynamic_cast<const Attach_Write_Data*>(write_.get()) != nullptr ||
                                Navigation::is_installed(App_Config::Pending_Job_OT));
}

void Write_Conflict_Notice::finish() {
    if (const auto done = std::exchange(done_, {}))
        done();
    Destroy();
}

void Write_Conflict_Notice::Btn_Resolve_Now_OnClick() {
    const auto* attachment = dynamic_cast<const Attach_Write_Data*>(write_.get());
    const auto stored = attachment ? DAO_Write_Saved_Data::Get_Attach_Conflict_By_PK(attachment->PK) : std::nullopt;
    // The screens below follow what is done, by `Job_Events::write_changed`.
    if (stored)
        IH_Edit_Attach_Conflict::open(VDO_Attach_Conflict::from(*stored), {});
    // A job is corrected in an editor of its own over the screen, which keeps whatever it was showing or editing.
    const auto* job = dynamic_cast<const Pending_Write_Data*>(write_.get());
    const auto refused = job ? DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(job->PK) : std::nullopt;
    if (refused)
        IH_Edit_Pending_Conflict::open(*refused, {});
    finish();
}

void Write_Conflict_Notice::Btn_Delete_Conflict_OnClick() {
    const bool is_job = dynamic_cast<const Pending_Write_Data*>(write_.get()) != nullptr;
    const QString PK =
        is_job ? static_cast<const Pending_Write_Data&>(*write_).PK : static_cast<const Attach_Write_Data&>(*write_).PK;
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_Advice"), owned(this, [this, is_job, PK] {
                                      if (is_job)
                                          Conflict_Actions::discard_job(PK);
                                      else
                                          Conflict_Actions::discard_attachment(PK);
                                      finish();
                                  }));
}

Data_Write_Conflict_Manager::Data_Write_Conflict_Manager() {
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this,
            [this](std::shared_ptr<const Maximo_Write_Data> write, Write_Outcome outcome) {
                follow(std::move(write), outcome);
            });
    Navigation::on_scene_loaded(this, [this](const QString&) { show_first(); });
}

void Data_Write_Conflict_Manager::Add_data(std::shared_ptr<const Maximo_Write_Data> write) {
    // The previous user's refusals stay among the conflicts; they are not this user's to answer.
    if (Shared::user_Changing)
        return;
    list_.push_back(std::move(write));
    show_first();
}

void Data_Write_Conflict_Manager::follow(std::shared_ptr<const Maximo_Write_Data> write, Write_Outcome outcome) {
    std::erase_if(list_, [&](const auto& waiting) { return same_write(*waiting, *write); });
    if (outcome == Write_Outcome::refused)
        Add_data(std::move(write));
}

void Data_Write_Conflict_Manager::show_first() {
    if (showing_ || list_.empty())
        return;
    showing_ = Pop_Up_Handler::open<Write_Conflict_Notice>(Write_Conflict_Notice::path);
    showing_->SetUp(list_.front(), owned(this, [this, shown = list_.front()] { dealt_with(shown); }));
}

void Data_Write_Conflict_Manager::dealt_with(const std::shared_ptr<const Maximo_Write_Data>& shown) {
    std::erase(list_, shown); // unless what became of it since has taken it already
    showing_ = nullptr;
    post(this, [this] { show_first(); });
}
