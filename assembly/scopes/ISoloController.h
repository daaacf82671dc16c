#pragma once

#include <QObject>

namespace Orvenna::Core {
class IAudioSource;
}

namespace OrvennaCore {

class ISoloChannel;

// Routes the alternative solo source into the solo channels' alternative-source receivers.
class ISoloController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null or an already registered channel is ignored.
    virtual void addSoloChannel(ISoloChannel *channel) = 0;
    // Not owned; may be null. Routing follows at the next applyAltSource.
    virtual void setAltSource(Orvenna::Core::IAudioSource *source) = 0;
    // True when the source's second sender exists and is in mode 2.
    virtual bool altSourceIsNotMono() const = 0;

public slots:
    virtual void applyAltSource() = 0;

signals:
    void altSourceSocketModeChanged();
};

} // namespace OrvennaCore
