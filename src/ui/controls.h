#pragma once

// Everything that a handler declares with CONTROL.

#include "ui/controls/button.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/progress.h"
#include "ui/controls/toggle.h"
