/*
 * Sums up the unsent work in a dialog, with a paragraph for each topic that has any. The same call
 * brings the notice about documents still to download up to date. Titles, descriptions and layouts
 * come from one table, so a further topic needs a row there and no change to the loop.
 */
#include "screens/sync/outbox/gh_pending.h"

#include "core/words.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

struct Paragraph {
    Unsent_Topic topic;
    const char* title;
    const char* description;
    const char* layout; ///< Of the title, the count and the description.
};

using enum Unsent_Topic;

// The paragraphs appear in the order of these rows.
constexpr Paragraph paragraphs[] = {
    {requests, "txt_Titulo_Alerta_SAT", "txt_Descripcion_Notificacion_SAT", "%1\n%2 %3\n \n"},
    {request_feedback, "txt_Titulo_Alerta_SAT_Feedback", "txt_Descripcion_Notificacion_SAT_Feedback", "%1\n%2 %3\n\n"},
    {checklists, "txt_Titulo_Alerta_Checklist", "txt_Descripcion_Checklist", "%1\n<b>%2</b> %3\n \n"},
    {pending_jobs, "txt_Titulo_Alerta_Trabajos_Pendientes_QOD", "txt_Descripcion_Notificacion_Trabajos_Pendientes_QOD",
     "%1\n%2 %3\n \n"},
    {operations, "txt_Titulo_Alerta_Instrucciones", "txt_Descripcion_Instrucciones", "%1\n<b>%2</b> %3\n\n"},
    {incidents, "txt_Titulo_Alerta_Service_Now", "txt_Descripcion_Service_Now", "%1\n<b>%2</b> %3\n\n"},
};

} // namespace

void GH_Pending::create_Pending_Panel() {
    QString text;
    // A topic with nothing waiting leaves no paragraph. With 3 waiting, the layout becomes the
    // title, a new line, then 3 and the description. The three texts go in with a single arg call,
    // so a percent sign and digit inside a translated text is not taken for a place to fill, as it
    // could be in chained calls.
    for (const auto& [topic, title, description, layout] : paragraphs)
        if (const int count = count_unsent(topic); count > 0)
            text += QString(layout).arg(word(title), QString::number(count), word(description));
    Show_Pending_Documents();
    Pop_Up_Handler::Create_Filename_Info(word("txt_Send_Pending"), text);
}

void GH_Pending::Show_Pending_Documents() {
    // The documents are counted only if the check of the modules allows it. Otherwise the number
    // is 0, which hides the notice just as having none missing does.
    const int missing = Sync_Manager::Check_Download_Modules() ? DAO_KEL_repository::count_not_downloaded() : 0;
    pnl_Notificacion.set_visible(missing > 0);
    pnl_Notificacion.on_click([] { Navigation::To_Next_Scene("26_Configuracion"); });
    txt_Descripcion_Notificacion.set_text(QString::number(missing) + ' ' +
                                          word("txt_Descripcion_Notificacion_Documentos"));
}
