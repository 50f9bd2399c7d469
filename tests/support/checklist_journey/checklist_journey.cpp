/*
 * Takes a test to a checklist, moving by the screens but loading content through the sync
 * singletons. Opening one goes menu, content, tap, so its questions and pictures are fetched
 * before its page is asked for. The change of turbine works on the back end's tables instead.
 */
#include "support/checklist_journey/checklist_journey.h"

#include "core/app_config.h"
#include "modules/checklists/download/data_sync_one_cld.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "sync/binaries/cache_binary.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/scenes/stage.h"

void Checklist_Journey::open_menu() {
    if (!Stage::existing())
        reach_home();
    if (scene() != App_Config::CLD_Menu)
        tap("btn_CheckList");
    wait_for_scene(App_Config::CLD_Menu);
}

void Checklist_Journey::open_checklist(const Fleet_Checklist& checklist) {
    open_menu();
    fetch(checklist);
    tap_cell(checklist);
    wait_for_scene(App_Config::CLD_Campos);
}

void Checklist_Journey::fetch(const Fleet_Checklist& checklist) {
    // A single stored row counts as having the questions, so only a checklist with none is
    // downloaded.
    if (DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid(checklist.uid) == 0) {
        Data_Sync_One_CLD::Instance().Sync_Data(checklist.uid);
        wait_until([] { return !Data_Sync_One_CLD::Instance().Sync_Block_In_Progress(); }, "the questions");
    }
    if (!DAO_CLD::has_all_pictures(checklist.uid)) {
        constexpr auto module = DO_repository::Module::CLD;
        Cache_Binary::fill();
        // Every group is assigned, not just the match: a selection left from before is cleared,
        // and the download takes this checklist alone.
        for (const Download_Group& group : Cache_Binary::Get_Lst_Repository_Group_By_Module(module))
            group->Repository_group_selected = group->Repository_group_uid == checklist.uid;
        Data_Sync_Binary::Instance().download_selected(module);
        wait_until([] { return !Data_Sync_Binary::Instance().is_fetching(module); }, "the pictures");
    }
}

// Only the server's row changes, with all six members taken from one machine so that they agree.
void Checklist_Journey::move_to_turbine(const Fleet_Checklist& checklist, const QString& turbine) {
    const auto machine = backend.row("machines", "machine_txt", turbine);
    backend.change("checklists", checklist.uid,
                   {{"machine_id", machine["machine_id"]},
                    {"deployment_id", machine["deployment_id"]},
                    {"location_description", machine["machine_txt"]},
                    {"siteid", machine["_siteid"]},
                    {"location", machine["_location"]},
                    {"tecnologia", machine["_technology"]}});
}
