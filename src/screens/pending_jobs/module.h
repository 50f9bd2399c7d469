/*
 * Declares the call that registers the pending job screens.
 */
#pragma once

class Modules;

void install_pending_job_screens(Modules& modules);
