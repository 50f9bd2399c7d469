/*
 * Declares the one call that registers the closing pop-ups' templates.
 */
#pragma once

class Modules;

void install_checklist_closing(Modules& modules);
