/*
 * Times the opening and the filtering of the list of sent requests, with 1,000 and with 10,000 of
 * them. Before each measurement the table is filled again with made-up requests and the menu is
 * opened anew, outside the time. Farm, priority and status follow from the number of the request,
 * so what a filter must leave is known beforehand.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "db/db_access.h"
#include "modules/support/queries/dao_sat.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/support/list/gh_sat_menu.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"

namespace {

const QString statuses[] = {Shared::Solicitud_de_Cierre_Uid, Shared::En_Proceso_Uid, Shared::Asignado_Uid,
                            Shared::Pendiente_Uid,           Shared::Borrado_Uid,    Shared::Cerrada_Uid};

/// The sent tab of a device that holds this many requests, on two wind farms.
struct Request_List : Field_Journey {
    Request_List() {
        reach_home();
        close_pop_ups();
        resize(tablet);
        const auto demo = DAO_SAT::Select_SAT();
        // Taken in the constructor because `hold` deletes the demo's requests, and this farm is
        // needed afterwards.
        wind_farm = demo.front()->Deployment_id;
    }

    void hold(int count) {
        auto& kel = database(App_Config::DB_KEL);
        kel.Execute("DELETE FROM DO_SAT");
        std::vector<DO_SAT> requests(count);
        for (int number = 0; number < count; ++number) {
            DO_SAT& request = requests[number];
            request.Report_uid = QString("BENCH-%1").arg(number);
            request.Report_id = QString::number(1000 + number);
            request.Title = "Vibración en la góndola";
            request.Notes = "Detectado durante la revisión semestral.";
            request.Date = "2026-11-20 08:15:00.000";
            // Even numbers belong to the wind farm and odd ones to another, while priorities go
            // round 1, 2, 3. Farm and priority 3 together leave the numbers 2, 8, 14 and so on:
            // 167 of 1,000 and 1,667 of 10,000. As there are six statuses, all of these have the
            // third.
            request.Deployment_id = number % 2 == 0 ? wind_farm : wind_farm + 1000;
            request.Priority_id = 1 + number % 3;
            request.Security_issue = number % 4 == 0 ? "1" : "0";
            request.Machine_stoped = "0";
            request.Status_uid = statuses[number % std::size(statuses)];
            request.Delivery_status = "Close";
        }
        kel.RunInTransaction([&] { kel.InsertAll(requests); });
        // `filtering_ms` leaves its farm in this shared list, so it is emptied before the menu
        // opens again.
        Item_Filter_Manager::Filters = Data_Tools::Load_Empty_Filter_List();
        Shared::from_Cancel = true;
        open(App_Config::SAT_Menu);
        wait_for("txt_Total_SAT");
        draw();
    }

    /// From the tap on the tab to the drawn list.
    double opening_ms(int count) {
        hold(count);
        const double time = milliseconds_of([this] {
            tap("txt_Solicitud_Enviada");
            wait_for("txt_Estado");
            draw();
        });
        // One farm has exactly half of the requests, so a list still limited to it would fail this
        // check.
        EXPECT_GT(GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data_Count(), count / 2);
        return time;
    }

    /// From the accept of a wind farm and an urgency to the drawn list.
    double filtering_ms(int count) {
        hold(count);
        tap("txt_Solicitud_Enviada");
        wait_for("txt_Estado");
        // The farm is set directly and the urgency through the screen. The time starts at the
        // accept, which applies both.
        Item_Filter_Manager::Filters[Structure_Level::deployment] = wind_farm;
        tap("btn_Filter_Advanced");
        tap("btn_Simple_Filter");
        tap("btn_Urgency");
        tap_text("ALTA");
        const double time = milliseconds_of([this] {
            tap("btn_Accept_Filters");
            draw();
        });
        const auto shown = GH_SAT_Menu::Instance()->pnl_Scroll_SAT.Get_Data<DO_SAT>();
        // The loop below would pass on an empty list without checking anything.
        EXPECT_FALSE(shown.empty());
        for (const auto& request : shown)
            EXPECT_TRUE(request->Priority_id == 3 && request->Deployment_id == wind_farm);
        return time;
    }

    int wind_farm = 0;
};

TEST_F(Request_List, open) {
    // The larger list has ten times the requests, so a cost in proportion to them would give about
    // 10.
    report("sat.open_growth", median_ratio(5, [&] { return opening_ms(10'000); }, [&] { return opening_ms(1'000); }));
    report("sat.open_ms", median_of(5, [&] { return opening_ms(10'000); }));
}

TEST_F(Request_List, filter) {
    report("sat.filter_growth",
           median_ratio(5, [&] { return filtering_ms(10'000); }, [&] { return filtering_ms(1'000); }));
}

} // namespace
