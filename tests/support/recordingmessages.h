#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/messages.h"

namespace kickdeck::test {

// Messages for tests: records every box instead of showing it, and answers
// questions from a queue (then `defaultAnswer`), so no test waits on a modal
// box. Needs no Qt, so logic tests can use it too.
class RecordingMessages : public Messages {
  public:
    struct Asked {
        bool isQuestion = false;
        std::string title; // "Error" for errors
        std::string text;
    };

    void error(const std::string& text) override { asked.push_back({false, "Error", text}); }
    bool question(const std::string& title, const std::string& text) override {
        asked.push_back({true, title, text});
        if (answers.empty())
            return defaultAnswer;
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Yes/No/Cancel questions are answered from their own queue, then No:
    // a player who ignores a kept championship goes on as before.
    Answer questionWithCancel(const std::string& title, const std::string& text) override {
        asked.push_back({true, title, text});
        if (choices.empty())
            return Answer::No;
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }

    void answerNext(bool yes) { answers.push_back(yes); }
    void chooseNext(Answer answer) { choices.push_back(answer); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& a : asked)
            if (!a.isQuestion)
                out.push_back(a.text);
        return out;
    }
    std::vector<std::string> questions() const {
        std::vector<std::string> out;
        for (const auto& a : asked)
            if (a.isQuestion)
                out.push_back(a.text);
        return out;
    }
    void clear() {
        asked.clear();
        answers.clear();
        choices.clear();
    }

    std::vector<Asked> asked;
    std::deque<bool> answers;
    std::deque<Answer> choices;
    bool defaultAnswer = true;
};

} // namespace kickdeck::test
