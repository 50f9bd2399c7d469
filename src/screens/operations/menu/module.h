/*
 * Declares the call that adds the operations menu to Modules.
 */
#pragma once

class Modules;

void install_operations_menu(Modules& modules);
