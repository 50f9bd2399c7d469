/*
 * Drives the three quick filter boxes of critical operations against a test database: templates,
 * reports in progress and reports sent. A box is first bound with a callback, then given the
 * documents in view; from then on each edit of a field runs the search again and hands the rows to
 * the callback. The tests store the rows, type into the fields and compare the uids received. What
 * differs between the boxes is how text is matched and what happens to rows whose template or
 * turbine is missing.
 */
#include "core/words.h"
#include "db/db_access.h"
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/pending_jobs/module.h"
#include "screens/operations/filters/gh_oc_search_filters.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two documents with a template each, and reports on two turbines of two wind farms.
struct Quick_Filters : Database_Test {
    Quick_Filters() : Database_Test({install_assets, install_documents, install_pending_jobs, install_operations}) {
        document(1, "Bloqueo de rotor G58");
        document(2, "Parada de emergencia");
        template_of("T1", 1, "Candado del rotor", "v2");
        template_of("T2", 2, "Seta de parada", "");
        turbine(11, "uid-11", "Aero 11");
        turbine(13, "uid-13", "Aero 13");
    }

    static void document(int id, const QString& name) {
        DO_KEL_repository row;
        row.Repository_id = id;
        row.Repository_name = name;
        database(App_Config::DB_KEL).InsertOrReplace(row);
    }
    static void template_of(const QString& uid, int repository_id, const QString& name, const QString& version) {
        DO_OC_Template_Header row;
        row.template_header_uid = uid;
        row.template_header_name = name;
        row.version = version;
        row.repository_id = repository_id;
        operations_db().InsertOrReplace(row);
    }
    static void turbine(int id, const QString& uid, const QString& name) {
        DO_KEL_machine row;
        row.Machine_id = id;
        row.Machine_uid = uid;
        row.Machine_txt = name;
        row.Machine_Code = "SITE.T" + QString::number(id);
        database(App_Config::DB_KEL).InsertOrReplace(row);
    }
    // The wind farm follows from the turbine: "uid-11" stands in "uid-1", and another uid, stored
    // as a turbine or not, counts as "uid-2". The document is passed apart from the template, so
    // that a report can name a template that does not exist and still belong to a document.
    static void report(const QString& uid, const QString& template_uid, int repository_id, const QString& status,
                       const QString& machine_uid, const QString& start, bool pending = false) {
        DO_OC_Report_Header row;
        row.report_header_uid = uid;
        row.report_header_name = "Informe " + uid;
        row.template_header_uid = template_uid;
        row.repository_id = repository_id;
        row.report_status_uid = status;
        row.machine_uid = machine_uid;
        row.deployment_uid = machine_uid == "uid-11" ? "uid-1" : "uid-2";
        row.report_header_start_date = start;
        row.pending = pending;
        operations_db().InsertOrReplace(row);
    }

    // The order matters to the callers: the in-progress test takes element 1 as the document with
    // id 2.
    static std::vector<DO_KEL_repository> both_documents() {
        return database(App_Config::DB_KEL).Table<DO_KEL_repository>().ToList();
    }

    // Takes a pointer to member, so the same helper reads uids from templates and from reports.
    // The order of the rows is kept, and the expectations depend on it.
    static QStringList uids(const auto& rows, auto member) {
        QStringList found;
        for (const auto& row : rows)
            found << row.*member;
        return found;
    }
};

TEST_F(Quick_Filters, the_master_box_matches_a_document_by_its_name_and_a_template_by_its_name_and_version) {
    GH_OC_Search_Filter_Master filter;
    QStringList got;
    filter.Repository_Filter_Template_Header_List(both_documents());
    EXPECT_THAT(filter.lst_Template_Header_Filter(), IsEmpty()) << "unbound, it produces nothing";

    // The callback fills "got" by reference, so after each edit it holds the latest result.
    // Binding comes before the documents are given, because the search started by the documents is
    // what reports the first list.
    filter.Init_Master_Filter(
        [&](const auto& templates) { got = uids(templates, &DO_OC_Template_Header::template_header_uid); });
    filter.Repository_Filter_Template_Header_List(both_documents());
    EXPECT_THAT(got, ElementsAre("T1", "T2"));

    filter.if_Documento_Code_Master.edit("ROTOR");
    EXPECT_THAT(got, ElementsAre("T1"));
    filter.if_Documento_Code_Master.edit("");
    filter.if_Version_Master.edit("V2");
    // T1 matches because "V2" finds its "v2" whatever the case; T2 has an empty version and passes
    // this field untouched.
    EXPECT_THAT(got, ElementsAre("T1", "T2")) << "a template without a version is not narrowed";
    // The version field still says "V2" here, so the two fields narrow together: T2 passes the
    // version because it has none, and the description because "Seta de parada" contains the text.
    filter.if_Description_Master.edit("seta de");
    EXPECT_THAT(got, ElementsAre("T2"));
    filter.if_Description_Master.edit("setade");
    EXPECT_THAT(got, IsEmpty()) << "blanks count here";
}

TEST_F(Quick_Filters, the_in_progress_box_finds_farms_and_turbines_whatever_their_blanks_and_keeps_orphan_reports) {
    report("R1", "T1", 1, Shared::Report_Status_Discharge, "uid-11", "2026-03-04 06:00:00");
    report("R2", "T2", 2, Shared::Report_Status_Commissioning, "uid-13", "2026-03-04 07:00:00");
    report("R3", "GONE", 1, Shared::Report_Status_Discharge, "uid-13", "2026-03-04 08:00:00"); // its template gone
    report("R4", "T1", 1, Shared::Report_Status_Finished_OK, "uid-11", "2026-03-04 09:00:00");

    DO_KEL_deployment alto, cierzo;
    alto.Deployment_uid = "uid-1";
    alto.Deployment_txt = "Alto del Viento";
    cierzo.Deployment_uid = "uid-2";
    cierzo.Deployment_txt = "Cierzo";
    GH_OC_Search_Filter_InProgress filter;
    QStringList got;
    Shared::OC_Tpye told = Shared::OC_Tpye::Master;
    filter.Init_InProgress_Filter(
        [&](const auto& reports, Shared::OC_Tpye type) {
            got = uids(reports, &DO_OC_Report_Header::report_header_uid);
            told = type;
        },
        {alto, cierzo}, database(App_Config::DB_KEL).Table<DO_KEL_machine>().ToList());

    // With the second document alone, R2 is found through its template. R3 belongs to the first
    // document, but its template is gone, so it is kept whatever documents are in view. R4 is
    // finished and stays out of this box.
    filter.Repository_Filter_Template_Header_List({both_documents()[1]});
    EXPECT_THAT(got, ElementsAre("R2", "R3"));
    EXPECT_EQ(told, Shared::OC_Tpye::InProgress);

    filter.Repository_Filter_Template_Header_List(both_documents());
    // Case and blanks are both ignored: "ALTODEL viento" finds "Alto del Viento". R1 is the one
    // unfinished report of that farm, since R4 is finished.
    filter.if_Deployment_InProgress.edit("ALTODEL viento");
    EXPECT_THAT(got, ElementsAre("R1"));
    filter.if_Deployment_InProgress.edit("");
    filter.if_Machine_InProgress.edit("aero13");
    EXPECT_THAT(got, ElementsAre("R2", "R3"));
}

TEST_F(Quick_Filters, the_sent_box_rewrites_a_day_in_the_language_keeps_text_that_is_none_and_can_hide_unsent_ones) {
    report("S1", "T1", 1, Shared::Report_Status_Finished_OK, "uid-11", "2026-03-04 06:00:00.000");
    report("S2", "T2", 2, Shared::Report_Status_Finished_No_OK, "uid-13", "2026-03-05 07:00:00", true);
    report("S3", "T2", 2, Shared::Report_Status_Finished_No_OK, "uid-99", "2026-03-04 07:00:00"); // turbine gone

    GH_OC_Search_Filter_Sent filter;
    QStringList got;
    filter.Init_Sent_Filter(
        [&](const Report_Headers& reports) { got = uids(reports, &DO_OC_Report_Header::report_header_uid); });
    // S3 is finished like the others, but its turbine "uid-99" is not stored, so it is not listed.
    filter.Repository_Filter_Template_Header_List(both_documents());
    EXPECT_THAT(got, ElementsAre("S1", "S2"));

    // The same day, 4 March 2026, is typed in the order of each language. Commit pads it to two
    // digits, and the filter then compares days: S1 starts on that day, with a time that carries
    // milliseconds, while S2 starts on the next.
    for (const auto& [language, typed, shown] :
         {std::tuple{"es_ES", "4/3/2026", "04/03/2026"}, std::tuple{"en_US", "3/4/2026", "03/04/2026"}}) {
        LocalizationManager::SetLang(language);
        filter.if_Start_Date_Sent.edit(typed);
        filter.if_Start_Date_Sent.commit();
        EXPECT_EQ(filter.if_Start_Date_Sent.text(), shown) << language;
        EXPECT_THAT(got, ElementsAre("S1")) << language;
    }
    // The loop ends in English; Spanish has to be back before the remaining checks.
    LocalizationManager::SetLang("es_ES");

    filter.if_Start_Date_Sent.edit("40/40/2026");
    filter.if_Start_Date_Sent.commit();
    EXPECT_EQ(filter.if_Start_Date_Sent.text(), "40/40/2026");
    EXPECT_THAT(got, ElementsAre("S1", "S2")) << "no day, no filter";

    filter.if_Date_Deleted(filter.if_Start_Date_Sent);
    EXPECT_EQ(filter.if_Start_Date_Sent.text(), "");
    // S2 is the one stored as pending, so hiding the unsent reports leaves S1. The date was
    // cleared just before, so the toggle acts alone here.
    filter.tgl_Sent_Sent.toggle();
    EXPECT_THAT(got, ElementsAre("S1")) << "the other still waits to be sent";
}

} // namespace
