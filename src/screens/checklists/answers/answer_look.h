#pragma once

#include <QString>

class Control;

/// Gives the control of a `Dot` the fill, the mark and the name of an answer's colour; an empty ring for none.
void show_dot(Control& dot, const QString& colour);

/// "OK", "NO OK" and so on.
QString colour_name(const QString& colour);
