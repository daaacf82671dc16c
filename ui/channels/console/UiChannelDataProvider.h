#pragma once

namespace OrvennaDatabase {
class IUiChannelData;
}

namespace Orvenna::UI {
class IConsoleSettings;
}

namespace UserInterface {

// Where a channel without a stored placement goes: the default layout of the console type.
class UiChannelDataProvider
{
public:
    enum PlacementMode
    {
        // The session has no placements yet: the default layout.
        DefaultLayout = 0,
        // The session has placements: a channel without one starts in no bank.
        Unplaced = 1,
    };

    explicit UiChannelDataProvider(const Orvenna::UI::IConsoleSettings *settings);
    virtual ~UiChannelDataProvider() = default;

    void setPlacementMode(int mode);
    void fillDefaults(OrvennaDatabase::IUiChannelData &record) const;

private:
    const Orvenna::UI::IConsoleSettings *const m_settings;
    int m_placementMode = DefaultLayout;
};

} // namespace UserInterface
