#pragma once

#include <QObject>

namespace UserInterface {

// The parameters of one effect kind of an effect slot.
class AbstractFx : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Back to the core's defaults of this kind.
    Q_INVOKABLE virtual void reset() = 0;
};

} // namespace UserInterface
