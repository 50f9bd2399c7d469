#pragma once

#include <QString>

/// The facts about the device, in the words in which the back end takes them.
namespace API_Device {

QString Device_Id();
/// 33 when the system's description does not give one.
int Android_API_Version();
/// The permission to read pictures, whose name depends on that level.
QString storage_permission();
/// "es_ES", "en_EN", or the English name of any other language.
QString Device_Language();
/// The back end demands a token for push notifications, which the application does not use.
QString Device_Token_Push();
QString Device_Os();
QString Device_OS_Version();
QString Device_Brand();
QString Device_Model();

} // namespace API_Device
