/*
 * Reports downloaded documents to the server and clears their Pending mark as the answer comes in.
 * The mark is set before the request is made and removed only for the documents that the server
 * says it has inserted. Whatever is left marked is picked up by the next call that sends all,
 * provided its content is stored.
 */
#include "modules/documents/upload/ih_repository_sender.h"

#include "core/dates.h"
#include "core/json/writer.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "net/queue/request_manager.h"
#include "net/security_config.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"

namespace {

// Filled by position in confirmations_of, so the order of the fields must match there.
struct Struct_Repository {
    RECORD_BEGIN(Struct_Repository);
    FIELD(QString, apitoken_uid);
    FIELD(QString, user_uid);
    FIELD(int, repository_id);
    FIELD(QString, date);
    FIELD(QString, language);
    RECORD_END();
};

struct DO_Repository_Confirmation {
    RECORD_BEGIN(DO_Repository_Confirmation);
    FIELD(QString, apitoken_uid);
    FIELD(QString, user_uid);
    FIELD(int, repository_id);
    FIELD(QString, date);
    FIELD(bool, inserted);
    RECORD_END();
};

QByteArray confirmations_of(const std::vector<int>& document_ids) {
    const auto user = DAO_User_Auth::Instance().User();
    // Taken once, in UTC, so all entries of a request carry the same time. It is the time of
    // sending, not that of the download.
    const QString date = Date_Tools::DateTime_To_SQL_String(Date_Time::now_utc());
    std::vector<Struct_Repository> confirmations;
    for (const int id : document_ids)
        confirmations.push_back(
            {Security_Config::Instance().api_Token(), DAO_User_Auth::alias(), id, date, user ? user->Lng : QString()});
    return Json::write(confirmations);
}

// If the answer has 4 as inserted and 9 as not, 4 loses its mark and 9 stays owed. The signal is
// emitted in either case.
void Repository_Confirmation_OK(const std::vector<DO_Repository_Confirmation>& answer) {
    std::vector<int> recorded;
    for (const DO_Repository_Confirmation& confirmation : answer)
        if (confirmation.inserted)
            recorded.push_back(confirmation.repository_id);
    DAO_KEL_repository::Update_Repository_Pending(false, recorded);
    emit Send_Reports::Instance().sent(Shared::modules::REP, DO_KEL_repository::described_name);
}

} // namespace

void IH_Repository_Sender::Send_Repository_Confirmation(const std::vector<int>& document_ids) {
    // Comes before the request, so that a confirmation which never gets through is still on record
    // as owed.
    DAO_KEL_repository::Update_Repository_Pending(true, document_ids);

    const Request_Ptr request = make_request(Server_Config::Repository_Confirmation, confirmations_of(document_ids));
    request->Wrapping = false;
    // The body contains the API token.
    request->holds_secret = true;
    request->expect_list<DO_Repository_Confirmation>(this, Repository_Confirmation_OK);
    Request_Manager::Instance().Create_Request(request);
}

void IH_Repository_Sender::Send_All_Repository_Confirmation() {
    // With nothing due no request is made at all.
    if (const std::vector<int> ids = DAO_KEL_repository::unconfirmed_ids(); !ids.empty())
        Send_Repository_Confirmation(ids);
}
