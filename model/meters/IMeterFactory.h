#pragma once

#include <QString>

#include <memory>

namespace OrvennaCore {

class IMeter;
class IStereoMeter;
class ILcrMeter;

// Makes the meters of an entity from the entity's address and registers them in the meter store.
class IMeterFactory
{
public:
    virtual ~IMeterFactory() = default;

    virtual std::shared_ptr<IMeter> createMeter(const QString &address) = 0;
    virtual std::shared_ptr<IMeter> createLinearMeter(const QString &address) = 0;
    // Id 0, shared, not registered.
    virtual std::shared_ptr<IMeter> nullMeter() = 0;
    virtual std::shared_ptr<IMeter> createInputMeter(const QString &address) = 0;
    virtual std::shared_ptr<IMeter> createOutputMeter(const QString &address) = 0;
    virtual std::shared_ptr<IStereoMeter> createStereoMeter(const QString &address) = 0;
    virtual std::shared_ptr<ILcrMeter> createLcrMeter(const QString &address) = 0;
};

} // namespace OrvennaCore
