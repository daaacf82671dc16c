#pragma once

#include "model/copy/ICopyableChannel.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace Orvenna::Core {

enum PresetType : quint32
{
    ChannelPresetType = 0,
    GraphicEqPresetType = 1,
    EffectPresetType = 2,
};

// The part of a channel a preset was made from.
enum PresetCreationScope : quint32
{
    ChannelScope = 0,
    EqualiserScope = 1,
    Dyn1Scope = 2,
    Dyn2Scope = 3,
};

// A preset stored in the session.
class IPreset
{
public:
    virtual ~IPreset() = default;
    virtual quint32 type() const = 0;
    virtual quint32 creationScope() const = 0;
    // Channel presets: the channel type in the low byte, a bus channel's bus mode in the high byte.
    virtual quint16 subType() const = 0;
    virtual QString name() const = 0;
    virtual QString group() const = 0;
    virtual QString notes() const = 0;
    virtual void setDetails(const QString &name, const QString &group, const QString &notes,
                            quint32 creationScope) = 0;
    // The stored settings as a channel to copy from; null when they hold no channel.
    virtual std::unique_ptr<ICopyableChannel> createSerializer() const = 0;
};

} // namespace Orvenna::Core
