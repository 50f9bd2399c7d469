/*
 * Checks how facts about the device are turned into the API level, the storage permission, the
 * brand and the language sent to the server, by changing the simulated device and asking
 * API_Device again.
 */
#include "net/api_device.h"
#include "support/device/test_device.h"

#include <gmock/gmock.h>

namespace {

TEST(Device_Facts, the_api_level_comes_from_the_system_description_or_is_33) {
    // The level is the run of digits right after "API-": "API-31 (SP1A)" gives 31, and the 2.3
    // before "API-9" is ignored. Without the marker, or without a digit directly behind it, 33 is
    // assumed.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 13 / API-33", 33},
        {"Android OS 12 / API-31 (SP1A)", 31},
        {"Android 2.3 API-9 Gingerbread", 9},
        {"Android OS 13", 33},
        {"Android / API-", 33},
        {"Android / API-x1", 33},
        {"Android / API-7", 7},
    };
    for (const auto& [description, level] : cases) {
        Test_Device device;
        device.facts().operating_system = description;
        EXPECT_EQ(API_Device::Android_API_Version(), level) << description;
        EXPECT_EQ(API_Device::storage_permission(),
                  level > 32 ? "android.permission.READ_MEDIA_IMAGES" : "android.permission.READ_EXTERNAL_STORAGE")
            << description;
    }
}

TEST(Device_Facts, are_given_in_the_words_of_the_back_end) {
    Test_Device device;
    EXPECT_EQ(API_Device::Device_Brand(), "Fieldpad");
    device.facts().model = "Rugged";
    EXPECT_EQ(API_Device::Device_Brand(), "Rugged");

    // A language without a code of its own is passed on by name, as French is.
    for (const auto& [language, sent] : {std::pair{"Spanish", "es_ES"}, {"English", "en_EN"}, {"French", "French"}}) {
        device.facts().language = language;
        EXPECT_EQ(API_Device::Device_Language(), sent);
    }
}

} // namespace
