/*
 * Runs the section update together with its drawing, either onto a canvas or into a true-size
 * figure. UpdateSectionAndPicture changes the project it is given; the other two functions call it
 * on a copy and then use the updated layout, gaps and steel sizes.
 */
#include "session/section_picture.h"

#include "calc/section_layout.h"
#include "drawing/section_drawing.h"
#include "drawing/section_figure.h"
#include "model/corner_offsets.h"
#include "model/number_text.h"

namespace vertan {

namespace {

DrawingInput DrawingInputOf(const ProjectState& p, float k, double H, double B) {
    const ColumnInput& in = p.input;
    const double da = NumberFromText(in.ED_da);
    DrawingInput d;
    d.k = k;
    d.H = H;
    d.B = B;
    d.da = da;
    d.a2 = CornerOffsetsFrom(in, da).a2;
    d.b = p.steel.bst;
    d.t = p.steel.tst;
    d.hw = p.steel.hwst;
    d.s = p.steel.sst;
    // Points into p, as gapZ does, so the project must outlive the returned input and stay
    // unchanged while it is in use.
    d.layout = &p.layout;
    d.gapZ = &p.spacing.gapZ;
    return d;
}

}  // namespace

void UpdateSectionAndPicture(ProjectState& p, Canvas* canvas) {
    const ColumnInput& in = p.input;
    // Blanked before any text is read, so a size that fails to convert leaves an empty picture,
    // not the previous section.
    if (canvas) BlankPicture(*canvas);
    const double H = NumberFromText(in.ED_H);
    const double B = NumberFromText(in.ED_B);
    const int W = canvas ? canvas->Width() : kPictureWidth;
    const int Hp = canvas ? canvas->Height() : kPictureHeight;
    const float k = DrawingScale(W, Hp, H, B, p.steel.hst, p.steel.bst);

    UpdateSection(p);

    if (canvas) DrawSection(*canvas, DrawingInputOf(p, k, H, B));
}

void DrawSectionOf(const ProjectState& p, Canvas& canvas) {
    ProjectState copy = p;
    UpdateSectionAndPicture(copy, &canvas);
}

SectionFigure SectionFigureOfProject(const ProjectState& p) {
    ProjectState copy = p;
    // Must come before the figure is built, which reads the layout and gaps this call refreshes in
    // the copy.
    UpdateSectionAndPicture(copy, nullptr);
    const double H = NumberFromText(copy.input.ED_H);
    const double B = NumberFromText(copy.input.ED_B);
    const float k =
        DrawingScale(kPictureWidth, kPictureHeight, H, B, copy.steel.hst, copy.steel.bst);
    return SectionFigureOf(DrawingInputOf(copy, k, H, B));
}

}  // namespace vertan
