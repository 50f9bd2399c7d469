#pragma once

#include "support/demo_checklists/demo_checklists.h"
#include "support/journey/field_journey.h"

/// A journey through the checklists of the stand-in's fleets.
class Checklist_Journey : public Field_Journey {
public:
    using Field_Journey::Field_Journey;

    /// From home, or from the launcher if the application is not running.
    void open_menu();
    /// Opens the menu, fetches what the checklist lacks, and taps it.
    void open_checklist(const Fleet_Checklist& checklist);

    // In the menu
    Screen_Area cell(const Fleet_Checklist& checklist) { return page().inside("cell " + checklist.uid); }
    void tap_cell(const Fleet_Checklist& checklist) { cell(checklist).tap("txt_CheckList_Name"); }
    /// Brings its questions and its pictures onto the device, without the screens that do so.
    void fetch(const Fleet_Checklist& checklist);

    /// Before it is downloaded: the checklist is for that turbine of the fleet, named as the server names it.
    void move_to_turbine(const Fleet_Checklist& checklist, const QString& turbine);
};
