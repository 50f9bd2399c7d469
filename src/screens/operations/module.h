/*
 * Declares one install function; Modules is forward-declared because only a reference is needed.
 */
#pragma once

class Modules;

void install_operation_screens(Modules& modules);
