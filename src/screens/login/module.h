/*
 * Declares the call that registers the login screens.
 */
#pragma once

class Modules;

void install_login_screens(Modules& modules);
