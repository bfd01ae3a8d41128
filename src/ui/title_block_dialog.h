// «Основная надпись…»: the title block's fields of the project's documents, and the user's
// defaults for new projects (the organisation and the surnames, kept in the user's settings).
#pragma once

#include "model/title_block.h"

class QWidget;

namespace vertan::ui {

// Shows the fields; true when the user confirmed, `fields` then holds what was typed.
bool EditTitleBlock(QWidget* parent, TitleBlock& fields);

// The organisation and surnames last confirmed, for new projects.
TitleBlock TitleBlockDefaults();
void RememberTitleBlockDefaults(const TitleBlock& fields);

}  // namespace vertan::ui
