#pragma once

class Modules;

/// Signs up the system tables, and the one that holds the log's switches as their source.
void install_db(Modules& modules);
