#pragma once

// The reference tables that come with the checklists.

#include "core/rows/do.h"
#include "core/rows/listable.h"
#include "modules/checklists/rows/do_cld_rango.h"

/// The ranges in which a dependent row is green while its parent has one value.
struct DO_CLD_Dependency : DO {
    ROW_BEGIN(DO_CLD_Dependency, DO);
    FIELD(QString, Dependency_uid, .key = true);
    FIELD(QString, Dependency_reference); ///< that value
    FIELD(QString, Dependency_model_uid);
    PRESET_FIELD(QString, Dependency_range_green_data, "null", .from_json = RangoConverter::ReadJson);
    FIELD(QString, Enabled);
    FIELD(QString, Changed_at);
    FIELD(QString, Dependency_value);
    ROW_END();
};

/// A layout of a question. It is downloaded and kept, but the rules go by the fixed identifiers of Shared.
struct DO_CLD_Question_Row_Screen_Type : DO {
    ROW_BEGIN(DO_CLD_Question_Row_Screen_Type, DO);
    FIELD(QString, Screen_type_id, .key = true);
    FIELD(QString, Screen_type_uid);
    FIELD(QString, Screen_type_code);
    FIELD(QString, Enabled);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    ROW_END();
};

/// A classification that a question offers for the pending jobs raised from it.
struct DO_CLD_Question_Row_Classification : DO, IListable2 {
    ROW_BEGIN(DO_CLD_Question_Row_Classification, DO);
    FIELD(QString, Question_row_classification_uid, .key = true);
    FIELD(QString, Question_row_classification_id);
    FIELD(QString, Question_row_uid);
    FIELD(QString, Classification_parent);
    FIELD(QString, Description_classification_parent);
    FIELD(QString, Classification);
    FIELD(QString, Description_classification_child, .json = "Description_trabajo"); ///< it arrives under either name
    FIELD(QString, Enabled);
    FIELD(QString, Created_at);
    FIELD(QString, Changed_at);
    FIELD(QString, Changed_at_propagated);
    FIELD(QString, Active);
    COMPUTED(QString, Description_trabajo) { return Description_classification_child; }
    ROW_END();

    DO_CLD_Question_Row_Classification() = default;
    DO_CLD_Question_Row_Classification(QString parent, QString parent_description, QString classification,
                                       QString description)
        : Classification_parent(std::move(parent)),
          Description_classification_parent(std::move(parent_description)),
          Classification(std::move(classification)),
          Description_classification_child(std::move(description)) {}

    QString Get_UID() const override { return Question_row_classification_uid; }
    QString Get_Text() const override { return Description_classification_parent; }
};
