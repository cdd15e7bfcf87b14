#include "app/features/simulators/sims/common/model/lab_sound.h"

#include "platform/media/sound_player.h"
#include "platform/media/wav.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zirvel {

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

std::vector<double> samples(double seconds)
{
    return std::vector<double>(std::size_t(std::lround(seconds * kRate)), 0.0);
}

// A fixed noise sequence, so the files are the same on every machine.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

// Fades the first and last few milliseconds so no file starts or ends with a click.
void softEdges(std::vector<double>& pcm)
{
    const std::size_t edge = std::min<std::size_t>(pcm.size() / 4, kRate * 4 / 1000);
    for (std::size_t i = 0; i < edge; ++i) {
        const double g = double(i) / double(edge);
        pcm[i] *= g;
        pcm[pcm.size() - 1 - i] *= g;
    }
}

std::vector<double> chime()
{
    // Two bell tones a fifth apart, the second entering after 90 ms.
    auto pcm = samples(0.6);
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / kRate;
        double v = std::sin(kTau * 880 * t) * std::exp(-t * 6);
        if (t > 0.09) {
            const double u = t - 0.09;
            v += std::sin(kTau * 1318.5 * u) * std::exp(-u * 5.5);
        }
        pcm[i] = 0.32 * v;
    }
    return pcm;
}

std::vector<double> click()
{
    // A short pitch drop: the cork of a bottle.
    auto pcm = samples(0.07);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (900 - 5000 * t) / kRate;
        pcm[i] = 0.6 * std::sin(phase) * std::exp(-t * 60);
    }
    return pcm;
}

std::vector<double> noiseBurst()
{
    // Filtered noise that swells and fades: gas escaping.
    auto pcm = samples(0.45);
    Noise noise;
    double low = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.next();
        low += 0.25 * (n - low);
        const double envelope = std::min(1.0, t / 0.05) * std::exp(-t * 5);
        pcm[i] = 0.35 * (n - low) * envelope;
    }
    return pcm;
}

std::vector<double> drip()
{
    // A tone that rises quickly and dies: one drop falling into water.
    auto pcm = samples(0.16);
    double phase = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (600 + 9000 * t) / kRate;
        pcm[i] = 0.5 * std::sin(phase) * std::exp(-t * 30);
    }
    return pcm;
}

std::vector<double> bubbleBlips()
{
    // Three small rising blips.
    auto pcm = samples(0.3);
    const double starts[] = {0.0, 0.09, 0.19};
    const double bases[] = {420, 520, 470};
    for (int b = 0; b < 3; ++b) {
        double phase = 0;
        for (std::size_t i = std::size_t(starts[b] * kRate); i < pcm.size(); ++i) {
            const double u = double(i) / kRate - starts[b];
            if (u > 0.08)
                break;
            phase += kTau * (bases[b] + 3000 * u) / kRate;
            pcm[i] += 0.4 * std::sin(phase) * std::exp(-u * 45);
        }
    }
    return pcm;
}

std::vector<double> sweep()
{
    // Noise whose colour sweeps up and back down: a swing through the air.
    auto pcm = samples(0.4);
    Noise noise;
    double low = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double t = double(i) / kRate;
        const double x = t / 0.4;
        const double cutoff = 0.03 + 0.3 * std::sin(std::numbers::pi * x);
        low += cutoff * (noise.next() - low);
        pcm[i] = 0.9 * low * std::sin(std::numbers::pi * x);
    }
    return pcm;
}

}  // namespace

QString labSoundName(LabSound sound)
{
    switch (sound) {
    case LabSound::bubble:
        return QStringLiteral("bubble");
    case LabSound::ding:
        return QStringLiteral("ding");
    case LabSound::drip:
        return QStringLiteral("drip");
    case LabSound::hiss:
        return QStringLiteral("hiss");
    case LabSound::pop:
        return QStringLiteral("pop");
    case LabSound::whoosh:
        return QStringLiteral("whoosh");
    }
    return {};
}

QString labSoundText(LabSound sound)
{
    return QStringLiteral("LabSound.") + labSoundName(sound);
}

QString labSoundAsset(LabSound sound)
{
    return QStringLiteral("audio/lab_") + labSoundName(sound) + QStringLiteral(".wav");
}

QString labSoundKind(LabSound sound)
{
    return QStringLiteral("lab_") + labSoundName(sound);
}

QByteArray synthesiseLabSound(LabSound sound)
{
    std::vector<double> pcm;
    switch (sound) {
    case LabSound::bubble:
        pcm = bubbleBlips();
        break;
    case LabSound::ding:
        pcm = chime();
        break;
    case LabSound::drip:
        pcm = drip();
        break;
    case LabSound::hiss:
        pcm = noiseBurst();
        break;
    case LabSound::pop:
        pcm = click();
        break;
    case LabSound::whoosh:
        pcm = sweep();
        break;
    }
    softEdges(pcm);
    return platform::media::monoWav(pcm, kRate);
}

const platform::state::ServiceProvider<LabSfx> labSfxProvider("labSfx", [](platform::state::Ref&) {
    return std::make_shared<LabSfx>();
});

void LabSfx::play(LabSound sound)
{
    auto& output = platform::media::SoundPlayer::instance();
    const std::size_t index = std::size_t(sound);
    if (index < m_registered.size() && !m_registered[index] && platform::media::soundAllowed()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        const QString path = QDir(dir).filePath(labSoundAsset(sound));
        // A file that cannot be written leaves the sound silent; the next play tries again.
        if (platform::media::writeSoundFile(path, synthesiseLabSound(sound))) {
            output.registerSound(labSoundKind(sound), QUrl::fromLocalFile(path));
            m_registered[index] = true;
        }
    }
    output.play(labSoundKind(sound));
}

}  // namespace zirvel
