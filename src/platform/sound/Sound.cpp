#include "platform/sound/Sound.h"

#include "platform/files/Paths.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace torvi::sound {
namespace {

// A device that stalls must not hold the operator up for ever.
constexpr std::chrono::seconds longestWait(15);

/// The player would wait for the rest of a file that is shorter than its header says.
bool isWholeWave(const QString& path)
{
    constexpr int headerSize = 44;
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerSize) : QByteArray();
    return header.size() == headerSize && header.startsWith("RIFF") &&
           qFromLittleEndian<quint32>(header.constData() + 4) <= file.size() - 8;
}

} // namespace

void play(const QString& path)
{
    const QString file = QFileInfo(files::resolve(path)).absoluteFilePath();
    if (!isWholeWave(file) || QMediaDevices::defaultAudioOutput().isNull())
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

    effect.setSource(QUrl::fromLocalFile(file));
    effect.play();
    if (!isOver())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace torvi::sound
