#pragma once

#include <QObject>

namespace OrvennaCore {

// The session's tap tempo as the delay effects see it.
class IGlobalTapTempoControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Milliseconds.
    virtual int globalTapTempo() const = 0;
    virtual void setGlobalTapTempo(int milliseconds) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

signals:
    void globalTapTempoChanged();
    void enabledChanged();
};

} // namespace OrvennaCore
