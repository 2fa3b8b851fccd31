#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace settings_dialog {

// The ten category texts the load puts in the category box, in box order.
// The hero category "英雄星座" is appended only when the loaded settings fix
// the heroes.
QStringList baseCategoryTexts();
QString heroCategoryText();

// The constellation numbers whose display strings the constellation box
// lists for a category text, in list order: the members of the group that
// are not heroes in number order, then the group's hero when `heroFixed`
// ("全て" and "ランダム": all 75 others, then the five heroes when
// `heroFixed`; "英雄星座": the five heroes always). std::nullopt for a text
// that is none of the eleven category texts (compared exactly).
std::optional<std::vector<int>> categoryMembers(const QString& text, bool heroFixed);

} // namespace settings_dialog
