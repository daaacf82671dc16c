#pragma once

#include "model/IGlobalTapTempoControl.h"

namespace OrvennaCore {

class ISessionTapTempo;

// The session's tap tempo for the rest of the model: forwards to the session and
// announces every change of it, whoever made it.
class GlobalTapTempoControl : public IGlobalTapTempoControl
{
    Q_OBJECT
public:
    explicit GlobalTapTempoControl(ISessionTapTempo *session, QObject *parent = nullptr);

    int globalTapTempo() const override;
    void setGlobalTapTempo(int milliseconds) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

private:
    ISessionTapTempo *const m_session;
};

} // namespace OrvennaCore
