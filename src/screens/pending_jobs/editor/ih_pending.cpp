/*
 * Shows one job in two tabs, general data and attachments, and sends each save of the general data
 * through routing_. The opening methods first tell routing_ whether the job is new, stored or an
 * earlier write, then fill both panels. The general data panel reports a save through its
 * mediator, and the routed outcome decides what the attachments panel shows and whether the owner
 * hears of it. Later updates from outside are matched against the pk or ticket held in routing_,
 * so news of another job leaves the editor as it is.
 */
#include "screens/pending_jobs/editor/ih_pending.h"

#include "core/owned.h"

#include "core/shared.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "screens/pending_jobs/editor/editing_rights.h"
#include <QScopeGuard>

IH_Pending::IH_Pending() {
    general.Mediator_Register(owned(this, [this](const Job_Save& save, const QVariantList&) { saved(save); }));
    // Saved from the attachments, or with the field below the fold, a refusal takes her to the field it names.
    connect(&general, &IH_General_Data_Pending::save_refused, this, [this](const QString& field) {
        Default_Tab(general_tab);
        first_wrong.reveal_item(field);
    });
}

IH_Pending::~IH_Pending() {
    // However the editor is left, files of a job never saved do not wait for the next one.
    routing_.close();
}

void IH_Pending::show() {
    pnl_Pending.show();
    Default_Tab(general_tab);
}

void IH_Pending::Show_Pending(const QString& workorder_code, const QString& location_description,
                              const QString& technology, const QString& location) {
    routing_.show_new();
    btn_Doc_Adjuntos.set_enabled(true);
    show();
    attachments.Show_First_Panel();
    general.Show_Add_Pending(workorder_code, location_description, technology, location);
}

void IH_Pending::Show_Pending_Master(const QString& technology) {
    routing_.show_new();
    btn_Doc_Adjuntos.set_enabled(true);
    show();
    attachments.Show_First_Panel();
    general.Show_Data_Pending_Master(technology);
}

void IH_Pending::Show_VDO_Pending(const VDO_Pending& job) {
    actual_ = job;
    routing_.show_stored(job.job_id);
    status_before_ = job.status;
    btn_Doc_Adjuntos.set_enabled(false);
    show();
    attachments.Hide_Panel();
    // The job's status and the user's role decide two things separately: whether its files are
    // listed, and whether the attachments button is enabled.
    const auto rule = Editing_Rights::attachments(job.status, Shared::User_CodigoRol);
    if (rule.listed)
        attachments.Show_Panel(job, false);
    btn_Doc_Adjuntos.set_enabled(rule.addable);
    general.Show_Data_Pending(job);
}

void IH_Pending::Show_Write_Pending(const VDO_Pending& write, bool refused) {
    actual_ = write;
    routing_.show_write(write.PK, write.job_id);
    btn_Doc_Adjuntos.set_enabled(true);
    show();
    // A write counts as unknown when it has no ticket number, or has one that the stored jobs do
    // not contain.
    const bool unknown_to_maximo = write.job_id.isEmpty() || !DAO_Pending::Get_Pending_By_Ticketid(write.job_id);
    attachments.Show_Panel(write, unknown_to_maximo);
    general.Show_Write_Pending(write, refused);
}

void IH_Pending::Show_Conflict_Pending(const Pending_Write_Data& write) {
    // A number with an underscore is not passed on as a ticket: "12_3" becomes empty, while "1234"
    // is kept.
    routing_.show_write(write.PK, write.Ticketid.contains('_') ? QString() : write.Ticketid);
    btn_Doc_Adjuntos.set_enabled(false);
    show();
    attachments.Hide_Panel();
    general.Show_Conflict_Pending(write);
}

void IH_Pending::Hide_First_Pending() {
    btn_General.set_enabled(true);
    btn_Doc_Adjuntos.set_enabled(true);
    general.Hide_General_Data();
    attachments.Hide_Panel();
    pnl_Pending.hide();
}

// Unlike Hide_First_Pending, this also closes the routing and sends the owner an empty value,
// which tells closing apart from a save.
void IH_Pending::Hide_Pending() {
    routing_.close();
    Notify_Mediator(std::nullopt);
    btn_General.set_enabled(true);
    general.Hide_General_Data();
    attachments.Hide_Panel();
    pnl_Pending.hide();
}

void IH_Pending::saved(const Job_Save& save) {
    saving_ = true;
    const auto outcome = [&] {
        // The guard clears the flag on leaving the lambda, even by an exception, so saving() is
        // true only while routing_.save runs.
        const auto done = qScopeGuard([this] { saving_ = false; });
        return routing_.save(save);
    }();
    btn_Doc_Adjuntos.set_enabled(true);
    general.Update_Data_To_Write();
    attachments.Show_Panel(outcome.shown, outcome.attachments_as_write);
    // The owner is told last, when both panels already show the outcome; on any other route it is
    // not told.
    if (outcome.route == Save_Routing::Route::direct)
        Notify_Mediator(save);
}

bool IH_Pending::Update_TicketID_by_PK(const QString& pk, const QString& ticket_id, const QString& ticketuid) {
    // When routing_ does not take the ticket for this pk, nothing shown is touched.
    if (!routing_.take_ticket(pk, ticket_id))
        return false;
    actual_.job_id = ticket_id;
    actual_.ticketuid = ticketuid;
    general.Confirmed(ticket_id);
    // Its files are those of the ticket from now on, and new ones go to it.
    attachments.Show_Panel(actual_, false);
    return true;
}

void IH_Pending::New_Write_Pending(const VDO_Pending& write) {
    if (write.PK != routing_.pk())
        return;
    general.Update_Data_To_Write();
    Show_Write_Pending(write, false);
}

void IH_Pending::Data_Update_VDO(const VDO_Pending& job) {
    if (job.job_id != routing_.ticket_id())
        return;
    actual_ = job;
    general.Show_Data_Pending(job);
    btn_Doc_Adjuntos.set_enabled(true);
    attachments.Show_Panel(job, false);
}

void IH_Pending::Data_Update_Attach(const QString& ownerid) {
    // The owner id is a ticketuid but routing_ holds the ticket number, so the job is looked up to
    // compare them.
    const auto job = DAO_Pending::Get_Pending_By_Ticketuid(ownerid);
    if (job && job->Ticketid == routing_.ticket_id())
        attachments.Update_docs();
}

void IH_Pending::Refresh_Attachments() {
    const VDO_Pending& shown = attachments.Get_Current_VDO();
    if (attachments.pnl_Attach.visible() && (!shown.job_id.isEmpty() || !shown.PK.isEmpty()))
        attachments.Update_docs();
}

void IH_Pending::On_Btn_Pressed(int tab) {
    if (tab == tab_active_)
        return;
    Default_Tab(tab);
}

void IH_Pending::Default_Tab(int tab) {
    btn_General.set_selected(tab == general_tab);
    btn_Doc_Adjuntos.set_selected(tab == attachments_tab);
    // exchange stores the new tab and returns the old one, so the signal goes out only on a real
    // change, while the buttons are set every time.
    if (std::exchange(tab_active_, tab) != tab)
        emit tab_active_changed();
}
