#pragma once

class Modules;

/// The critical operations: their templates and catalogues, the reports made from them, the protective-equipment
/// checks and their mails.
void install_operations(Modules& modules);
