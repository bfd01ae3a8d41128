/*
 * Words a parsed table of forces as Russian lines for the import preview. The description always
 * opens with the preset, units, signs and columns, then ends either with the reason the import is
 * impossible or with the row counts. The helpers turn the units' source and the column mapping
 * into text; nothing is kept between calls.
 */
#include "session/force_import_text.h"

#include <algorithm>

namespace vertan {

namespace {

std::string UnitsSourceText(UnitsSource source) {
    switch (source) {
        case UnitsSource::Header:
            return "по заголовку файла";
        case UnitsSource::Preset:
            return "по шаблону";
        case UnitsSource::Chosen:
            return "выбраны";
    }
    // Reached only by a value without a case above; the units line then shows empty parentheses.
    return {};
}

std::string MappingText(const ForceTable& t, const std::vector<std::string>* header) {
    std::string text = "Столбцы:";
    bool first = true;
    for (int f = 0; f < kForceFieldCount; ++f) {
        // Columns are stored from zero and a negative one means the field has none, so a stored 2
        // is printed as 3.
        const int column = t.columns[f];
        if (column < 0) continue;
        text += std::string(first ? " " : "; ") + kForceFieldNames[f] + " — " +
                std::to_string(column + 1);
        // The header may be null or shorter than the data rows, so the bound is tested before the
        // cell is read; a missing or empty cell leaves just the number.
        if (header && column < static_cast<int>(header->size()) &&
            !(*header)[static_cast<std::size_t>(column)].empty())
            text += " «" + (*header)[static_cast<std::size_t>(column)] + "»";
        // Cleared only once a field has been printed, so absent leading fields leave no stray
        // semicolon.
        first = false;
    }
    return text + ".";
}

}  // namespace

std::vector<std::string> ForceImportDescription(const ForceTable& t,
                                                const ForceImportSettings& settings,
                                                const CaseImport& read,
                                                const std::vector<std::string>* header) {
    // An index past the end falls back to the last preset; the list must have at least one, or the
    // subtraction would wrap.
    const ForcePreset& preset = kForcePresets[std::min(settings.preset, kForcePresets.size() - 1)];
    std::vector<std::string> lines;
    lines.push_back(std::string("Шаблон: ") + preset.name + ".");
    lines.push_back("Единицы файла: силы — " + UnitName(t.units.force) + ", моменты — " +
                    UnitName(t.units.moment) + " (" + UnitsSourceText(t.unitsFrom) +
                    "); в таблицу — кН и кН·м.");
    // Both text arrays are indexed by the enum's value, so their order must follow the
    // enumerators.
    lines.push_back(std::string("Знаки: ") + kFileSignsTexts[static_cast<int>(t.fileSigns)] +
                    "; правило таблицы — «" +
                    kCaseSignsTexts[static_cast<int>(settings.tableSigns)] + "».");
    lines.push_back(MappingText(t, header) +
                    (t.headerLine ? " Заголовок — строка " + std::to_string(t.headerLine) + "."
                                  : std::string(" Заголовка нет.")));
    // The counts are left out here, since nothing will be imported.
    if (t.stop) {
        lines.push_back("Импорт невозможен: " + *t.stop);
        return lines;
    }
    const std::size_t skipped = static_cast<std::size_t>(std::count_if(
        t.rows.begin(), t.rows.end(), [](const ForceRow& r) { return !r.skipped.empty(); }));
    lines.push_back("Будет прочитано сочетаний: " + std::to_string(read.rows.size()) +
                    "; пропущено строк: " + std::to_string(skipped) + ".");
    // Rows that cannot be read (among them those beyond the table's limit) are no choice of
    // the user's: said apart, as section 9 says them.
    if (read.unreadRows > 0)
        lines.push_back("Не прочитано строк: " + std::to_string(read.unreadRows) + ".");
    return lines;
}

// Only a duration of 1 picks the second text; every other value picks the first, which keeps the
// index within 0 and 1.
std::string ForceRowDurationText(const ForceRow& row) {
    return kCaseDurationTexts[row.converted.duration == 1 ? 1 : 0];
}

}  // namespace vertan
