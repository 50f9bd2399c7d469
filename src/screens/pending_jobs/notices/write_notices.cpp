#include "screens/pending_jobs/notices/write_notices.h"

#include "core/app_config.h"
#include "core/extension_tools.h"
#include "core/owned.h"
#include "core/words.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "platform/device.h"
#include "platform/toasts.h"
#include "ui/scenes/navigation.h"

using namespace std::chrono_literals;
using Server_Config::Write_Mode;

namespace {

constexpr auto notice_time = 3500ms;

// The pieces of a subject are joined as they stand, each with its blanks: "(Modify) " and " Pending Work " give
// "(Modify)  Pending Work 1234".

QString mode_label(Write_Mode mode) {
    switch (mode) {
    case Write_Mode::Create: return word("txt_Write_Mode_Create") + ' ';
    case Write_Mode::Modify: return word("txt_Write_Mode_Modify") + ' ';
    case Write_Mode::Delete: return word("txt_Write_Mode_Delete") + ' ';
    }
    return {};
}

QString of_what(const char* key) {
    return ' ' + word(key) + ' ';
}

/// The work order whose state stopped the write, as people know it.
QString work_order_of(const Maximo_Write_Data& write) {
    QString number = write.wonum;
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&write); job && number.isEmpty())
        number = job->Otactual.isEmpty() ? job->Origrecordid : job->Otactual;
    return Extension_Tools::RemoveTrailingZeros(number);
}

/// The job, by its number in Maximo, or by its description while it has none.
QString job_of(const Maximo_Write_Data& write) {
    std::optional<QString> ticket;
    QString description;
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&write)) {
        ticket = job->Ticketid;
        description = job->Description;
    } else if (const auto* attachment = dynamic_cast<const Attach_Write_Data*>(&write);
               attachment && attachment->Ownertable == Owner_Table::job) {
        if (const auto owner = DAO_Pending::Get_Pending_By_Ticketuid(attachment->Ownerid)) {
            ticket = owner->Ticketid;
            description = owner->Description;
        }
    }
    if (ticket && !ticket->isEmpty())
        return *ticket;
    return description.isEmpty() ? QString() : "«" + description + "»";
}

/// Who takes no more changes: the work order by its number, else the job's work order, else the change's.
QString subject_of(const Maximo_Write_Data& write) {
    if (const QString number = work_order_of(write); !number.isEmpty())
        return word("txt_OT_Num") + ' ' + number;
    const QString job = job_of(write);
    return job.isEmpty() ? word("txt_OT_Of_Change") : word("txt_OT_Of_Job").arg(job);
}

} // namespace

Data_Write_OK_Manager::Data_Write_OK_Manager() {
    connect(&Job_Events::Instance(), &Job_Events::write_changed, this,
            [this](const std::shared_ptr<const Maximo_Write_Data>& write, Write_Outcome outcome) {
                if (outcome == Write_Outcome::accepted)
                    Add_data(*write);
                else if (outcome == Write_Outcome::dropped)
                    Add_data_OT(*write);
            });
    // A screen that the drop closes, as the editor of a new job that is no more, takes the warning with it. The login
    // ends the session that it was for.
    Navigation::on_scene_loaded(this, [this](const QString& scene) {
        if (scene == App_Config::Login)
            warning_text_.clear();
        else if (!warning_ && !warning_text_.isEmpty())
            show_warning();
    });
}

QString Data_Write_OK_Manager::Get_Data_Info(const Maximo_Write_Data& write, bool in_conflict) {
    const QString label = mode_label(write.mode);
    if (const auto* job = dynamic_cast<const Pending_Write_Data*>(&write))
        return label + of_what("txt_Write_Of_Job") + job->Ticketid;
    const auto* attachment = dynamic_cast<const Attach_Write_Data*>(&write);
    if (!attachment)
        return label;
    if (attachment->Ownertable == Owner_Table::job) {
        const auto owner = DAO_Pending::Get_Pending_By_Ticketuid(attachment->Ownerid);
        const QString ticket = owner && !owner->Ticketid.isNull() ? owner->Ticketid : attachment->Ownerid;
        return label + of_what("txt_Write_Of_Job_Attachment") + ticket;
    }
    return in_conflict ? label : label + of_what("txt_Write_Of_Work_Order_Attachment");
}

void Data_Write_OK_Manager::Add_data(const Maximo_Write_Data& write) {
    waiting_.push_back(word("txt_Write_OK_Title") + ": " + Get_Data_Info(write));
    if (!showing_)
        show_next();
}

void Data_Write_OK_Manager::show_next() {
    showing_ = !waiting_.empty();
    if (!showing_)
        return;
    device().toasts().show(waiting_.front());
    waiting_.pop_front();
    shown_for_.start(notice_time, [this] { show_next(); });
}

void Data_Write_OK_Manager::Add_data_OT(const Maximo_Write_Data& write) {
    if (!warning_text_.isEmpty())
        return;
    warning_text_ = subject_of(write) + ' ' + word("txt_OT_Pending_Jobs_Status_Not_Valid");
    if (const QString reason = write.conflict.trimmed(); !reason.isEmpty())
        warning_text_ += "\n\n" + word("txt_Maximo_Reason") + ": " + reason;
    show_warning();
}

void Data_Write_OK_Manager::show_warning() {
    warning_ = Pop_Up_Handler::Create_Aceptar(word("txt_Titulo_Aviso"), warning_text_,
                                              owned(this, [this] { warning_text_.clear(); }));
}
