/*
 * Abstract creator that wraps a core IValvix in a Valvix under a given parent.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IValvix;
}

namespace UserInterface {

class Valvix;

class IValvixFactory
{
public:
    virtual ~IValvixFactory() = default;

    virtual Valvix *create(OrvennaCore::IValvix *valvix, QObject *parent) = 0;
};

} // namespace UserInterface
