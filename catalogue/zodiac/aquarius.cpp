// 11 Aquarius: its record is not built in yet, so the show plays nothing for it.
#include "catalogue/record_files.h"

namespace catalogue::records {

const player::ConstellationRecord* aquarius()
{
    return nullptr;
}

} // namespace catalogue::records
