#pragma once

// A route names the ancestors of a node of a tree: "Wind farm >> Turbine >> Gearbox". Its parts are gathered on the way
// up, so the nearest comes first, and each but the topmost begins with the separator.

#include <QStringList>

QStringList route_parts(QStringList nearest_first, const QString& separator);

/// The route as it is read, from the top down. Without parts it is empty.
QString route_text(const QStringList& parts);
