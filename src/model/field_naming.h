// A text that is not a number, said the way the user can find it: the caption of the field
// that holds it, then the text («Высота поперечного сечения, мм: «7о0» не является числом»).
// The session's dialogs pass through FieldNamingPrompts, which looks the text up in the fields
// of the open project in the window's reading order; the load-case checks name a bad text
// of a case the same way.
#pragma once

#include <string>

#include "model/project_state.h"
#include "model/row_spacing.h"
#include "util/errors.h"

namespace vertan {

// The caption of the first field, in reading order, whose text is `text`: the main window's
// text boxes, the spacing grids, then the material dialog's edited values. Empty when none is.
std::string CaptionOfFieldHolding(const ProjectState& p, const GridState& gridY,
                                  const GridState& gridZ, const std::string& text);

// The caption of the first list, in reading order, whose item is read as a number and which has
// no item selected. Empty when every such list has one.
std::string CaptionOfListWithoutValue(const ProjectState& p);

// The caption of a row of the material dialog, without its colon.
std::string OverrideCaption(Override which);

// "<caption>: «<text>» не является числом", or the error's own text when no field holds it.
std::string NotANumberMessage(const std::string& caption, const ConversionError& error);

}  // namespace vertan
