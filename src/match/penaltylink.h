#pragma once

#include <filesystem>

#include "match/penaltydriver.h"
#include "match/penaltyfile.h"

namespace kickdeck {

class Random;

// How the match passes a penalty to the penalty game and takes the result
// back. The game goes through Files\Penalty.kdk; the simulator and the tests
// can play the kick in memory. Reading a missing or malformed result throws
// FileError.
class PenaltyLink {
  public:
    virtual ~PenaltyLink() = default;
    virtual void writeRequest(const PenaltyRequest& request) = 0;
    virtual PenaltyResult readPenaltyResult() = 0;
    virtual ShootoutResult readShootoutResult() = 0;
};

// Files\Penalty.kdk below the program folder.
class PenaltyFileLink : public PenaltyLink {
  public:
    explicit PenaltyFileLink(std::filesystem::path programFolder)
        : programFolder_(std::move(programFolder)) {}
    void writeRequest(const PenaltyRequest& request) override;
    PenaltyResult readPenaltyResult() override;
    ShootoutResult readShootoutResult() override;

  private:
    std::filesystem::path programFolder_;
};

// Plays the requested kick or shoot-out with both sides computer when the
// match asks for the result, without touching a file.
class HeadlessPenaltyLink : public PenaltyLink {
  public:
    explicit HeadlessPenaltyLink(Random& random) : random_(random) {}
    void writeRequest(const PenaltyRequest& request) override { request_ = request; }
    PenaltyResult readPenaltyResult() override;
    ShootoutResult readShootoutResult() override;
    // How the last kick or shoot-out went, for the simulator's figures.
    const PenaltyOutcome& lastOutcome() const { return outcome_; }

  private:
    Random& random_;
    PenaltyRequest request_;
    PenaltyOutcome outcome_;
};

} // namespace kickdeck
