#pragma once

#include <QString>

/// How a Maximo person is named to the user: by the first and last names that the device holds for the signed-in user
/// or for a colleague, or else by the code itself. Empty for no code.
QString person_name(const QString& personid);
