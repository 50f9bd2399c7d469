/*
 * Puts together the lists of a first download, gives them to one Maximo_Batch and finishes up when
 * that batch is complete. Update_Masters keeps the callbacks and makes the batch if there is none;
 * the batch then calls log_page for a written page and On_Ended at the end. Whether batch_ exists
 * is what marks a download as running, so both On_Ended and the abandoned signal reset it.
 */
#include "modules/pending_jobs/download/maximo_master_manager.h"

#include "core/dates.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "core/shared.h"
#include "db/dao.h"
#include "modules/assets/rows/do_clasification.h"
#include "modules/assets/rows/do_ds_email.h"
#include "modules/assets/rows/do_inventory.h"
#include "modules/assets/rows/do_mates.h"
#include "modules/assets/rows/job_plans.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/do_pending.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "net/users/profile_record.h"
#include "net/users/sync_dates.h"
#include "sync/download/page_writer.h"

using namespace Server_Config;

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("PJ-" + text, Shared::modules::PJ);
}

template <class Row>
Maximo_List domain(const QString& name) {
    return Maximo_List::of<Row>(domain_request(name, description_of<Row>()));
}

template <class Row>
Maximo_List of_person(const QString& path) {
    return Maximo_List::of<Row>(person_request(path, description_of<Row>()));
}

// The window is fixed when the list is built, not when the request goes out: built at 10:00 UTC,
// it runs from 10:00 twelve months earlier to 11:00 today.
template <class Row>
Maximo_List of_last_year(const QString& path) {
    const Date_Time now = Date_Time::now_utc();
    return Maximo_List::of<Row>(
        std::make_shared<Webrequest_First_Login_Header>(path, maximo_person(), now.add_months(-12), now + 1h, 1));
}

/// The list, with the time of its download recorded along with its rows.
Maximo_List noting_the_time(Maximo_List list) {
    // The old store is moved into the new one and runs first, so an exception from it leaves the
    // time unrecorded. The time is set page by page: with three pages, that of the third stands.
    list.store = [store = list.store, table = table_name(*list.row)](SQLiteConnection& db, const Answer& page) {
        store(db, page);
        DAO::Set_Changed_At_By_Table_Name(table, Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss"));
    };
    return list;
}

// Runs once the page is written, so the duration logged covers the storing as well as the request.
void log_page(const Maximo_List& list, const Answer& page) {
    const WebRequest& request = *list.request;
    const QString table = table_name(*list.row);
    const Date_Time now = Date_Time::now_utc();
    log(QString("REQUEST: %1 -> %2\n%3 - %4").arg(table, QString::number(page.count()), request.URL, request.JSON));
    log(QString("<color=orange>REQUEST END %1: </color>%2 - %3 -- %4 -- %5")
            .arg(table, request.StartTime.to_string(Shared::time_Format_ES), now.to_string(Shared::time_Format_ES),
                 Data_Tools::Get_Formated_Data_From_Bytes(request.Bytes),
                 Data_Tools::Get_Time_Between_Two_Dates(request.StartTime, now)));
}

} // namespace

Maximo_Master_Manager::Maximo_Master_Manager() {
    // An abandoned download never reaches On_Ended: no flag is set, `downloaded` is not emitted
    // and the callbacks do not run, though they stay stored until the next Update_Masters replaces
    // them.
    connect(&Page_Writer::Instance(), &Page_Writer::abandoned, this, [this] { batch_.reset(); });
}

std::vector<Maximo_List> Maximo_Master_Manager::lists() {
    return {
        domain<DO_Technology>("technology"),
        domain<DO_SRStatus>("srstatus"),
        domain<DO_Responsable>("responsable"),
        domain<DO_GenericLoc>("genericloc"),
        domain<DO_SRObjective>("srobjective"),
        domain<DO_Clasification>("classification"),
        domain<DO_Material>("materials"),
        domain<DO_Jobplan>("jobplan"),
        domain<DO_Jobmaterial>("jobmaterial"),
        of_person<DO_Mates>(JDBC_USER_MATES),
        of_person<DO_DS_Email>(JDBC_USER_DS_MAIL),
        of_person<DO_Inventory>(JDBC_USER_INVENTORY),
        Maximo_List::of<DO_Classification_Material>(make_request(
            JDBC_USER_CLASSIFICATION_MATERIAL, Json::Object().add("user", maximo_person().personid).text())),
        of_last_year<DO_Pending>(PENDING_JOBS_LIST),
        of_last_year<DO_Pending_Materials>(PENDING_JOBS_MATERIALS_LIST),
        of_last_year<DO_Attach_Document>(PENDING_JOBS_ATTACHMENT_LIST),
    };
}

void Maximo_Master_Manager::Update_Masters(Callback action_OK, Callback checking_Download) {
    log("[...DESCARGANDO DATOS MAESTROS...]");
    // Built before any member is touched, so that an exception here leaves a running download with
    // its own callbacks.
    const std::vector<Maximo_List> wanted = lists();
    Maximo_Master_Manager& self = Instance();
    self.action_OK_ = std::move(action_OK);
    self.checking_Download_ = std::move(checking_Download);
    // Assigning a new batch over a running one would drop its retries and late answers. The
    // handler reads the callbacks only in On_Ended, which is why replacing them midway takes
    // effect.
    if (!self.batch_)
        self.batch_ = std::make_unique<Maximo_Batch>(
            Maximo_Batch::Handlers{Data_Tools::GetDelay, log_page, [&self] { self.On_Ended(); }});
    for (const Maximo_List& list : wanted)
        self.batch_->add(noting_the_time(list));
}

void Maximo_Master_Manager::On_Ended() {
    // Reset before anything is announced: a callback then sees is_downloading() as false, and one
    // that calls Update_Masters gets a new batch, which a later reset would destroy.
    batch_.reset();
    log("<color=red>MAESTROS DE MAXIMO DESCARGADOS</color>");
    Shared::Downloaded_Pending_Jobs = true;
    Shared::Master_Maximo_Downloaded = true;
    Sync_Dates::Set_QOD_Last_Sync(Date_Time::now_utc());
    Data_Sync_Manager::Instance().record_update();
    record_profile(Shared::Downloaded_KEL);

    emit downloaded();
    // The braced list holds copies, so a callback may call Update_Masters, which replaces the
    // members, without destroying the function that is running or changing which ones follow in
    // this round.
    for (const Callback& callback : {checking_Download_, observer_, action_OK_}) {
        if (callback)
            callback();
    }
}
