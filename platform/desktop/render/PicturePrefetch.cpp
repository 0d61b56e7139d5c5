/*
 * Decodes PNG files on worker threads and hands each result over once. A new file texture reaches
 * prefetch() through the listener, its id waits in the queue, run() decodes it, and take() moves
 * the picture out. The mutex guards the entries, queue, byte count and frame number, and is
 * released while a file is read.
 */
#include "platform/desktop/render/PicturePrefetch.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/renderer/Texture2D.h"

namespace desktop {

namespace {
std::atomic<PicturePrefetch*> current{nullptr};
}  // namespace

PicturePrefetch::PicturePrefetch(int workers) {
  for (int i = 0; i < std::max(workers, 1); ++i) {
    workers_.emplace_back([this](std::stop_token stop) { run(stop); });
  }
  current.store(this);
  stage::Texture2D::setFileListener([this](const stage::Texture2D& texture) {
    const auto bytes = static_cast<size_t>(texture.getPixelsWide()) * static_cast<size_t>(texture.getPixelsHigh()) * 4;
    prefetch(texture.getId(), texture.getPath(), bytes);
  });
}

PicturePrefetch::~PicturePrefetch() {
  // The listener goes first so no new texture calls into an object being destroyed; all workers
  // are told to stop before the first join.
  stage::Texture2D::setFileListener(nullptr);
  current.store(nullptr);
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();  // joins
}

PicturePrefetch* PicturePrefetch::installed() { return current.load(); }

void PicturePrefetch::prefetch(uint64_t id, const std::string& path, size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Queued and decoding pictures count towards the cap too. A 1024x768 picture takes 3145728
  // bytes, so sixteen fit exactly and a seventeenth is refused, to be read at its draw.
  if (entries_.count(id) != 0 || waitingBytes_ + bytes > kMaxWaitingBytes) return;
  Entry& entry = entries_[id];
  entry.path = path;
  entry.bytes = bytes;
  waitingBytes_ += bytes;
  queue_.push_back(id);
  wake_.notify_one();
}

RgbaImage PicturePrefetch::take(uint64_t id, const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end() || it->second.path != path) {
    lock.unlock();
    return readPng(path);
  }
  if (it->second.state == State::Queued) {
    // Not started: read here rather than wait for a worker to get to it.
    queue_.erase(std::find(queue_.begin(), queue_.end(), id));
    waitingBytes_ -= it->second.bytes;
    entries_.erase(it);
    lock.unlock();
    return readPng(path);
  }
  // A worker has this picture, so wait for it. The iterator survives the wait because other map
  // insertions and erasures leave it valid, and endFrame() erases Done entries only.
  decoded_.wait(lock, [&]() { return it->second.state == State::Done; });
  RgbaImage image = std::move(it->second.image);
  waitingBytes_ -= it->second.bytes;
  entries_.erase(it);
  return image;
}

void PicturePrefetch::endFrame() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A picture done at frame 10 is still kept at frame 130 and dropped at 131.
    if (it->second.state == State::Done && frame_ - it->second.doneFrame > kMaxWaitingFrames) {
      waitingBytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

size_t PicturePrefetch::waiting() {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

void PicturePrefetch::run(std::stop_token stop) {
  std::unique_lock<std::mutex> lock(mutex_);
  // A stop request ends the loop even with ids still queued.
  while (wake_.wait(lock, stop, [this]() { return !queue_.empty(); }) && !stop.stop_requested()) {
    const uint64_t id = queue_.front();
    queue_.pop_front();
    Entry& entry = entries_.at(id);
    entry.state = State::Decoding;
    // Copied because the entry may only be read under the lock, which is about to be released.
    const std::string path = entry.path;
    lock.unlock();
    RgbaImage image = readPng(path);
    lock.lock();
    // The entry stays while it decodes: take() waits for it, endFrame() skips it.
    Entry& done = entries_.at(id);
    done.image = std::move(image);
    done.state = State::Done;
    done.doneFrame = frame_;
    // Takers may be waiting for different ids, so all are woken and each checks its own entry.
    decoded_.notify_all();
  }
}

RgbaImage readTexturePicture(uint64_t id, const std::string& path) {
  PicturePrefetch* prefetch = PicturePrefetch::installed();
  return prefetch != nullptr ? prefetch->take(id, path) : readPng(path);
}

}  // namespace desktop
