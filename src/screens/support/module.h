/*
 * Declares the one call that registers the support screens.
 */
#pragma once

class Modules;

void install_support_screens(Modules& modules);
