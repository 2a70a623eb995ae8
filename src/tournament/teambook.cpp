/*
 * Fills a map from team references to decoded records with their display names, and answers
 * lookups from it. Loading walks the references in order, skips teams already held, reads each
 * needed file into a cache that lives for that one call, and cuts out the record's bytes for put
 * to store under a packed key. Lookups never touch the disk, so the team must have been loaded or
 * put first. A load that throws leaves the teams stored before the failure in the book.
 */
#include "tournament/teambook.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "base/fileerror.h"
#include "base/paths.h"
#include "base/recordfile.h"

namespace kickdeck {

namespace {

// A division holds at most a few dozen teams; a team file is read only as
// far as any reference can reach, so a huge file costs no more than a
// small one.
constexpr size_t kMostTeamFileBytes = 32767 * static_cast<size_t>(kTeamRecordSize);

std::string readTeamFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw FileError(path.string(), 0, "the file could not be opened (it is a folder)");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(path.string(), 0, "the file could not be opened");
    const auto size = std::filesystem::file_size(path, ec);
    // The size only sets the buffer's length. If it cannot be had, the limit is used instead, and
    // the resize below cuts the text to what was really read.
    std::string bytes(ec ? kMostTeamFileBytes
                         : static_cast<size_t>(std::min<std::uintmax_t>(size, kMostTeamFileBytes)),
                      '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Meeting the end early sets the fail bit and is normal with a buffer longer than the file, so
    // only bad, a real read error, counts.
    if (in.bad())
        throw FileError(path.string(), 0, "the file could not be read");
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

} // namespace

void TeamBook::load(const std::filesystem::path& programFolder, const std::vector<TeamRef>& refs) {
    load(programFolder, refs, std::string(), {});
}

void TeamBook::load(const std::filesystem::path& programFolder, const std::vector<TeamRef>& refs,
                    const std::string& listFile, const std::vector<int>& lines) {
    // Entrants share a handful of team files; each is read whole once.
    std::map<std::pair<int, int>, std::string> files;
    for (size_t n = 0; n < refs.size(); ++n) {
        const TeamRef& ref = refs[n];
        // A repeated reference, or a team put in by hand earlier, keeps its entry and opens no
        // file.
        if (contains(ref))
            continue;
        const std::string stem = countryStem(ref.CountryNo);
        const std::string name = teamFileName(stem, ref.DivisionNo);
        const int line = n < lines.size() ? lines[n] : 0;
        const std::string division = "division " + std::to_string(ref.DivisionNo) + " of country " +
                                     std::to_string(ref.CountryNo);
        // The offset below subtracts 1 from TeamNo, so a 0 must be stopped here before it becomes
        // a huge unsigned number.
        if (ref.CountryNo < 1 || ref.DivisionNo < 1 || ref.TeamNo < 1)
            throw FileError(name, ref.TeamNo,
                            "a team numbered from 1 (country " + std::to_string(ref.CountryNo) +
                                ", division " + std::to_string(ref.DivisionNo) + ", team " +
                                std::to_string(ref.TeamNo) + ")");
        auto file = files.find({ref.CountryNo, ref.DivisionNo});
        if (file == files.end()) {
            if (!stem.empty() && !isPlainComponent(stem))
                throw FileError(name, 0, "a team file name that is one plain file name");
            std::string bytes;
            try {
                bytes = readTeamFile(resolvePath(programFolder, name));
            } catch (const FileError&) {
                // Without a list line the reader's own error goes on unchanged; with one it is
                // replaced by an error on that line.
                if (line == 0)
                    throw;
                throw FileError::atLine(listFile, line, 2, 0,
                                        "a division that exists, but " + division +
                                            " has no team file (" + name + " could not be opened)");
            }
            file = files.emplace(std::make_pair(ref.CountryNo, ref.DivisionNo), std::move(bytes))
                       .first;
        }
        const std::string& bytes = file->second;
        // Team 1 starts at byte 0 and team 3 after two records. A record must fit whole: a file
        // that ends inside it does not have that team, and the division in the message leaves the
        // partial record out of the count.
        const size_t offset = static_cast<size_t>(ref.TeamNo - 1) * kTeamRecordSize;
        if (offset + kTeamRecordSize > bytes.size()) {
            if (line != 0)
                throw FileError::atLine(listFile, line, 3, 0,
                                        "a team of " + division + ", which has " +
                                            std::to_string(bytes.size() / kTeamRecordSize) +
                                            " teams in " + name + ", found team " +
                                            std::to_string(ref.TeamNo));
            throw FileError(name, ref.TeamNo,
                            "a record of " + std::to_string(kTeamRecordSize) + " bytes for team " +
                                std::to_string(ref.TeamNo) + " (the file ends before it)");
        }
        const RecordBytes record(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                 bytes.begin() +
                                     static_cast<std::ptrdiff_t>(offset + kTeamRecordSize));
        put(ref, decodeTeamRecord(record));
    }
}

// Packs the three numbers into 63 bits, 21 for each: country 1, division 2, team 3 gives 1 * 2^42
// + 2 * 2^21 + 3. The mask keeps one number from running into the next, so values from 0 to
// 2097151 stay distinct.
std::uint64_t TeamBook::key(const TeamRef& ref) {
    auto part = [](int n) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(n) & 0x1FFFFF);
    };
    return part(ref.CountryNo) << 42 | part(ref.DivisionNo) << 21 | part(ref.TeamNo);
}

void TeamBook::put(const TeamRef& ref, const TeamRecord& record) {
    // Replaces an entry already there, unlike load, which skips it. The name is worked out once
    // here so that name() can return a reference.
    entries_[key(ref)] = {record, displayName(record)};
}

bool TeamBook::contains(const TeamRef& ref) const {
    return entries_.count(key(ref)) != 0;
}

// The reference points into the map. Adding other teams leaves it valid, but a put for the same
// team changes what it refers to.
const TeamBook::Entry& TeamBook::entry(const TeamRef& ref) const {
    auto found = entries_.find(key(ref));
    if (found == entries_.end())
        throw std::logic_error("a team that was not loaded");
    return found->second;
}

const TeamRecord& TeamBook::record(const TeamRef& ref) const {
    return entry(ref).record;
}

const std::string& TeamBook::name(const TeamRef& ref) const {
    return entry(ref).name;
}

} // namespace kickdeck
