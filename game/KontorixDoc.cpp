/*
 * Sets up the game document and answers board queries from it. The constructor copies the start
 * settings. OnNewDocument fills players, fields and disasters and then reads the configuration.
 * ResetGameState puts players and fields back for a new game but keeps the settings. Every chain
 * query goes through ChainFields, whose per-chain field lists are built once from the static field
 * data and shared by all documents. FindFile resolves a file name against the working directory
 * and then the data directories.
 */
#include "game/KontorixDoc.h"

#include "game/Texte.h"

#include <algorithm>
#include <cctype>

namespace {

// Strings of different length never match. Each char is cast to unsigned char before tolower, so
// bytes above 127 never reach it as negative values.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The array has kChainCount + 1 slots, so a chain number indexes it directly. Fields whose chain
// is not valid are left out. Each list holds field indices in ascending order, and
// LastFieldOfChain relies on that order.
std::array<std::vector<int>, kChainCount + 1> BuildChains() {
    std::array<std::vector<int>, kChainCount + 1> chains;
    for (int i = 0; i < kFieldCount; ++i)
        if (IsValidChain(FieldData(i).chain))
            chains[FieldData(i).chain].push_back(i);
    return chains;
}

} // namespace

CKontorixDoc::CKontorixDoc(const CDokumentStart& start)
    : languageBase(start.languageBase), configDir(start.configDir), dataDirs(start.dataDirs),
      largeLayout(start.largeLayout), random(start.seed) {}

CKonfigErgebnis CKontorixDoc::OnNewDocument() {
    for (int i = 0; i < kPlayerCount; ++i)
        players[i].Init(i, largeLayout, languageBase);
    for (int i = 0; i < kFieldCount; ++i)
        fields[i].InitField(i, largeLayout, languageBase);
    for (int i = 0; i < kDisasterCount; ++i) {
        disasters[i].Init(i, languageBase);
        // Disasters draw in index order from the document's random generator, before the
        // configuration is read.
        disasters[i].Draw(random, CKatastrophe::kInitialLargestAmount);
    }
    // The configuration result is returned unchanged once the title is set, so a failed read still
    // leaves a titled document.
    const CKonfigErgebnis configuration = ReadConfiguration(*this);
    title = LoadText(73);
    return configuration;
}

void CKontorixDoc::ResetGameState() {
    for (auto& p : players) {
        p.ResetForNewGame(languageBase);
        p.miesFace = false;
    }
    for (int i = 0; i < kFieldCount; ++i)
        fields[i].InitField(i, largeLayout, languageBase);
    current = 0;
}

const std::string& CKontorixDoc::LoadText(int offset) const {
    return ::LoadText(languageBase, offset);
}

std::string CKontorixDoc::FormatMoney(long long amount) const {
    return ::FormatMoney(languageBase, amount);
}

const std::vector<int>& CKontorixDoc::ChainFields(int chain) const {
    // The lists are built on the first call and depend only on FieldData. An invalid chain gets a
    // static empty list, so callers can loop over the result without checking the chain first.
    static const auto chains = BuildChains();
    static const std::vector<int> none;
    return IsValidChain(chain) ? chains[chain] : none;
}

int CKontorixDoc::LastFieldOfChain(int chain) const {
    const auto& list = ChainFields(chain);
    // Gives -1 for a chain without fields; otherwise the highest field index of the chain.
    return list.empty() ? -1 : list.back();
}

int CKontorixDoc::InsurancePrice(int chain) const {
    const int last = LastFieldOfChain(chain);
    if (last < 0)
        return 0;
    // The product is formed in long long and capped at INT32_MAX. For example, a price of 300000
    // times a factor of 20 gives 6000000, which passes unchanged; any product above 2147483647 is
    // clamped rather than overflowing int.
    const long long price = static_cast<long long>(fields[last].prices[0]) * insuranceFactor;
    return static_cast<int>(std::min<long long>(price, INT32_MAX));
}

bool CKontorixDoc::OwnsWholeChain(int chain, int player) const {
    // An invalid or empty chain yields true, because no field contradicts the ownership.
    for (int f : ChainFields(chain))
        if (fields[f].owner != player)
            return false;
    return true;
}

bool CKontorixDoc::ChainHasExpansion(int chain) const {
    // False for an invalid chain, since its list is empty.
    for (int f : ChainFields(chain))
        if (fields[f].level > 0)
            return true;
    return false;
}

bool CKontorixDoc::SameChainAsPosition(int player, int fieldIndex) const {
    if (!IsValidPlayer(player) || !IsValidField(fieldIndex))
        return false;
    const int position = players[player].position;
    // A player whose position is not a valid field shares no chain with any field.
    return IsValidField(position) && fields[position].chain == fields[fieldIndex].chain;
}

int CKontorixDoc::SoldShopCount() const {
    int count = 0;
    for (const auto& f : fields)
        if (f.IsBusiness() && f.HasOwner())
            ++count;
    return count;
}

std::filesystem::path CKontorixDoc::FindFile(const std::string& name) const {
    std::error_code ec;
    const std::filesystem::path path(name);
    // A configuration carried over from Windows names files like "C:\Spiele\Fragen.kxf":
    // where that path does not exist here, the file name alone is looked up.
    const size_t backslash = name.rfind('\\');
    // exists with an error_code does not throw and reports false on error, so an unreadable path
    // also falls back to the bare name. The remainder has no backslash, so the recursion goes only
    // one level.
    if (backslash != std::string::npos && !std::filesystem::exists(path, ec))
        return FindFile(name.substr(backslash + 1));
    // An empty name, or one with a directory part, is returned as given without any search.
    if (name.empty() || path.has_parent_path())
        return path;
    // The working directory is searched first, then the data directories in their given order. A
    // hit in "." is returned without a "./" prefix.
    std::vector<std::filesystem::path> dirs{"."};
    dirs.insert(dirs.end(), dataDirs.begin(), dataDirs.end());
    for (const auto& dir : dirs)
        if (std::filesystem::exists(dir / path, ec))
            return dir == "." ? path : dir / path;
    // Names are matched like on the system the game came from: "fragen.kxf" finds "Fragen.kxf".
    for (const auto& dir : dirs)
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (EqualsIgnoringCase(entry.path().filename().string(), name))
                return entry.path();
    // When nothing matches, the name comes back as given, so callers get a path that does not
    // exist rather than an empty one.
    return path;
}
