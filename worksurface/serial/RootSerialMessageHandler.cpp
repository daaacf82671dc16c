#include "serial/RootSerialMessageHandler.h"

#include <algorithm>

namespace Orvenna::Worksurface {

void RootSerialMessageHandler::addHandler(const std::shared_ptr<ISerialMessageHandler> &handler)
{
    if (!handler || std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(handler);
}

bool RootSerialMessageHandler::handleMessage(const SerialMessage &message)
{
    for (const auto &handler : m_handlers) {
        if (handler->handleMessage(message))
            return true;
    }
    return false;
}

void RootSerialMessageHandler::resendState(bool afterCalibration)
{
    for (const auto &handler : m_handlers)
        handler->resendState(afterCalibration);
}

} // namespace Orvenna::Worksurface
