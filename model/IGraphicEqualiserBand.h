#pragma once

#include "CoreObject.h"

namespace Orvenna::Core {

// One band of a graphic equaliser.
class IGraphicEqualiserBand : public OrvennaCore::CoreObject
{
    Q_OBJECT
public:
    using OrvennaCore::CoreObject::CoreObject;

    virtual quint16 equaliserNumber() const = 0;
    virtual quint16 bandIndex() const = 0;
};

} // namespace Orvenna::Core
