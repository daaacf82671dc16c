/*
 * Abstract creator that turns a core panner into the pan object shown.
 */
#pragma once

class QObject;

namespace Orvenna::Core {
class IPanner;
}

namespace UserInterface {

class Pan;

class IPanFactory
{
public:
    virtual ~IPanFactory() = default;

    virtual Pan *create(Orvenna::Core::IPanner *panner, QObject *parent) = 0;
};

} // namespace UserInterface
