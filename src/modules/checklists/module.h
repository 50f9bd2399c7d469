#pragma once

class Modules;

/// The inspection checklists: their questions and answers, and the photos and signature that go with them.
void install_checklists(Modules& modules);
