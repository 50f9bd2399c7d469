/*
 * Declares the one call that enters the shell's screens and counts in the registry.
 */
#pragma once

class Modules;

void install_shell_screens(Modules& modules);
