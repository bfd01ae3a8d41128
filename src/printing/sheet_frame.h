// The sheets of a text document in the frame of design documents: the frame 20 mm from the
// binding edge and 5 mm from the others, the title block of the first sheet (185 × 40 mm) and
// the smaller one of every following sheet (185 × 15 mm), with the user's fields, the sheet
// numbers and the sheet count, in the drawing type: the code 5 mm, the fields 3.5 mm, the
// printed heads of the cells 2.5 mm. Positions are in millimetres from the sheet's top-left corner.
#pragma once

#include "model/title_block.h"
#include "printing/page_flow.h"

namespace vertan::printing {

namespace sheet_frame {
inline constexpr double kLeft = 20, kTop = 5, kRight = 205, kBottom = 292;
inline constexpr double kFirstBlockHeight = 40, kNextBlockHeight = 15;
// The left part's columns: «Изм.», «Лист», «№ докум.», «Подп.», «Дата».
inline constexpr double kColumns[] = {7, 10, 23, 15, 10};
inline constexpr double kRow = 5;
// The text keeps this far from the frame's lines.
inline constexpr double kInset = 5;
inline constexpr double kThick = 0.7, kThin = 0.25;
}  // namespace sheet_frame

// The inside of the frame above the title blocks, without page numbers.
PageArea FramedArea();

// Adds the frame and the title block to every page of a document laid out in FramedArea().
void AddSheetFrames(PagedDocument& document, const TitleBlock& fields);

}  // namespace vertan::printing
