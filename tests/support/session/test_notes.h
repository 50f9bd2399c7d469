#pragma once

#include "net/unsent/unsent_work.h"

class Modules;

/// A store-and-forward module of one table, for tests of whatever counts and sends unsent work. It passes for the
/// checklists.
namespace Test_Notes {

/// Where the notes are sent.
inline constexpr char path[] = "echo";

void install(Modules& modules);

/// Stores a note, unsent.
void write(const QString& uid);
QStringList unsent();
/// Sent or not.
int stored();

} // namespace Test_Notes
