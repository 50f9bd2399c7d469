#pragma once

struct Pending_Write_Data;

/// Maximo has confirmed the write, which now has its ticket. Its temporary links become links and are uploaded; or, if
/// it cancelled the job, the job is taken off its rows. Throws when a row to be linked is no longer on the device.
void settle_links_of(const Pending_Write_Data& write);
