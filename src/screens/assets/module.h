/*
 * Declares the one call that registers the asset screens with `Modules`.
 */
#pragma once

class Modules;

void install_asset_screens(Modules& modules);
