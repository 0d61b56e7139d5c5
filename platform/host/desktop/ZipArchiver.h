// ZipArchiver writes and unpacks the zip archives of exports and imports.
//
// zip() stores each listed file under its base name. unzipFlat() unpacks
// every file entry of an archive straight into one folder (sub-folders of
// the archive are dropped), and only when the whole archive is safe: an
// entry that is absolute, has a ".." step, or is a link, more entries or more
// unpacked bytes than the limits allow, refuse the archive and nothing is
// written. Files are unpacked into a hidden staging folder first and moved
// into place only when all of them came out whole, so a failure half-way
// leaves the folder as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct UnzipLimits {
  uint64_t maxUnpackedBytes = 256ull * 1024 * 1024;
  uint64_t maxEntries = 10000;
};

class ZipArchiver {
 public:
  // Writes the archive at zipPath (replacing one there) holding each file of
  // paths. False, with no archive written, when paths is empty or one file
  // can not be read.
  static bool zip(const std::vector<std::string>& paths, const std::string& zipPath);

  // Unpacks the archive into folder (created when missing). False when the
  // archive can not be read or is refused.
  static bool unzipFlat(const std::string& zipPath, const std::string& folder,
                        const UnzipLimits& limits = {});
};

}  // namespace host
