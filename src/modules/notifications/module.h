#pragma once

class Modules;

/// The communications that the back end addresses to the technician, their PDFs and their receipts.
void install_notifications(Modules& modules);
