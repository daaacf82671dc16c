/*
 * Works out the bank and position a channel record gets when it has no stored placement. The
 * placement mode set beforehand decides between marking the record as unplaced and looking its
 * channel kind and number up in the default layout of the current console type.
 */
#include "ui/channels/console/UiChannelDataProvider.h"

#include "database/tables/IUiChannelData.h"
#include "model/ModelTypes.h"
#include "ui/io/settings/IConsoleSettings.h"

namespace UserInterface {

namespace {

struct Placement
{
    int bank;
    int index;
};

// n counts from 1; control groups are numbered from 0 in the core, so they pass their number + 1.
bool defaultPlacement(int kind, int n, bool secondConsole, Placement &placement)
{
    const int m = n - 1;
    switch (kind) {
    case OrvennaCore::InputChannelType: {
        // The second console leaves gaps at banks 2, 5 and 8, which its control groups and first
        // twenty buses use. Input 21 has m = 20, so it lands in bank 2 + 1 = 3 at index 0; on the
        // other console it is bank 2, index 0.
        const int skipped = !secondConsole ? 0 : n <= 20 ? 0 : n <= 40 ? 1 : n <= 60 ? 2 : 3;
        placement = {m / 10 + skipped, m % 10};
        return true;
    }
    case OrvennaCore::BusChannelType:
        if (n <= 10)
            placement = {secondConsole ? 5 : 7, m};
        else
            placement = {n <= 20 ? (secondConsole ? 8 : 9) : 11, m % 10};
        return true;
    case OrvennaCore::ControlGroupChannelType:
        placement = {secondConsole ? 2 : 8, n % 10};
        return true;
    case OrvennaCore::MasterChannelType:
        placement = {11, secondConsole ? 4 : 9};
        return true;
    case OrvennaCore::MatrixChannelType:
        placement = {secondConsole ? 10 : 6, m};
        return true;
    case OrvennaCore::SoloChannelType:
        // Shares the bank with the matrices: solo 1 goes to index 8.
        placement = {secondConsole ? 10 : 6, n + 7};
        return true;
    default:
        return false;
    }
}

} // namespace

UiChannelDataProvider::UiChannelDataProvider(const Orvenna::UI::IConsoleSettings *settings)
    : m_settings(settings)
{}

void UiChannelDataProvider::setPlacementMode(int mode)
{
    m_placementMode = mode;
}

void UiChannelDataProvider::fillDefaults(OrvennaDatabase::IUiChannelData &record) const
{
    // Every other mode value falls through to the default layout, which leaves the pinned index
    // untouched.
    if (m_placementMode == Unplaced) {
        record.setAssignedBankNumber(-1);
        record.setIndexInBank(-1);
        record.setPinnedIndex(-1);
        return;
    }
    // Without settings the first console's layout applies.
    const bool secondConsole =
        m_settings && m_settings->consoleType() == Orvenna::UI::IConsoleSettings::TervaneQesk;
    const int kind = record.channelType();
    const int n =
        kind == OrvennaCore::ControlGroupChannelType ? record.channelNumber() + 1 : record.channelNumber();
    Placement placement{};
    // A kind without a default place keeps whatever the record already holds.
    if (!defaultPlacement(kind, n, secondConsole, placement))
        return;
    record.setAssignedBankNumber(placement.bank);
    record.setIndexInBank(placement.index);
}

} // namespace UserInterface
