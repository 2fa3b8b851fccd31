#pragma once

#include "settings_dialog/constellation_notes.h"

#include <span>

namespace settings_dialog {

// The notes entries of constellations 1 to 40, in number order.
std::span<const ConstellationNote> notes1to40();

} // namespace settings_dialog
