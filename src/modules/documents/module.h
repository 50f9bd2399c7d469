#pragma once

class Modules;

/// The documents and alarms that are attached to the asset structure.
void install_documents(Modules& modules);
