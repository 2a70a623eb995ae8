#pragma once

#include <string>

namespace kickdeck {

// How logic talks to the player through modal boxes. The screens supply a
// Qt implementation; tests supply one that records what was asked.
class Messages {
  public:
    virtual ~Messages() = default;
    // A box titled "Error" with an OK button and the exclamation icon.
    virtual void error(const std::string& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const std::string& title, const std::string& text) = 0;

    enum class Answer { Yes, No, Cancel };
    // A Yes/No/Cancel question; Escape and the close box answer Cancel. A
    // kind of box that has no Cancel asks Yes/No.
    virtual Answer questionWithCancel(const std::string& title, const std::string& text) {
        return question(title, text) ? Answer::Yes : Answer::No;
    }
};

// Messages for a run no player watches (benchmarks, fuzzing): errors go
// nowhere and every question is answered No.
class QuietMessages : public Messages {
  public:
    void error(const std::string&) override {}
    bool question(const std::string&, const std::string&) override { return false; }
};

} // namespace kickdeck
