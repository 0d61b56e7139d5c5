// AudioCodec reads and writes sound files through FFmpeg's libraries, opened
// at the first file (FFmpegLibrary.h): any file FFmpeg can open is decoded to
// an AudioClip, and recordings are written as 3GP files holding AAC.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/host/desktop/audio/AudioClip.h"

namespace host {

// The whole file decoded and resampled to the mixer's format; null when the
// file is missing or holds no decodable audio, when FFmpeg's libraries can
// not be opened, or when `stop` is asked for on the way.
AudioClipPtr decodeAudioFile(const std::string& path, std::stop_token stop = {});

// The file's duration in milliseconds, from its container (or, when the
// container does not say, from decoding it); -1 when it cannot be read.
int64_t audioFileDurationMs(const std::string& path);

// Converts 16-bit PCM of any rate and channel count to the mixer's format.
AudioClipPtr clipFromPcm16(const int16_t* samples, size_t frames, int sampleRate, int channels);

// Writes mono float samples (-1..1) of the given rate as a 3GP file with one
// AAC track, encoded in memory and written whole or not at all
// (writeFileAtomically). False on any failure.
bool encode3gpFile(const std::string& path, const std::vector<float>& mono, int sampleRate);

}  // namespace host
