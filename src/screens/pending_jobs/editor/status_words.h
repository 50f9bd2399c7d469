#pragma once

#include <QString>

/// The name of a job's status in the user's language; the code itself when the master does not have it.
QString status_text(const QString& code);
