/*
 * Parses the built-in catalogue text in stages, each done on first use and kept in a
 * function-local static: lines, then names per series, then a map of parsed rows. A series
 * selection becomes an item name, and LookupProfile copies that name's row into the plate texts
 * and the steel section. Names absent from the map fall back to a scan of the lines. Names and
 * rows come from the same lines, so list positions follow the stored order.
 */
#include "model/catalogue.h"

#include <map>
#include <sstream>

#include "model/catalogue_data.h"
#include "model/number_text.h"
#include "util/errors.h"

namespace vertan {

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line break adds no empty line, since start then equals the size; blank lines in
    // between are kept. "a\r\nb\n" gives "a" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::vector<std::string>> SplitSeries(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> series;
    for (const std::string& line : lines) {
        // Any line that does not start with an ASCII digit counts as a heading, an empty one
        // included, so a stray blank line would open another series and shift the index of those
        // after it.
        const bool heading = line.empty() || line[0] < '0' || line[0] > '9';
        if (heading) {
            series.emplace_back();
        } else if (!series.empty()) {
            // Rows before the first heading have no series and are dropped. Without a blank, find
            // returns npos and substr keeps the whole line as the name.
            series.back().push_back(line.substr(0, line.find(' ')));
        }
    }
    return series;
}

// Takes the text up to and including the next blank (all of it when there is none).
std::string TakeField(std::string& rest) {
    const size_t blank = rest.find(' ');
    // The blank stays with the field: "370 25" yields "370 " and leaves "25". Two blanks in a row
    // would yield a field holding just a blank.
    const size_t n = (blank == std::string::npos) ? rest.size() : blank + 1;
    std::string field = rest.substr(0, n);
    rest.erase(0, n);
    return field;
}

}  // namespace

const std::vector<std::string>& CatalogueLines() {
    static const std::vector<std::string> lines = SplitLines(kCatalogueText);
    return lines;
}

const std::vector<std::string>& SeriesNames(int series) {
    static const std::vector<std::vector<std::string>> names = SplitSeries(CatalogueLines());
    // at() throws std::out_of_range for a bad series; a negative index converts to a huge unsigned
    // one and throws as well.
    return names.at(series);
}

std::string SeriesItemText(const ColumnInput& input, int series) {
    return ItemText(SeriesNames(series), input.series.at(series).position);
}

namespace {

// The first line that begins with the name gives the plate texts and the section properties;
// false when no line does.
bool ScanCatalogue(std::string_view name, ColumnInput& input, SteelSection& steel) {
    for (const std::string& line : CatalogueLines()) {
        // An empty name is a prefix of every line and would match the first heading, so it is
        // refused here.
        if (name.empty() || line.compare(0, name.size(), name) != 0) continue;
        // Skips the name and the blank after it; min keeps substr within range when the line holds
        // nothing but the name.
        std::string rest = line.substr(std::min(line.size(), name.size() + 1));
        // The calls must follow the column order of the row, as each one removes its field from
        // the front of rest.
        input.ED_bst = TakeField(rest);
        input.ED_sst = TakeField(rest);
        input.ED_tst = TakeField(rest);
        input.ED_hwst = TakeField(rest);
        steel.Iy = NumberFromText(TakeField(rest)) * 10000;
        steel.Iz = NumberFromText(TakeField(rest)) * 10000;
        steel.Fst = NumberFromText(rest) * 100;
        return true;
    }
    return false;
}

// What the scan gives for one name.
struct ProfileRow {
    std::string bst, sst, tst, hwst;
    SteelSection steel;  // Iy, Iz, Fst
};

// The rows of every name a series list offers, scanned once: every refresh looks one up.
const std::map<std::string, ProfileRow, std::less<>>& ListedRows() {
    // std::less<> lets find take a string_view without building a string.
    static const std::map<std::string, ProfileRow, std::less<>> rows = [] {
        std::map<std::string, ProfileRow, std::less<>> found;
        for (int s = 0; s < kSeriesCount; ++s)
            for (const std::string& name : SeriesNames(s)) {
                ColumnInput in;
                SteelSection steel;
                try {
                    // A name listed twice needs no special care: both scans stop at the same first
                    // line, so the entry already kept is equal.
                    if (ScanCatalogue(name, in, steel))
                        found.try_emplace(
                            name, ProfileRow{in.ED_bst, in.ED_sst, in.ED_tst, in.ED_hwst, steel});
                } catch (const ConversionError&) {
                    // Left to the scan, which meets the same fault when the name is looked up.
                }
            }
        return found;
    }();
    return rows;
}

}  // namespace

void LookupProfile(std::string_view name, ColumnInput& input, SteelSection& steel) {
    const auto& listed = ListedRows();
    if (const auto it = listed.find(name); it != listed.end()) {
        const ProfileRow& row = it->second;
        input.ED_bst = row.bst;
        input.ED_sst = row.sst;
        input.ED_tst = row.tst;
        input.ED_hwst = row.hwst;
        // Copied one by one so that any other member of steel keeps its value.
        steel.Iy = row.steel.Iy;
        steel.Iz = row.steel.Iz;
        steel.Fst = row.steel.Fst;
        return;
    }
    // Reached by names outside the lists, such as a bare prefix, and by rows whose numbers failed
    // to convert. An empty name, from a list without a selection, matches nothing and ends in the
    // throw below.
    if (ScanCatalogue(name, input, steel)) return;
    throw ConversionError(std::string(name),
                          "Профиль «" + std::string(name) + "» не найден в сортаменте двутавров");
}

void UpdateSteelSection(ColumnInput& input, SteelSection& steel) {
    const int s = input.ComboBox_type_dvutavr;
    if (s < 0 || s >= kSeriesCount) return;
    LookupProfile(SeriesItemText(input, s), input, steel);
}

void ShowSeries(ColumnInput& input, SteelSection& steel) {
    const int s = input.ComboBox_type_dvutavr;
    // Set before the range check and the lookup, so an invalid series hides all the lists and a
    // failed lookup still leaves the right one visible.
    for (int i = 0; i < kSeriesCount; ++i) input.series[i].visible = (i == s);
    if (s < 0 || s >= kSeriesCount) return;
    LookupProfile(SeriesItemText(input, s), input, steel);
}

}  // namespace vertan
