// Feeds arbitrary bytes as an archive to the desktop host's unpacker, under
// small limits so the seeds (the hostile set of
// stage::harness::writeHostileArchives at scale 1000) reach every refusal.
// Nothing may crash; whatever the answer, nothing is written beside the
// target folder, no staging folder is left, and the target holds only plain
// files within the byte limit; a refused archive writes nothing at all.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "platform/host/desktop/ZipArchiver.h"

namespace fs = std::filesystem;

namespace {

constexpr host::UnzipLimits kLimits{256 * 1024, 64};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = fuzzing::scratchFolder("talkboard-fuzz-unzip");
  const fs::path archive = root / "in.zip";
  const fs::path target = root / "out";
  std::error_code error;
  fs::remove_all(target, error);
  {
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  const bool unpacked = host::ZipArchiver::unzipFlat(archive.string(), target.string(), kLimits);

  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (name != "in.zip" && name != "out") __builtin_trap();
  }
  uint64_t total = 0;
  if (fs::exists(target, error)) {
    for (const auto& entry : fs::directory_iterator(target)) {
      if (!entry.is_regular_file() || entry.is_symlink()) __builtin_trap();
      total += entry.file_size();
      if (!unpacked) __builtin_trap();
    }
  }
  if (total > kLimits.maxUnpackedBytes) __builtin_trap();
  return 0;
}
