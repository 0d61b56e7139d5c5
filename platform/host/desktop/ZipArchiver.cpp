#include "platform/host/desktop/ZipArchiver.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/engine/base/Log.h"

namespace fs = std::filesystem;

namespace host {
namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The part after the last "/" or "\", the name the entry is unpacked as.
std::string baseName(const std::string& name) {
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool isAbsoluteName(const std::string& name) {
  if (name.empty()) return false;
  if (name[0] == '/' || name[0] == '\\') return true;
  return name.size() >= 2 && name[1] == ':';  // a drive letter
}

// True when one step of the name, between "/" or "\\" separators, is "..":
// "my..list.xml" and "Mr..tvqen.xml" are plain names.
bool hasParentStep(const std::string& name) {
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  if (system != ZIP_OPSYS_UNIX) return false;
  return ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

struct PlannedEntry {
  zip_uint64_t index;
  std::string name;      // base name in the target folder
  uint64_t declaredSize;  // what the archive's directory says it unpacks to
};

// Checks every entry before anything is written; the file entries to unpack,
// or false when the archive is refused.
bool planEntries(zip_t* archive, const UnzipLimits& limits, std::vector<PlannedEntry>* plan) {
  zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
    stage::log("ZipArchiver: refused: %lld entries", static_cast<long long>(count));
    return false;
  }
  uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t facts;
    zip_stat_init(&facts);
    if (zip_stat_index(archive, i, 0, &facts) != 0 || !(facts.valid & ZIP_STAT_NAME)) return false;
    const std::string name = facts.name;
    if (isAbsoluteName(name) || hasParentStep(name) || isLink(archive, i)) {
      stage::log("ZipArchiver: refused entry %s", name.c_str());
      return false;
    }
    const std::string base = baseName(name);
    if (base.empty() || base == ".") continue;  // a folder entry
    if (!(facts.valid & ZIP_STAT_SIZE)) return false;
    total += facts.size;
    if (facts.size > limits.maxUnpackedBytes || total > limits.maxUnpackedBytes) {
      stage::log("ZipArchiver: refused: more than %llu bytes unpacked",
                 static_cast<unsigned long long>(limits.maxUnpackedBytes));
      return false;
    }
    // A later entry of the same name replaces an earlier one.
    auto same = std::find_if(plan->begin(), plan->end(),
                             [&](const PlannedEntry& planned) { return planned.name == base; });
    if (same != plan->end()) plan->erase(same);
    plan->push_back(PlannedEntry{i, base, facts.size});
  }
  return true;
}

// Copies one entry into target, counting the bytes that really come out (the
// sizes an archive declares may lie). False when it fails, goes over the
// limit, or gives more than its declared size: a lying entry is stopped at
// once rather than written up to the whole limit.
bool unpackEntry(zip_t* archive, const PlannedEntry& entry, const fs::path& target,
                 uint64_t* unpacked, uint64_t limit) {
  Entry file(zip_fopen_index(archive, entry.index, 0));
  if (!file) return false;
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  char buffer[64 * 1024];
  uint64_t written = 0;
  for (;;) {
    zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) break;
    written += static_cast<uint64_t>(got);
    if (written > entry.declaredSize) {
      stage::log("ZipArchiver: refused: %s holds more than its declared %llu bytes", entry.name.c_str(),
                 static_cast<unsigned long long>(entry.declaredSize));
      return false;
    }
    *unpacked += static_cast<uint64_t>(got);
    if (*unpacked > limit) {
      stage::log("ZipArchiver: refused: more than %llu bytes unpacked",
                 static_cast<unsigned long long>(limit));
      return false;
    }
    out.write(buffer, got);
  }
  out.close();
  return static_cast<bool>(out);
}

fs::path stagingFolder(const fs::path& folder) {
  static std::atomic<unsigned> counter{0};
  return folder / (".unzip-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

bool ZipArchiver::zip(const std::vector<std::string>& paths, const std::string& zipPath) {
  if (paths.empty() || zipPath.empty()) return false;
  std::error_code error;
  fs::path parent = fs::path(zipPath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, error);
  int openError = 0;
  Archive archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
  if (!archive) {
    stage::log("ZipArchiver: can not write %s", zipPath.c_str());
    return false;
  }
  for (const auto& path : paths) {
    if (!fs::is_regular_file(path, error)) {
      stage::log("ZipArchiver: no file %s", path.c_str());
      return false;
    }
    zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, -1);
    if (!source) return false;
    const std::string name = fs::path(path).filename().string();
    if (zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) <
        0) {
      zip_source_free(source);
      return false;
    }
  }
  // zip_close writes beside the archive and renames it over, so a failed
  // write leaves no half archive.
  if (zip_close(archive.get()) != 0) {
    stage::log("ZipArchiver: can not write %s: %s", zipPath.c_str(), zip_strerror(archive.get()));
    return false;
  }
  archive.release();
  return true;
}

bool ZipArchiver::unzipFlat(const std::string& zipPath, const std::string& folder,
                            const UnzipLimits& limits) {
  if (zipPath.empty() || folder.empty()) return false;
  int openError = 0;
  Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &openError));
  if (!archive) {
    stage::log("ZipArchiver: can not read %s", zipPath.c_str());
    return false;
  }
  std::vector<PlannedEntry> plan;
  if (!planEntries(archive.get(), limits, &plan)) return false;

  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) return false;
  for (const auto& entry : plan) {
    if (fs::is_directory(fs::symlink_status(fs::path(folder) / entry.name, error))) {
      stage::log("ZipArchiver: refused: %s is a folder", entry.name.c_str());
      return false;
    }
  }
  const fs::path staging = stagingFolder(folder);
  if (!fs::create_directory(staging, error)) return false;

  uint64_t unpacked = 0;
  bool whole = true;
  for (const auto& entry : plan) {
    if (!unpackEntry(archive.get(), entry, staging / entry.name, &unpacked,
                     limits.maxUnpackedBytes)) {
      whole = false;
      break;
    }
  }
  if (whole) {
    for (const auto& entry : plan) {
      fs::rename(staging / entry.name, fs::path(folder) / entry.name, error);
      if (error) whole = false;
    }
  }
  fs::remove_all(staging, error);
  return whole;
}

}  // namespace host
