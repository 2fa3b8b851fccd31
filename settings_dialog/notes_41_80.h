#pragma once

#include "settings_dialog/constellation_notes.h"

#include <span>

namespace settings_dialog {

// The notes entries of constellations 41 to 80, in number order.
std::span<const ConstellationNote> notes41to80();

} // namespace settings_dialog
