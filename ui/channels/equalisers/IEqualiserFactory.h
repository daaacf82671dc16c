/*
 * Abstracts the step from a core equaliser to its UI counterpart, using forward declarations
 * alone.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IEqualiser;
}

namespace UserInterface {

class Equaliser;

class IEqualiserFactory
{
public:
    virtual ~IEqualiserFactory() = default;

    virtual Equaliser *create(OrvennaCore::IEqualiser *equaliser, QObject *parent) = 0;
};

} // namespace UserInterface
