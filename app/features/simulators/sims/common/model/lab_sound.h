#pragma once
// The six short sounds of the labs and simulators. Each plays on a player of its own through the
// app's sound output ("lab_ding" ...), so two different sounds overlap while one sound played
// again starts over; under the test harness the request is logged and nothing is heard.
#include "platform/state/services.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace zirvel {

enum class LabSound { bubble, ding, drip, hiss, pop, whoosh };

inline constexpr std::array<LabSound, 6> kLabSounds = {LabSound::bubble, LabSound::ding,
                                                       LabSound::drip,   LabSound::hiss,
                                                       LabSound::pop,    LabSound::whoosh};

// "ding"
QString labSoundName(LabSound sound);
// "LabSound.ding"
QString labSoundText(LabSound sound);
// "audio/lab_ding.wav": where the sound's file lies under the sound folder.
QString labSoundAsset(LabSound sound);
// The kind the sound output logs and plays it under: "lab_ding".
QString labSoundKind(LabSound sound);
// The sound as a WAV file, made in code.
QByteArray synthesiseLabSound(LabSound sound);

class LabSfx {
public:
    // Starts the sound and returns at once; never fails. The file is made the first time the
    // sound is allowed to play.
    void play(LabSound sound);

private:
    std::array<bool, kLabSounds.size()> m_registered{};
};

// The lab sounds of the run.
extern const platform::state::ServiceProvider<LabSfx> labSfxProvider;

}  // namespace zirvel
