#pragma once

#include <QtGlobal>

namespace OrvennaDatabase {

// A channel's place in the user interface's banks (table UiChannels).
class IUiChannelData
{
public:
    virtual ~IUiChannelData() = default;

    virtual quint16 channelNumber() const = 0;
    virtual int channelType() const = 0;
    virtual int indexInBank() const = 0;
    virtual void setIndexInBank(int index) = 0;
    virtual int pinnedIndex() const = 0;
    virtual void setPinnedIndex(int index) = 0;
    virtual int assignedBankNumber() const = 0;
    virtual void setAssignedBankNumber(int bankNumber) = 0;
};

} // namespace OrvennaDatabase
