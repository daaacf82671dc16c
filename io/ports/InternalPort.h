#pragma once

#include "io/ports/IInternalPort.h"

#include "model/io/IPort.h"

#include <vector>

namespace OrvennaCore {
class InternalIODevice;
}

namespace Orvenna::Core {

// The console's internal signal points: eight fixed devices (channels, graphic equalisers,
// inserts, side chains, effects, matrices, the signal generator and one for the rest).
class InternalPort : public IPort, public IInternalPort
{
public:
    InternalPort();

    QString name() const override;
    int portType() const override;
    quint16 number() const override;
    int portDeviceType() const override;
    int deviceCount() const override;
    std::shared_ptr<OrvennaCore::IIODevice> device(int index) const override;
    void addReceiverSocket(int socketKind,
                           const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket) override;
    void addSenderSocket(int socketKind, const std::shared_ptr<OrvennaCore::ISenderSocket> &socket) override;

private:
    OrvennaCore::InternalIODevice *deviceForKind(int socketKind) const;

    std::vector<std::shared_ptr<OrvennaCore::InternalIODevice>> m_devices;
};

} // namespace Orvenna::Core
