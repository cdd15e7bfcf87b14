#pragma once
// Short sounds (clicks, chimes, pops): one audio player per sound kind, and a log of every
// request, written before the mute check, so tests can pin "ding once", "no sound" or "hiss
// 0.24 s after the pop" while nothing is heard.
#include "platform/time/clock.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

namespace platform::media {

// The one answer to "may the app make sounds": false under the test harness. Views that offer a
// sound option read it too.
bool soundAllowed();
// Replaces the query (tests); an empty function restores the test-harness check.
void setSoundAllowedQuery(std::function<bool()> query);

struct SoundRequest {
    QString kind;
    time::Micros at; // monotonic time of the request
    double volume;
    bool heard; // false when sound was not allowed
};

class SoundPlayer {
public:
    static SoundPlayer& instance();

    // The file of a kind (a local path or a qrc: address).
    void registerSound(const QString& kind, const QUrl& source);
    // Starts the kind's sound from the beginning and returns at once; a kind without a file is
    // logged and otherwise ignored.
    void play(const QString& kind, double volume = 1.0);

    const std::vector<SoundRequest>& log() const { return m_log; }
    int count(const QString& kind) const;
    void clearLog() { m_log.clear(); }
    // Number of audio players made so far (one per kind that has sounded).
    int playerCount() const { return int(m_players.size()); }

private:
    SoundPlayer() = default;
    std::map<QString, QUrl> m_sources;
    std::map<QString, QSoundEffect*> m_players; // live as long as the process
    std::vector<SoundRequest> m_log;
};

} // namespace platform::media
