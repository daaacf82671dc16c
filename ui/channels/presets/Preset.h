#pragma once

#include "model/copy/ICopyableChannel.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace Orvenna::Core {
class IPreset;
}

namespace Orvenna::UI {

// One preset of the library as QML sees it. Once the core lets go of the preset the wrapper is
// detached: it reads empty, the operations ignore it, and it is deleted later.
class Preset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Orvenna::UI::Preset::PresetType type READ type CONSTANT)
    Q_PROPERTY(Orvenna::UI::Preset::PresetCreationScope creationScope READ creationScope CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString group READ group CONSTANT)
    Q_PROPERTY(QString notes READ notes CONSTANT)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    enum PresetType
    {
        Channel = 0,
        GraphicEq = 1,
        Effect = 2,
    };
    Q_ENUM(PresetType)

    enum PresetCreationScope
    {
        ChannelScope = 0,
        EqualiserScope = 1,
        Dyn1Scope = 2,
        Dyn2Scope = 3,
    };
    Q_ENUM(PresetCreationScope)

    Preset(Orvenna::Core::IPreset *corePreset, QObject *parent);

    PresetType type() const;
    PresetCreationScope creationScope() const;
    // The colour of the strip type the channel preset was made from; invalid for other presets.
    QColor color() const;
    QString name() const;
    QString group() const;
    QString notes() const;
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    // Null once detached.
    Orvenna::Core::IPreset *corePreset() const { return m_corePreset; }
    void detach() { m_corePreset = nullptr; }
    // The stored channel settings to copy from; null for other presets and once detached.
    std::unique_ptr<Orvenna::Core::ICopyableChannel> createSerializer() const;

signals:
    void selectedChanged();

private:
    Orvenna::Core::IPreset *m_corePreset;
    bool m_selected = false;
};

} // namespace Orvenna::UI
