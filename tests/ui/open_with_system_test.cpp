/*
 * Opens a file through the test device's launcher with different refusals, in both languages, and
 * checks the returned success and the toast shown.
 */
#include "ui/viewers/open_with_system.h"

#include "core/words.h"
#include "platform/toasts.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

TEST(Open_With_System, tells_her_in_her_language_when_no_application_takes_the_file) {
    Test_Device device;
    // No value means that the file was taken. A refusal without text gets the message about the
    // kind of file, and one with text the general message, not the system's own words.
    const struct {
        std::optional<QString> refusal;
        const char* told;
    } cases[] = {
        {std::nullopt, nullptr},
        {QString(), "txt_File_Kind_Not_Opened"},
        {"No such file or directory", "txt_File_Not_Opened"},
        {"execvp: Permission denied", "txt_File_Not_Opened"},
    };
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        for (const auto& c : cases) {
            QStringList shown;
            const auto connection =
                QObject::connect(&device.toasts(), &Toasts::shown, [&](const QString& text) { shown << text; });
            device.launcher().refusal = c.refusal;
            EXPECT_EQ(Open_With_System::open(device.folders().in_data("Docs/nota.txt")), !c.told);
            EXPECT_EQ(shown, c.told ? QStringList{word(c.told)} : QStringList()) << language;
            // The slot refers to `shown`, which ends with this pass of the loop.
            QObject::disconnect(connection);
        }
    }
    // The language is set through a static call, not on the device, so it is put back by hand.
    LocalizationManager::SetLang("es_ES");
}

} // namespace
