// isKeptFilePath is the one rule for where the app may write a file it keeps:
// inside the user root, once that root is known and absolute. Before the user
// root is known nothing is written, so no file ever lands beside the process.
#pragma once

#include <string>

// Whether the path lies strictly inside the root (the root itself is no
// file), and the root is non-empty and absolute.
bool isKeptFilePath(const std::string& root, const std::string& path);
