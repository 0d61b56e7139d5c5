// Feeds arbitrary bytes to the run-script parser. Nothing may crash; every
// step it gives holds numbers within the script limits, a safe screenshot
// name, and a line number of the script; a script with errors names each by
// its line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/desktop/script/RunScript.h"

namespace {

bool isPoint(float value) { return std::isfinite(value) && std::fabs(value) <= desktop::kMaxScriptCoordinate; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::textOf(data, size);
  const desktop::RunScript script = desktop::parseRunScript(text);
  using Kind = desktop::ScriptStep::Kind;
  for (const auto& step : script.steps) {
    if (step.line <= 0) __builtin_trap();
    if (!isPoint(step.x) || !isPoint(step.y) || !isPoint(step.toX) || !isPoint(step.toY)) __builtin_trap();
    if (!(step.seconds >= 0 && step.seconds <= desktop::kMaxScriptSeconds)) __builtin_trap();
    if (step.frames < 0 || step.frames > desktop::kMaxScriptFrames) __builtin_trap();
    if (step.id < 0 || step.id > desktop::kMaxFingerId) __builtin_trap();
    if (step.kind == Kind::Screenshot &&
        (step.text.empty() || desktop::safeScreenshotName(step.text) != step.text)) {
      __builtin_trap();
    }
    const double frames = step.seconds * 240.0;
    if (desktop::clampedFrameCount(frames) < 0) __builtin_trap();
  }
  for (const auto& error : script.errors) {
    if (error.rfind("line ", 0) != 0) __builtin_trap();
  }
  return 0;
}
