#include "app/core/services/click_sound.h"

#include "platform/media/sound_player.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>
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
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(2 * std::numbers::pi * 2200 * t) * std::exp(-t * 260) * 0.6;
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), pcm.data() + 2 * i);
    }
    QByteArray wav;
    const auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    put32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(quint32(pcm.size()));
    wav.append(pcm);
    return wav;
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
    if (!QFile::exists(path)) {
        QDir().mkpath(dir);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(synthesiseClick()) < 0)
            return;  // no click file: taps stay silent, nothing fails
    }
    auto& player = platform::media::SoundPlayer::instance();
    for (int i = 0; i < kPoolSize; ++i)
        player.registerSound(QStringLiteral("click%1").arg(i), QUrl::fromLocalFile(path));
    m_output = [](int index) { platform::media::SoundPlayer::instance().play(QStringLiteral("click%1").arg(index)); };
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
