#pragma once

#include "model/blocks/IDynamicsProcessor.h"

namespace OrvennaCore {

// The face the owning dynamics blocks use to give a processor its role.
class IControllableDynamicsProcessor : public IDynamicsProcessor
{
    Q_OBJECT
public:
    using IDynamicsProcessor::IDynamicsProcessor;

    virtual DynamicsProcessorType processorType() const = 0;
    virtual void setProcessorType(DynamicsProcessorType type) = 0;
};

} // namespace OrvennaCore
