/*
 * Declares the call that registers the checklist screens.
 */
#pragma once

class Modules;

void install_checklists_screens(Modules& modules);
