#pragma once

#include "cardslot/IWrexaConnection.h"

#include <QByteArray>

#include <memory>

namespace Orvenna::Core {

// The byte link of one card slot, fed with what the engine link delivered for it.
class IWrexaConnection : public Tervane::Wrexa::IWrexaConnection
{
public:
    virtual void appendReceivedData(const QByteArray &data) = 0;
};

class IWrexaConnectionFactory
{
public:
    virtual ~IWrexaConnectionFactory() = default;

    // Slot index 0 or 1.
    virtual std::shared_ptr<IWrexaConnection> createConnection(int slotIndex) = 0;
};

} // namespace Orvenna::Core
