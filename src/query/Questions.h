#pragma once

#include "platform/ui/Messages.h"

namespace torvi::query {

/// The query tool's questions take OK or Cancel.
inline bool agrees(const QString& question)
{
    return ui::show({ui::Message::Kind::Question, question, {ui::Answer::Ok, ui::Answer::Cancel}}) ==
           ui::Answer::Ok;
}

} // namespace torvi::query
