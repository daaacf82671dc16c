#pragma once

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/MeterMessageType.h"

#include <QObject>

#include <memory>

namespace EMS {
class IEngineManager;
}

namespace Orvenna {
class IAudioSocketController;
}

namespace OrvennaCore {
class ISession;
}

namespace Orvenna::Core {

class EngineInfo;

// The engine side as the rest of the program sees it; lives on "EngineThread".
class IEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual EngineInfo *engineInfo() const = 0;
    virtual EMS::IEngineManager *engineManager() const = 0;
    // Callable from any thread; the work happens on the engine thread.
    virtual void dataLoadStart(bool first_load) = 0;
    virtual void dataLoadEnd() = 0;
    virtual std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController() const = 0;

public slots:
    virtual void processConsoleMessage(EMS::ConsoleMessage message) = 0;
    virtual void processMeterMessage(EMS::MeterMessageType message_type, float value) = 0;
    virtual void registerSession(OrvennaCore::ISession *session) = 0;
    virtual void stopEngine() = 0;
};

} // namespace Orvenna::Core
