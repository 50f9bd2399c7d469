#pragma once

#include "journeys/main_road/alert_task.h"
#include "journeys/main_road/conflict_task.h"
#include "journeys/main_road/desk_answers.h"
#include "journeys/main_road/disabled_report.h"
#include "journeys/main_road/download_verdict.h"
#include "journeys/main_road/in_flight.h"
#include "journeys/main_road/maximo_refresh.h"
#include "journeys/main_road/notice_task.h"
#include "journeys/main_road/offline_login.h"
#include "journeys/main_road/operation_round.h"
#include "journeys/main_road/record_check.h"
#include "journeys/main_road/resends.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/step_job_task.h"
#include "journeys/main_road/support_tasks.h"
#include "journeys/main_road/technician.h"
#include "journeys/main_road/verdict.h"
#include "support/journey/field_journey.h"
#include "support/session/lost_signal.h"

/// A new device, a back end and the technician. A fixture, or a plain object for a test that needs several in turn.
class Main_Road : public Field_Journey {
public:
    /// Who takes the device from her at the end of her day.
    static inline const Test_User& successor = Users::marcos;

    Main_Road() {
        Safety_Round::prepare(backend);
        Operation_Round::prepare(backend);
        Step_Job_Task::prepare(backend);
        Disabled_Report::prepare(backend);
        Maximo_Refresh::prepare(backend);
        Support_Tasks::prepare(backend);
        Desk_Answers::prepare(backend);
        Notice_Task::prepare();
        Offline_Login::prepare();
        Alert_Task::prepare();
        Conflict_Task::prepare(backend);
        Resends::prepare(backend);
        In_Flight::prepare();
        Record_Check::forget_taps();
        technician.before_hand_over = [this] {
            Download_Verdict::take(backend);
            Disabled_Report::look_at_the_device(backend);
            Notice_Task::note_what_was_taken();
        };
        Operation_Round::before_throwing_away = [this] { Download_Verdict::look_at_the_report(backend); };
        In_Flight::hold_at_the_base(technician, backend);
        tell_the_server_of_each_lost_signal(device, backend);
    }

    /// Lets her work to the end, or as far as she gets, and gives the verdict, with what the printer holds.
    Losses play() {
        EXPECT_NO_THROW(technician.work());
        const Losses unprinted = Operation_Round::lost_on_printer(*this);
        EXPECT_TRUE(unprinted.empty()) << unprinted.to_json().dump();
        return verdict(backend) += unprinted;
    }

    Technician technician{*this, backend.hand_off(), successor, backend.hand_off(successor)};

private:
    void TestBody() override {}
};
