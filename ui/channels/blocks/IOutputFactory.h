#pragma once

class QObject;

namespace OrvennaCore {
class IOutput;
}

namespace Orvenna::Core {
class IPanner;
}

namespace UserInterface {

class Output;

class IOutputFactory
{
public:
    virtual ~IOutputFactory() = default;

    // The panner is the same channel's; the output shows it as its pan.
    virtual Output *create(OrvennaCore::IOutput *output, Orvenna::Core::IPanner *panner, QObject *parent) = 0;
};

} // namespace UserInterface
