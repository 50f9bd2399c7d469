/*
 * Gives a module's button its name, symbol and visibility, and shows how many of its files are
 * downloaded. The look changes only with set_module, while the numbers are read from the registry
 * at each Set_Progress, which must therefore be called again after a change.
 */
#include "screens/sync/manager/gh_repository_module.h"

#include "core/words.h"
#include "sync/binaries/cache_binary.h"
#include "ui/theme/theme.h"

namespace {

struct Module_Look {
    const char* name;
    const char* symbol;
};

/// In the order of `DO_repository::Module`.
constexpr Module_Look looks[] = {
    {"txt_Downloads_Of_Documents", "menu_book"},         {"txt_Downloads_Of_Templates", "health_and_safety"},
    {"txt_Downloads_Of_Notifications", "notifications"}, {"txt_Downloads_Of_Checklists", "fact_check"},
    {"txt_Downloads_Of_In_Progress", "pending_actions"},
};

} // namespace

void GH_Repository_Module::set_module(Module module) {
    module_ = module;
    // The enum's value is the index, so a new module needs its row in the table at the same
    // position.
    const Module_Look& look = looks[static_cast<int>(module)];
    btn_Module.set_text(word(look.name));
    btn_Module.set_symbol(look.symbol);
    btn_Module.set_visible(Binary_Source::of(module) != nullptr);
}

void GH_Repository_Module::Set_Progress() {
    const int total = Cache_Binary::Get_Counter_Repositorys_By_Module(module_);
    const int downloaded =
        Cache_Binary::Get_Lst_Repositorys_By_Module_And_Status(module_, Cache_Binary::Status::DOWNLOADED);
    // A module with no files says so, rather than how much of nothing it holds.
    txt_Complete.set_text(total == 0 ? word("txt_Nothing_To_Download") : QString("%1/%2").arg(downloaded).arg(total));
    // Whole-number division rounds down: 2 of 3 gives 200 / 3 = 66, and 100 appears only when
    // nothing is left. The test for zero keeps an empty module from dividing by it.
    txt_Complete_Percentage.set_text(QString("%1 %").arg(total == 0 ? 0 : 100 * downloaded / total));
    txt_Complete_Percentage.set_visible(total > 0);
    img_Complete.set_visible(total > 0);
    // Without the cast, 2 of 3 would be divided as whole numbers and leave the bar at 0.
    img_Complete.set_value(total == 0 ? 0 : double(downloaded) / total);
    img_Complete.set_colour(downloaded == total ? Theme::success : Theme::accent);
}
