/*
 * Declares the function that registers the protective equipment check's screens and detector.
 */
#pragma once

class Modules;

void install_epis(Modules& modules);
