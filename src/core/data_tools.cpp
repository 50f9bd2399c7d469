/*
 * Finds the module that an address belongs to, and the texts shown for modules, row types and
 * structure elements. Most of it searches small constant tables from the top and takes the first
 * match. The tables hold keys, which word() turns into text at each call.
 */
#include "core/data_tools.h"

#include "core/words.h"

namespace Data_Tools {
namespace {

using enum Shared::modules;

struct Module_Words {
    Shared::modules module;
    const char* alert;
    const char* description;
};

// Not every module has an entry. For one without, such as NOT or STR, module_word gives an empty
// text.
constexpr Module_Words module_words[] = {
    {CLD, "txt_Titulo_Alerta_Checklist", "txt_Descripcion_Checklist"},
    {SAT, "txt_Titulo_Alerta_SAT", "txt_Descripcion_Notificacion_SAT"},
    {OC, "txt_Titulo_Alerta_Instrucciones", "txt_Descripcion_Instrucciones"},
    {REP, "txt_Titulo_Alerta_Documentos_Pendientes", "txt_Descripcion_Notificacion_Documentos"},
    {QOD, "txt_Titulo_Alerta_Trabajos_Pendientes_QOD", "txt_Descripcion_Notificacion_Trabajos_Pendientes_QOD"},
    {SN, "txt_Titulo_Alerta_Service_Now", "txt_Descripcion_Service_Now"},
};

// The caller picks the column through a pointer to member, so one search serves both the alert and
// the description.
QString module_word(Shared::modules module, const char* Module_Words::* key) {
    for (const Module_Words& words : module_words) {
        if (words.module == module)
            return word(words.*key);
    }
    return "";
}

// A row type and is_list form the key together: DO_SAT is found only with false, DO_OC_Report_Row
// only with true.
struct Feedback {
    const char* row_type;
    bool is_list;
    const char* key;
};

constexpr Feedback feedbacks[] = {
    {"DO_SAT", false, "txt_Feedback_Downloading_SAT"},
    {"DO_SAT_Document", false, "txt_Feedback_Downloading_SAT_Document"},
    {"DO_SAT_Document_Relation", false, "txt_Feedback_Downloading_SAT_Document_Relation"},
    {"DO_SAT_Email", false, "txt_Feedback_Downloading_SAT_Email"},
    {"DO_CLD_Answer_Row", false, "txt_Feedback_Downloading_CLD_Answer_Row"},
    {"DO_CLD_Answer_Row_Photo", false, "txt_Feedback_Downloading_CLD_Answer_Row_Photo"},
    {"DO_Binary", false, "txt_Feedback_Downloading_Binary"},
    {"DO_Row_Pending_Job", false, "txt_Feedback_Downloading_Row_Pending_Job"},
    {"DO_CLD_Answer_Header", false, "txt_Feedback_Downloading_CLD_Answer_Header"},
    {"DO_OC_Report_Header", true, "txt_Feedback_Downloading_OC_Report_Header"},
    {"DO_OC_Report_Group", true, "txt_Feedback_Downloading_OC_Report_Group"},
    {"DO_OC_Report_Row", true, "txt_Feedback_Downloading_OC_Report_Row"},
    {"DO_OC_Report_Row_Photo", true, "txt_Feedback_Downloading_OC_Report_Row_Photo"},
    {"DO_EPI_Photo_Metadata", true, "txt_Feedback_Downloading_OC_Report_Photo_Metadata"},
    {"DO_DS_Verification", true, "txt_Feedback_Downloading_OC_Report_Verification"},
    {"DO_DS_Verification_Epi", true, "txt_Feedback_Downloading_OC_EPI"},
    {"DO_DS_Send_Email", true, "txt_Feedback_Downloading_OC_Email"},
    {"DO_Service_Now_Incident", false, "txt_Feedback_Downloading_Service_Now_Incident"},
    {"DO_Service_Now_Attachment", false, "txt_Feedback_Downloading_Service_Now_Attachment"},
    {"DO_Service_Now_Telephone", false, "txt_Feedback_Downloading_Service_Now_Telephone"},
    {"Pending_Write_Data", false, "txt_Feedback_Downloading_Pending_Write_Data"},
};

} // namespace

// The order of the marks matters. An address with /kel/common/ also contains /common/, so COM has
// to stand before EMAIL, or it would never be chosen. The mark alarm has no slashes and fits
// anywhere in the address, but only if no earlier mark does: /sat/alarm gives SAT. Upper and lower
// case count as different.
Shared::modules Get_Module_From_Url(const QString& url) {
    // The first mark that the address holds decides.
    static constexpr std::pair<const char*, Shared::modules> marks[] = {
        {"/checklist/", CLD},     {"/sat/", SAT},        {"/notification/", NOT},
        {"/instruction/", OC},    {"/kel/scheme/", STR}, {"/kel/repository/", REP},
        {"/kel/sparepart/", SPR}, {"alarm", ALM},        {"/kel/common/", COM},
        {"/common/", EMAIL},
    };
    for (const auto& [mark, module] : marks) {
        if (url.contains(QLatin1StringView(mark)))
            return module;
    }
    return OTHER;
}

QString Get_Alerta_By_Module(Shared::modules module) {
    return module_word(module, &Module_Words::alert);
}

QString Get_Description_By_Module(Shared::modules module) {
    return module_word(module, &Module_Words::description);
}

QString Get_Feedback_Text_By_Type(const QString& row_type, bool is_list) {
    for (const Feedback& feedback : feedbacks) {
        if (row_type == feedback.row_type && is_list == feedback.is_list)
            return word(feedback.key);
    }
    return "";
}

// The word for unknown has two forms, to agree with the noun before it. For the system and
// subsystem templates the element's name is itself the key of that noun, so renaming one means
// renaming its key too. Any other element gives an empty text.
QString Get_Text_From_Structure_Element(const QString& structure_Element) {
    if (structure_Element == "machine_template")
        return word("txt_Tecnologia") + " " + word("txt_Desconocida");
    if (structure_Element == "system_template" || structure_Element == "subsystem_template")
        return word(structure_Element) + " " + word("txt_Desconocido");
    return "";
}

} // namespace Data_Tools
