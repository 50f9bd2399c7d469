#pragma once

#include <functional>

/// Registry entry: empties a catalogue, with its download marks, that every accepted online login downloads whole.
struct Emptied_At_Login {
    std::function<void()> empty;
};

/// Where a successful login leads.
enum class After_Login {
    site_selection, ///< online, with a new installation, version, user or profile
    downloads,
};

/// Registry entry: takes over from a successful login, while the login scene is still open.
struct Login_Continuation {
    After_Login step;
    std::function<void()> start;
};
