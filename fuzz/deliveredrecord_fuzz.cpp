// The record of delivered files in the player's game folder, as a start
// after an update reads it.
#include "fuzzsupport.h"

#include "shell/deliveredrecord.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const DeliveredRecord record = parseDeliveredRecord(fuzz::bytes(data, size));
    if (record.state == DeliveredRecord::State::Whole) {
        // What was read writes back to the same record.
        const DeliveredRecord again = parseDeliveredRecord(deliveredRecordText(record.sums));
        KICKDECK_FUZZ_CHECK(again.state == DeliveredRecord::State::Whole);
        KICKDECK_FUZZ_CHECK(again.sums == record.sums);
    } else {
        KICKDECK_FUZZ_CHECK(record.state == DeliveredRecord::State::Damaged);
        KICKDECK_FUZZ_CHECK(record.sums.empty());
        KICKDECK_FUZZ_CHECK(!record.damage.empty() && record.damage.size() < 200);
    }
    return 0;
}
