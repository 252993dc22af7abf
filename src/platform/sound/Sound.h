#pragma once

#include <QString>

namespace torvi::sound {

/// Plays a wave file and waits for its end; clicks and keys wait too. A file that cannot be played, or a
/// workstation without a loudspeaker, gives silence.
void play(const QString& path);

} // namespace torvi::sound
