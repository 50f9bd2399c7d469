#pragma once

#include <functional>

class QObject;

// Registry entries through which the other screens appear in the header, on the home screen and in the settings.

/// The entries of the menu that carry a badge.
enum class Menu_Entry { documents, checklists, operations, support, notifications, conflicts };

/// How many things wait behind an entry of the menu. The counts of one entry add up.
struct Menu_Badge {
    Menu_Entry entry;
    std::function<int()> count;
};

/// How many of a module's documents, images and photos are not on the device yet.
struct Pending_Downloads {
    std::function<int()> count;
};

/// How much of the user's work is still unsent.
struct Unsent_Check {
    /// How many items of her work wait: the badge of the home screen's transfers, and above 0 the header's red cloud.
    std::function<int()> count;
    /// Keeps the profile from being reconfigured.
    std::function<bool()> Exist_Pendings_Elements;
};

/// What the cloud button and the menu's download entry open. Without one they are disabled.
struct Cloud_Action {
    std::function<void()> open;
};

/// Whether a critical operation has been begun and not finished.
struct Operation_In_Progress {
    std::function<bool()> exists;
};

/// Runs when the home scene starts, before the release notes are shown. `home` lives as long as the scene.
struct On_Home_Start {
    std::function<void(QObject* home)> run;
};

/// Runs when the menu starts, on the home screen and in the settings, before it is painted.
struct On_Menu_Start {
    std::function<void()> run;
};
