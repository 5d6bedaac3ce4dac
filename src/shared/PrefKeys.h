// Every key of the saved game state, once, with its type. Reads and writes go
// through these names, so a key is never misspelt and never read as another
// type (a stored value of the wrong type reads as absent).
#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

namespace shared {

template <typename T>
struct PrefKey {
    std::string_view name;
};
using IntKey = PrefKey<int>;
using FloatKey = PrefKey<float>;
using StringKey = PrefKey<std::string>;

inline int read(const platform::PreferenceStore& s, IntKey k) {
    return s.getInt(k.name);
}
inline float read(const platform::PreferenceStore& s, FloatKey k) {
    return s.getFloat(k.name);
}
inline const std::string& read(const platform::PreferenceStore& s, StringKey k) {
    return s.getString(k.name);
}
inline void write(platform::PreferenceStore& s, IntKey k, int v) {
    s.setInt(k.name, v);
}
inline void write(platform::PreferenceStore& s, FloatKey k, float v) {
    s.setFloat(k.name, v);
}
inline void write(platform::PreferenceStore& s, StringKey k, std::string_view v) {
    s.setString(k.name, v);
}
template <typename T>
bool has(const platform::PreferenceStore& s, PrefKey<T> k) {
    return s.hasKey(k.name);
}

namespace keys {
// Progress and shop.
inline constexpr IntKey money{"money"};
inline constexpr StringKey Plane{"Plane"};
inline constexpr StringKey Skin{"Skin"};
inline constexpr StringKey BoughtPlanes{"BoughtPlanes"};
inline constexpr StringKey SelectedSkin{"Selected Skin"};
inline constexpr IntKey NumberOfPlanes{"NumberOfPlanes"};
inline constexpr IntKey NumberOfSkins{"NumberOfSkins"};
inline constexpr StringKey HasIceDragon{"HasIceDragon"};
inline constexpr StringKey HasRedPhoenix{"HasRedPhoenix"};
inline constexpr StringKey LastAdWatched{"LastAdWatched"};
inline constexpr FloatKey Highscore{"Highscore"};
inline constexpr FloatKey Score{"Score"};
// Menu, settings and mode.
inline constexpr FloatKey menuinit{"menuinit"};
inline constexpr StringKey language{"language"};
inline constexpr StringKey atsetting{"atsetting"};
inline constexpr FloatKey bgmvolume{"bgmvolume"};
inline constexpr FloatKey sfxvolume{"sfxvolume"};
inline constexpr StringKey control{"control"};
inline constexpr StringKey automaticcontrol{"automaticcontrol"};
// How solid the floating stick is drawn (0.2 to 1); absent reads as fully solid.
inline constexpr FloatKey stickopacity{"stickopacity"};
inline constexpr StringKey gamemodeplayerpref{"gamemodeplayerpref"};
inline constexpr IntKey gamemodenum{"gamemodenum"};
inline constexpr IntKey planenum{"planenum"};
inline constexpr FloatKey init{"init"};
// Creative mode: the player's plane.
inline constexpr FloatKey Maxacc{"Maxacc"};
inline constexpr FloatKey Maxaccmin{"Maxaccmin"};
inline constexpr FloatKey Maxaccmax{"Maxaccmax"};
inline constexpr FloatKey Termvel{"Termvel"};
inline constexpr FloatKey Termvelmin{"Termvelmin"};
inline constexpr FloatKey Termvelmax{"Termvelmax"};
inline constexpr FloatKey Gravity{"Gravity"};
inline constexpr FloatKey Gravitymin{"Gravitymin"};
inline constexpr FloatKey Gravitymax{"Gravitymax"};
// Creative mode: homing missiles.
inline constexpr FloatKey MissileMaxacc{"MissileMaxacc"};
inline constexpr FloatKey MissileMaxaccmin{"MissileMaxaccmin"};
inline constexpr FloatKey MissileMaxaccmax{"MissileMaxaccmax"};
inline constexpr FloatKey MissileTermvel{"MissileTermvel"};
inline constexpr FloatKey MissileTermvelmin{"MissileTermvelmin"};
inline constexpr FloatKey MissileTermvelmax{"MissileTermvelmax"};
inline constexpr FloatKey MissileGravity{"MissileGravity"};
inline constexpr FloatKey MissileGravitymin{"MissileGravitymin"};
inline constexpr FloatKey MissileGravitymax{"MissileGravitymax"};
// Creative mode: enemy planes (slider bounds and the chosen sub-range).
inline constexpr FloatKey PlaneMaxaccmin{"PlaneMaxaccmin"};
inline constexpr FloatKey PlaneMaxaccmax{"PlaneMaxaccmax"};
inline constexpr FloatKey PlaneMaxaccrangemin{"PlaneMaxaccrangemin"};
inline constexpr FloatKey PlaneMaxaccrangemax{"PlaneMaxaccrangemax"};
inline constexpr FloatKey PlaneTermVelmin{"PlaneTermVelmin"};
inline constexpr FloatKey PlaneTermVelmax{"PlaneTermVelmax"};
inline constexpr FloatKey PlaneTermVelrangemin{"PlaneTermVelrangemin"};
inline constexpr FloatKey PlaneTermVelrangemax{"PlaneTermVelrangemax"};
inline constexpr FloatKey PlaneGravitymin{"PlaneGravitymin"};
inline constexpr FloatKey PlaneGravitymax{"PlaneGravitymax"};
inline constexpr FloatKey PlaneGravityrangemin{"PlaneGravityrangemin"};
inline constexpr FloatKey PlaneGravityrangemax{"PlaneGravityrangemax"};
}  // namespace keys

}  // namespace shared
