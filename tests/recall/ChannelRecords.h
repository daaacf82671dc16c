/*
 * Implements the model's channel and block data interfaces in memory, so that recall code can run
 * without a real store. Each record class pairs one interface with a plain values struct, which
 * its StoredValues base holds. A getter or setter called through the interface goes on to the
 * base's read or write with the field's name and a member pointer. Tests can therefore look at the
 * values and at the order of accesses. The two macros that generate these overrides need a Values
 * alias in the class and are undefined again at the end.
 */
#pragma once

// In-memory records of the bus and control-group channels and of the channel blocks, each
// access logged by field name.

#include "tests/recall/InMemoryRepository.h"

#include "model/records/IBusChannelData.h"
#include "model/records/IControlGroupChannelData.h"
#include "model/records/IDynamicsProcessorData.h"
#include "model/records/IInsertData.h"
#include "model/records/IOutputData.h"
#include "model/records/IPassbandData.h"
#include "model/records/IValvixData.h"

#include <chrono>
#include <string>

namespace RecallTesting {

// Generates both overrides of a field whose setter takes its argument by value. The getter's name
// serves three ends: the method, the member of Values and the logged name. A struct member must
// therefore be spelled exactly like the interface's getter, or the class does not compile.
// Renaming a getter also changes the string that tests compare with the log.
#define RECORD_FIELD(Type, getter, setter)                                                                   \
    Type getter() const override                                                                             \
    {                                                                                                        \
        return read(#getter, &Values::getter);                                                               \
    }                                                                                                        \
    void setter(Type value) override                                                                         \
    {                                                                                                        \
        write(#getter, &Values::getter, value);                                                              \
    }

// Differs from RECORD_FIELD only in the setter's const reference parameter. The override must
// match the interface's signature exactly, so the interface decides which of the two macros a
// field needs.
#define RECORD_REF_FIELD(Type, getter, setter)                                                               \
    Type getter() const override                                                                             \
    {                                                                                                        \
        return read(#getter, &Values::getter);                                                               \
    }                                                                                                        \
    void setter(const Type &value) override                                                                  \
    {                                                                                                        \
        write(#getter, &Values::getter, value);                                                              \
    }

// The initialisers are what a bus record holds before anything is written to it. The struct is an
// aggregate, so a braced list fills it in declaration order and moving a member changes what such
// a list means.
struct BusChannelValues
{
    QString name;
    Orvenna::Core::ChannelMode stereoMode = Orvenna::Core::Mono;
    float gain = 0.0f;
    bool mute = false;
    QString controlGroupMemberIds;
    OrvennaCore::BusMode busMode = OrvennaCore::AuxBusMode;
    OrvennaCore::SoloBusType soloTargetBus = OrvennaCore::FirstSoloBus;
    quint64 gangId = 0;
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder = Orvenna::Core::EqualiserFirst;
    // The braces are needed: the duration's constructor from a number is explicit, and without an
    // initialiser the count would be indeterminate.
    std::chrono::milliseconds faderCrossfade{0};
};

// The inherited constructors are those of StoredValues, so a record is built just as its base is.
// The alias Values must name the same struct as the base's template argument, because the macros
// form their member pointers from it.
class BusChannelRecord : public OrvennaCore::IBusChannelData, public StoredValues<BusChannelValues>
{
public:
    using Values = BusChannelValues;
    using StoredValues::StoredValues;

    RECORD_REF_FIELD(QString, name, setName)
    RECORD_FIELD(Orvenna::Core::ChannelMode, stereoMode, setStereoMode)
    RECORD_FIELD(float, gain, setGain)
    RECORD_FIELD(bool, mute, setMute)
    RECORD_REF_FIELD(QString, controlGroupMemberIds, setControlGroupMemberIds)
    RECORD_FIELD(OrvennaCore::BusMode, busMode, setBusMode)
    RECORD_FIELD(OrvennaCore::SoloBusType, soloTargetBus, setSoloTargetBus)
    RECORD_FIELD(quint64, gangId, setGangId)
    RECORD_FIELD(Orvenna::Core::EqDynamicsOrder, eqDynamicsOrder, setEqDynamicsOrder)
    RECORD_FIELD(std::chrono::milliseconds, faderCrossfade, setFaderCrossfade)
};

struct ControlGroupChannelValues
{
    QString name;
    Orvenna::Core::ChannelMode stereoMode = Orvenna::Core::Mono;
    float gain = 0.0f;
    bool mute = false;
    // A std::string here but a QString in BusChannelValues, each following the type its own
    // interface uses. The two records can't share one values struct for that reason.
    std::string controlGroupMemberIds;
    OrvennaCore::ControlGroupControlMode controlGroupControlMode = OrvennaCore::ControlGroup;
    std::chrono::milliseconds faderCrossfade{0};
};

// Has no solo, gang or block order fields, unlike the bus record, and adds the control mode
// instead.
class ControlGroupChannelRecord : public OrvennaCore::IControlGroupChannelData,
                                  public StoredValues<ControlGroupChannelValues>
{
public:
    using Values = ControlGroupChannelValues;
    using StoredValues::StoredValues;

    RECORD_REF_FIELD(QString, name, setName)
    RECORD_FIELD(Orvenna::Core::ChannelMode, stereoMode, setStereoMode)
    RECORD_FIELD(float, gain, setGain)
    RECORD_FIELD(bool, mute, setMute)
    RECORD_REF_FIELD(std::string, controlGroupMemberIds, setControlGroupMemberIds)
    RECORD_FIELD(OrvennaCore::ControlGroupControlMode, controlGroupControlMode, setControlGroupControlMode)
    RECORD_FIELD(std::chrono::milliseconds, faderCrossfade, setFaderCrossfade)
};

// Starts disabled but with a bias of 3 and a drive of 1, so a test that expects untouched values
// can't compare every field with zero.
struct ValvixValues
{
    bool enabled = false;
    int bias = 3;
    float drive = 1.0f;
};

class ValvixRecord : public OrvennaCore::IValvixData, public StoredValues<ValvixValues>
{
public:
    using Values = ValvixValues;
    using StoredValues::StoredValues;

    RECORD_FIELD(bool, enabled, setEnabled)
    RECORD_FIELD(int, bias, setBias)
    RECORD_FIELD(float, drive, setDrive)
};

struct OutputValues
{
    float trim = 0.0f;
    // A fresh record sends after the fader, so a test of another position has to set it.
    OrvennaCore::ChannelBusSendPosition position = OrvennaCore::PostFade;
};

class OutputRecord : public OrvennaCore::IOutputData, public StoredValues<OutputValues>
{
public:
    using Values = OutputValues;
    using StoredValues::StoredValues;

    RECORD_FIELD(float, trim, setTrim)
    RECORD_FIELD(OrvennaCore::ChannelBusSendPosition, position, setPosition)
};

// Both filters start off, with their frequencies at opposite ends. Switching on just the high-pass
// gives 20, and just the low-pass 20000, unless a test sets them.
struct PassbandValues
{
    bool highPassEnabled = false;
    float highPassFrequency = 20.0f;
    bool lowPassEnabled = false;
    float lowPassFrequency = 20000.0f;
};

class PassbandRecord : public OrvennaCore::IPassbandData, public StoredValues<PassbandValues>
{
public:
    using Values = PassbandValues;
    using StoredValues::StoredValues;

    RECORD_FIELD(bool, highPassEnabled, setHighPassEnabled)
    RECORD_FIELD(float, highPassFrequency, setHighPassFrequency)
    RECORD_FIELD(bool, lowPassEnabled, setLowPassEnabled)
    RECORD_FIELD(float, lowPassFrequency, setLowPassFrequency)
};

// Send and return have separate trims, and the log names them apart as sendTrim and returnTrim.
struct InsertValues
{
    bool enabled = false;
    float sendTrim = 0.0f;
    float returnTrim = 0.0f;
};

class InsertRecord : public OrvennaCore::IInsertData, public StoredValues<InsertValues>
{
public:
    using Values = InsertValues;
    using StoredValues::StoredValues;

    RECORD_FIELD(bool, enabled, setEnabled)
    RECORD_FIELD(float, sendTrim, setSendTrim)
    RECORD_FIELD(float, returnTrim, setReturnTrim)
};

// The ratio starts at 1 and the three times above zero, while gain, range, threshold and knee
// start at 0. The knee is an int, unlike its float neighbours, so a fractional value would be cut
// off when stored.
struct DynamicsProcessorValues
{
    float gain = 0.0f;
    float range = 0.0f;
    float threshold = 0.0f;
    int knee = 0;
    float ratio = 1.0f;
    float attack = 0.01f;
    float release = 0.1f;
    float hold = 0.01f;
};

class DynamicsProcessorRecord : public OrvennaCore::IDynamicsProcessorData,
                                public StoredValues<DynamicsProcessorValues>
{
public:
    using Values = DynamicsProcessorValues;
    using StoredValues::StoredValues;

    RECORD_FIELD(float, gain, setGain)
    RECORD_FIELD(float, range, setRange)
    RECORD_FIELD(float, threshold, setThreshold)
    RECORD_FIELD(int, knee, setKnee)
    RECORD_FIELD(float, ratio, setRatio)
    RECORD_FIELD(float, attack, setAttack)
    RECORD_FIELD(float, release, setRelease)
    RECORD_FIELD(float, hold, setHold)
};

#undef RECORD_FIELD
#undef RECORD_REF_FIELD

} // namespace RecallTesting
