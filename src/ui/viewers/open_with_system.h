#pragma once

#include <QString>

/// Hands a file of the data folder to the application that the system has for its kind. When none takes it, she
/// is told so in her language, and the system's own reason goes to the log.
namespace Open_With_System {

/// Whether an application took it.
bool open(const QString& path);

} // namespace Open_With_System
