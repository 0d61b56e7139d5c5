// Whole-or-nothing file writes. Every file the app keeps goes through here:
// the bytes are written to a temporary file beside the target, flushed to
// disk, renamed over the target, and the folder is flushed so the rename
// itself survives a power cut. A failure at any step leaves the old file
// exactly as it was and answers false.
//
// The temporary file is "<target>.tmp-<process id>-<count>". A crash between
// its creation and the rename leaves it behind; whoever owns a folder of kept
// files calls removeAtomicWriteLeftovers on it at start-up.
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

// True for a name writeFileAtomically gives its temporary files.
bool isAtomicWriteLeftover(std::string_view fileName);

// Removes the temporary files of writes that never finished from folder (and
// its sub-folders when recursive); files of writes still running in a live
// process are left. Links are never followed. The number removed.
int removeAtomicWriteLeftovers(const std::string& folder, bool recursive);

}  // namespace stage
