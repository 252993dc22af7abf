#include "platform/sound/Sound.h"

#include "platform/files/Files.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace torvi::sound {
namespace {

// A device that stalls must not hold the operator up for ever.
constexpr std::chrono::seconds longestWait(15);

} // namespace

void play(const QString& path)
{
    if (!TFile::Exists(path) || QMediaDevices::defaultAudioOutput().isNull())
        return;

    QEventLoop wait;
    QSoundEffect effect;
    const auto isOver = [&] { return effect.status() == QSoundEffect::Error || !effect.isPlaying(); };
    const auto stopWhenOver = [&] {
        if (isOver())
            wait.quit();
    };
    QObject::connect(&effect, &QSoundEffect::playingChanged, &wait, stopWhenOver);
    QObject::connect(&effect, &QSoundEffect::statusChanged, &wait, stopWhenOver);
    QTimer::singleShot(longestWait, &wait, &QEventLoop::quit);

    effect.setSource(QUrl::fromLocalFile(QFileInfo(files::resolve(path)).absoluteFilePath()));
    effect.play();
    if (!isOver())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace torvi::sound
