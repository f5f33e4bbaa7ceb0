/*
 * Synthesizes a short rising chirp as a 16-bit mono WAV held in memory, and writes it to a path
 * only when nothing exists there yet. chirpWave renders every sample first, because the RIFF
 * header needs the final data size, and then prepends that header. ensureFile passes the bytes to
 * AtomicFile::replace and treats an empty result from it as success.
 */
#include "checking/HitSound.h"

#include "draws/AtomicFile.h"

#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace HitSound {

namespace {

void putLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

QByteArray chirpWave()
{
    constexpr int Rate = 22050;
    constexpr double Seconds = 0.45;
    constexpr double FromHz = 520;
    constexpr double ToHz = 1760;
    // 22050 × 0.45 = 9922.5, which truncates to 9922 samples, so the data chunk holds 19844 bytes.
    const int samples = int(Rate * Seconds);

    QByteArray pcm;
    pcm.reserve(samples * 2);
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / samples;
        // Two quick rising notes: the pitch climbs, and a dip in the middle splits the sweep.
        const double hz = FromHz + (ToHz - FromHz) * t * t;
        // The phase is accumulated step by step rather than computed from t, so the changing
        // frequency never makes the waveform jump.
        phase += 2 * std::numbers::pi * hz / Rate;
        const double envelope = std::min(1.0, 20 * t) * std::pow(1 - t, 0.6) *
                                (0.6 + 0.4 * std::abs(std::cos(2 * std::numbers::pi * t)));
        const double value = 0.55 * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        // The value is clamped to [-1, 1] and scaled to ±32767, and the cast through qint16 keeps
        // the two's-complement bits of negative samples.
        putLe16(pcm, quint16(qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767))));
    }

    QByteArray out;
    out += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of the form tag, 24 of the fmt
    // chunk and 8 of the data chunk header, hence 36 plus the samples.
    putLe32(out, quint32(36 + pcm.size()));
    out += "WAVEfmt ";
    putLe32(out, 16);
    putLe16(out, 1); // PCM
    putLe16(out, 1); // mono
    putLe32(out, Rate);
    putLe32(out, Rate * 2); // bytes per second
    putLe16(out, 2);        // block align
    putLe16(out, 16);       // bits per sample
    out += "data";
    putLe32(out, quint32(pcm.size()));
    out += pcm;
    return out;
}

bool ensureFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    const QByteArray bytes = chirpWave();
    return AtomicFile::replace(path, bytes).isEmpty();
}

} // namespace HitSound
