// Zip archives for tests and fuzz seeds, hostile ones included: entries
// stored or deflated, entries marked as Unix links, and headers whose
// declared sizes lie about what the entry holds.
//
//   writeZip(path, {{"lists/birds.xml", "<quizzes/>"}, {"evil", "/etc", true}});
//   declareSize(path, "zeros.bin", 1000);  // the headers now claim 1000 bytes
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stage::harness {

struct ZipEntry {
  std::string name;
  std::string content;
  bool link = false;      // a Unix link to `content`
  bool deflate = false;   // compressed instead of stored
};

// Writes the archive (replacing one at path); false when libzip fails.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

// Rewrites the uncompressed size in the local and central headers of every
// entry called `name` (archives up to 4 GiB, no data descriptors). False
// when no such entry is found.
bool declareSize(const std::string& path, const std::string& name, uint32_t size);

// The hostile archives every unpacker must refuse, by label, written into
// folder. `scale` 1 gives the full sizes (100,000 entries, 2 GiB declared,
// 304 MiB of real data claiming 1,000 bytes); a larger scale divides the
// entry count and the real data so fuzz seeds stay small.
struct HostileArchive {
  std::string label;
  std::string path;
};
std::vector<HostileArchive> writeHostileArchives(const std::string& folder, unsigned scale = 1);

}  // namespace stage::harness
