/*
 * Declares the function that adds the network code's entries to the registry.
 */
#pragma once

class Modules;

void install_net(Modules& modules);
