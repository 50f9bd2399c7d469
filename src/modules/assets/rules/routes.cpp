/*
 * Turns names gathered from the bottom up into one line read from the top down.
 */
#include "modules/assets/rules/routes.h"

QStringList route_parts(QStringList nearest_first, const QString& separator) {
    // Stops before the last part, the topmost, which stays bare: Gearbox, Turbine, Farm become "
    // >> Gearbox", " >> Turbine", "Farm".
    for (qsizetype i = 0; i + 1 < nearest_first.size(); ++i)
        nearest_first[i].prepend(separator);
    return nearest_first;
}

QString route_text(const QStringList& parts) {
    QString text = "";
    for (const QString& part : parts)
        text.prepend(part);
    return text;
}
