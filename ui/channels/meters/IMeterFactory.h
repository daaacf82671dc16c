#pragma once

#include <memory>

class QObject;

namespace OrvennaCore {
class IMeter;
class IStereoMeter;
} // namespace OrvennaCore

namespace UserInterface {

class Meter;
class StereoMeter;

// Makes the meter wrappers; every call makes new objects.
class IMeterFactory
{
public:
    virtual ~IMeterFactory() = default;

    // An LcrMeter for a core LCR meter; null when the core meter is gone.
    virtual StereoMeter *createStereoMeter(std::weak_ptr<OrvennaCore::IStereoMeter> meter,
                                           QObject *parent) = 0;
    virtual Meter *createMeter(std::weak_ptr<OrvennaCore::IMeter> meter, QObject *parent) = 0;
};

} // namespace UserInterface
