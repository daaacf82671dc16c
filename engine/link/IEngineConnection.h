#pragma once

#include <QByteArray>

namespace Orvenna::Engine {

// The byte link to the engine.
class IEngineConnection
{
public:
    virtual ~IEngineConnection() = default;

    virtual void send(const QByteArray &data) = 0;
};

} // namespace Orvenna::Engine
