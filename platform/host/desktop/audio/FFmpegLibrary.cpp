#include "platform/host/desktop/audio/FFmpegLibrary.h"

#include <dlfcn.h>

#include <atomic>

#include "platform/engine/base/Log.h"

extern "C" {
#include <libavutil/macros.h>
}

namespace host {

std::vector<std::string> FFmpegLibrary::defaultFiles() {
  // libavformat brings the libavcodec it was built with; both are named so
  // each function is found where it lives.
  return {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
          "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
}

namespace {
FFmpegLibrary& processLibrary() {
  // Never destroyed: a sound may still be decoding while the program ends.
  static FFmpegLibrary* library = new FFmpegLibrary(FFmpegLibrary::defaultFiles());
  return *library;
}
std::atomic<FFmpegLibrary*> replacement{nullptr};
}  // namespace

FFmpegLibrary& FFmpegLibrary::shared() {
  FFmpegLibrary* library = replacement.load(std::memory_order_acquire);
  return library != nullptr ? *library : processLibrary();
}

FFmpegLibrary* FFmpegLibrary::replaceShared(FFmpegLibrary* library) {
  FFmpegLibrary* before = replacement.exchange(library, std::memory_order_acq_rel);
  return before != nullptr ? before : &processLibrary();
}

FFmpegLibrary::FFmpegLibrary(std::vector<std::string> files) : files_(std::move(files)) {}

// The libraries stay open: FFmpeg keeps state of its own (codec tables,
// threads), and a decode elsewhere may still use them.
FFmpegLibrary::~FFmpegLibrary() = default;

const FFmpegApi* FFmpegLibrary::api() {
  std::call_once(opened_, [this]() { open(); });
  return ok_ ? &api_ : nullptr;
}

const std::string& FFmpegLibrary::error() {
  api();
  return error_;
}

void FFmpegLibrary::open() {
  if (files_.empty()) error_ = "no library named";
  for (const std::string& file : files_) {
    if (!error_.empty()) break;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* reason = dlerror();
      error_ = "cannot open " + file + ": " + (reason ? reason : "unknown error");
      continue;
    }
    handles_.push_back(handle);
  }
  auto find = [this](const char* name) -> void* {
    for (void* handle : handles_) {
      if (void* symbol = dlsym(handle, name)) return symbol;
    }
    if (error_.empty()) error_ = std::string("no function ") + name;
    return nullptr;
  };
  if (error_.empty()) {
#define TB_FFMPEG_RESOLVE(name) api_.name = reinterpret_cast<decltype(api_.name)>(find(#name));
    TB_FFMPEG_FUNCTIONS(TB_FFMPEG_RESOLVE)
#undef TB_FFMPEG_RESOLVE
  }
  ok_ = error_.empty();
  if (!ok_) stage::log("audio: FFmpeg is not available, sound files are not read or written (%s)", error_.c_str());
}

}  // namespace host
