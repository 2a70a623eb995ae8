#include "random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace kickdeck {

int Random::between(int a, int b) {
    return static_cast<int>(std::floor((b - a + 1) * next() + a));
}

SystemRandom::SystemRandom() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

SystemRandom::SystemRandom(unsigned long long seed) : engine_(seed), fixedSeed_(true) {}

double SystemRandom::next() {
    // 53 random bits: every double in [0, 1) on the grid, never 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

void SystemRandom::reseed() {
    // The new seed is taken from the engine's own output, with fresh entropy
    // mixed in, so the sequence goes on rather than restarting where an
    // earlier seed from the same clock tick would have put it. A fixed-seed
    // generator stays repeatable and keeps only its own output.
    const auto a = engine_();
    const auto b = engine_();
    if (fixedSeed_) {
        std::seed_seq seq{static_cast<unsigned>(a), static_cast<unsigned>(a >> 32),
                          static_cast<unsigned>(b), static_cast<unsigned>(b >> 32)};
        engine_.seed(seq);
        return;
    }
    std::random_device device;
    const auto tick = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<unsigned>(a),    static_cast<unsigned>(a >> 32),
                      static_cast<unsigned>(b),    static_cast<unsigned>(b >> 32),
                      static_cast<unsigned>(tick), device()};
    engine_.seed(seq);
}

double ScriptedRandom::next() {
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
