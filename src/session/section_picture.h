// The section update as the window runs it, with its picture around it.
#pragma once

#include "drawing/canvas.h"
#include "drawing/section_figure.h"
#include "model/project_state.h"

namespace vertan {

// Blanks the picture and takes the drawing scale first (a zero size stops the update there
// with its arithmetic fault, picture or not), then updates the section and draws it on
// `canvas` when one is given.
void UpdateSectionAndPicture(ProjectState& p, Canvas* canvas);

// The project's section drawn on `canvas` as the window draws it, at the canvas's size. The
// update runs on a copy, so the project is left as it is; throws what the update throws.
void DrawSectionOf(const ProjectState& p, Canvas& canvas);

// The project's section at true size, as the window's picture shows it (its scale sets the
// chains' offsets); the update runs on a copy. Throws what the update throws.
SectionFigure SectionFigureOfProject(const ProjectState& p);

}  // namespace vertan
