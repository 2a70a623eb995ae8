#include "tournament/knockout.h"

#include <utility>

namespace kickdeck {

void ExchangeTieSlots(ChampionshipState& state) {
    for (int k = 1; 2 * k <= state.SlotCount; ++k)
        std::swap(state.Slots[static_cast<size_t>(2 * k - 1)],
                  state.Slots[static_cast<size_t>(2 * k)]);
}

int AdvanceWinners(ChampionshipState& state, Messages& messages) {
    int levelTies = 0;
    for (int i = 1; i + 1 <= state.SlotCount; i += 2) {
        const Entrant& first = state.Slots[static_cast<size_t>(i)];
        const Entrant& second = state.Slots[static_cast<size_t>(i + 1)];
        Entrant& to = state.Slots[static_cast<size_t>((i + 1) / 2)];
        if (first.Goals > second.Goals) {
            to = first;
        } else if (second.Goals > first.Goals) {
            to = second;
        } else {
            messages.error(kLevelTieError);
            ++levelTies;
        }
    }
    state.SlotCount /= 2;
    return levelTies;
}

int keptForm(int form) {
    const int tenths = 3 * form;
    return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
}

int LeavePlayOffs(ChampionshipState& state, Messages& messages) {
    const int levelTies = AdvanceWinners(state, messages);
    for (int slot = 6; slot <= 16; ++slot)
        state.Slots[static_cast<size_t>(slot)] = state.Slots[static_cast<size_t>(slot + 5)];
    std::swap(state.Slots[1], state.Slots[6]);
    for (int slot = 1; slot <= 16; ++slot) {
        Entrant& entrant = state.Slots[static_cast<size_t>(slot)];
        entrant.Form = keptForm(entrant.Form);
    }
    state.SlotCount = 16;
    return levelTies;
}

int championSlot(const ChampionshipState& state) {
    if (state.Slots[1].Goals > state.Slots[2].Goals)
        return 1;
    if (state.Slots[2].Goals > state.Slots[1].Goals)
        return 2;
    return 0;
}

} // namespace kickdeck
