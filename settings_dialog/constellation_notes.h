#pragma once

#include <QString>
#include <span>

namespace settings_dialog {

// The display string of constellation `number` (1 to 80) in the dialog's
// constellation lists; it is also the key of the constellation's notes.
// Empty for a number outside 1 to 80.
QString ListItem(int number);

// The constellation whose display string is exactly `item`, or 0.
int numberOfListItem(const QString& item);

// The myth and astronomy notes of one constellation, one list-box row each
// (UTF-8, shown exactly as stored).
struct ConstellationNote {
    int number = 0;  // constellation number; the key is ListItem(number)
    std::span<const char* const> MythLines;
    std::span<const char* const> AstronomyLines;
};

// The 80 entries in constellation-number order.
std::span<const ConstellationNote> ConstellationNotes();

// The entry whose key (display string) is exactly `key`, or nullptr.
const ConstellationNote* findNote(const QString& key);

} // namespace settings_dialog
