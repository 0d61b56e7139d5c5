// FFmpegLibrary opens FFmpeg's container and codec libraries (libavformat,
// libavcodec) at their first use instead of with the program: with what they
// pull in they are most of the program's shared libraries, and linking them
// at start-up cost more than anything else before the first frame. The small
// sample-format parts (libavutil, libswresample) stay linked.
//
//   const FFmpegApi* ffmpeg = FFmpegLibrary::shared().api();
//   if (!ffmpeg) return nullptr;  // logged once by the library
//   ffmpeg->avformat_open_input(&context, path, nullptr, nullptr);
#pragma once

#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace host {

// Every function of libavformat and libavcodec the sound files use.
#define TB_FFMPEG_FUNCTIONS(X)     \
  X(avformat_open_input)           \
  X(avformat_find_stream_info)     \
  X(avformat_close_input)          \
  X(av_find_best_stream)           \
  X(av_read_frame)                 \
  X(avformat_alloc_output_context2) \
  X(avformat_new_stream)           \
  X(avformat_free_context)         \
  X(avformat_write_header)         \
  X(av_interleaved_write_frame)    \
  X(av_write_trailer)              \
  X(avio_alloc_context)            \
  X(avio_context_free)             \
  X(avio_flush)                    \
  X(avcodec_alloc_context3)        \
  X(avcodec_free_context)          \
  X(avcodec_parameters_to_context) \
  X(avcodec_parameters_from_context) \
  X(avcodec_open2)                 \
  X(avcodec_find_encoder)          \
  X(avcodec_send_packet)           \
  X(avcodec_receive_frame)         \
  X(avcodec_send_frame)            \
  X(avcodec_receive_packet)        \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(av_packet_rescale_ts)

struct FFmpegApi {
#define TB_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  TB_FFMPEG_FUNCTIONS(TB_FFMPEG_POINTER)
#undef TB_FFMPEG_POINTER
};

class FFmpegLibrary {
 public:
  // The libraries by the file names the headers were built for.
  static std::vector<std::string> defaultFiles();

  // The process's one library, opened from defaultFiles().
  static FFmpegLibrary& shared();
  // Puts `library` in the shared one's place (null puts the shared one
  // back) and answers the one it replaces: tests see what the sound files
  // do without FFmpeg.
  static FFmpegLibrary* replaceShared(FFmpegLibrary* library);

  // `files` are opened in order; a function is looked up in all of them.
  explicit FFmpegLibrary(std::vector<std::string> files);
  ~FFmpegLibrary();  // leaves the libraries open
  FFmpegLibrary(const FFmpegLibrary&) = delete;
  FFmpegLibrary& operator=(const FFmpegLibrary&) = delete;

  // The functions, opened on the first call (from any thread); null when a
  // library or a function is missing, which is logged once.
  const FFmpegApi* api();
  // Why api() is null ("" when it is not).
  const std::string& error();

 private:
  void open();

  std::vector<std::string> files_;
  std::once_flag opened_;
  std::vector<void*> handles_;
  FFmpegApi api_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace host
