/*
 * Carries out the two ways of starting again, each behind a question whose yes runs one of the
 * functions here. Resynchronising looks for unsent work after the first yes and, if there is some,
 * asks again with a summary of the outbox. Reconfiguring goes by the state: during a download the
 * question leads to quitting the application, pending elements stop it with a warning, and
 * otherwise a yes leads to the login.
 */
#include "screens/shell/settings/profile_actions.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/analytics/firebase_manager.h"
#include "net/login/tools_mfa.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "screens/shell/waiting_work.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

constexpr char reconfiguration_event[] = "Evento_KEL_APP_Sincronizacion_Perfil";

// Runs at once when nothing is unsent, and otherwise only after the user agrees to lose it.
void Accept_Sincronizar_Perfil() {
    Tools_MFA::Reset_Sync_Values();
    Data_Sync_Manager::Instance().record_update();
    Navigation::To_Previous_Scene();
}

/// What the outbox counts, a line for each kind: "- Checklist answer: 2".
QString unsent_summary() {
    // Lines with the same label are merged across modules, in the order of their first appearance:
    // 2 and 3 under one label become a single line of 5.
    std::vector<Outbox_Line> counted;
    for (const Outbox_Module& listed : outbox()) {
        for (const Outbox_Line& line : listed.lines) {
            if (const auto same = std::ranges::find(counted, line.label, &Outbox_Line::label); same != counted.end())
                same->count += line.count;
            else
                counted.push_back(line);
        }
    }
    QStringList lines;
    for (const Outbox_Line& line : counted)
        lines << QString("- %1: %2").arg(word(line.label)).arg(line.count);
    return lines.join('\n');
}

/// The tables go with the work that they hold, so unsent work is asked about once more, and keeping it is the
/// default.
void confirm_losing_unsent_work() {
    if (!Waiting_Work::Is_Pending_Anything())
        return Accept_Sincronizar_Perfil();
    Pop_Up_Handler::Create_Yes_No_Careful(word("txt_Resync_Unsent_Title"), word("txt_Resync_Unsent_Warning"),
                                          unsent_summary(), word("txt_Resync_Unsent_Question"),
                                          Accept_Sincronizar_Perfil, word("txt_Resync_Erase"), word("txt_Resync_Keep"));
}

void Accept_Configure_Profile() {
    Firebase_Manager::Log_Event(reconfiguration_event);
    Tools_MFA::Reset_Snyc_Configure();
    Navigation::To_Login();
}

/// The preference leads the next login to the choice of sites.
void Accept_Configure_Profil_Restart_Aplication() {
    Firebase_Manager::Log_Event(reconfiguration_event);
    // An empty hash is not copied, so the user keeps the signature already there.
    if (const auto user = DAO_User_Auth::Instance().User(); user && !Shared::hash.isEmpty()) {
        user->schema_signature = Shared::hash;
        DAO_User_Auth::Instance().Save_User();
    }
    // Set before quitting, as the next start has to find it.
    device().preferences().set(App_Config::Exit_Application, "true");
    device().lifecycle().quit();
}

// One of these four still downloading is enough.
bool is_downloading() {
    using enum BV_Module;
    return std::ranges::any_of(std::array{KEL, NTF, CLD, OPC}, Sync_Manager::is_downloading);
}

// `question` is the key of a text and is translated here, so callers pass no finished sentence.
void ask(const QString& question, Button_Action on_yes) {
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word(question), std::move(on_yes));
}

} // namespace

void Profile_Actions::resynchronise() {
    ask("txt_Sincronizar_Aviso", confirm_losing_unsent_work);
}

void Profile_Actions::reconfigure() {
    // The order decides: with a download running and elements pending, the question is asked and
    // the warning is not shown.
    if (is_downloading())
        ask("txt_Configure_Profil_Restart_Aplication", Accept_Configure_Profil_Restart_Aplication);
    else if (Waiting_Work::Exist_Pendings_Elements())
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Pending_Elements_Profile_Configuration"))
            ->mark_as(Dialog_Mark::warning);
    else
        ask("txt_Advice_Profile_Configuration", Accept_Configure_Profile);
}
