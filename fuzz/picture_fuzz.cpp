// The screens' own decoding of plain JPEG backdrops and 24-bit bitmaps, fed
// the bytes of a picture file. It either gives an image or steps aside for
// Qt's readers; it must never read past the data or make an image larger
// than it allows itself.
#include "fuzzsupport.h"

#include "widgets/pictures.h"

using namespace kickdeck;

namespace {

volatile std::uint32_t pixelSum;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QImage image = decodeCommonPicture(fuzz::bytes(data, size));
    if (!image.isNull()) {
        KICKDECK_FUZZ_CHECK(image.width() > 0 && image.height() > 0);
        KICKDECK_FUZZ_CHECK(image.sizeInBytes() <= 64LL * 1024 * 1024);
        // Read every pixel, so an image smaller than it claims to be shows
        // under AddressSanitizer. The sum is stored where the optimiser must
        // keep it, so the reads cannot be left out.
        std::uint32_t sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                sum += line[x];
        }
        pixelSum = sum;
    }
    return 0;
}
