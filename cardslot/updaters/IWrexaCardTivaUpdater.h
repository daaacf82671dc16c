#pragma once

namespace Tervane::Wrexa {

// The card microcontroller's boot-loader probe and update; owns the slot's raw byte stream.
class IWrexaCardTivaUpdater
{
public:
    virtual ~IWrexaCardTivaUpdater() = default;

    virtual void process() = 0;
};

} // namespace Tervane::Wrexa
