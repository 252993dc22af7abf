#pragma once

#include "platform/ui/Messages.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace torvi::test {

/// Reads the message boxes in the operator's place. A question with no answer queued fails the test.
class Operator : public ui::MessageHandler {
public:
    void willAnswer(ui::Answer answer) { answers_.push_back(answer); }
    /// For the next input box or file dialog; nothing cancels it.
    void willType(std::optional<QString> text) { inputs_.push_back(std::move(text)); }

    /// The texts shown since the last call.
    QStringList read();

    std::vector<ui::Message> messages;
    std::vector<ui::Prompt> prompts;
    /// Runs while a box is open: the time for another user to get in between.
    std::function<void(const ui::Message&)> meanwhile;

private:
    ui::Answer show(const ui::Message& message) override;
    std::optional<QString> ask(const ui::Prompt& prompt) override;

    std::deque<ui::Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
};

} // namespace torvi::test
