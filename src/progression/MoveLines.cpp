/*
 * Maps moves to caption ids through one fixed table, which the lookup by plane name also goes
 * through after finding the plane's move.
 */
#include "progression/MoveLines.h"

#include <array>
#include <utility>

namespace progression {

namespace {

using shared::Move;

constexpr std::array<std::pair<Move, std::string_view>, 9> kLines{{
    {Move::Boost, "MoveBoost"},
    {Move::Spike, "MoveSpike"},
    {Move::Pulse, "MovePulse"},
    {Move::Shotgun, "MoveShotgun"},
    {Move::Smokey, "MoveSmokey"},
    {Move::Katana, "MoveKatana"},
    {Move::Zappy, "MoveZappy"},
    {Move::IceDragon, "MoveIceDragon"},
    {Move::RedPhoenix, "MoveRedPhoenix"},
}};

}  // namespace

std::string_view moveLineId(Move move) {
    for (const auto& [m, id] : kLines) {
        if (m == move) return id;
    }
    // A move without a row in the table gives an empty id, the same answer as an unknown plane.
    return {};
}

std::string_view moveLineIdOfPlane(std::string_view plane) {
    const shared::PlaneEntry* entry = shared::findPlane(plane);
    return entry ? moveLineId(entry->move.move) : std::string_view();
}

}  // namespace progression
