#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/technician.h"
#include "journeys/main_road/verdict.h"
#include "support/journey/field_journey.h"

/// A new device, a back end and the technician. A fixture, or a plain object for a test that needs several in turn.
class Main_Road : public Field_Journey {
public:
    Main_Road() { Safety_Round::prepare(backend); }

    /// Lets her work to the end, or as far as she gets, and gives the verdict.
    int play() {
        EXPECT_NO_THROW(technician.work());
        return verdict(backend);
    }

    Technician technician{*this, backend.hand_off()};

private:
    void TestBody() override {}
};
