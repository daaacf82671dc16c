#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace OrvennaDatabase {

class IUiChannelData;

// The stored bank placements of channels.
class IUiChannelRepository
{
public:
    using Initialiser = std::function<void(IUiChannelData &)>;

    virtual ~IUiChannelRepository() = default;

    virtual bool hasChannelData() = 0;
    // Empty when the channel has no placement.
    virtual std::weak_ptr<IUiChannelData> channelData(quint16 channelNumber, int channelType) = 0;
    // The initialiser, when given, fills the record before its row is queued.
    virtual std::weak_ptr<IUiChannelData> createChannelData(quint16 channelNumber, int channelType,
                                                            const Initialiser &initialiser) = 0;
};

} // namespace OrvennaDatabase
