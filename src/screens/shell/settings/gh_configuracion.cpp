/*
 * Fills the settings scene from the signed-in user, the preferences and the shared configuration,
 * and passes most button presses on to other parts. Start paints the fields; afterwards the date
 * of the last synchronisation follows the refresh part's text, and show_mode keeps the two update
 * toggles opposite. Changes to the mode and the minutes stay in the controls until
 * Save_User_Config_OnClick checks them, stores them and starts or stops the automatic refresh.
 */
#include "screens/shell/settings/gh_configuracion.h"

#include "core/dates.h"
#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/user_conf_manager.h"
#include "platform/device.h"
#include "screens/shell/home/info_version.h"
#include "screens/shell/open_module.h"
#include "screens/shell/settings/profile_actions.h"
#include "ui/lists/logs/gh_debug_handler.h"

#include <QDirIterator>

#include <algorithm>
#include <span>

namespace {

// Pairs a code with the key of its translated text. Both point to string literals, so the tables
// can be constexpr.
struct Named {
    const char* code;
    const char* key;
};

/// The roles that the suite gives, by their codes; another keeps the name that the server gives it.
constexpr Named role_names[] = {{"1", "txt_Role_Park_Manager"},
                                {"2", "txt_Role_Planner"},
                                {"3", "txt_Role_Technician"},
                                {"6", "txt_Role_Zone_Manager"}};
constexpr Named language_names[] = {{"es_ES", "txt_Language_Spanish"}, {"en_US", "txt_Language_English"}};

// Looks the code up in order and translates its key, or returns `otherwise` untranslated. With
// role_names, "3" gives the word for txt_Role_Technician, while "4" gives the name passed in.
QString name_of(std::span<const Named> names, const QString& code, const QString& otherwise) {
    const auto found = std::ranges::find(names, code, &Named::code);
    return found == names.end() ? otherwise : word(found->key);
}

} // namespace

void GH_Configuracion::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Configuracion, Shared::modules::ALM);
    Data_Sync_Manager::Instance().Remove_Observer();

    show_user();
    if_Num_Version.set_text(App_Config::Version);
    show_last_synchronisation();
    // The refresh part rewrites its text when the download state changes, so that change serves as
    // the signal to read the stored date again.
    connect(&refresh.txt_Last_Update, &Control::text_changed, this, &GH_Configuracion::show_last_synchronisation);
    btn_Create_Incidence.set_enabled(Navigation::is_installed(App_Config::Service_Now));
    btn_General_Settings.Click();

    // The stored values are put in before the handlers below are connected, so filling the form
    // runs none of them.
    show_mode(Shared::User_Conf.automatic_Update);
    if_Automatic_Update_Minutes.set_text(QString::number(Shared::User_Conf.automatic_Update_Minutes));
    // The handlers ignore the toggle's new value: switching off the one that is on calls show_mode
    // with its own mode, which checks it again.
    connect(&tgl_Automatic_Update, &Toggle::toggled, this, [this] { show_mode(true); });
    connect(&tgl_Manual_Update, &Toggle::toggled, this, [this] { show_mode(false); });
    connect(&if_Automatic_Update_Minutes, &Input::edited, this,
            [this] { if_Automatic_Update_Minutes.set_invalid(false); });
}

void GH_Configuracion::show_user() {
    const auto user = DAO_User_Auth::Instance().User();
    // Without a user all five labels are left as they are, the language too.
    if (!user)
        return;
    if_User_Name.set_text(user->AliasUsuario);
    if (!user->Modulos.empty()) {
        // Only the first module's role is shown, and front() needs the check for an empty list
        // above it.
        const DO_User_Auth::Modulo& first = user->Modulos.front();
        if_Role.set_text(name_of(role_names, first.CodigoRol, first.NombreRol));
    }
    if_UPN.set_text(user->Upn);
    if_User_QOD.set_text(user->CodOperarioMaximo);
    const QString language = LocalizationManager::GetLang();
    if_Language.set_text(name_of(language_names, language, language));
}

void GH_Configuracion::show_last_synchronisation() {
    // Stored in the order of the language of its day, it is shown in that of today's, as the refresh beside it is.
    const QString stored = device().preferences().text("Last_Update");
    // A stored text that cannot be read as a date is shown as it stands, so the label does not
    // hide what was saved.
    const auto time = Date_Tools::Past_Time_In_Either_Order(stored);
    if_Last_Synchronization.set_text(time ? time->to_string(Shared::time_Format()) : stored);
}

// Derives both toggles from one value, so the pair cannot end with both on or both off. It stores
// nothing.
void GH_Configuracion::show_mode(bool automatic) {
    tgl_Automatic_Update.set_checked(automatic);
    tgl_Manual_Update.set_checked(!automatic);
}

void GH_Configuracion::Save_User_Config_OnClick() {
    // A text that is no number reads as 0, and a period of 0 would refresh without a pause.
    const int minutes = if_Automatic_Update_Minutes.text().toInt();
    // "30" passes, while "0", "-5" and "abc" end here, with the field marked and nothing saved.
    if (minutes < 1) {
        if_Automatic_Update_Minutes.set_invalid(true);
        first_wrong.reveal(&if_Automatic_Update_Minutes);
        report_error("Not a refresh period: " + if_Automatic_Update_Minutes.text());
        return;
    }

    // Reading one toggle is enough, as show_mode keeps the other opposite.
    const bool automatic = tgl_Automatic_Update.checked();
    User_Conf_Manager::Save_User_Conf(automatic, minutes);
    if (automatic)
        Data_Sync_Manager::Instance().Start_Sync();
    else
        Data_Sync_Manager::Instance().Stop_Waiting_Coroutine();
    // Stays last: this handler is created with its scene, so code after the reload could run on a
    // handler that is being replaced.
    Navigation::Reload_Scene();
}

// Gathers the .txt files under the data folder, subfolders included, by extension and not by
// content. QDirIterator promises no sorted order.
void GH_Configuracion::Btn_Logs_OnClcick() {
    std::vector<DO_Debug_Filename> files;
    for (QDirIterator found(device().folders().data, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        files.emplace_back(found.next());
    GH_Debug_Handler::Open_Logs_File_Pop_Up(files);
}

void GH_Configuracion::Btn_Info_Version_OnClick() {
    Info_Version::Show();
}

void GH_Configuracion::Btn_Create_Incidence_OnClick() {
    // Going through open_module counts the visit before the scene changes; the first argument is
    // the name that is counted.
    open_module("SERVICE NOW", App_Config::Service_Now);
}

// Nothing is reset here, as Profile_Actions asks first and acts only on a yes.
void GH_Configuracion::Btn_Cargar_Perfil() {
    Profile_Actions::resynchronise();
}

void GH_Configuracion::Btn_Load_Configuration() {
    Profile_Actions::reconfigure();
}

void GH_Configuracion::Btn_Volver_OnClick() {
    Navigation::To_Previous_Scene();
}
