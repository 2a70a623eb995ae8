#pragma once

#include <filesystem>
#include <string_view>

namespace kickdeck {

// The one way both programs write a file. The new content goes to a
// temporary file created beside the target (exclusively, so two writers
// never share one), is flushed to the disk, and only then renamed over the
// target; the folder is flushed last, so the rename itself survives a power
// cut. Killed at any moment, the program leaves the old file or the new one,
// each whole. On failure the temporary file is removed, the old file is as
// it was, and a FileError names the file with the system's reason.
//
// A file that is already there keeps its permissions; a linked file is
// replaced where it really lives, so the link stays.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// True for the names the writer gives its temporary files: NAME + ".tmp" +
// six digits. Versions before this one wrote fewer digits when the number
// drawn was small, so one to six digits count; NAME is never empty.
bool isTemporaryFileName(std::string_view name);

// Removes what a crash between writing and renaming left in `folder` (not
// below it): regular files whose names isTemporaryFileName accepts, and only
// those that no writer still holds. Links, folders and every other name are
// left alone. Returns how many files went; a folder that cannot be listed
// removes nothing.
int removeLeftoverTemporaryFiles(const std::filesystem::path& folder);

} // namespace kickdeck
