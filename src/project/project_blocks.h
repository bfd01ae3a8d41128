// The blocks after the spacing lines: what the 58 fixed lines and the spacings cannot hold. A
// block is a line naming it in square brackets, such as "[Характеристики материалов]", then its
// own lines up to the next such line or the end of the file. Blocks may come in any order; a
// block this program does not know is skipped, so a file written by a later version still
// opens. A project that needs no block is written without any, byte for byte as before blocks.
//
// Adding a block: write its reader and writer (see material_block.cpp) and add one row to the
// table in project_blocks.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project_state.h"

namespace vertan {

// The lines of one block as they stand in the file, and the words for what is wrong with them.
class BlockLines {
  public:
    // `header` is the 0-based index of the block's name line in `file`, `count` the number of
    // lines that follow it up to the next block or the end.
    BlockLines(const std::vector<std::string>& file, std::size_t header, std::size_t count,
               std::string_view blockName, const std::string& fileName);

    std::size_t size() const { return count_; }
    // The block's line i (0-based, not counting the name line).
    const std::string& operator[](std::size_t i) const { return file_[header_ + 1 + i]; }

    // Throws FileError naming the file, the file's line number of the block's line i, the block
    // and `what`. Line i may be one past the last (a missing line).
    [[noreturn]] void Fail(std::size_t i, const std::string& what) const;
    // The same for the block's name line.
    [[noreturn]] void FailOnName(const std::string& what) const;
    // Fails at the first missing or the first extra line unless the block has exactly n lines.
    void ExpectSize(std::size_t n) const;

  private:
    const std::vector<std::string>& file_;
    std::size_t header_, count_;
    std::string_view blockName_;
    const std::string& fileName_;
};

struct ProjectBlockKind {
    std::string_view name;  // as written between the brackets
    // The block's lines for this project, or nothing when the project does not use the block:
    // then not even its name line is written.
    std::optional<std::vector<std::string>> (*write)(const ProjectState& p);
    // Applies the block's lines to `p`; a damaged line fails through BlockLines::Fail.
    void (*read)(ProjectState& p, const BlockLines& lines);
};

// Every block this program knows, in the order they are written.
const std::vector<ProjectBlockKind>& ProjectBlockKinds();

// Appends the blocks this project uses, each its name line and then its lines.
void AppendProjectBlocks(const ProjectState& p, std::vector<std::string>& lines);

// Reads the blocks in lines[from …]. Lines before the first name line are ignored, as they
// always were. A block known to the program that the file lacks leaves its part of `p` as it
// is (Open resets the project before reading). A known block that comes twice or has a damaged
// line throws FileError naming `fileName` and the line.
void ReadProjectBlocks(ProjectState& p, const std::vector<std::string>& lines, std::size_t from,
                       const std::string& fileName);

// A line of a project file holds no line break and no NUL; a text with one (pasted into a box,
// say) would shift every later line or make the file unreadable, so the project is not saved.
// Returns `text` or throws FileError.
const std::string& StorableText(const std::string& text);

}  // namespace vertan
