/*
 * Abstract creator that turns a core passband into its wrapper under a given parent.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IPassband;
}

namespace UserInterface {

class Passband;

class IPassbandFactory
{
public:
    virtual ~IPassbandFactory() = default;

    virtual Passband *create(OrvennaCore::IPassband *passband, QObject *parent) = 0;
};

} // namespace UserInterface
