#pragma once

class Modules;

/// Signs up the tables of the stored files.
void install_sync(Modules& modules);
