#pragma once

class QObject;

namespace UserInterface {

class Channel;
class ChannelBank;

// The ordered list of the ordinary fader banks, as the console root and the assigner use it.
class IConsoleBanks
{
public:
    virtual ~IConsoleBanks() = default;

    virtual int count() const = 0;
    // Null is ignored; each listed bank's index becomes its row.
    virtual void add(ChannelBank *bank) = 0;
    virtual void remove(ChannelBank *bank) = 0;
    // Null outside the list.
    virtual ChannelBank *bankAt(int row) const = 0;
    virtual ChannelBank *bankWithIndex(int bankIndex) const = 0;
    // Drops the list; the banks are not deleted.
    virtual void clear() = 0;
    virtual Channel *nextChannel(Channel *channel) const = 0;
    virtual Channel *previousChannel(Channel *channel) const = 0;
};

} // namespace UserInterface
