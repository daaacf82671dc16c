/*
 * Interface for creating the wrappers of the keyed and the multiband dynamics sections from their
 * core objects; forward declarations are enough because only pointers cross it.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IKeyedDynamics;
class IMultiBandDynamics;
} // namespace OrvennaCore

namespace UserInterface {

class KeyedDynamics;
class MultiDynamics;

class IDynamicsFactory
{
public:
    virtual ~IDynamicsFactory() = default;

    virtual KeyedDynamics *createKeyedDynamics(OrvennaCore::IKeyedDynamics *dynamics, QObject *parent) = 0;
    virtual MultiDynamics *createMultiDynamics(OrvennaCore::IMultiBandDynamics *dynamics,
                                               QObject *parent) = 0;
};

} // namespace UserInterface
