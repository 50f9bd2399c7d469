#pragma once

class Modules;

/// The scene in which a checklist is answered, with its filters and its pop-ups for a single value.
void install_answers(Modules& modules);
