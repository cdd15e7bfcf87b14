#pragma once
// Sounds made in code: samples in [-1, 1] written as a 16-bit mono PCM WAV file.
#include <QByteArray>
#include <vector>

namespace platform::media {

QByteArray monoWav(const std::vector<double>& samples, int sampleRate);

// Writes the file once (an existing file is kept); false when it cannot be written.
bool writeSoundFile(const QString& path, const QByteArray& wav);

}  // namespace platform::media
