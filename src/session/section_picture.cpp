/*
 * Updates a project's section and, given a canvas, draws the outcome at a scale taken beforehand.
 * DrawSectionOf takes the same path on a throwaway copy, so both draw alike.
 */
#include "session/section_picture.h"

#include "calc/section_layout.h"
#include "drawing/section_drawing.h"
#include "model/corner_offsets.h"
#include "model/number_text.h"

namespace vertan {

void UpdateSectionAndPicture(ProjectState& p, Canvas* canvas) {
    const ColumnInput& in = p.input;
    if (canvas) BlankPicture(*canvas);
    const double H = NumberFromText(in.ED_H);
    const double B = NumberFromText(in.ED_B);
    // Without a canvas kPictureWidth by kPictureHeight stands in, so the scale is computed either
    // way.
    const int W = canvas ? canvas->Width() : kPictureWidth;
    const int Hp = canvas ? canvas->Height() : kPictureHeight;
    const float k = DrawingScale(W, Hp, H, B, p.steel.hst, p.steel.bst);

    UpdateSection(p);

    if (canvas) {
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
        // A pointer into p, so the drawing reads the layout as UpdateSection left it.
        d.layout = &p.layout;
        d.gapZ = &p.spacing.gapZ;
        DrawSection(*canvas, d);
    }
}

void DrawSectionOf(const ProjectState& p, Canvas& canvas) {
    ProjectState copy = p;
    UpdateSectionAndPicture(copy, &canvas);
}

}  // namespace vertan
