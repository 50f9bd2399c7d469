#pragma once

#include "ui/capture/image_tools.h"

namespace IH_Open_Camera {

/// Asks for one photo of at most 1024 pixels a side: from the system's camera application, or else from our own
/// panel, or, on a machine without a camera, from a picture file.
///
/// The camera application is asked even when the camera's permission is refused, and the user is told when it then
/// fails, as for any failure of the camera. Nothing is answered when the user gives up, when the scene has changed
/// meanwhile, or when a later request has replaced this one.
void Open_Camera(Snapshot_Response snapshot_Response);

} // namespace IH_Open_Camera
