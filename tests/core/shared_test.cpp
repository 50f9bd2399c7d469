/*
 * Checks state that the whole program shares: the two filter sets, what Shared::Reset_Default
 * clears and what it leaves, and the texts that App_Config supplies. A Test_Device surrounds each
 * test.
 */
#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

struct Shared_State : testing::Test {
    Test_Device device;
};

TEST_F(Shared_State, filters_are_kept_in_two_sets) {
    Shared::Update_Filter(1, "machine");
    Shared::Update_Filter("NEW", "status", "pending");
    Shared::Update_Filter(true, "mine", "pending");
    Shared::Update_Filter(2, "machine", "other");
    Shared::Remove_Filter("mine", "pending");

    // Without a set's name, or with "ot", the main set is meant. The update under "other" belongs
    // to neither set, so it is dropped and machine stays 1 instead of becoming 2.
    EXPECT_EQ(Shared::Get_Filters("ot"), (QVariantMap{{"machine", 1}}));
    EXPECT_EQ(Shared::Get_Filters("pending"), (QVariantMap{{"status", "NEW"}}));
    EXPECT_TRUE(Shared::Get_Filters("other").isEmpty());
}

TEST_F(Shared_State, a_reset_forgets_the_sign_in_and_keeps_the_role_and_the_pending_job_filters) {
    bool module_was_reset = false;
    // The step keeps a reference to the local flag, so it must not run after this test has
    // returned.
    Modules::Instance().add(Shared::Reset_Step{[&] { module_was_reset = true; }});
    Shared::Date_Expiration_Token = {2024, 1, 1};
    Shared::Downloaded_KEL = true;
    Shared::User_CodigoRol = "2";
    Shared::Update_Filter(1, "machine");
    Shared::Update_Filter("NEW", "status", "pending");

    Shared::Reset_Default();

    // A forgotten expiry is the latest possible date, not an unset one.
    EXPECT_EQ(Shared::Date_Expiration_Token, Date_Time::max());
    EXPECT_FALSE(Shared::Downloaded_KEL);
    EXPECT_TRUE(Shared::Filter_List.isEmpty());
    EXPECT_TRUE(module_was_reset);
    // Derived from the role code "2", so it proves that the role outlived the reset.
    EXPECT_TRUE(Shared::User_12());
    EXPECT_EQ(Shared::Filter_List_Pending.size(), 1);
}

TEST_F(Shared_State, the_release_date_keeps_the_language_it_was_first_shown_in) {
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(App_Config::Version_Date(), "05/23/2024");
    LocalizationManager::SetLang("es_ES");
    // The text is made once, on the first call, and then kept; a new language does not turn it
    // into day-first order.
    EXPECT_EQ(App_Config::Version_Date(), "05/23/2024");
}

TEST_F(Shared_State, the_sat_email_carries_its_logo_and_placeholders) {
    const QString jpeg_start = "base64,/9j/";
    EXPECT_TRUE(App_Config::html().contains(jpeg_start));
    EXPECT_TRUE(App_Config::html().contains("Asistencia Técnica - SAT Tipo: {{type_name}}"));
}
