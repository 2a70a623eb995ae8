/*
 * Works out the top-left corners of the button's picture and caption from plain sizes and offsets.
 * Each distance that is halved goes through half-to-even rounding, and the press offset is added
 * last so both parts shift together.
 */
#include "widgets/hoverplacement.h"

#include <cmath>

namespace kickdeck {

int roundHalfEven(double value) {
    const double floor = std::floor(value);
    // Taking the floor first keeps the fraction from 0 up to 1 for negative values too: -0.5 gives
    // floor -1 and fraction 0.5, and as -1 is odd the result is 0.
    const double fraction = value - floor;
    double result = floor;
    if (fraction > 0.5)
        result = floor + 1;
    else if (fraction == 0.5)
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
    return static_cast<int>(result);
}

HoverPlacement placeHoverContent(const HoverPlacementInput& in) {
    HoverPlacement out;
    const int picW = in.hasPicture ? in.pictureWidth : 0;
    const int picH = in.hasPicture ? in.pictureHeight : 0;
    const int cx = in.captionWidth;
    switch (in.hAlign) {
    case 0:
        out.pictureLeft = in.borderOffset;
        out.captionLeft = in.hasPicture ? in.borderOffset + picW + in.imageOffset : in.borderOffset;
        break;
    case 1:
        // Picture, gap and caption are centred as one block. With width 100, picture 16, gap 10
        // and caption 41, the picture goes to 33 / 2 = 16.5 -> 16 and the caption to 85 / 2 = 42.5
        // -> 42.
        out.pictureLeft = roundHalfEven((in.width - (picW + in.imageOffset + cx)) / 2.0);
        out.captionLeft = in.hasPicture
                              ? roundHalfEven((in.width - cx + picW + in.imageOffset) / 2.0)
                              : roundHalfEven((in.width - cx) / 2.0);
        break;
    case 2:
        out.pictureLeft = in.width - cx - in.borderOffset - in.imageOffset - picW;
        out.captionLeft = in.width - cx - in.borderOffset;
        break;
    default:
        break;
    }
    out.pictureTop = roundHalfEven((in.height - picH) / 2.0);
    out.captionTop = roundHalfEven((in.height - in.captionHeight) / 2.0);
    out.pictureLeft += in.pressOffset;
    out.pictureTop += in.pressOffset;
    out.captionLeft += in.pressOffset;
    out.captionTop += in.pressOffset;
    return out;
}

} // namespace kickdeck
