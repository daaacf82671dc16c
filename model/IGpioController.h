#pragma once

#include <QObject>

namespace Orvenna::Core {

// The console's general-purpose inputs and output.
class IGpioController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Switches the output off.
    virtual void resetOutput() = 0;

signals:
    void outputChanged();
};

} // namespace Orvenna::Core
