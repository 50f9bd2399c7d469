#pragma once

#include "screens/operations/filters/gh_filter_oc.h"
#include "screens/operations/menu/gh_oc_menu.h"
#include "screens/shell/header/gh_ruta.h"

/// The entry of the critical operations: their menu, with the checks that a template or a report is on the device
/// before it is opened, and the information on a template.
class SH_OC_Menu : public Handler, public In_Scene<SH_OC_Menu> {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(GH_Filter_OC, filter)
    CONTROL(GH_OC_Menu, menu)

    /// Whether the signed-in user does the full service, who works without a work order.
    static bool full_service_user();

    // What must be on the device: see DAO_OC.
    static bool Is_OC_Downloaded(const QString& template_header_uid);
    static bool Is_OC_Inprogress_EPI_Downloaded(const QString& template_header_uid);
    static bool Is_OC_Downloaded_Report_Header_Images(const QString& report_header_uid);
    static bool Is_OC_Inprogress_Downloaded(const QString& report_header_uid);

    static void Open_Document(int repository_id);
    /// The steps of the template by group, in their order.
    static void Show_Steps_Info(const QString& template_header_uid);
    /// Its change notes.
    static void Show_Version_Info(const QString& template_header_uid);

private:
    void Start() override;
    void attach_filter();
};
