#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "teams/teamfiles.h"

namespace kickdeck {

// The team records of a championship's entrants. They are read once, when
// the championship starts, so a reference that names no team stops it
// before the first fixture, and the fixture list, the form rule and the
// simulation do not open a team file for every name they show.
class TeamBook {
  public:
    // Reads every record `refs` names, one team file at a time. FileError
    // names the first file or record that cannot be read.
    void load(const std::filesystem::path& programFolder, const std::vector<TeamRef>& refs);
    // The same for references read from line `lines[i]` of `listFile`: a
    // team that is not there is that line's fault, and the error names it
    // and the team file it looked in.
    void load(const std::filesystem::path& programFolder, const std::vector<TeamRef>& refs,
              const std::string& listFile, const std::vector<int>& lines);

    // A record already in hand (tests, tools).
    void put(const TeamRef& ref, const TeamRecord& record);

    bool contains(const TeamRef& ref) const;
    // A reference that was not loaded is a logic error.
    const TeamRecord& record(const TeamRef& ref) const;
    // The trimmed name, as every list shows it.
    const std::string& name(const TeamRef& ref) const;

    struct Entry {
        TeamRecord record;
        std::string name;
    };
    const Entry& entry(const TeamRef& ref) const;

  private:
    static std::uint64_t key(const TeamRef& ref);
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace kickdeck
