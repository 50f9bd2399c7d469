#pragma once

#include "modules/operations/rows/view_rows.h"

class GH_OC_Menu;

/// What the cells of the critical-operation menu do, with the questions and refusals on the way. They are not the
/// cells', since a dialog outlives the cell that opened it.
namespace OC_Menu_Actions {

/// A new report of the template, once the template's pictures and its document are on the device.
void start(const DO_OC_Template_Header& chosen);

/// Takes a report up again where it stands, once its pictures, photos and document are on the device.
void resume(const QString& report_header_uid);

/// Asks, and gives the report up: the server is told, and it leaves every tab at once.
void cancel(GH_OC_Menu& menu, const QString& report_header_uid);

/// Asks, and takes a report that the server wholly has off the device.
void remove_sent(GH_OC_Menu& menu, const QString& report_header_uid);

/// The farm and the turbine of a report as the cells name them; empty when they are not stored.
QString wind_farm_name(const DO_OC_Report_Header& report);
QString turbine_name(const DO_OC_Report_Header& report);
/// A stored UTC date in the device's time, in the language's order; empty when it is none.
QString local_date(const QString& stored);

} // namespace OC_Menu_Actions
