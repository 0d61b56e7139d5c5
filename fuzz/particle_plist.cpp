// Feeds arbitrary bytes to the particle-plist interpreter, then runs the
// system for a few frames. Nothing may crash or overflow a conversion, and
// no system holds more particles than its limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/Plist.h"
#include "platform/testing/TestPictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-particles", true);
  static const bool picture = stage::harness::writePng(folder + "spark.png", 8, 8);
  if (!picture) __builtin_trap();
  stage::FileUtils::getInstance()->writeStringToFile(fuzzing::textOf(data, size), folder + "effect.plist");

  if (stage::ParticleSystemQuad* system = stage::ParticleSystemQuad::create("effect.plist")) {
    for (float dt : {1.f / 60.f, 0.5f, 1.f / 60.f, 5.f, 0.f}) {
      system->update(dt);
      if (system->getParticleCount() > system->getTotalParticles() || system->getTotalParticles() > 10000) {
        __builtin_trap();
      }
    }
    system->stopSystem();
    system->update(1.f);
  }
  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
