#pragma once

#include <QObject>

namespace OrvennaCore {
class IInputChannel;
}

namespace UserInterface {
class IMeter;
}

namespace Orvenna::UI {

// An input channel's place in the automixer for QML. Writes go through the core properties as user
// edits; nothing is kept here.
class ChannelAutoMixer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(Orvenna::UI::ChannelAutoMixer::AutomixerMode automixerMode READ automixerMode WRITE
                   setAutomixerMode NOTIFY automixerModeChanged)
    Q_PROPERTY(
        float automixerWeight READ automixerWeight WRITE setAutomixerWeight NOTIFY automixerWeightChanged)
    Q_PROPERTY(UserInterface::IMeter *shareMeter READ shareMeter CONSTANT)

public:
    enum AutomixerMode
    {
        MixerOff = 0,
        MixerA = 1,
        MixerB = 2,
    };
    Q_ENUM(AutomixerMode)

    // Follows the core channel's automixer signals.
    ChannelAutoMixer(OrvennaCore::IInputChannel *channel, UserInterface::IMeter *shareMeter, QObject *parent);

    bool active() const;
    AutomixerMode automixerMode() const;
    // An unknown mode is ignored.
    void setAutomixerMode(AutomixerMode mode);
    float automixerWeight() const;
    void setAutomixerWeight(float weight);
    UserInterface::IMeter *shareMeter() const { return m_shareMeter; }

    Q_INVOKABLE void resetWeight();
    // The fader binding's touch target; a weight touch changes nothing here.
    Q_INVOKABLE void onFaderTouched(bool touched);

signals:
    void activeChanged();
    void automixerModeChanged();
    void automixerWeightChanged();

private:
    OrvennaCore::IInputChannel *const m_channel;
    UserInterface::IMeter *const m_shareMeter;
};

} // namespace Orvenna::UI
