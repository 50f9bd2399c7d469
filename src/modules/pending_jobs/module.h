/*
 * Entry point that adds everything pending jobs need to the registry.
 */
#pragma once

class Modules;

void install_pending_jobs(Modules& modules);
