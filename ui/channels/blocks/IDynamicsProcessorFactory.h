/*
 * Lets callers obtain a wrapper for a core dynamics processor without depending on the class that
 * builds it.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IDynamicsProcessor;
}

namespace UserInterface {

class DynamicsProcessor;

class IDynamicsProcessorFactory
{
public:
    virtual ~IDynamicsProcessorFactory() = default;

    virtual DynamicsProcessor *create(OrvennaCore::IDynamicsProcessor *processor, QObject *parent) = 0;
};

} // namespace UserInterface
