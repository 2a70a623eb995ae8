#pragma once

#include <QImage>
#include <filesystem>
#include <vector>

#include "artwork.h"

namespace kickdeck::artwork {

// Every written picture read back from the game folder and laid out at its
// real size, grouped and labelled by file name.
QImage makeContactSheet(const std::filesystem::path& game, const std::vector<WrittenFile>& files);

} // namespace kickdeck::artwork
