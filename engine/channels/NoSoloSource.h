#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <memory>

namespace Orvenna::Engine {

class IEngineMessageSender;

// The up-to-three-input source that the first solo bus hears while nothing is soloed.
class NoSoloSource
{
public:
    explicit NoSoloSource(std::shared_ptr<IEngineMessageSender> sender);

    // Parameters 0 (left), 225 (centre) and 1 (right) set an input's source.
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    // The input point chosen by parameter: 1 right, 225 centre, anything else left.
    EMS::EngineRoute inputRoute(quint8 parameter) const;
    void start();

private:
    enum Position
    {
        Left,
        Centre,
        Right,
        PositionCount
    };

    static Position positionFor(quint8 parameter);
    void updateNodes();
    void post(quint16 channel, quint16 port, quint8 parameter, const QVariant &payload);

    const std::shared_ptr<IEngineMessageSender> m_sender;
    EMS::EngineRoute m_sources[PositionCount] = {0, 0, 0};
};

} // namespace Orvenna::Engine
