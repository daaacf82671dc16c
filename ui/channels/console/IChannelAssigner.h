#pragma once

#include <QObject>

namespace UserInterface {

// Rebuilds banks, master bank, unused and pinned channels from the stored placements after a load.
class IChannelAssigner : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void assignChannels() = 0;

signals:
    // Once per run: every channel has its placement record, no bank is filled yet.
    void channelLoadingFinished();
};

} // namespace UserInterface
