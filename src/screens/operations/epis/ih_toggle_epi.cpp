/*
 * Flips the state, keeping the tick's visibility equal to check_.
 */
#include "screens/operations/epis/ih_toggle_epi.h"

void IH_Toggle_Epi::tgl_Epi() {
    img_Check.set_visible(!check_);
    check_ = !check_;
}
