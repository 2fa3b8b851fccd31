#include "catalogue/catalogue.h"

#include "catalogue/record_files.h"

#include <algorithm>
#include <array>
#include <vector>

namespace catalogue {
namespace {

constexpr int kFirstNumber = 1;
constexpr int kLastNumber = 80;

struct Index {
    std::array<const player::ConstellationRecord*, kLastNumber + 1> byNumber{};
    std::vector<const player::ConstellationRecord*> inOrder;
};

// Gathers the records of every group file once, on first use.
const Index& index()
{
    static const Index built = [] {
        Index result;
        using RecordFile = const player::ConstellationRecord* (*)();
#define VELMORA_LIST_RECORD_FILE(function) &records::function,
        constexpr RecordFile files[] = {VELMORA_CATALOGUE_RECORD_FILES(VELMORA_LIST_RECORD_FILE)};
#undef VELMORA_LIST_RECORD_FILE
        for (RecordFile file : files) {
            if (const player::ConstellationRecord* record = file())
                result.inOrder.push_back(record);
        }
        // Every record is listed, so a number given twice or out of range
        // shows in the list (the catalogue's tests look for it); lookup by
        // number takes the first record of a number.
        std::stable_sort(result.inOrder.begin(), result.inOrder.end(),
                         [](const auto* a, const auto* b) { return a->Number < b->Number; });
        for (const player::ConstellationRecord* record : result.inOrder) {
            const int number = record->Number;
            if (number >= kFirstNumber && number <= kLastNumber &&
                result.byNumber[static_cast<std::size_t>(number)] == nullptr)
                result.byNumber[static_cast<std::size_t>(number)] = record;
        }
        return result;
    }();
    return built;
}

} // namespace

const player::ConstellationRecord* findRecord(int number)
{
    if (number < kFirstNumber || number > kLastNumber)
        return nullptr;
    return index().byNumber[static_cast<std::size_t>(number)];
}

std::span<const player::ConstellationRecord* const> allRecords()
{
    return index().inOrder;
}

} // namespace catalogue
