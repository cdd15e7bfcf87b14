#include "platform/media/sound_player.h"

#include "platform/app/system.h"

#include <QSoundEffect>
#include <algorithm>

namespace platform::media {

namespace {
std::function<bool()>& allowedQuery()
{
    static std::function<bool()> query;
    return query;
}
} // namespace

bool soundAllowed()
{
    if (auto& q = allowedQuery())
        return q();
    return !app::isTestHarness();
}

void setSoundAllowedQuery(std::function<bool()> query)
{
    allowedQuery() = std::move(query);
}

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer* player = new SoundPlayer; // players outlive every caller
    return *player;
}

void SoundPlayer::registerSound(const QString& kind, const QUrl& source)
{
    m_sources[kind] = source;
    if (auto it = m_players.find(kind); it != m_players.end())
        it->second->setSource(source);
}

void SoundPlayer::play(const QString& kind, double volume)
{
    const bool heard = soundAllowed();
    m_log.push_back({kind, time::monotonicUs(), volume, heard});
    if (!heard)
        return;
    auto source = m_sources.find(kind);
    if (source == m_sources.end())
        return;
    QSoundEffect*& effect = m_players[kind];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(source->second);
    }
    effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    // Without an audio device an effect reports "playing" for ever: restart it regardless, and
    // never wait for it to finish.
    effect->stop();
    effect->play();
}

int SoundPlayer::count(const QString& kind) const
{
    return int(std::count_if(m_log.begin(), m_log.end(),
                             [&](const SoundRequest& r) { return r.kind == kind; }));
}

} // namespace platform::media
