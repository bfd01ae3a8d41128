// The one road from the windows to the session: every widget event becomes one session call,
// after which every window shows the session's state again. A call that arrives while another
// is still running or while the windows refresh (a pointer leaving a box while a message box
// of the first call is open) is dropped, so a command never starts inside another.
#pragma once

#include <QObject>
#include <functional>

#include "session/session.h"

namespace vertan::ui {

class SessionLink : public QObject {
    Q_OBJECT

  public:
    explicit SessionLink(Session& session, QObject* parent = nullptr)
        : QObject(parent), session_(session) {}

    const Session& session() const { return session_; }
    bool busy() const { return busy_; }

    void Call(const std::function<void(Session&)>& command);
    // A command whose outcome only the calling window shows (a study's request, or the take of
    // its result): dropped like Call while another runs, but no window is refreshed after it.
    // Returns whether it ran.
    bool CallUnseen(const std::function<void(Session&)>& command);

  signals:
    // The session's state may have changed: every window refreshes itself.
    void changed();

  private:
    Session& session_;
    bool busy_ = false;
};

}  // namespace vertan::ui
