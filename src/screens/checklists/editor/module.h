/*
 * Declares the one call that registers the editor's templates.
 */
#pragma once

class Modules;

void install_editor(Modules& modules);
