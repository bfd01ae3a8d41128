#include "session/field_naming_prompts.h"

namespace vertan {

// An empty text no box holds is the item of a list without a selection (a position the file
// held that the list does not have).
void FieldNamingPrompts::ShowConversionError(const ConversionError& error) {
    const std::string caption = CaptionOfFieldHolding(p_, gridY_, gridZ_, error.text());
    const bool plain = ConversionError(error.text()).what() == std::string(error.what());
    if (caption.empty() && plain && error.text().empty()) {
        const std::string list = CaptionOfListWithoutValue(p_);
        if (!list.empty()) {
            inner_.ShowError(list + ": в списке не выбрано значение");
            return;
        }
    }
    inner_.ShowError(NotANumberMessage(caption, error));
}

}  // namespace vertan
