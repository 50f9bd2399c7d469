/*
 * Declares the call that installs the sync screens; a forward declaration is enough for the
 * reference it takes.
 */
#pragma once

class Modules;

void install_sync_screens(Modules& modules);
