// What the game-over rewards reach of the run: whether its one reward is
// used, its score, the player's side of a continue and the coin payout. The
// player's behaviour fills it in and the rewards find it on the player's
// object, so they never depend on the player, the spawners or the coins.
#pragma once

namespace progression {

class RewardedRun {
  public:
    virtual ~RewardedRun() = default;

    // `continuedGame`: a continue or a doubling has been used in this run.
    virtual bool rewardUsed() const = 0;
    virtual void markRewardUsed() = 0;
    virtual int runScore() const = 0;
    // The run resumes: full health and energy at the slow-motion speed, the
    // game's bars and buttons back, the stick centred, the sky cleared of
    // enemy planes on screen and of every missile, only the points from here
    // on paid at the next game over, the banner asked for again, and the
    // reward used.
    virtual void continueRun() = 0;
    // Launches `count` coins towards the money (none for 0 or less).
    virtual void payCoins(int count) = 0;
};

}  // namespace progression
