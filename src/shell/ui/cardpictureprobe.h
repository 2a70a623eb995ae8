#pragma once

#include "shell/cardpictures.h"

namespace kickdeck {

// Decodes cardset pictures only to learn whether they load, as the match
// will load them; it keeps none of them.
class CardPictureProbe : public CardPictures {
  public:
    void clear() override {}
    bool load(int number, const std::filesystem::path& file) override;
};

} // namespace kickdeck
