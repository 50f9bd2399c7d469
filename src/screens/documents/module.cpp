/*
 * Registers the documents scene and its filter panel, each under the name or path by which it is
 * later opened.
 */
#include "screens/documents/module.h"

#include "core/modules.h"
#include "screens/documents/filter/gh_advanced_filters_documents.h"
#include "screens/documents/gh_documents.h"
#include "ui/scenes/templates.h"

void install_document_screens(Modules& modules) {
    modules.add(scene_entry<GH_Documents>(App_Config::KEL_Documentos, "Documents/DocumentsScene.qml"));
    modules.add(template_entry<GH_Advanced_Filters_Documents>(GH_Advanced_Filters_Documents::path, Filter_Panel::qml));
}
