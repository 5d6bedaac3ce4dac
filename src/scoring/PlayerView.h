// What the enemies and the scoring see of the player's plane: its health, the
// move states that change how a contact counts, the hit slow-down, the score
// and the rectangle of the world on its screen. The player's behaviour fills
// it in; the enemies find it on the player's object with getComponent, so
// they never depend on the whole player class.
#pragma once

namespace scoring {

// The visible rectangle around the player's plane, in world units, as of the
// player's last frame.
struct CameraBounds {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

// The move states that decide what an enemy contact does.
struct MoveStates {
    // Hidden in smoke: enemies pass through without harm either way.
    bool smokeying = false;
    // Dashing with the spike: a rammed enemy plane dies.
    bool spiking = false;
    // Inside the pulse: enemy planes cannot ram the plane.
    bool pulsing = false;
};

class PlayerView {
  public:
    virtual ~PlayerView() = default;

    // Below 0 the run is over; exactly 0 still flies.
    virtual float currentHealth() const = 0;
    // Subtracts `amount` from the health, with no floor: a hit may take the
    // plane below 0, which is what ends the run.
    virtual void takeDamage(float amount) = 0;
    virtual MoveStates moveStates() const = 0;
    // A hit: the game drops into slow motion and recovers from it over time.
    virtual void damageslomo() = 0;
    virtual int currentScore() const = 0;
    // Adds `add` points to the score (any sign; kills and combos give positive ones).
    virtual void addscore(int add) = 0;
    virtual CameraBounds cameraBounds() const = 0;
};

}  // namespace scoring
