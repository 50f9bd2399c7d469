#pragma once

// Rows with what the screens show beside them: pictures, the current step of a report. None is stored; what is
// written back is always the base row.

#include "modules/operations/rows/report_rows.h"

#include <QByteArray>

struct VDO_OC_Epi : DO_OC_Epi {
    ROW_BEGIN(VDO_OC_Epi, DO_OC_Epi);
    FIELD(QByteArray, binary, .stored = false);    ///< Base64 of its picture
    FIELD(int, detection_Status, .stored = false); ///< 0 not looked at yet, 1 found, 2 not found
    ROW_END();
};

struct VDO_OC_Loto_Tool : DO_OC_Loto_Tool {
    ROW_BEGIN(VDO_OC_Loto_Tool, DO_OC_Loto_Tool);
    FIELD(QByteArray, binary, .stored = false);
    ROW_END();
};

struct VDO_OC_Personal_Protective_Equipment : DO_OC_Personal_Protective_Equipment {
    ROW_BEGIN(VDO_OC_Personal_Protective_Equipment, DO_OC_Personal_Protective_Equipment);
    FIELD(QByteArray, binary, .stored = false);
    ROW_END();
};

struct VDO_OC_Template_Row : DO_OC_Template_Row {
    ROW_BEGIN(VDO_OC_Template_Row, DO_OC_Template_Row);
    FIELD(QByteArray, binary, .stored = false); ///< Base64 of its illustration
    FIELD(QString, template_group_description, .stored = false);
    ROW_END();
};

struct VDO_OC_Report_Header : DO_OC_Report_Header {
    ROW_BEGIN(VDO_OC_Report_Header, DO_OC_Report_Header);
    FIELD(QString, total_rows, .stored = false);
    FIELD(QString, actual_Row_Number, .stored = false);        ///< may pass the total once every step is answered
    FIELD(QString, report_group_description, .stored = false); ///< of the current phase
    FIELD(QString, machine_code, .stored = false);
    ROW_END();
};

struct VDO_OC_Report_Row : DO_OC_Report_Row {
    ROW_BEGIN(VDO_OC_Report_Row, DO_OC_Report_Row);
    FIELD(QString, binary_Uid, .stored = false); ///< its image's record, when the image is on the device
    FIELD(QByteArray, binary_photo, .stored = false);
    FIELD(QByteArray, binary_signature, .stored = false);
    FIELD(bool, not_done, .stored = false); ///< it carries a comment
    FIELD(QString, group_description, .stored = false);
    ROW_END();
};
