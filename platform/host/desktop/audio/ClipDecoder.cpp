/*
 * Runs a queue of decode jobs on one lazily started thread and reports each result through the
 * DecodingClip returned to the caller. The mutex guards the queue and the started flag but is not
 * held during decoding, so asking for a file stays quick. Every accepted job gets its finish()
 * call, from the worker or from the destructor, so that a voice waiting for the clip is not left
 * waiting forever.
 */
#include "platform/host/desktop/audio/ClipDecoder.h"

#include <malloc.h>

#include "platform/engine/base/Log.h"
#include "platform/host/desktop/audio/AudioCodec.h"

namespace host {

ClipDecoder::~ClipDecoder() {
  // After the join nobody else touches the queue, so the leftover jobs can be failed without the
  // lock.
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
  for (Job& job : jobs_) job.clip->finish(nullptr);
}

DecodingClipPtr ClipDecoder::decode(const std::string& fullPath) {
  auto clip = std::make_shared<DecodingClip>();
  std::lock_guard<std::mutex> lock(mutex_);
  jobs_.push_back(Job{fullPath, clip});
  // A new worker checks the queue before it sleeps, so only an existing one needs waking.
  if (!worker_.joinable()) {
    worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
  } else {
    wake_.notify_one();
  }
  return clip;
}

void ClipDecoder::start() {
  std::lock_guard<std::mutex> lock(mutex_);
  started_ = true;
  wake_.notify_one();
}

bool ClipDecoder::started() {
  std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

void ClipDecoder::run(std::stop_token stop) {
  while (true) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The wait answers true if work is pending even when a stop was asked for, hence the
      // separate stop check.
      if (!wake_.wait(lock, stop, [this]() { return started_ && !jobs_.empty(); }) || stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    AudioClipPtr clip = decodeAudioFile(job.path, stop);
    // A null clip after a stop request means that decoding was cut short, which is not worth a log
    // line.
    if (!clip && !stop.stop_requested()) stage::log("audio: cannot play %s", job.path.c_str());
    // Needed on a stop as well: this job has left the queue, so the destructor would not find it.
    job.clip->finish(std::move(clip));
    // A long track grew its buffer many times over on this thread's heap:
    // what is left free goes back to the system.
    malloc_trim(0);
    if (stop.stop_requested()) return;
  }
}

}  // namespace host
