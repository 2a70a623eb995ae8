#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "teams/entrantsfile.h"
#include "teams/matchresultfile.h"
#include "tournament/championshipstate.h"

namespace kickdeck {

class ItemReader;
class ItemWriter;

// The hand-off files of a running championship, read through the item
// stream so the same code reads the real file and a test's or fuzzer's
// bytes. Every number is checked against what its field can take where it
// is read; a fault is a FileError naming the file, the line and the item.

constexpr const char* kDrawFileName = "Files\\TransferFile.kdk";

// The entrants team selection hands over: exactly `teamCount` of them, one a
// line (country, division, team, human), no team twice and nothing after
// them. `lines`, when given, receives the line each entrant is on. Form
// starts at 0.
std::vector<Entrant> readEntrantsFile(ItemReader& in, int teamCount,
                                      std::vector<int>* lines = nullptr);

// The draw's new order of `slotCount` entrants (country, division, team,
// human, form). Only the values are checked here; that the order holds the
// very teams drawn is the draw's own check.
std::vector<Entrant> readDrawFile(ItemReader& in, int slotCount, std::vector<int>* lines = nullptr);
// The draw file read back: `drawn.size()` entrants that must be the very
// teams of `drawn`, each once (in any order); anything else would put a team
// in the stage twice, or one from nowhere. Goals start at 0.
std::vector<Entrant> readDrawnOrder(ItemReader& in, const std::vector<Entrant>& drawn);
// One line per entrant, in the order given.
void addDrawLines(ItemWriter& out, const std::vector<Entrant>& order);

} // namespace kickdeck
