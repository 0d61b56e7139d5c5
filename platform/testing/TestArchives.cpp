#include "platform/testing/TestArchives.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace stage::harness {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;

uint32_t read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

uint16_t read16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

void write32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool ok = true;
  for (const auto& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index =
        source == nullptr ? -1 : zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      if (source != nullptr) zip_source_free(source);
      ok = false;
      break;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    ok = zip_set_file_compression(archive, at, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
    if (ok && entry.link) {
      ok = zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16) == 0;
    }
    if (!ok) break;
  }
  if (!ok) {
    zip_discard(archive);
    return false;
  }
  return zip_close(archive) == 0;
}

bool declareSize(const std::string& path, const std::string& name, uint32_t size) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool found = false;
  for (size_t at = 0; at + 46 <= bytes.size(); ++at) {
    const uint32_t signature = read32(bytes, at);
    size_t nameAt = 0, sizeAt = 0;
    uint16_t nameLength = 0;
    if (signature == kLocalHeader && at + 30 <= bytes.size()) {
      nameLength = read16(bytes, at + 26);
      nameAt = at + 30;
      sizeAt = at + 22;
    } else if (signature == kCentralHeader) {
      nameLength = read16(bytes, at + 28);
      nameAt = at + 46;
      sizeAt = at + 24;
    } else {
      continue;
    }
    if (nameAt + nameLength > bytes.size() || bytes.compare(nameAt, nameLength, name) != 0 ||
        nameLength != name.size()) {
      continue;
    }
    write32(bytes, sizeAt, size);
    found = true;
  }
  if (!found) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<HostileArchive> writeHostileArchives(const std::string& folder, unsigned scale) {
  if (scale == 0) scale = 1;
  std::vector<HostileArchive> written;
  const auto add = [&](const std::string& label, const std::string& file,
                       const std::vector<ZipEntry>& entries) -> bool {
    const std::string path = folder + file;
    if (!writeZip(path, entries)) return false;
    written.push_back({label, path});
    return true;
  };
  const ZipEntry good{"good.xml", "<quizzes/>"};
  add("parent step", "parent.zip", {good, {"../evil.txt", "evil"}});
  add("nested parent step", "nested-parent.zip", {good, {"lists/../../evil2.txt", "evil"}});
  add("backslash parent step", "backslash-parent.zip", {good, {"..\\evil3.txt", "evil"}});
  add("absolute", "absolute.zip", {good, {"/tmp/evil4.txt", "evil"}});
  add("link", "link.zip", {good, {"evil5.txt", "../../evil.txt", true}});

  std::vector<ZipEntry> many;
  const unsigned count = 100000 / scale;
  many.reserve(count);
  for (unsigned i = 0; i < count; ++i) many.push_back({"e" + std::to_string(i), ""});
  add("100,000 entries", "many-entries.zip", many);

  if (add("2 GiB declared", "declared-2gib.zip", {good, {"zeros.bin", std::string(4096, '\0'), false, true}})) {
    declareSize(written.back().path, "zeros.bin", 2u * 1024 * 1024 * 1024);
  }
  const std::string real(304u * 1024 * 1024 / scale, '\0');
  if (add("304 MiB claiming 1,000 bytes", "lying-size.zip", {good, {"zeros.bin", real, false, true}})) {
    declareSize(written.back().path, "zeros.bin", 1000);
  }
  return written;
}

}  // namespace stage::harness
