#pragma once

namespace Orvenna::Core {

// The card listeners ask the scanner to conform its port after the hardware they describe changed.
class IWrexaHardwareConformer
{
public:
    virtual ~IWrexaHardwareConformer() = default;

    virtual void conformSoft() = 0;
};

// The MADI card listener's requests to the scanner.
class IMadiCardConformer
{
public:
    virtual ~IMadiCardConformer() = default;

    virtual void conformMadi(bool requestRack) = 0;
    // Port index 0 or 1.
    virtual void applyMadiTransmitMode(int portIndex) = 0;
};

} // namespace Orvenna::Core
