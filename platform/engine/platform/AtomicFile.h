// Whole-or-nothing file writes. Every file the app keeps goes through here:
// the bytes are written to a temporary file beside the target, flushed to
// disk, then renamed over the target. A failure at any step leaves the old
// file exactly as it was and answers false.
#pragma once

#include <string>
#include <string_view>

namespace stage {

bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The same, but the target must not exist: the finished temporary file is
// linked in only when nothing stands at the path, never over a file that
// appeared meanwhile. False (nothing left behind) when the path is taken or
// a step fails.
bool writeNewFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace stage
