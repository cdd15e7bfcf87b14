#include "app/core/services/click_sound.h"

#include "platform/media/sound_player.h"
#include "platform/media/wav.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>
#include <numbers>

namespace zirvel {

const platform::state::ServiceProvider<ClickSound>
    clickSoundProvider("clickSound",
                       [](platform::state::Ref&) { return std::make_shared<ClickSound>(); });

QByteArray ClickSound::synthesiseClick()
{
    // 25 ms of a 2.2 kHz tone with a fast exponential decay: a soft, dry click.
    constexpr int rate = 44100;
    constexpr int samples = rate * 25 / 1000;
    std::vector<double> pcm(samples);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        pcm[std::size_t(i)] = std::sin(2 * std::numbers::pi * 2200 * t) * std::exp(-t * 260) * 0.6;
    }
    return platform::media::monoWav(pcm, rate);
}

void ClickSound::init(bool withAudio)
{
    if (m_ready > 0)
        return;
    m_ready = kPoolSize;
    if (!withAudio)
        return;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = QDir(dir).filePath(QStringLiteral("click.wav"));
    if (!platform::media::writeSoundFile(path, synthesiseClick()))
        return;  // no click file: taps stay silent, nothing fails
    auto& player = platform::media::SoundPlayer::instance();
    for (int i = 0; i < kPoolSize; ++i)
        player.registerSound(QStringLiteral("click%1").arg(i), QUrl::fromLocalFile(path));
    m_output = [output = &player](int index) {
        output->play(QStringLiteral("click%1").arg(index));
    };
}

void ClickSound::play()
{
    if (m_ready == 0)
        return;
    const int player = m_next;
    m_next = (m_next + 1) % m_ready;
    m_log.push_back(player);
    if (m_output) {
        try {
            m_output(player);
        } catch (...) {
            // A click that cannot sound is not worth an error.
        }
    }
}

}  // namespace zirvel
