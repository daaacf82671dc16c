#pragma once

class QObject;

namespace OrvennaCore {

class IBusFactory
{
public:
    virtual ~IBusFactory() = default;

    // Every bus of the console, entered in the bus repository.
    virtual void createBuses(QObject *parent) = 0;
};

} // namespace OrvennaCore
