#include "session/field_naming_prompts.h"

namespace vertan {

void FieldNamingPrompts::ShowConversionError(const ConversionError& error) {
    inner_.ShowError(
        NotANumberMessage(CaptionOfFieldHolding(p_, gridY_, gridZ_, error.text()), error));
}

}  // namespace vertan
