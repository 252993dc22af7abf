/*
 * Records each box and prompt, then answers from queues that the test filled beforehand, in the
 * order they were filled.
 */
#include "support/Operator.h"

#include "support/Printers.h"

namespace torvi::test {
namespace {

// An empty queue fails the test but still returns the refusal, so the code that asked can go on.
template <typename T>
T next(std::deque<T>& queued, const QString& question, T refusal)
{
    if (queued.empty()) {
        ADD_FAILURE() << "Unexpected question: " << question.toStdString();
        return refusal;
    }
    const T answer = queued.front();
    queued.pop_front();
    return answer;
}

} // namespace

QStringList Operator::read()
{
    QStringList texts;
    for (const ui::Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

ui::Answer Operator::show(const ui::Message& message)
{
    messages.push_back(message);
    // Runs before the answer is taken, so it may still queue one with willAnswer.
    if (meanwhile)
        meanwhile(message);
    // A box with one button is no question, and uses up no queued answer.
    return message.buttons.size() == 1 ? message.buttons.first()
                                       : next(answers_, message.text, ui::Answer::Cancel);
}

std::optional<QString> Operator::ask(const ui::Prompt& prompt)
{
    prompts.push_back(prompt);
    return next(inputs_, prompt.title + u' ' + prompt.label, std::optional<QString>());
}

} // namespace torvi::test
