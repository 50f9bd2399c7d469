#pragma once

#include <QString>

namespace Shared {
/// The code of the job status that has this name in the current language; empty when none has.
QString Status_Translation(const QString& status);
} // namespace Shared
