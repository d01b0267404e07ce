#pragma once

// What is drawn behind what in a level, from the back to the front.
namespace brinco::game::depth {

inline constexpr int kFarScenery = 110;
inline constexpr int kZoneEffect = 100;
inline constexpr int kScenery = 90;
inline constexpr int kMote = 80;
inline constexpr int kSign = 70;
inline constexpr int kGate = 60;
inline constexpr int kHazard = 50;
inline constexpr int kBlock = 40;
inline constexpr int kFloor = 30;
inline constexpr int kItem = 20;
inline constexpr int kTrail = 10;
inline constexpr int kVehicle = 0;
inline constexpr int kBurst = -10;
inline constexpr int kScreenGlow = -20;
inline constexpr int kBanner = -30;
inline constexpr int kTouchMark = -40;

}  // namespace brinco::game::depth
