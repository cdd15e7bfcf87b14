#pragma once
// The short click of every pressable control. A pool of five players used in turn lets quick
// taps overlap instead of cutting each other off. There is no switch to mute it; under the test
// harness nothing is heard, but the request is still recorded.
#include "platform/state/services.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace zirvel {

class ClickSound {
public:
    // Prepares the pool; harmless when called again. With `withAudio`, the players sound through
    // the media layer (the click is synthesised once into the cache folder).
    void init(bool withAudio = false);
    // A short click as a 16-bit mono WAV file.
    static QByteArray synthesiseClick();
    // Plays the click on the next player; returns at once. Nothing happens before init().
    void play();

    bool isReady() const { return m_ready > 0; }
    // The player index of every click played, for tests.
    const std::vector<int>& log() const { return m_log; }
    // The sound output: plays the click on the given player (set by the media layer).
    void setOutput(std::function<void(int player)> output) { m_output = std::move(output); }

    static constexpr int kPoolSize = 5;

private:
    int m_ready = 0;
    int m_next = 0;
    std::vector<int> m_log;
    std::function<void(int)> m_output;
};

extern const platform::state::ServiceProvider<ClickSound> clickSoundProvider;

}  // namespace zirvel
