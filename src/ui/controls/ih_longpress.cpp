/*
 * Times a press with a routine that the next press, a release or a drag stops.
 */
#include "ui/controls/ih_longpress.h"

void IH_LongPress::pointer_down() {
    cancel();
    holding_ = hold();
}

void IH_LongPress::pointer_up() {
    cancel();
    Notify_Mediator("ONUP");
}

Routine IH_LongPress::hold() {
    co_await wait(std::chrono::milliseconds(1001));
    Notify_Mediator("LONGPRESS");
}
