// 59 Antlia: its record is not built in yet, so the show plays nothing for it.
#include "catalogue/record_files.h"

namespace catalogue::records {

const player::ConstellationRecord* antlia()
{
    return nullptr;
}

} // namespace catalogue::records
