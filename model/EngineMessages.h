#pragma once

#include <QMetaType>

namespace EMS {

// The messages exchanged with the engine, as far as the model needs them: value types
// that can be queued between threads.
struct ConsoleMessage
{
    enum Parameter : int
    {
    };
    enum AudioPort : int
    {
    };
};

struct EngineMessage
{
};

enum MeterMessageType : int
{
};

} // namespace EMS

Q_DECLARE_METATYPE(EMS::ConsoleMessage)
Q_DECLARE_METATYPE(EMS::EngineMessage)
