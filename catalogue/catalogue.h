#pragma once

#include "player/record.h"

#include <span>

namespace catalogue {

// The record of constellation `number`, or nullptr when the number is outside
// 1 to 80 or its record has not been built in.
const player::ConstellationRecord* findRecord(int number);

// Every built-in record, in number order.
std::span<const player::ConstellationRecord* const> allRecords();

} // namespace catalogue
