// PicturePrefetch reads the PNG files of new file textures on worker threads
// while the engine builds the scene, so the first frame that draws them finds
// their pixels decoded instead of reading them one after the other. The
// texture store takes each picture at its first draw (readTexturePicture);
// one nobody took is let go after a while, and what waits is capped.
//
//   desktop::PicturePrefetch pictures;  // for the program's life: every
//                                       // file texture made is read ahead
//   RgbaImage image = desktop::readTexturePicture(texture.getId(), texture.getPath());
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/image/RgbaImage.h"

namespace desktop {

class PicturePrefetch {
 public:
  // Decoded pictures waiting for their draw take at most this much.
  static constexpr size_t kMaxWaitingBytes = 48u << 20;
  // Drawn frames a decoded picture waits for its draw before it is let go.
  static constexpr uint64_t kMaxWaitingFrames = 120;

  // Installs itself: from now on every file texture made is read ahead.
  explicit PicturePrefetch(int workers = 3);
  // Uninstalls; waits for the pictures being decoded.
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The one installed, or null.
  static PicturePrefetch* installed();

  // Starts reading the picture of texture `id` (`bytes` decoded); ignored
  // when it is already asked for or the waiting pictures are at their cap.
  void prefetch(uint64_t id, const std::string& path, size_t bytes);
  // The picture of texture `id`: the one read ahead (waiting for it when it
  // is being decoded), or, when none was, read from `path` now.
  RgbaImage take(uint64_t id, const std::string& path);
  // Call once a drawn frame is done.
  void endFrame();

  // Pictures asked for and not yet taken or let go.
  size_t waiting();

 private:
  enum class State { Queued, Decoding, Done };
  struct Entry {
    std::string path;
    size_t bytes = 0;
    State state = State::Queued;
    RgbaImage image;
    uint64_t doneFrame = 0;
  };

  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;     // workers: a picture is queued
  std::condition_variable decoded_;      // takers: a picture is done
  std::map<uint64_t, Entry> entries_;    // by texture id
  std::deque<uint64_t> queue_;           // ids to decode, first asked first
  size_t waitingBytes_ = 0;
  uint64_t frame_ = 0;
  std::vector<std::jthread> workers_;
};

// The picture of a file texture, through the installed prefetch if any.
RgbaImage readTexturePicture(uint64_t id, const std::string& path);

}  // namespace desktop
