/*
 * Declares the interface's view of a channel's output. Trim, position and safe state come from the
 * core output and are announced by signals, which OutputFactory connects to the core's. The pan,
 * source and meter wrappers are set once in the constructor and do not change.
 */
#pragma once

#include "ui/channels/OrvennaTypes.h"

#include <QObject>

namespace OrvennaCore {
class IOutput;
}

namespace UserInterface {

class AudioSource;
class Pan;
class StereoMeter;

// A channel's output: trim, tap position, its pan, its sender sockets and its meter.
class Output : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float trim READ trim WRITE setTrim NOTIFY trimChanged)
    Q_PROPERTY(
        OrvennaTypes::SendPosition position READ position WRITE setPosition NOTIFY outputPositionChanged)
    Q_PROPERTY(UserInterface::Pan *pan READ pan CONSTANT)
    Q_PROPERTY(UserInterface::AudioSource *audioSource READ audioSource CONSTANT)
    Q_PROPERTY(UserInterface::StereoMeter *meter READ meter CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    Output(OrvennaCore::IOutput *output, Pan *pan, AudioSource *audioSource, StereoMeter *meter,
           QObject *parent);

    float trim() const;
    void setTrim(float trim);
    OrvennaTypes::SendPosition position() const;
    void setPosition(OrvennaTypes::SendPosition position);
    // Null when the output was created without a panner, so users of the property must allow for
    // that.
    Pan *pan() const { return m_pan; }
    AudioSource *audioSource() const { return m_audioSource; }
    StereoMeter *meter() const { return m_meter; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

signals:
    void trimChanged();
    void outputPositionChanged();
    void safeEnabledChanged();

private:
    // Borrowed; it must stay valid while the accessors are used.
    OrvennaCore::IOutput *const m_output;
    Pan *const m_pan;
    AudioSource *const m_audioSource;
    StereoMeter *const m_meter;
};

} // namespace UserInterface
