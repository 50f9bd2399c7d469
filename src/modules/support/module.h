#pragma once

class Modules;

/// Technical-assistance requests to the support desk, and incidents for the IT service desk.
void install_support(Modules& modules);
