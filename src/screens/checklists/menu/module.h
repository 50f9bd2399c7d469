/*
 * Declares the call that registers the checklist menu with the module registry.
 */
#pragma once

class Modules;

void install_checklist_menu(Modules& modules);
