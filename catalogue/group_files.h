#pragma once

#include "player/record.h"

#include <span>

// The group files of the catalogue. Each file defines, in namespace
// catalogue::groups, one function that returns its records, e.g.
//   std::span<const player::ConstellationRecord> zodiacRecords();
// Listing the function here, one line per file, declares it and lets the
// catalogue gather its records.
#define VELMORA_CATALOGUE_GROUP_FILES(GROUP) \
    GROUP(zodiacRecords)                     \
    /* end of the list */

namespace catalogue::groups {

#define VELMORA_DECLARE_GROUP_FILE(function) std::span<const player::ConstellationRecord> function();
VELMORA_CATALOGUE_GROUP_FILES(VELMORA_DECLARE_GROUP_FILE)
#undef VELMORA_DECLARE_GROUP_FILE

} // namespace catalogue::groups
