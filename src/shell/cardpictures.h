#pragma once

#include <filesystem>

namespace kickdeck {

// Where the cardset screen's logic puts the pictures it previews. The screen
// decodes them into its boxes and buttons; tests count what was asked.
class CardPictures {
  public:
    virtual ~CardPictures() = default;
    // Empties all 31 places.
    virtual void clear() = 0;
    // Loads picture `number` (1 to 31) from `file` into its place. False when
    // the file is missing or does not decode; the place then stays empty.
    virtual bool load(int number, const std::filesystem::path& file) = 0;
};

} // namespace kickdeck
