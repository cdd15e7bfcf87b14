#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/sound_player.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace zirvel;

TEST(LabSound, NamesFormTheAssetPathAndTheLoggedKind)
{
    EXPECT_EQ(labSoundAsset(LabSound::ding), "audio/lab_ding.wav");
    EXPECT_EQ(labSoundText(LabSound::whoosh), "LabSound.whoosh");
    EXPECT_EQ(labSoundKind(LabSound::bubble), "lab_bubble");
    QStringList names;
    for (LabSound s : kLabSounds)
        names << labSoundName(s);
    EXPECT_EQ(names, QStringList({"bubble", "ding", "drip", "hiss", "pop", "whoosh"}));
}

TEST(LabSound, UnderTheHarnessEveryPlayIsLoggedAndNoPlayerIsMade)
{
    auto& output = platform::media::SoundPlayer::instance();
    output.clearLog();
    const int players = output.playerCount();
    service(labSfxProvider).play(LabSound::ding);
    service(labSfxProvider).play(LabSound::ding);
    service(labSfxProvider).play(LabSound::pop);
    EXPECT_EQ(output.count("lab_ding"), 2);
    EXPECT_EQ(output.count("lab_pop"), 1);
    EXPECT_EQ(output.playerCount(), players);
    for (const auto& request : output.log())
        EXPECT_FALSE(request.heard);
}

TEST(LabSound, EachSoundIsAShortAudibleMonoWave)
{
    for (LabSound s : kLabSounds) {
        SCOPED_TRACE(labSoundName(s).toStdString());
        const QByteArray wav = synthesiseLabSound(s);
        ASSERT_GT(wav.size(), 44);
        EXPECT_TRUE(wav.startsWith("RIFF"));
        EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
        const int bytes = qFromLittleEndian<quint32>(wav.constData() + 40);
        const double seconds = bytes / 2.0 / 44100;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 0.7);
        int peak = 0;
        for (int i = 44; i + 1 < wav.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + i))));
        EXPECT_GT(peak, 3000) << "audible";
        // Soft edges: no click at either end.
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44))), 50);
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2))), 50);
        EXPECT_EQ(synthesiseLabSound(s), wav) << "the same file every time";
    }
}
