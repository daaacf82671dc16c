#pragma once

#include <QObject>

// Enumerations that QML reads by their holder's name ("OverviewMode.Edit" and so on).

class OverviewMode
{
    Q_GADGET
public:
    enum _Mode
    {
        None = 0,
        Edit = 1,
        EditOrganizeBanks = 2,
        EditSetMasterBank = 3,
        EditBanks = 4
    };
    Q_ENUM(_Mode)
};

class Unit
{
    Q_GADGET
public:
    enum UnitType
    {
        None = 0,
        Decibel = 1,
        Frequency = 2,
        Time = 3,
        Metres = 4,
        Percent = 5
    };
    Q_ENUM(UnitType)
};

class GEQSelectionAction
{
    Q_GADGET
public:
    enum _Action
    {
        NoAction = 0,
        CopyAction = 1,
        GangAction = 2
    };
    Q_ENUM(_Action)
};

class RouteSelection
{
    Q_GADGET
public:
    enum _RouteSelect
    {
        SelectSender = 0,
        SelectReceiver = 1
    };
    Q_ENUM(_RouteSelect)
};

class InsertType
{
    Q_GADGET
public:
    enum _InsertType
    {
        PreInsert = 0,
        PostInsert = 1,
        RecordingInsert = 2
    };
    Q_ENUM(_InsertType)
};

class StripBlockType
{
    Q_GADGET
public:
    enum Type
    {
        NoBlock = 0,
        InputBlock = 1,
        EQBlock = 2,
        Dynamics1Block = 3,
        Dynamics2Block = 4,
        AuxBlock = 5,
        AmmBlock = 6,
        OutputBlock = 7
    };
    Q_ENUM(Type)
};

class AutomixerType
{
    Q_GADGET
public:
    enum AutomixerDevice
    {
        None = 0,
        Wrexa1 = 1,
        Wrexa2 = 2
    };
    Q_ENUM(AutomixerDevice)
};

namespace UserInterface {

// The two kinds of item the console overview drags: bank rows and the channels of banks, the master
// bank and the unassigned grid carry the drag key "bank"; the spill set's own channels an empty key.
class OverviewDragType
{
    Q_GADGET
public:
    enum DragType
    {
        BankItem = 0,
        SpillSetItem = 1
    };
    Q_ENUM(DragType)
};

} // namespace UserInterface
