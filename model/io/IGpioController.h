#pragma once

#include <QObject>

namespace Orvenna::Core {

// The console's general-purpose input and output, tied to snapshots.
class IGpioController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Switches the output off.
    virtual void resetOutput() = 0;
    virtual bool input() const = 0;
    virtual bool output() const = 0;
    // Emits outputChanged even when the state stays.
    virtual void setOutput(bool on) = 0;
    // Recalls the snapshot the session's trigger setting names.
    virtual void gpiTriggered() = 0;

signals:
    void outputChanged();
};

} // namespace Orvenna::Core
