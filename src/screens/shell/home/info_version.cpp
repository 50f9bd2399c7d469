/*
 * Opens the release notes as a pop-up and fills them from the configuration and a change log held
 * in the Qt resources.
 */
#include "screens/shell/home/info_version.h"

#include "core/app_config.h"
#include "core/words.h"
#include "platform/files.h"
#include "ui/dialogs/pop_up_handler.h"

Info_Version* Info_Version::Show() {
    return Pop_Up_Handler::open<Info_Version>(path);
}

void Info_Version::Start() {
    txt_Version_Number.set_text(App_Config::Version);
    txt_Version_date.set_text(App_Config::Version_Date());
    const QString language = LocalizationManager::is_spanish() ? "ES" : "EN";
    // Any language but Spanish gets the English file, and one that cannot be read leaves the text
    // empty.
    const auto changes = read_file(":/shell/changelog_" + language + ".txt");
    txt_Version_Info.set_markup(QString::fromUtf8(changes.value_or("")).trimmed());
}
