// The item reader itself: the bytes' first few choose a sequence of typed
// reads, the rest is the file.
#include "fuzzsupport.h"

using namespace kickdeck;

// Makes up to 64 reads from one reader, checking the strings' length and the ranged integers'
// bounds, and after each read that the line number has not gone back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 8)
        return 0;
    const std::uint8_t* plan = data;
    ItemReader reader = fuzz::itemInput(data + 8, size - 8, "Files\\fuzz.kdk");
    fuzz::expectReadOrRefusal([&] {
        int lastLine = 0;
        for (int step = 0; step < 64; ++step) {
            // Two bits pick each read, the lowest pair of all eight bytes first: step 13 takes
            // bits 2 and 3 of plan[5]. From step 32 the same choices repeat.
            switch ((plan[step % 8] >> (step / 8 % 4 * 2)) & 3) {
            case 0:
                KICKDECK_FUZZ_CHECK(reader.readString().size() <= ItemReader::kMaxItemLength);
                break;
            case 1: {
                const int value = reader.readInt(-10, 10, "a form");
                KICKDECK_FUZZ_CHECK(value >= -10 && value <= 10);
                break;
            }
            case 2:
                reader.readBool();
                break;
            default:
                reader.readInt16("a number");
                break;
            }
            KICKDECK_FUZZ_CHECK(reader.line() >= lastLine && reader.line() >= 1);
            lastLine = reader.line();
            // Tested after the read, so an empty file still meets one read.
            if (reader.atEnd())
                break;
        }
    });
    return 0;
}
