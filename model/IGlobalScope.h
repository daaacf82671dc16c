#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IChannelLoadScope;
class ILoadScope;

// The session's recall scope: the five channel-kind scopes and the console-wide switches.
// A switch is true (recall it) exactly when its record's scopeEnabled is false; without a record, true.
class IGlobalScope : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IChannelLoadScope *inputChannelScope() const = 0;
    virtual IChannelLoadScope *channelKind5Scope() const = 0;
    virtual IChannelLoadScope *channelKind6Scope() const = 0;
    virtual IChannelLoadScope *matrixChannelScope() const = 0;
    virtual IChannelLoadScope *controlGroupChannelScope() const = 0;

    virtual bool loadGraphicEqualiserData() const = 0;
    virtual void setLoadGraphicEqualiserData(bool load) = 0;
    virtual bool loadEffectData() const = 0;
    virtual void setLoadEffectData(bool load) = 0;
    virtual bool loadMatrixData() const = 0;
    virtual void setLoadMatrixData(bool load) = 0;
    virtual bool loadSocketPropertyData() const = 0;
    virtual void setLoadSocketPropertyData(bool load) = 0;
    virtual bool crossfadeEnabledData() const = 0;
    virtual void setCrossfadeEnabledData(bool enabled) = 0;
    virtual bool automixerEnabledData() const = 0;
    virtual void setAutomixerEnabledData(bool enabled) = 0;
    virtual bool controlGroupNameEnabledData() const = 0;
    virtual void setControlGroupNameEnabledData(bool enabled) = 0;

    // The kind-wide records of object kinds 0, 1, 4, 3, 5, 6 and 7; announces every switch.
    virtual void setData(std::weak_ptr<ILoadScope> graphicEqualiser, std::weak_ptr<ILoadScope> effect,
                         std::weak_ptr<ILoadScope> matrix, std::weak_ptr<ILoadScope> socketProperty,
                         std::weak_ptr<ILoadScope> crossfade, std::weak_ptr<ILoadScope> automixer,
                         std::weak_ptr<ILoadScope> controlGroupName) = 0;

signals:
    void loadGraphicEqualiserDataChanged();
    void loadEffectDataChanged();
    void loadMatrixDataChanged();
    void loadSocketPropertyDataChanged();
    void crossfadeEnabledDataChanged();
    void automixerEnabledDataChanged();
    void controlGroupNameEnabledDataChanged();
};

} // namespace OrvennaCore
