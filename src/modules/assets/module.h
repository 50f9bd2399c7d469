#pragma once

class Modules;

/// The asset structure with its spare parts, and Maximo's reference data.
void install_assets(Modules& modules);
