#pragma once

// Every tag the game's code decides on. Content sets the same strings on its
// objects; code names a tag only through these constants.
namespace grumo::tags {

inline constexpr const char* kGrumo = "Grumo";
inline constexpr const char* kMovingObject = "MovingObject";  // a loose object with hit points
inline constexpr const char* kDestroyTrigger = "DestroyTrigger";
inline constexpr const char* kDropObject = "DropObject";
inline constexpr const char* kMovingBgObject = "MovingBgObject";  // a loose body without hit points
inline constexpr const char* kDestroyObject = "DestroyObject";
inline constexpr const char* kMDestroyObject = "MDestroyObject";
inline constexpr const char* kDestroyBgObject = "DestroyBgObject";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kRoof = "Roof";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kAutoLid = "AutoLid";
inline constexpr const char* kRoundTripBlock = "RoundTripBlock";
inline constexpr const char* kBullet = "Bullet";  // a thrown tool or one of its secondary objects
inline constexpr const char* kTargetMark = "TargetMark";
inline constexpr const char* kItem = "Item";  // a dropped material
inline constexpr const char* kDropItemCollector = "DropItemCollector";
inline constexpr const char* kChick = "Chick";  // the thrower
inline constexpr const char* kCard = "Card";
// Lobby
inline constexpr const char* kTripPrefab = "TripPrefab";              // the flying trip icon
inline constexpr const char* kTripPrefabDesPos = "TripPrefabDesPos";  // the chosen trip's destination marker
inline constexpr const char* kCookPrefab = "CookPrefab";              // a flying cooked dish
inline constexpr const char* kCookPrefabDesPos = "CookPrefabDesPos";  // where dishes land
inline constexpr const char* kToolPrefab = "ToolPrefab";              // a flying reward icon
inline constexpr const char* kToolPrefabDesPos = "ToolPrefabDesPos";  // the marked reward destination

}  // namespace grumo::tags

// Objects found by name. The collector is named as it is tagged.
namespace grumo::names {

inline constexpr const char* kDropItemCollector = tags::kDropItemCollector;

}  // namespace grumo::names
