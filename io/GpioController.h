#pragma once

#include "model/io/IGpioController.h"

namespace OrvennaCore {
class ISession;
class ISnapshotManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// The GPI recalls the snapshot the session's trigger names; the GPO follows each recalled
// snapshot's behaviour. There is no GPIO hardware: the input reads false, the output is a flag.
class GpioController : public IGpioController
{
    Q_OBJECT
public:
    GpioController(OrvennaCore::ISession *session, OrvennaCore::ISnapshotManager *snapshotManager);

    void resetOutput() override;
    bool input() const override;
    bool output() const override;
    void setOutput(bool on) override;

public slots:
    void gpiTriggered() override;
    void snapshotChanged(int snapshotNumber);

private:
    OrvennaCore::ISession *const m_session;
    OrvennaCore::ISnapshotManager *const m_snapshotManager;
    bool m_output = false;
};

} // namespace Orvenna::Core
