#pragma once

class Modules;

/// Signs up every folder that this application is made of.
void install_modules(Modules& modules);
