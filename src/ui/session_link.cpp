#include "ui/session_link.h"

namespace vertan::ui {

void SessionLink::Call(const std::function<void(Session&)>& command) {
    CallUnseen([&](Session& session) {
        command(session);
        // Still busy while the windows refresh: hiding a widget under the pointer sends it a
        // synthetic leave event, which must not start a command of its own.
        emit changed();
    });
}

bool SessionLink::CallUnseen(const std::function<void(Session&)>& command) {
    if (busy_) return false;
    busy_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{busy_};
    command(session_);
    return true;
}

}  // namespace vertan::ui
