#pragma once

namespace Orvenna::Core {

class IPreset;

// Follows the preset manager's list; called on the GUI thread.
class IPresetListChangeListener
{
public:
    virtual ~IPresetListChangeListener() = default;
    virtual void presetsCleared() = 0;
    virtual void presetAdded(IPreset *preset) = 0;
    virtual void presetRemoved(IPreset *preset) = 0;
};

} // namespace Orvenna::Core
