#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"

#include <array>

namespace Orvenna::Core::Limits::GraphicEqualiserBand {

struct Gain
{
    static constexpr float minimum = -12.0f;
    static constexpr float maximum = 12.0f;
};

} // namespace Orvenna::Core::Limits::GraphicEqualiserBand

namespace Orvenna::Core {

constexpr int GraphicEqualiserBandCount = 32;

// Centre frequencies in Hz, band 0 first (52 and 163 are the console's own values).
constexpr std::array<float, GraphicEqualiserBandCount> GraphicEqualiserBandFrequencies{
    15.0f,   19.0f,   24.0f,   31.0f,   40.0f,   52.0f,   63.0f,    80.0f,    100.0f,   125.0f,  163.0f,
    200.0f,  250.0f,  315.0f,  400.0f,  500.0f,  630.0f,  800.0f,   1000.0f,  1250.0f,  1600.0f, 2000.0f,
    2500.0f, 3150.0f, 4000.0f, 5000.0f, 6300.0f, 8000.0f, 10000.0f, 12500.0f, 16000.0f, 20000.0f};

// One band of a graphic equaliser. Its gain signal carries how a gang should follow it:
// Local while the band is excluded from the gang, Absolute when it is flattened.
class IGraphicEqualiserBand : public OrvennaCore::CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual quint16 equaliserNumber() const = 0;
    virtual quint16 bandIndex() const = 0;
    virtual float frequency() const = 0;
    virtual float gain() const = 0;
    // Clears the flat memory, then clamps to Limits::GraphicEqualiserBand::Gain.
    virtual void setGain(float gain) = 0;
    // Gain and flat memory to 0; always signals, with GangingMode::Absolute.
    virtual void flatten() = 0;
    // Flat and back: the first call keeps the gain and flattens, the next restores it.
    virtual void toggleFlat() = 0;
    virtual void setExcludeFromGang(bool exclude) = 0;
    // False for none or this band.
    virtual bool copyFrom(const IGraphicEqualiserBand *other) = 0;
    virtual bool bandFlag() const = 0;
    virtual void setBandFlag(bool flag) = 0;

    virtual bool isExcludedFromGang() const = 0;
    virtual float flatMemory() const = 0;

signals:
    void gainChanged(float newGain, float delta, OrvennaCore::GangingMode gangingMode);
};

} // namespace Orvenna::Core
