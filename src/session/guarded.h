// The command boundary: a step that meets a bad text, an arithmetic fault or a file problem
// stops there, the user sees the message once, and whatever the step had changed stays.
#pragma once

#include <exception>

#include "session/prompts.h"

namespace vertan {

// Runs `step`; returns false when it stopped with an error, which has then been shown.
template <typename Step>
bool Guarded(Prompts& prompts, Step&& step) {
    try {
        step();
        return true;
    } catch (const ConversionError& e) {
        prompts.ShowConversionError(e);
        return false;
    } catch (const std::exception& e) {
        prompts.ShowError(e.what());
        return false;
    }
}

}  // namespace vertan
