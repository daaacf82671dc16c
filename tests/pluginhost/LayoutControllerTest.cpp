/*
 * Checks how a layout controller turns a bank index and a position into a channel type and number,
 * and how the shared view state announces its changes. The controller asks ILayoutSettings for
 * sizes and ILayoutConsole for banks, both implemented here with fixed data, and passes the
 * selected snapshot on to UiSharedViewState. It holds plain pointers and asks them anew on each
 * call, so a bank added later is seen, and these objects must outlive it.
 */
#include "pluginhost/LayoutController.h"
#include "pluginhost/UiSharedViewState.h"

#include "ui/channels/OrvennaTypes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

using Orvenna::UI::ILayoutBank;
using Orvenna::UI::LayoutChannelType;
using Orvenna::UI::OverviewMode;
using Orvenna::UI::UiSharedViewState;

// The desktop settings' layout answers for a console type.
class DesktopLayoutSettings : public Orvenna::UI::ILayoutSettings
{
public:
    explicit DesktopLayoutSettings(int consoleType) : m_consoleType(consoleType) {}
    // Type 1 has three screens, and any other type two.
    quint16 numberOfScreens() const override { return m_consoleType == 1 ? 3 : 2; }
    quint16 channelsPerBank() const override { return 10; }

private:
    int m_consoleType;
};

// A bank that lists only its filled positions; the index it carries is independent of its place in
// Banks.
class Bank : public ILayoutBank
{
public:
    Bank(quint16 index, std::map<quint16, Strip> strips) : m_index(index), m_strips(std::move(strips)) {}
    quint16 bankIndex() const override { return m_index; }
    // For a position not in the map it returns false and leaves strip as it was, so the caller
    // must check the result before reading strip.
    bool channelAt(quint16 position, Strip &strip) const override
    {
        const auto found = m_strips.find(position);
        if (found == m_strips.end())
            return false;
        strip = found->second;
        return true;
    }

private:
    quint16 m_index;
    std::map<quint16, Strip> m_strips;
};

class Banks : public Orvenna::UI::ILayoutConsole
{
public:
    int bankCount() const override { return int(banks.size()); }
    // Searches by the index a bank carries, not by its place in the vector. The pointer refers
    // into banks and is valid only until that vector changes.
    const ILayoutBank *bankWithIndex(quint16 index) const override
    {
        for (const Bank &bank : banks)
            if (bank.bankIndex() == index)
                return &bank;
        return nullptr;
    }
    // Null as long as no master bank has been set.
    const ILayoutBank *masterBank() const override { return master.get(); }

    std::vector<Bank> banks;
    std::unique_ptr<Bank> master;
};

// Moving from Edit to EditBanks stays within editing, so only the change to None ends the edit.
// Setting None again changes nothing, which leaves three mode signals and one finished signal.
TEST(UiSharedViewStateTest, LeavingEditModeFinishesTheEdit)
{
    UiSharedViewState state;
    QSignalSpy modes(&state, &UiSharedViewState::overviewModeChanged);
    QSignalSpy finished(&state, &UiSharedViewState::overviewEditFinished);
    // The spies count each signal separately; this common list shows that finished comes after the
    // mode change it belongs to.
    QStringList order;
    QObject::connect(&state, &UiSharedViewState::overviewModeChanged, [&] { order << "mode"; });
    QObject::connect(&state, &UiSharedViewState::overviewEditFinished, [&] { order << "finished"; });

    state.setOverviewMode(OverviewMode::Edit);
    state.setOverviewMode(OverviewMode::EditBanks);
    EXPECT_EQ(finished.count(), 0);
    state.setOverviewMode(OverviewMode::None);
    state.setOverviewMode(OverviewMode::None);
    EXPECT_EQ(modes.count(), 3);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(order, (QStringList{"mode", "mode", "mode", "finished"}));

    QSignalSpy selected(&state, &UiSharedViewState::selectedSnapshotChanged);
    // The selection already starts at 0, so this sends no signal. Of the two calls with 5 only the
    // first is a change.
    state.setSelectedSnapshot(0);
    state.setSelectedSnapshot(5);
    state.setSelectedSnapshot(5);
    EXPECT_EQ(selected.count(), 1);
}

TEST(LayoutControllerTest, ChannelsAreFoundByBankAndPosition)
{
    DesktopLayoutSettings settings(0);
    Banks banks;
    // The only bank carries index 2 although it is first in the vector, so a lookup by vector
    // place would fail. Position 2 holds an empty strip, and positions from 3 on are missing.
    banks.banks.emplace_back(2,
                             std::map<quint16, ILayoutBank::Strip>{{0, {OrvennaTypes::StripTypeAux, 3}},
                                                                   {1, {OrvennaTypes::StripTypeInput, 12}},
                                                                   {2, {OrvennaTypes::StripTypeEmpty, 0}}});
    UiSharedViewState state;
    Orvenna::UI::LayoutController layout(&settings, &banks, &state);

    EXPECT_EQ(layout.bankCount(), 1);
    EXPECT_EQ(layout.channelsPerBank(), 10);
    // 0xffff stands for no master bank.
    EXPECT_EQ(layout.masterBankIndex(), 0xffff);
    struct Case
    {
        ushort bank, position;
        LayoutChannelType type;
        quint16 number;
    };
    // An empty strip (2, 2), a missing position (2, 7) and a missing bank (9, 0) all give the same
    // answer: no channel, number 0.
    for (const Case &c :
         {Case{2, 0, Orvenna::UI::AuxLayoutChannel, 3}, Case{2, 1, Orvenna::UI::InputLayoutChannel, 12},
          Case{2, 2, Orvenna::UI::NoLayoutChannel, 0}, Case{2, 7, Orvenna::UI::NoLayoutChannel, 0},
          Case{9, 0, Orvenna::UI::NoLayoutChannel, 0}}) {
        const Orvenna::UI::LayoutChannel channel = layout.channelAt(c.bank, c.position);
        EXPECT_EQ(channel.type, c.type) << c.bank << "/" << c.position;
        EXPECT_EQ(channel.number, c.number) << c.bank << "/" << c.position;
    }

    // The master bank gets the index of the existing bank and wins: position 0 of bank 2 was Aux 3
    // and is now Master 25.
    banks.master = std::make_unique<Bank>(
        2, std::map<quint16, ILayoutBank::Strip>{{0, {OrvennaTypes::StripTypeMaster, 25}}});
    EXPECT_EQ(layout.masterBankIndex(), 2);
    EXPECT_EQ(layout.channelAt(2, 0).type, Orvenna::UI::MasterLayoutChannel);
    EXPECT_EQ(layout.channelAt(2, 0).number, 25);

    layout.setSelectedSnapshot(4);
    EXPECT_EQ(state.selectedSnapshot(), 4);
    EXPECT_EQ(layout.selectedSnapshot(), 4);
}

TEST(LayoutControllerTest, ScreensFollowTheConsoleType)
{
    for (const auto &[consoleType, screens] : {std::pair{0, 2}, std::pair{1, 3}}) {
        DesktopLayoutSettings settings(consoleType);
        // Banks and view state may be null: the screens come from the settings alone, and a
        // channel lookup finds nothing.
        Orvenna::UI::LayoutController layout(&settings, nullptr, nullptr);
        EXPECT_EQ(layout.numberOfScreens(), screens);
        EXPECT_EQ(layout.channelAt(0, 0).type, Orvenna::UI::NoLayoutChannel);
    }
}

} // namespace
