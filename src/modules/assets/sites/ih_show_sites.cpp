/*
 * Takes the choice of sites from the list of permitted machines to the start of the download. The
 * machines go out through `choice_due`, and the finished choice comes back through
 * `Set_Sites_Filter`, which sends it page by page. The answer to the last page decides the rest in
 * `adopt_choice`. The marks in `Shared` say whether stored data must go, so they are read before
 * they are reset.
 */
#include "modules/assets/sites/ih_show_sites.h"

#include "core/json/quoted_writer.h"
#include "core/json/reader.h"
#include "db/clean_db.h"
#include "modules/assets/sites/webrequest_location_selection.h"
#include "net/queue/request_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"
#include "sync/download/sync_manager.h"
#include "sync/first_download/sh_animation_download.h"

namespace {

struct Send_TIC_Machine {
    RECORD_BEGIN(Send_TIC_Machine);
    FIELD(QString, user);
    RECORD_END();
};

/// The answer to the last page of a choice.
struct Date_Change {
    RECORD_BEGIN(Date_Change);
    FIELD(QString, hash); // the signature of the new profile
    RECORD_END();
};

/// The user can do nothing until the request is through, so it is repeated at once and without limit.
void send_until_answered(QObject* owner, const Request_Ptr& request, const char* failure_text) {
    request->on_failure(owner, [owner, failure_text](const Error_Package& package, const Request_Ptr& failed) {
        qInfo().noquote() << failure_text << package.error.message;
        post(owner, [failed] { Request_Manager::Instance().Create_Request(failed); });
    });
    Request_Manager::Instance().Create_Request(request);
}

// On a first installation a changed choice alone discards nothing. An update or a change of user
// does so even when the choice stayed the same.
bool stored_data_is_obsolete(bool choice_changed) {
    return (choice_changed && !Shared::is_First_Instalation) || Shared::update_Instalation || Shared::change_User;
}

} // namespace

void IH_Show_Sites::Get_Windturbines_Permissions() {
    auto request = make_request(Server_Config::KEL_machine_get_list,
                                Extension_Tools::ToModifyJson(Send_TIC_Machine{.user = Shared::User->personid}));
    request->Ignore_Fields = true;
    // An empty list ends the flow here, so whoever handles `choice_due` gets at least one machine.
    // On a first installation the second argument is false, and no machine is then taken as being
    // on the device.
    request->expect_list<Location_Filter>(this, [this](const Locations& locations) {
        if (locations.empty())
            emit failed(Failure::no_machines);
        else
            emit choice_due(locations, !Shared::is_First_Instalation);
    });
    send_until_answered(this, request, "_Get_Windturbines_ERROR Error:");
}

void IH_Show_Sites::Set_Sites_Filter(Locations locations, bool change_Locations) {
    auto request = std::make_shared<WebRequest_Location_Selection>(std::move(locations), Shared::User->personid,
                                                                   DAO_User_Auth::alias());
    // Earlier pages are answered too, but those answers are just logged. The profile is read once
    // `ended` is true.
    request->expect_text(this, [this, change_Locations](const QByteArray& answer, const Request_Ptr&, bool ended) {
        qInfo().noquote() << "_Set_App_Filters_OK:" << answer;
        if (ended)
            adopt_choice(answer, change_Locations);
    });
    send_until_answered(this, request, "filter_locations_request failed");
}

// The answer is parsed before anything is deleted, so an unreadable one leaves the stored data and
// the marks as they were.
void IH_Show_Sites::adopt_choice(const QByteArray& answer, bool changed) {
    const auto profile = Json::try_read<Date_Change>(answer);
    if (!profile) {
        emit failed(Failure::unreadable_answer);
        return;
    }
    if (stored_data_is_obsolete(changed)) {
        // The dates go first: empty tables must never pass for downloaded ones.
        Sync_Manager::Reset_Module_Master_Data();
        if (!Remove_DB::Clean_All_DBS_Except_Pendings()) {
            emit failed(Failure::not_cleaned);
            return;
        }
    }
    // Reached only when the clean-up succeeded or was not needed. Resetting the marks any earlier
    // would lose the reason for the clean-up if it failed.
    Shared::hash = profile->hash;
    Shared::from_Profile_Configuration = Shared::update_Instalation = false;
    Shared::change_User = Shared::is_First_Instalation = false;
    SH_Animation_Download::start_afresh();
}
