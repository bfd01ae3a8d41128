// The title block's fields in the project file:
//   [Основная надпись]
//   Организация<TAB>text
//   Шифр<TAB>text
//   Объект<TAB>text
//   Наименование документа<TAB>text
//   Стадия<TAB>text
//   Разраб.<TAB>surname<TAB>date   (and so for «Пров.», «Н. контр.», «Утв.»)
// one line per field, as typed. Written only when a field is filled in, so other projects are
// written as before. A field without its line is empty; a line this program does not know (a
// field of a later version) is skipped. The name before the tab keeps a field that begins with
// "[" from reading as the next block.
#pragma once

#include "project/project_blocks.h"

namespace vertan {

extern const ProjectBlockKind kTitleBlockBlock;

}  // namespace vertan
