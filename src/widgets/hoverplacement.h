#pragma once

namespace kickdeck {

// Division to a whole pixel as the button does it: the nearest integer, a
// half going to the even neighbour (17.5 -> 18, 16.5 -> 16, -0.5 -> 0).
int roundHalfEven(double value);

struct HoverPlacementInput {
    int width = 0; // button, pixels
    int height = 0;
    int captionWidth = 0; // of the caption as stored, "&" included
    int captionHeight = 0;
    int pictureWidth = 0; // 0 when there is no picture
    int pictureHeight = 0;
    bool hasPicture = false;
    int hAlign = 0; // 0 left, 1 centre, 2 right, anything else: both at 0
    int imageOffset = 10;
    int borderOffset = 10;
    int pressOffset = 0; // 1 or 2 while pressed, else 0
};

struct HoverPlacement {
    int pictureLeft = 0;
    int pictureTop = 0;
    int captionLeft = 0;
    int captionTop = 0;
};

// Where the picture and the caption go. Pure arithmetic, so it has its own
// table test; HoverCommand's painting only calls it.
HoverPlacement placeHoverContent(const HoverPlacementInput& in);

} // namespace kickdeck
