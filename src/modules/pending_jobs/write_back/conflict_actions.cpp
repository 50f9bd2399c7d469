/*
 * Carries out what the user decides about a refused write. Each action reads the stored write
 * first, passes the decision to Maximo_Write_Requests_Manager and then tells Job_Events, using
 * data read beforehand because the stored row may be gone by then. A corrected name should come
 * from attachment_name, as resend_attachment sends whatever name it is given.
 */
#include "modules/pending_jobs/write_back/conflict_actions.h"

#include "core/text.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

namespace {

constexpr qsizetype longest_name = 20;

// Only the part from the last dot counts, dot included: "plan.tar.gz" gives ".gz", "plan." gives
// ".", and a name without a dot gives nothing.
QString extension_of(const QString& name) {
    return name.contains('.') ? '.' + name.section('.', -1) : QString();
}

} // namespace

namespace Conflict_Actions {

bool discard_job(const QString& PK) {
    const auto stored = DAO_Pending::Select_Pending_Write_Data_By_PK(PK);
    if (!stored)
        return false;
    if (!stored->Row_Uid.isEmpty())
        DAO_Row_Pending_Job::Reset_Row_Pending_Job(*stored);
    Maximo_Write_Requests_Manager::discard(PK);
    Job_Events::tell(std::make_shared<Pending_Write_Data>(*stored), Write_Outcome::settled);
    return true;
}

bool discard_attachment(const QString& PK) {
    auto stored = DAO_Write_Saved_Data::Get_Attach_Conflict_By_PK(PK);
    if (!Maximo_Write_Requests_Manager::Discard_Attach(PK))
        return false;
    // The write was discarded although it was not found as a conflict; the event then carries its
    // key alone.
    if (!stored) {
        stored.emplace();
        stored->PK = PK;
    }
    Job_Events::tell(std::make_shared<Attach_Write_Data>(std::move(*stored)), Write_Outcome::settled);
    return true;
}

std::optional<QString> attachment_name(const QString& typed, const QString& stored) {
    if (typed.isEmpty())
        return std::nullopt;
    QString name = typed;
    if (!name.contains('.'))
        name += extension_of(stored);
    if (name.size() <= longest_name)
        return name;
    const QString extension = extension_of(name);
    // An extension this long leaves no room for a stem, so the name is cut as a whole.
    if (extension.size() >= longest_name)
        return Data_Tools::left_whole(name, longest_name);
    const QString stem = name.left(name.size() - extension.size());
    // "inspection_report_2024.jpeg" keeps ".jpeg", 5 characters, which leaves 15 for the stem:
    // "inspection_repo.jpeg".
    return Data_Tools::left_whole(stem, longest_name - extension.size()) + extension;
}

bool resend_attachment(const QString& PK, const QString& name, const std::optional<QByteArray>& content) {
    auto write = DAO_Write_Saved_Data::Get_Attach_Conflict_By_PK(PK);
    if (!write)
        return false;
    write->Docname = name;
    if (content)
        write->Documentdata = *content;
    // Copied for the event before the write itself is moved away.
    const auto sent = std::make_shared<Attach_Write_Data>(*write);
    Maximo_Write_Requests_Manager::Send_Attach_Request_Blocked_By(std::move(*write));
    Job_Events::tell(sent, Write_Outcome::settled);
    return true;
}

} // namespace Conflict_Actions
