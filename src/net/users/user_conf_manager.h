#pragma once

#include "core/rows/description.h"
#include "core/run_state.h"

/// Keeps the user's setting for the timed refresh of the Maximo data. `Shared::User_Conf` is its live copy.
namespace User_Conf_Manager {

struct User_Conf_Data {
    RECORD_BEGIN(User_Conf_Data);
    FIELD(bool, automatic_Update);
    FIELD(int, automatic_Update_Minutes);
    RECORD_END();
};

/// False when no usable setting is stored.
bool Load_Conf();
void Save_User_Conf(bool automatic_update, int minutes);
/// On, every 17 minutes.
void Create_Default_User_Conf();
void load_or_create();

} // namespace User_Conf_Manager

namespace Shared {
RUN_STATE(User_Conf_Manager::User_Conf_Data, User_Conf, User_Conf_Manager::User_Conf_Data());
}
