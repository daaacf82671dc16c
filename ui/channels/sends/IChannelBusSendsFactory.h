#pragma once

class QObject;

namespace OrvennaCore {
class IChannelBusSends;
}

namespace UserInterface {

class ChannelBusSends;

class IChannelBusSendsFactory
{
public:
    virtual ~IChannelBusSendsFactory() = default;

    // A null list gives an empty model.
    virtual ChannelBusSends *create(OrvennaCore::IChannelBusSends *sends, QObject *parent) = 0;
};

} // namespace UserInterface
