#include "random.h"

#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>

namespace kickdeck {

int Random::between(int a, int b) {
    return static_cast<int>(std::floor((b - a + 1) * next() + a));
}

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

SystemRandom::SystemRandom() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    seedFrom(seed);
}

SystemRandom::SystemRandom(unsigned long long seed) : fixedSeed_(true) {
    seedFrom(seed);
}

void SystemRandom::seedFrom(std::uint64_t seed) {
    for (auto& word : state_)
        word = splitmix64(seed);
}

std::uint64_t SystemRandom::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double SystemRandom::next() {
    // 53 random bits: every double in [0, 1) on the grid, never 1.
    return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0);
}

void SystemRandom::reseed() {
    // Fresh bits are folded into the running state rather than replacing it,
    // so the sequence goes on instead of restarting where an earlier seed from
    // the same clock tick would have put it. A fixed-seed generator folds in
    // only a counter and stays repeatable.
    std::uint64_t mix = ++reseeds_;
    if (!fixedSeed_)
        mix ^= static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count()) *
               0x9E3779B97F4A7C15ull;
    mix ^= nextBits();
    for (auto& word : state_)
        word ^= splitmix64(mix);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_[0] = 1;
}

bool SystemRandom::saveState(RandomState& state) const {
    for (int i = 0; i < 4; ++i)
        state.words[i] = state_[i];
    state.reseeds = reseeds_;
    return true;
}

bool SystemRandom::restoreState(const RandomState& state) {
    // xoshiro256** never leaves the all-zero state and never reaches it.
    if ((state.words[0] | state.words[1] | state.words[2] | state.words[3]) == 0)
        return false;
    for (int i = 0; i < 4; ++i)
        state_[i] = state.words[i];
    reseeds_ = state.reseeds;
    return true;
}

void ScriptedRandom::fallBackTo(unsigned long long seed) {
    fallback_ = std::make_unique<SystemRandom>(seed);
}

double ScriptedRandom::next() {
    if (values_.empty() && fallback_)
        return fallback_->next();
    if (values_.empty())
        throw std::logic_error("ScriptedRandom: no scripted draw left");
    double r = values_.front();
    values_.pop_front();
    return r;
}

void ScriptedRandom::pushBetween(int a, int b, int value) {
    values_.push_back((value - a + 0.5) / (b - a + 1));
}

Random& processRandom() {
    static SystemRandom instance;
    return instance;
}

} // namespace kickdeck
