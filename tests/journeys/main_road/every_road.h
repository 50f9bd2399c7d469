#pragma once

#include <QStringList>

/// Whether the day takes every request that the application can make, so that every point of the sweeps reaches it.
namespace Every_Road {

/// The paths of `src/net/endpoints.h` that none of those sent begins with, less those that no code sends, named in
/// every_road.cpp; and those of that list that are sent.
QStringList never_requested(const QStringList& sent);

} // namespace Every_Road
