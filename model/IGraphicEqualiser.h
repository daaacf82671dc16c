#pragma once

#include "CoreObject.h"

namespace OrvennaCore {

// A console-wide graphic equaliser.
class IGraphicEqualiser : public CoreObject
{
    Q_OBJECT
public:
    using CoreObject::CoreObject;

    virtual int equaliserNumber() const = 0;
};

} // namespace OrvennaCore
