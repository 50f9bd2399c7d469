#pragma once

// The templates of the critical operations, as the back end publishes them, and the catalogues that they require.

#include "sync/binaries/do_repository.h"

using Repository_Status = DO_repository::Repository_Status;

/// A critical-operation template.
struct DO_OC_Template_Header : DO, IListable2 {
    ROW_BEGIN(DO_OC_Template_Header, DO);
    FIELD(QString, template_header_uid, .key = true);
    FIELD(QString, template_header_name);
    FIELD(QString, template_header_description);
    FIELD(QString, template_header_version);
    FIELD(QString, template_header_source_uid);
    FIELD(QString, template_header_original_uid);
    FIELD(QString, template_status_uid);
    FIELD(QString, version);
    FIELD(int, repository_id, .tolerant = true); ///< the document under which it is published
    FIELD(int, steps_count, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(bool, epi_validation, .tolerant = true);     ///< the protective equipment is checked on a photo
    FIELD(Repository_Status, repository_group_status); ///< of its steps' illustrations together
    ROW_END();

    QString Get_UID() const override { return template_header_uid; }
    QString Get_Text() const override { return template_header_name; }
};

/// A phase of a template. Steps and report groups name it by `template_group_uid`, not by its key.
struct DO_OC_Template_Group : DO {
    ROW_BEGIN(DO_OC_Template_Group, DO);
    FIELD(QString, template_group_id, .key = true);
    FIELD(QString, template_group_uid);
    FIELD(QString, template_header_uid);
    FIELD(QString, template_group_description);
    FIELD(QString, template_group_type_uid); ///< decommissioning or commissioning
    FIELD(int, template_group_order, .tolerant = true);
    FIELD(QString, template_status_uid);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

struct DO_OC_Template_Group_Type : DO {
    ROW_BEGIN(DO_OC_Template_Group_Type, DO);
    FIELD(QString, template_group_type_uid, .key = true);
    FIELD(QString, template_group_type_name);
    FIELD(QString, template_group_type_description);
    FIELD(QString, template_group_type_color);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

/// A step of a template.
struct DO_OC_Template_Row : DO {
    ROW_BEGIN(DO_OC_Template_Row, DO);
    FIELD(QString, template_row_uid, .key = true);
    FIELD(QString, template_row_description);
    FIELD(int, template_row_order, .tolerant = true);
    FIELD(QString, template_row_img); ///< the binary of its illustration; empty when it has none
    FIELD(bool, is_following_mandatory, .tolerant = true);
    FIELD(bool, template_row_photo_option, .tolerant = true);
    FIELD(bool, signature, .tolerant = true);
    FIELD(QString, template_group_uid);
    FIELD(QString, template_header_uid);
    FIELD(QString, template_status_uid);
    FIELD(QString, following_row_uid); ///< the step to go on with when this one is not done
    FIELD(bool, enabled, .tolerant = true);
    FIELD(bool, mandatory_epi_photo, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(Repository_Status, repository_status);
    ROW_END();
};

struct DO_OC_Template_Header_Epi : DO {
    ROW_BEGIN(DO_OC_Template_Header_Epi, DO);
    FIELD(QString, template_header_epi_uid, .key = true);
    FIELD(QString, epi_uid);
    FIELD(QString, template_header_uid);
    FIELD(int, template_header_epi_order, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

struct DO_OC_Template_Header_Loto_Tool : DO {
    ROW_BEGIN(DO_OC_Template_Header_Loto_Tool, DO);
    FIELD(QString, template_header_loto_tool_uid, .key = true);
    FIELD(QString, template_header_uid);
    FIELD(QString, loto_tool_uid);
    FIELD(int, template_header_loto_tool_order, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

struct DO_OC_Template_Header_Personal_Protective_Equipment : DO {
    ROW_BEGIN(DO_OC_Template_Header_Personal_Protective_Equipment, DO);
    FIELD(QString, template_header_personal_protective_equipment_uid, .key = true);
    FIELD(QString, template_header_uid);
    FIELD(QString, template_status_uid);
    FIELD(QString, personal_protective_equipment_uid);
    FIELD(int, template_header_personal_protective_equipment_order, .tolerant = true);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();
};

/// An item of protective equipment that the photo check looks for.
struct DO_OC_Epi : DO, IListable2 {
    ROW_BEGIN(DO_OC_Epi, DO);
    FIELD(QString, epi_uid, .key = true);
    FIELD(QString, epi_code);
    FIELD(QString, tag_digital_hub); ///< the label that the detector reports for it
    FIELD(QString, epi_description);
    FIELD(bool, detectable, .tolerant = true);
    FIELD(QString, epi_img_uid);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(Repository_Status, repository_status);
    FIELD(bool, selected, .tolerant = true);
    ROW_END();

    QString Get_UID() const override { return epi_uid; }
    QString Get_Text() const override { return epi_description; }
};

/// A lock-out/tag-out tool.
struct DO_OC_Loto_Tool : DO, IListable2 {
    ROW_BEGIN(DO_OC_Loto_Tool, DO);
    FIELD(QString, loto_tool_uid, .key = true);
    FIELD(QString, loto_tool_name);
    FIELD(QString, loto_tool_description);
    FIELD(QString, loto_tool_img_uid);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(Repository_Status, repository_status);
    FIELD(bool, selected, .tolerant = true);
    ROW_END();

    QString Get_UID() const override { return loto_tool_uid; }
    QString Get_Text() const override { return loto_tool_name; }
};

/// The second catalogue of protective equipment. It is downloaded with its pictures, and no screen lists it.
struct DO_OC_Personal_Protective_Equipment : DO, IListable2 {
    ROW_BEGIN(DO_OC_Personal_Protective_Equipment, DO);
    FIELD(QString, personal_protective_equipment_uid, .key = true);
    FIELD(QString, personal_protective_equipment_name);
    FIELD(QString, personal_protective_equipment_description);
    FIELD(QString, personal_protective_equipment_img);
    FIELD(QString, personal_protective_equipment_code);
    FIELD(bool, enabled, .tolerant = true);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    FIELD(Repository_Status, repository_status);
    FIELD(bool, selected, .tolerant = true);
    ROW_END();

    QString Get_UID() const override { return personal_protective_equipment_uid; }
    QString Get_Text() const override { return personal_protective_equipment_name; }
};

/// Made on the device: the pictures of the lock-out tools and of the protective equipment, as one download group.
struct DO_OC_EPI_Group : DO, IListable2 {
    static inline const QString name = "LOTO - EPIS";

    ROW_BEGIN(DO_OC_EPI_Group, DO);
    FIELD(QString, epi_group_uid, .key = true);
    FIELD(QString, epi_group_name);
    FIELD(Repository_Status, repository_group_status);
    FIELD(bool, selected);
    ROW_END();

    QString Get_UID() const override { return epi_group_uid; }
    QString Get_Text() const override { return epi_group_name; }
};

/// A Maximo classification that a template proposes, for one technology, to the pending jobs raised from its steps.
struct DO_Template_Header_Classification : DO, IListable2 {
    ROW_BEGIN(DO_Template_Header_Classification, DO);
    FIELD(QString, template_header_classification_id);
    FIELD(QString, template_header_classification_uid, .key = true);
    FIELD(QString, template_header_uid);
    FIELD(QString, classification);
    FIELD(QString, machine_template_uid);
    FIELD(QString, description_classification_child);
    FIELD(QString, description_classification_parent);
    FIELD(QString, classification_parent);
    FIELD(QString, enabled);
    FIELD(QString, created_at);
    FIELD(QString, changed_at);
    ROW_END();

    QString Get_UID() const override { return template_header_classification_uid; }
    QString Get_Text() const override { return classification; }
};

/// An option of the filter by report state. It is never stored.
struct DO_OC_Status {
    QString status_uid;
    QString status_name;
};
