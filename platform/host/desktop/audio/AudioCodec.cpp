/*
 * Turns sound files and raw PCM into the mixer's clips, and mono recordings into 3GP files.
 * Decoding runs packets through a decoder, its frames through a resampler, and the result onto the
 * end of the clip; encoding runs the other way, from fixed-size frames through the encoder and
 * muxer into memory, and then to disk. Both ways end with a flush, since codecs and the resampler
 * hold back data. The FFmpeg file functions are reached through a table that may be absent, so
 * openInput() and writeAac3gp() test for it before anything else.
 */
#include "platform/host/desktop/audio/AudioCodec.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/host/desktop/audio/FFmpegLibrary.h"

namespace host {

// Half a second gives 22050 frames, which is 44100 floats. Zero or negative time gives an empty
// clip, not null.
AudioClipPtr makeSilentClip(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  if (seconds > 0) {
    const auto frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    clip->samples.assign(frames * AudioClip::kChannels, 0.f);
  }
  return clip;
}

namespace {

// FFmpeg's file functions; only called once haveFFmpeg() said yes.
const FFmpegApi& ff() { return *FFmpegLibrary::shared().api(); }
bool haveFFmpeg() { return FFmpegLibrary::shared().api() != nullptr; }

// FFmpeg's free functions take the address of the pointer and null it; here that is only the
// deleter's own copy.
struct FormatInputCloser {
  void operator()(AVFormatContext* context) const { ff().avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { ff().avcodec_free_context(&context); }
};
struct SwrFreer {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { ff().av_packet_free(&packet); }
};

using InputPtr = std::unique_ptr<AVFormatContext, FormatInputCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// FFmpeg's own chatter (probing scores, encoder statistics) stays out of
// the log; failures are reported by the callers.
void quietFFmpeg() {
  static const bool quiet = []() {
    av_log_set_level(AV_LOG_FATAL);
    return true;
  }();
  (void)quiet;
}

InputPtr openInput(const std::string& path) {
  if (path.empty() || !haveFFmpeg()) return nullptr;
  quietFFmpeg();
  AVFormatContext* raw = nullptr;
  // On failure FFmpeg frees the context itself, so the pointer gets an owner only after the open
  // succeeds.
  if (ff().avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  InputPtr input(raw);
  if (ff().avformat_find_stream_info(input.get(), nullptr) < 0) return nullptr;
  return input;
}

// A resampler from the given input to the mixer's stereo float format.
SwrPtr makeResampler(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate) {
  SwrContext* raw = nullptr;
  AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
  AVChannelLayout source{};
  if (av_channel_layout_copy(&source, &inLayout) < 0) return nullptr;
  const int made = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_FLT, AudioClip::kSampleRate,
                                       &source, inFormat, inRate, 0, nullptr);
  // The copied layout may own memory, so it is released on both outcomes before the result is
  // tested.
  av_channel_layout_uninit(&source);
  if (made < 0) {
    return nullptr;
  }
  SwrPtr swr(raw);
  if (inLayout.nb_channels == 1) {
    // Mono goes to both sides at full level (the default mix lowers it by 3 dB).
    const double toBothSides[2] = {1.0, 1.0};
    // There is one row per output and one input per row, so left and right each take the mono
    // sample times 1.0. The matrix has to be set before swr_init().
    swr_set_matrix(swr.get(), toBothSides, 1);
  }
  if (swr_init(swr.get()) < 0) return nullptr;
  return swr;
}

// Runs `inFrames` input frames (or the resampler's tail when input is null)
// through the resampler and appends the result to the clip.
bool appendResampled(SwrContext* swr, const uint8_t** input, int inFrames, AudioClip& clip) {
  // This is an upper bound, so the clip grows to it and is then cut to what was really written.
  // With room for 1100 frames and 1024 written, it grows by 2200 floats and ends 2048 longer.
  const int room = swr_get_out_samples(swr, inFrames);
  if (room <= 0) return true;
  const size_t start = clip.samples.size();
  clip.samples.resize(start + static_cast<size_t>(room) * AudioClip::kChannels);
  auto* out = reinterpret_cast<uint8_t*>(clip.samples.data() + start);
  const int written = swr_convert(swr, &out, room, input, inFrames);
  if (written < 0) {
    clip.samples.resize(start);
    return false;
  }
  clip.samples.resize(start + static_cast<size_t>(written) * AudioClip::kChannels);
  return true;
}

}  // namespace

AudioClipPtr decodeAudioFile(const std::string& path, std::stop_token stop) {
  if (stop.stop_requested()) return nullptr;
  InputPtr input = openInput(path);
  if (!input) return nullptr;
  const AVCodec* codec = nullptr;
  const int streamIndex = ff().av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (streamIndex < 0 || codec == nullptr) return nullptr;

  CodecPtr decoder(ff().avcodec_alloc_context3(codec));
  if (!decoder ||
      ff().avcodec_parameters_to_context(decoder.get(), input->streams[streamIndex]->codecpar) < 0 ||
      ff().avcodec_open2(decoder.get(), codec, nullptr) < 0) {
    return nullptr;
  }
  // Some inputs give a channel count but no speaker order, which the resampler needs for mixing.
  // The default layout for that count is used, so 2 becomes stereo, and an unknown count is taken
  // as mono. The count is read first because the uninit clears it.
  if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    const int channels = decoder->ch_layout.nb_channels > 0 ? decoder->ch_layout.nb_channels : 1;
    av_channel_layout_uninit(&decoder->ch_layout);
    av_channel_layout_default(&decoder->ch_layout, channels);
  }
  SwrPtr swr = makeResampler(decoder->ch_layout, decoder->sample_fmt, decoder->sample_rate);
  if (!swr) return nullptr;

  auto clip = std::make_shared<AudioClip>();
  PacketPtr packet(ff().av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  if (!packet || !frame) return nullptr;

  auto drain = [&]() {
    // One packet may yield several frames or none, so this reads until the decoder wants more
    // input or has ended.
    while (ff().avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
      appendResampled(swr.get(), const_cast<const uint8_t**>(frame->extended_data),
                      frame->nb_samples, *clip);
      av_frame_unref(frame.get());
    }
  };
  while (ff().av_read_frame(input.get(), packet.get()) >= 0) {
    if (stop.stop_requested()) {
      ff().av_packet_unref(packet.get());
      return nullptr;
    }
    // Packets of other streams, such as cover art, are passed over. A packet the decoder refuses
    // is skipped too, and the rest of the file still decodes.
    if (packet->stream_index == streamIndex && ff().avcodec_send_packet(decoder.get(), packet.get()) == 0) {
      drain();
    }
    ff().av_packet_unref(packet.get());
  }
  // A null packet makes the decoder give up its delayed frames. Those must pass through the
  // resampler before its own tail is drawn out, or the end of the sound would be lost or out of
  // order.
  ff().avcodec_send_packet(decoder.get(), nullptr);
  drain();
  appendResampled(swr.get(), nullptr, 0, *clip);
  return clip;
}

int64_t audioFileDurationMs(const std::string& path) {
  InputPtr input = openInput(path);
  if (!input) return -1;
  if (input->duration != AV_NOPTS_VALUE && input->duration > 0) {
    // The container's duration is in microseconds, so 2500000 becomes 2500. Multiplying before
    // dividing keeps the milliseconds.
    return input->duration * 1000 / AV_TIME_BASE;
  }
  input.reset();
  AudioClipPtr clip = decodeAudioFile(path);
  if (!clip) return -1;
  return static_cast<int64_t>(clip->seconds() * 1000.0);
}

// Here frames counts samples per channel. Unusable input or a resampler that can not be made gives
// an empty clip, never null.
AudioClipPtr clipFromPcm16(const int16_t* samples, size_t frames, int sampleRate, int channels) {
  auto clip = std::make_shared<AudioClip>();
  if (samples == nullptr || frames == 0 || sampleRate <= 0 || channels <= 0) return clip;
  AVChannelLayout inLayout;
  av_channel_layout_default(&inLayout, channels);
  SwrPtr swr = makeResampler(inLayout, AV_SAMPLE_FMT_S16, sampleRate);
  av_channel_layout_uninit(&inLayout);
  if (!swr) return clip;
  // Interleaved PCM is a single plane, so the address of one pointer serves as the plane array.
  const auto* input = reinterpret_cast<const uint8_t*>(samples);
  appendResampled(swr.get(), &input, static_cast<int>(frames), *clip);
  appendResampled(swr.get(), nullptr, 0, *clip);
  return clip;
}

namespace {

// The muxer writes into memory, seeking back to finish its headers; the
// bytes then go to disk through the one whole-or-nothing write.
struct MemoryOutput {
  std::string bytes;
  size_t position = 0;

  static int write(void* opaque, uint8_t* data, int size) {
    auto* out = static_cast<MemoryOutput*>(opaque);
    if (size < 0) return AVERROR(EINVAL);
    const auto count = static_cast<size_t>(size);
    // Writing may start inside the existing bytes after a seek back, and then only the part past
    // the end grows the string. With 100 bytes and position 90, writing 20 overwrites 10 and
    // leaves 110.
    if (out->position + count > out->bytes.size()) out->bytes.resize(out->position + count);
    std::copy(data, data + count, out->bytes.begin() + static_cast<std::ptrdiff_t>(out->position));
    out->position += count;
    return size;
  }
  static int64_t seek(void* opaque, int64_t offset, int whence) {
    auto* out = static_cast<MemoryOutput*>(opaque);
    const auto size = static_cast<int64_t>(out->bytes.size());
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
      // A size query returns the length and leaves the position alone.
      case AVSEEK_SIZE: return size;
      case SEEK_SET: target = offset; break;
      case SEEK_CUR: target = static_cast<int64_t>(out->position) + offset; break;
      case SEEK_END: target = size + offset; break;
      default: return AVERROR(EINVAL);
    }
    if (target < 0) return AVERROR(EINVAL);
    // The position may lie past the end; the next write then fills the gap with zero bytes.
    out->position = static_cast<size_t>(target);
    return target;
  }
};

struct OutputCloser {
  void operator()(AVFormatContext* context) const {
    if (context->pb != nullptr) {
      // Freeing the format context does not free a custom I/O context. Its buffer is freed through
      // pb because FFmpeg may have replaced the one first handed over.
      av_freep(&context->pb->buffer);
      ff().avio_context_free(&context->pb);
    }
    ff().avformat_free_context(context);
  }
};

// Sends one frame (or the end, when null) and writes every packet it gives.
bool encodeAndWrite(AVCodecContext* encoder, AVFormatContext* output, AVStream* stream,
                    AVFrame* frame, AVPacket* packet) {
  if (ff().avcodec_send_frame(encoder, frame) < 0) return false;
  while (true) {
    const int got = ff().avcodec_receive_packet(encoder, packet);
    // EAGAIN means the encoder wants another frame, and EOF that it is drained after the null
    // frame; both are normal ends.
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
    if (got < 0) return false;
    // Writing the header may change the stream's time base, so timestamps are converted from the
    // encoder's units for each packet.
    ff().av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (ff().av_interleaved_write_frame(output, packet) < 0) return false;
  }
}

bool writeAac3gp(MemoryOutput* target, const std::vector<float>& mono, int sampleRate) {
  if (!haveFFmpeg()) return false;
  quietFFmpeg();
  AVFormatContext* raw = nullptr;
  if (ff().avformat_alloc_output_context2(&raw, nullptr, "3gp", nullptr) < 0 || raw == nullptr) {
    return false;
  }
  std::unique_ptr<AVFormatContext, OutputCloser> output(raw);
  const AVCodec* codec = ff().avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (codec == nullptr) return false;
  AVStream* stream = ff().avformat_new_stream(output.get(), nullptr);
  CodecPtr encoder(ff().avcodec_alloc_context3(codec));
  if (stream == nullptr || !encoder) return false;

  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = sampleRate;
  av_channel_layout_default(&encoder->ch_layout, 1);
  encoder->bit_rate = 64000;
  encoder->time_base = AVRational{1, sampleRate};
  // Such containers keep the codec's setup data in their header. The flag must be set before
  // avcodec_open2(), which produces that data, and the parameters are copied to the stream only
  // afterwards.
  if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (ff().avcodec_open2(encoder.get(), codec, nullptr) < 0) return false;
  if (ff().avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0) return false;
  stream->time_base = AVRational{1, sampleRate};

  constexpr int kBufferSize = 64 * 1024;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (buffer == nullptr) return false;
  // Once this succeeds the buffer belongs to the I/O context; on failure it must still be freed
  // here. The target has to outlive the output, which writes into it through these callbacks.
  output->pb = ff().avio_alloc_context(buffer, kBufferSize, 1, target, nullptr, &MemoryOutput::write,
                                  &MemoryOutput::seek);
  if (output->pb == nullptr) {
    av_free(buffer);
    return false;
  }
  output->flags |= AVFMT_FLAG_CUSTOM_IO;
  if (ff().avformat_write_header(output.get(), nullptr) < 0) return false;

  FramePtr frame(av_frame_alloc());
  PacketPtr packet(ff().av_packet_alloc());
  if (!frame || !packet) return false;
  const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
  frame->format = encoder->sample_fmt;
  frame->sample_rate = sampleRate;
  if (av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout) < 0) return false;
  // The sample count must be set before av_frame_get_buffer(), which sizes the allocation by it.
  frame->nb_samples = frameSize;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return false;

  // With 2500 samples and a frame size of 1024, the offsets are 0, 1024 and 2048. The last frame
  // holds 452 samples, and the 572 after them are zeroed.
  for (size_t offset = 0; offset < mono.size(); offset += static_cast<size_t>(frameSize)) {
    // The encoder may still hold a reference to the last frame's data; this gives the frame a
    // buffer of its own before it is overwritten.
    if (av_frame_make_writable(frame.get()) < 0) return false;
    const size_t count = std::min(mono.size() - offset, static_cast<size_t>(frameSize));
    auto* data = reinterpret_cast<float*>(frame->data[0]);
    std::copy(mono.begin() + static_cast<std::ptrdiff_t>(offset),
              mono.begin() + static_cast<std::ptrdiff_t>(offset + count), data);
    std::fill(data + count, data + frameSize, 0.f);
    frame->nb_samples = static_cast<int>(count);
    // Timestamps count samples, matching the time base of one over the sample rate.
    frame->pts = static_cast<int64_t>(offset);
    if (!encodeAndWrite(encoder.get(), output.get(), stream, frame.get(), packet.get())) return false;
  }
  // The encoder's held-back packets must be written before the trailer, and the I/O buffer flushed
  // after it, for the target to hold the complete file. The error field then shows any failed
  // write.
  if (!encodeAndWrite(encoder.get(), output.get(), stream, nullptr, packet.get())) return false;
  if (ff().av_write_trailer(output.get()) != 0) return false;
  ff().avio_flush(output->pb);
  return output->pb->error == 0;
}

}  // namespace

bool encode3gpFile(const std::string& path, const std::vector<float>& mono, int sampleRate) {
  if (path.empty() || mono.empty() || sampleRate <= 0) return false;
  MemoryOutput encoded;
  // The path is not touched until encoding has finished, so a failed encode leaves a file already
  // there as it was.
  if (!writeAac3gp(&encoded, mono, sampleRate) || encoded.bytes.empty()) {
    stage::log("audio: could not encode %s", path.c_str());
    return false;
  }
  return stage::writeFileAtomically(path, encoded.bytes);
}

}  // namespace host
