#pragma once

#include <QString>

/// Identifiers that are fixed in the back end.
namespace Shared {

// Checklists: kinds of answer
inline const QString Answer_Type_Desplegable = "8CBC5538-FD58-E811-80CC-005056BE187A";
inline const QString Answer_Type_Doble_Uid = "8DBC5538-FD58-E811-80CC-005056BE187A";
inline const QString Answer_Type_Tabla_Uid = "91BC5538-FD58-E811-80CC-005056BE187A";
inline const QString Answer_Type_Date = "93BC5538-FD58-E811-80CC-005056BE187A";
inline const QString Answer_Type_Alphanumeric_Uid = "94BC5538-FD58-E811-80CC-005056BE187A";

// Checklists: kinds of question
inline const QString Question_Type_Checkeo_Uid = "85962E60-FC58-E811-80CC-005056BE187A";
inline const QString Question_Type_Informa_Uid = "86962E60-FC58-E811-80CC-005056BE187A";
inline const QString Question_Type_QR_Uid = "89962E60-FC58-E811-80CC-005056BE187A";

// Checklists: layouts of a row
inline const QString Question_Row_Screen_Simple = "1266C570-15AD-E811-80D5-005056BE6D92";
inline const QString Question_Row_Screen_Doble_Uid = "4B49CA9B-15AD-E811-80D5-005056BE6D92";
inline const QString Question_Row_Screen_Doble_D_Tabla_Uid = "CF949FA8-15AD-E811-80D5-005056BE6D92";
inline const QString Question_Row_Screen_Simple_D_Uid = "919A4B93-15AD-E811-80D5-005056BE6D92";
inline const QString Question_Row_Screen_Simple_D_Tabla_Uid = "75695A89-15AD-E811-80D5-005056BE6D92";
inline const QString Question_Row_Screen_Tipo_1 = "916D6665-15AD-E811-80D5-005056BE6D92";

// Checklists: open, closed and suspended
inline const QString Answer_Header_Status_Uid_Abierto = "B069D4BF-DFBB-E811-80D5-005056BE6D92";
inline const QString Answer_Header_Status_Uid_Cerrado = "B169D4BF-DFBB-E811-80D5-005056BE6D92";
inline const QString Answer_Header_Status_Uid_Suspendido = "2005E674-9BC0-E811-80D5-005056BE6D92";

// Checklists: what a typed answer holds
inline const QString Question_Category_Substype_Uid_Text = "253AE3F2-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_Integer = "0565D0B4-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_One_Decimal = "0665D0B4-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_Two_Decimal = "5FA909BD-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_Three_Decimal = "1172913A-D3E2-EA11-80ED-005056BE9216";
inline const QString Question_Category_Substype_Uid_Hour = "0865D0B4-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_Date = "0765D0B4-D4BB-E811-80D5-005056BE6D92";
inline const QString Question_Category_Substype_Uid_Date_Hour = "0965D0B4-D4BB-E811-80D5-005056BE6D92";

// Checklists: priorities
inline const QString Question_Priority_O1 = "CAB85D31-19AD-E811-80D5-005056BE6D92";
inline const QString Question_Priority_O2 = "BBE0134D-19AD-E811-80D5-005056BE6D92";

// SAT requests: pending, assigned, in progress, closed, deleted, closing requested, cancelled
inline const QString Pendiente_Uid = "694B134A-71E5-E711-80CB-005056BE187A";
inline const QString Asignado_Uid = "6A4B134A-71E5-E711-80CB-005056BE187A";
inline const QString En_Proceso_Uid = "6B4B134A-71E5-E711-80CB-005056BE187A";
inline const QString Cerrada_Uid = "6C4B134A-71E5-E711-80CB-005056BE187A";
inline const QString Borrado_Uid = "9C8B2D5E-F649-E811-80CC-005056BE187A";
inline const QString Solicitud_de_Cierre_Uid = "BAB18757-B359-E811-80CC-005056BE187A";
inline const QString Cancelado_Uid = "FEA7BE98-DA60-E911-80DC-005056BE6D92";

// Critical operations
inline const QString Report_Status_Discharge = "E97FAE12-068C-E811-80D1-005056BE6D92";
inline const QString Report_Status_Commissioning = "EA7FAE12-068C-E811-80D1-005056BE6D92";
inline const QString Report_Status_Finished_OK = "EB7FAE12-068C-E811-80D1-005056BE6D92";
inline const QString Report_Status_Finished_No_OK = "EC7FAE12-068C-E811-80D1-005056BE6D92";
inline const QString Report_Status_Cancelled = "2D915F3B-4CA4-E811-80D3-005056BE6D92";
inline const QString Group_Type_Decommissioning = "502EF21C-FECA-E811-80D5-005056BE6D92";
inline const QString Group_Type_Commissioning = "512EF21C-FECA-E811-80D5-005056BE6D92";
inline const QString Template_Statud_Uid = "965D94EF-48A4-E811-80D3-005056BE6D92";

// Work orders
inline const QString OT_Closed_Status = "6";
inline const QString OT_Economically_Closed_Status = "16";
inline const QString OT_Blocked_Status = "7";

} // namespace Shared
