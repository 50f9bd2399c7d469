#include "core/app_config.h"
#include "core/words.h"
#include "db/dao.h"
#include "db/system/system_queries.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/login/tools_mfa.h"
#include "net/users/dao_user_auth.h"
#include "net/users/sync_dates.h"
#include "support/journey/field_journey.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

int count(const QString& table, const QString& db = App_Config::DB_KEL) {
    return database(db).Scalar<int>("SELECT COUNT(*) FROM " + table);
}

struct Sites_Journey : Field_Journey {
    using Field_Journey::Field_Journey;
};

TEST_F(Sites_Journey, the_way_home) {
    add_scene(App_Config::BV_Home);
    reach_home();
    EXPECT_EQ(count("DO_KEL_machine"), 24);
    EXPECT_EQ(pop_up_count(), 0);
    reach_home();
}

} // namespace
