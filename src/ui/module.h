/*
 * Declares the call that registers the interface's templates with a Modules.
 */
#pragma once

class Modules;

void install_ui(Modules& modules);
