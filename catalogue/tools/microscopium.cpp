// 56 Microscopium: its record is not built in yet, so the show plays nothing for it.
#include "catalogue/record_files.h"

namespace catalogue::records {

const player::ConstellationRecord* microscopium()
{
    return nullptr;
}

} // namespace catalogue::records
