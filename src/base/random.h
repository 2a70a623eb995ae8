#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>

namespace kickdeck {

// Where a generator stands in its sequence, so a kept championship goes on
// with the very draws it would have had.
struct RandomState {
    std::uint64_t words[4] = {};
    std::uint64_t reseeds = 0;
};

// The game's source of chance: r uniform in [0, 1). Logic takes a Random& so
// tests can script the exact draws.
class Random {
  public:
    virtual ~Random() = default;

    // The next r in [0, 1).
    virtual double next() = 0;
    // Where the game "re-seeds from the clock". Never restarts or repeats the
    // sequence; a scripted generator ignores it.
    virtual void reseed() {}

    // The integer part of (b - a + 1) * r + a: uniform from a to b.
    int between(int a, int b);

    // Where the sequence stands, for a generator that can say; a scripted
    // one cannot, and goes on with its script.
    virtual bool saveState(RandomState&) const { return false; }
    // Goes on from a saved place; false when the state cannot be taken.
    virtual bool restoreState(const RandomState&) { return false; }
};

// The process's generator, seeded once from real entropy.
class SystemRandom : public Random {
  public:
    SystemRandom();
    explicit SystemRandom(unsigned long long seed); // repeatable, for the simulator and tests
    double next() override;
    void reseed() override;
    // Only the place in the sequence moves: a generator seeded from real
    // entropy stays one that mixes in the clock, a fixed-seed one stays
    // repeatable.
    bool saveState(RandomState& state) const override;
    bool restoreState(const RandomState& state) override;

  private:
    std::uint64_t nextBits();
    void seedFrom(std::uint64_t seed);

    // xoshiro256**: small and fast to re-seed, which the game does often.
    std::uint64_t state_[4] = {};
    std::uint64_t reseeds_ = 0;
    bool fixedSeed_ = false;
};

// Plays back a list of r values (a test's draws). Running out is a test bug
// and throws std::logic_error, unless a fallback seed was given: then the
// draws go on from that fixed-seed sequence, so a test or gallery page
// scripts only the draws it is about.
class ScriptedRandom : public Random {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

    double next() override;
    void push(double r) { values_.push_back(r); }
    // Queues the r that makes between(a, b) give `value`.
    void pushBetween(int a, int b, int value);
    std::size_t remaining() const { return values_.size(); }
    void fallBackTo(unsigned long long seed);

  private:
    std::deque<double> values_;
    std::unique_ptr<SystemRandom> fallback_;
};

// The one generator for the whole process.
Random& processRandom();

} // namespace kickdeck
