#pragma once

class QObject;

namespace OrvennaCore {
class ISession;
}

namespace UserInterface {

class ChannelList;

// Wraps every channel of a core session, in the list's fixed order.
class IChannelListFactory
{
public:
    virtual ~IChannelListFactory() = default;

    virtual ChannelList *create(OrvennaCore::ISession *session, QObject *parent) = 0;
};

} // namespace UserInterface
