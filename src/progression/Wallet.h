// What the gift chest pays into: the money read-out fills it in and the chest
// finds it on the read-out's object, so progression never depends on scoring.
#pragma once

namespace progression {

class Wallet {
  public:
    virtual ~Wallet() = default;
    // money += amount.
    virtual void addMoney(int amount) = 0;
};

}  // namespace progression
