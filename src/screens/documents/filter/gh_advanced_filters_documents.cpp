/*
 * Builds the filter panel of the documents screen for one tab. Init() adds the fields of that tab
 * and then the structure levels, which are the same for the three tabs. The keys given here are
 * those that passes() reads in field_conditions.cpp, so a new field has no effect on the rows
 * until it is tested there too.
 */
#include "screens/documents/filter/gh_advanced_filters_documents.h"

#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"

namespace {

using Fields = App_Config::Documentation_Fields;

/// The values that the stored documents have in a column.
Filter_Row::Options values_of(const QString& column) {
    // The column is captured by value because the query runs later, when the options are asked
    // for, and not while the panel is built.
    return [column] {
        std::vector<Filter_Option> options;
        // The stored text serves both as value and as caption, which is what lets passes() compare
        // the choice directly with the column.
        for (const DO_Listable& value : DAO_Listable::Get_Distinc_String_Column(column, "DO_KEL_repository"))
            options.push_back({value.Text, value.Text});
        return options;
    };
}

} // namespace

void GH_Advanced_Filters_Documents::Init(App_Config::Documentation_Type type) {
    using enum App_Config::Documentation_Type;
    // GH_Documents calls this with its open tab whenever the filter bar opens the panel.
    switch (type) {
    case Documents: add_document_fields(); break;
    case Alarms: add_alarm_fields(); break;
    case Spareparts: add_sparepart_fields(); break;
    }

    using enum Structure_Level;
    add_structure({deployment, machine, machine_template, system_template, system_template_model, subsystem_template,
                   subsystem_model});
}

void GH_Advanced_Filters_Documents::add_document_fields() {
    set_subject(word("txt_Documents"));
    add_text(Fields::Document_Code, "IF_Document_Code", word("txt_Document_Name"));
    add_text(Fields::Document_Description, "IF_Document_Description", word("txt_Document_Description"));
    // Both choices offer the values found in the stored documents, so a type that no document has
    // is not listed.
    add_choice(Fields::Document_Type, "btn_Document_Type", word("document_type"), values_of("Repository_type"));
    add_choice(Fields::Maintenance_Type, "btn_Maintenance_Type", word("maintenance_type"),
               values_of("Repository_maintenance"));
    add_text(Fields::Version, "IF_Version", word("txt_Document_Version"));
}

void GH_Advanced_Filters_Documents::add_alarm_fields() {
    set_subject(word("txt_Alarms"));
    add_text(Fields::Alarm_Code, "IF_Alarm_Code", word("txt_Alarm_Code"));
    // Shares its caption with the description of documents and spare parts but has its own key, so
    // their conditions stay apart.
    add_text(Fields::Alarm_Description, "IF_Alarm_Description", word("txt_Document_Description"));
}

void GH_Advanced_Filters_Documents::add_sparepart_fields() {
    set_subject(word("txt_Spareparts"));
    add_text(Fields::Code_AE, "IF_Code_AE", word("txt_Sparepart_Code_AE"));
    add_text(Fields::Sparepart_Description, "IF_Sparepart_Description", word("txt_Document_Description"));
}
