#pragma once

#include "model/addresses/IOscEntity.h"

#include <QObject>

namespace OrvennaCore {

class IGraphicEqualiser;

// The console's graphic equalisers, in creation order, under /graphiceq.
class IGraphicEqualiserModel : public QObject, public Common::IOscEntity
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null when index is out of range.
    virtual IGraphicEqualiser *equaliserAt(int index) const = 0;
    virtual int equaliserCount() const = 0;
};

} // namespace OrvennaCore
