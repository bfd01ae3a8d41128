/*
 * Ties the block's title to its writer and reader, which turn the flag deformationInReport into an
 * optional single line and back.
 */
#include "project/deformation_block.h"

namespace vertan {

namespace {

std::optional<std::vector<std::string>> WriteDeformation(const ProjectState& p) {
    if (!p.deformationInReport) return std::nullopt;
    return std::vector<std::string>{"1"};
}

void ReadDeformation(ProjectState& p, const BlockLines& lines) {
    // The size is checked first, because the next line reads lines[0].
    lines.ExpectSize(1);
    if (lines[0] != "0" && lines[0] != "1") lines.Fail(0, "«" + lines[0] + "»: ожидается 0 или 1");
    p.deformationInReport = lines[0] == "1";
}

}  // namespace

const ProjectBlockKind kDeformationBlock = {"Деформационная модель", WriteDeformation,
                                            ReadDeformation};

}  // namespace vertan
