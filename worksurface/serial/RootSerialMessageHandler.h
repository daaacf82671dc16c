#pragma once

#include "serial/ISerialMessageHandler.h"

#include <vector>

namespace Orvenna::Worksurface {

// Offers each incoming message to the registered handlers in order until one takes it.
class RootSerialMessageHandler : public ISerialMessageHandler, public ISerialMessageHandlerRepository
{
public:
    void addHandler(const std::shared_ptr<ISerialMessageHandler> &handler) override;
    bool handleMessage(const SerialMessage &message) override;
    void resendState(bool afterCalibration) override;

private:
    std::vector<std::shared_ptr<ISerialMessageHandler>> m_handlers;
};

} // namespace Orvenna::Worksurface
