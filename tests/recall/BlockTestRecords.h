/*
 * Backs recall tests with table rows held in memory. A record class implements one of the model's
 * data interfaces over StoredValues of a plain struct of column values. A getter passes its column
 * name and a pointer to the matching struct member to read(), and a setter passes the same pair
 * plus the new value to write(), so the records need no data members of their own. Enum columns
 * are kept as int and cast where they cross the interface. The repository aliases at the end tie
 * each record to the entity it belongs to and the interface it is seen through.
 */
#pragma once

// In-memory records of the processing-block, graphic-equaliser, automixer and solo-channel
// tables, each access logged by column name.

#include "tests/recall/InMemoryRepository.h"

#include "model/blocks/IAutomixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IPanner.h"
#include "model/channels/ISoloChannel.h"
#include "model/records/IAutomixerData.h"
#include "model/records/IChannelBusSendData.h"
#include "model/records/IEqualiserBandData.h"
#include "model/records/IEqualiserData.h"
#include "model/records/IGraphicEqualiserBandData.h"
#include "model/records/IGraphicEqualiserData.h"
#include "model/records/IKeyedDynamicsData.h"
#include "model/records/IMultiBandDynamicsData.h"
#include "model/records/IPanData.h"
#include "model/records/ISoloChannelData.h"

namespace RecallTesting {

// The row has this one column only; the bands are rows of their own, held in EqualiserBandValues.
// A default value describes a disabled equaliser.
struct EqualiserValues
{
    bool enabled = false;
};

// The inherited StoredValues constructors are enough because the record adds no members. A member
// added later would need its own default initialiser, as those constructors would not set it. The
// same holds for the other records below.
class EqualiserRecord : public OrvennaCore::IEqualiserData, public StoredValues<EqualiserValues>
{
public:
    using Values = EqualiserValues;
    using StoredValues::StoredValues;

    // Doesn't go through read() and gives 0 for every equaliser record, so two records can't be
    // told apart by id. Compare the record pointers or their values instead.
    quint64 id() const override { return 0; }
    // The column name and the member pointer are separate arguments that the compiler can't check
    // against each other. Changing only one would log one column while another is touched.
    void setEnabled(bool enabled) override { write("enabled", &Values::enabled, enabled); }
    bool enabled() const override { return read("enabled", &Values::enabled); }
};

// The defaults give a band with an empty name, no gain and its dynamics off, so a test need only
// set the columns it cares about.
struct EqualiserBandValues
{
    QString name;
    float gain = 0.0f;
    int frequency = 1000;
    float qvalue = 1.0f;
    // Held as an int, so a test can seed a bare number without naming an enumerator; 0 is read
    // back as EqualiserBandType(0).
    int bandType = 0;
    bool dynamicsEnabled = false;
    int dynamicsMode = 0;
    float dynamicsThreshold = 0.0f;
    float dynamicsRatio = 1.0f;
    // 0.01 has no exact binary form, so compare a value read back with 0.01f. An equality test
    // against the double 0.01 fails, and the same goes for 0.1f in the release column.
    float dynamicsAttack = 0.01f;
    float dynamicsRelease = 0.1f;
};

// Only bandType and dynamicsMode change form between the interface and the struct; the other
// columns pass through in their own type. The dynamics columns are independent: a call that turns
// dynamicsEnabled off names that column alone and asks for no change to mode, threshold, ratio,
// attack or release.
class EqualiserBandRecord : public Orvenna::Core::IEqualiserBandData, public StoredValues<EqualiserBandValues>
{
public:
    using Values = EqualiserBandValues;
    using StoredValues::StoredValues;

    quint64 id() const override { return 0; }
    // Constant 0 whichever band the record stands for, so code that sorts or looks up bands by
    // this number sees them all as equal.
    quint8 bandNumber() const override { return 0; }
    QString name() const override { return read("name", &Values::name); }
    void setName(const QString &name) override { write("name", &Values::name, name); }
    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
    int frequency() const override { return read("frequency", &Values::frequency); }
    void setFrequency(int frequency) override { write("frequency", &Values::frequency, frequency); }
    float qvalue() const override { return read("qvalue", &Values::qvalue); }
    void setQvalue(float qvalue) override { write("qvalue", &Values::qvalue, qvalue); }
    OrvennaCore::EqualiserBandType bandType() const override
    {
        // The cast makes no range check, so a seeded number is turned into the enum type whether
        // or not an enumerator has it. Judging the value is left to the caller.
        return OrvennaCore::EqualiserBandType(read("bandType", &Values::bandType));
    }
    void setBandType(OrvennaCore::EqualiserBandType type) override
    {
        // Reverses the cast in bandType(). Both directions must use the same enum, or a value set
        // here would come back with another meaning.
        write("bandType", &Values::bandType, int(type));
    }
    bool dynamicsEnabled() const override { return read("dynamicsEnabled", &Values::dynamicsEnabled); }
    void setDynamicsEnabled(bool enabled) override
    {
        write("dynamicsEnabled", &Values::dynamicsEnabled, enabled);
    }
    Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode() const override
    {
        return Orvenna::Core::EqualiserBandDynamicsMode(read("dynamicsMode", &Values::dynamicsMode));
    }
    void setDynamicsMode(Orvenna::Core::EqualiserBandDynamicsMode mode) override
    {
        write("dynamicsMode", &Values::dynamicsMode, int(mode));
    }
    float dynamicsThreshold() const override { return read("dynamicsThreshold", &Values::dynamicsThreshold); }
    void setDynamicsThreshold(float threshold) override
    {
        write("dynamicsThreshold", &Values::dynamicsThreshold, threshold);
    }
    float dynamicsRatio() const override { return read("dynamicsRatio", &Values::dynamicsRatio); }
    void setDynamicsRatio(float ratio) override { write("dynamicsRatio", &Values::dynamicsRatio, ratio); }
    float dynamicsAttack() const override { return read("dynamicsAttack", &Values::dynamicsAttack); }
    void setDynamicsAttack(float attack) override
    {
        write("dynamicsAttack", &Values::dynamicsAttack, attack);
    }
    float dynamicsRelease() const override { return read("dynamicsRelease", &Values::dynamicsRelease); }
    void setDynamicsRelease(float release) override
    {
        write("dynamicsRelease", &Values::dynamicsRelease, release);
    }
};

// Three independent floats that start at 0. The setters below pass their argument on without
// clamping it.
struct PanValues
{
    float balance = 0.0f;
    float lcrBlend = 0.0f;
    float lrmSendGain = 0.0f;
};

// PanRepository pairs this record with IPanner, so the entity and its row go by different names;
// look for the former under "panner" and the latter under "pan".
class PanRecord : public OrvennaCore::IPanData, public StoredValues<PanValues>
{
public:
    using Values = PanValues;
    using StoredValues::StoredValues;

    float balance() const override { return read("balance", &Values::balance); }
    void setBalance(float balance) override { write("balance", &Values::balance, balance); }
    float lcrBlend() const override { return read("lcrBlend", &Values::lcrBlend); }
    void setLcrBlend(float blend) override { write("lcrBlend", &Values::lcrBlend, blend); }
    float lrmSendGain() const override { return read("lrmSendGain", &Values::lrmSendGain); }
    void setLrmSendGain(float gain) override { write("lrmSendGain", &Values::lrmSendGain, gain); }
};

// The enabled state has one column for aux mode and one for group mode, while the gain has a
// column for aux mode only.
struct ChannelBusSendValues
{
    float gainInAuxMode = 0.0f;
    bool enabledInAuxMode = false;
    bool enabledInGroupMode = false;
    int sendPosition = 0;
    bool panLinked = false;
};

// The two enabled flags don't affect each other here: after setEnabledInAuxMode(true) on a default
// row, enabledInGroupMode is still false. Which of them applies is not decided in the record.
class ChannelBusSendRecord : public OrvennaCore::IChannelBusSendData,
                             public StoredValues<ChannelBusSendValues>
{
public:
    using Values = ChannelBusSendValues;
    using StoredValues::StoredValues;

    float gainInAuxMode() const override { return read("gainInAuxMode", &Values::gainInAuxMode); }
    void setGainInAuxMode(float gain) override { write("gainInAuxMode", &Values::gainInAuxMode, gain); }
    bool enabledInAuxMode() const override { return read("enabledInAuxMode", &Values::enabledInAuxMode); }
    void setEnabledInAuxMode(bool enabled) override
    {
        write("enabledInAuxMode", &Values::enabledInAuxMode, enabled);
    }
    bool enabledInGroupMode() const override
    {
        return read("enabledInGroupMode", &Values::enabledInGroupMode);
    }
    void setEnabledInGroupMode(bool enabled) override
    {
        write("enabledInGroupMode", &Values::enabledInGroupMode, enabled);
    }
    OrvennaCore::ChannelBusSendPosition sendPosition() const override
    {
        // A default row gives ChannelBusSendPosition(0). Because the row holds the number and not
        // the name, renumbering the enumerators in the model changes what a seeded int means.
        return OrvennaCore::ChannelBusSendPosition(read("sendPosition", &Values::sendPosition));
    }
    void setSendPosition(OrvennaCore::ChannelBusSendPosition position) override
    {
        write("sendPosition", &Values::sendPosition, int(position));
    }
    bool panLinked() const override { return read("panLinked", &Values::panLinked); }
    void setPanLinked(bool linked) override { write("panLinked", &Values::panLinked, linked); }
};

// Shared by the multi-band and keyed records, whose modes are different enums. A bare int serves
// both: 0 becomes MultiBandDynamicsMode(0) in one and KeyedDynamicsMode(0) in the other.
struct DynamicsValues
{
    bool enabled = false;
    int mode = 0;
    // Reached only through KeyedDynamicsRecord. A multi-band record still carries the member, but
    // none of its own methods reads or writes it.
    bool sideChainEnabled = false;
};

// Sharing the struct type with the keyed records shares no state, since the values are held per
// record.
class MultiBandDynamicsRecord : public OrvennaCore::IMultiBandDynamicsData,
                                public StoredValues<DynamicsValues>
{
public:
    using Values = DynamicsValues;
    using StoredValues::StoredValues;

    bool enabled() const override { return read("enabled", &Values::enabled); }
    void setEnabled(bool enabled) override { write("enabled", &Values::enabled, enabled); }
    OrvennaCore::MultiBandDynamicsMode mode() const override
    {
        return OrvennaCore::MultiBandDynamicsMode(read("mode", &Values::mode));
    }
    void setMode(OrvennaCore::MultiBandDynamicsMode mode) override
    {
        write("mode", &Values::mode, int(mode));
    }
};

// Adds the side-chain column to the two that multi-band dynamics uses. A column added to
// DynamicsValues for one kind turns up in the values of the other too, so give it a default that
// suits both.
class KeyedDynamicsRecord : public OrvennaCore::IKeyedDynamicsData, public StoredValues<DynamicsValues>
{
public:
    using Values = DynamicsValues;
    using StoredValues::StoredValues;

    bool enabled() const override { return read("enabled", &Values::enabled); }
    void setEnabled(bool enabled) override { write("enabled", &Values::enabled, enabled); }
    OrvennaCore::KeyedDynamicsMode mode() const override
    {
        return OrvennaCore::KeyedDynamicsMode(read("mode", &Values::mode));
    }
    void setMode(OrvennaCore::KeyedDynamicsMode mode) override { write("mode", &Values::mode, int(mode)); }
    bool sideChainEnabled() const override { return read("sideChainEnabled", &Values::sideChainEnabled); }
    void setSideChainEnabled(bool enabled) override
    {
        write("sideChainEnabled", &Values::sideChainEnabled, enabled);
    }
};

// Mixers A and B have a flag and a floor each, with nothing in the row linking the two.
struct AutomixerValues
{
    bool mixerAEnabled = false;
    bool mixerBEnabled = false;
    // Both floors start at -90, not at the 0 that the gain columns in these structs use, so a test
    // that relies on a zero floor has to set it.
    float mixerAFloor = -90.0f;
    float mixerBFloor = -90.0f;
};

// The A and B accessors differ by one letter in the method name, the column name and the member
// pointer. A slip in the pointer alone still compiles, as both flags are bool and both floors are
// float.
class AutomixerRecord : public Orvenna::Core::IAutomixerData, public StoredValues<AutomixerValues>
{
public:
    using Values = AutomixerValues;
    using StoredValues::StoredValues;

    bool mixerAEnabled() const override { return read("mixerAEnabled", &Values::mixerAEnabled); }
    void setMixerAEnabled(bool enabled) override { write("mixerAEnabled", &Values::mixerAEnabled, enabled); }
    bool mixerBEnabled() const override { return read("mixerBEnabled", &Values::mixerBEnabled); }
    void setMixerBEnabled(bool enabled) override { write("mixerBEnabled", &Values::mixerBEnabled, enabled); }
    float mixerAFloor() const override { return read("mixerAFloor", &Values::mixerAFloor); }
    void setMixerAFloor(float floor) override { write("mixerAFloor", &Values::mixerAFloor, floor); }
    float mixerBFloor() const override { return read("mixerBFloor", &Values::mixerBFloor); }
    void setMixerBFloor(float floor) override { write("mixerBFloor", &Values::mixerBFloor, floor); }
};

struct GraphicEqualiserValues
{
    float outputTrim = 0.0f;
    bool enabled = false;
    // As wide as the interface's type, so an id passes through without being cut short. The record
    // just holds the number: setGangId() itself makes no gang and adds no member to one.
    quint64 gangId = 0;
};

class GraphicEqualiserRecord : public OrvennaCore::IGraphicEqualiserData,
                               public StoredValues<GraphicEqualiserValues>
{
public:
    using Values = GraphicEqualiserValues;
    using StoredValues::StoredValues;

    // Fixed at 0 without a read(), so a loader that relied on this number would see every graphic
    // equaliser as the same one.
    quint16 equaliserNumber() const override { return 0; }
    float outputTrim() const override { return read("outputTrim", &Values::outputTrim); }
    void setOutputTrim(float trim) override { write("outputTrim", &Values::outputTrim, trim); }
    bool enabled() const override { return read("enabled", &Values::enabled); }
    void setEnabled(bool enabled) override { write("enabled", &Values::enabled, enabled); }
    quint64 gangId() const override { return read("gangId", &Values::gangId); }
    void setGangId(quint64 id) override { write("gangId", &Values::gangId, id); }
};

// A struct even for a single column, because the member pointers passed to read() and write() need
// a class type to point into.
struct GraphicEqualiserBandValues
{
    float gain = 0.0f;
};

// The record tells nothing about which band it is for; that has to come from the entity it is
// stored under.
class GraphicEqualiserBandRecord : public OrvennaCore::IGraphicEqualiserBandData,
                                   public StoredValues<GraphicEqualiserBandValues>
{
public:
    using Values = GraphicEqualiserBandValues;
    using StoredValues::StoredValues;

    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
};

struct SoloChannelValues
{
    QString name;
    int stereoMode = 0;
    float gain = 0.0f;
    bool mute = false;
    int eqDynamicsOrder = 0;
    // Starts at 1 while the other enum columns in these structs start at 0, so a default row reads
    // as SoloMode(1). A test that wants SoloMode(0) must set it.
    int soloMode = 1;
    bool preFaderListenEnabled = false;
};

// The stereoMode, eqDynamicsOrder and soloMode columns are all plain ints in the struct, each cast
// to its own enum. A crossed member pointer would therefore compile and show only as a wrong value
// at run time.
class SoloChannelRecord : public OrvennaCore::ISoloChannelData, public StoredValues<SoloChannelValues>
{
public:
    using Values = SoloChannelValues;
    using StoredValues::StoredValues;

    QString name() const override { return read("name", &Values::name); }
    void setName(const QString &name) override { write("name", &Values::name, name); }
    Orvenna::Core::ChannelMode stereoMode() const override
    {
        return Orvenna::Core::ChannelMode(read("stereoMode", &Values::stereoMode));
    }
    void setStereoMode(Orvenna::Core::ChannelMode mode) override
    {
        write("stereoMode", &Values::stereoMode, int(mode));
    }
    float gain() const override { return read("gain", &Values::gain); }
    void setGain(float gain) override { write("gain", &Values::gain, gain); }
    bool mute() const override { return read("mute", &Values::mute); }
    // Mute is a column of its own and the gain is not touched, so the level is still there when
    // the channel is unmuted.
    void setMute(bool mute) override { write("mute", &Values::mute, mute); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override
    {
        return Orvenna::Core::EqDynamicsOrder(read("eqDynamicsOrder", &Values::eqDynamicsOrder));
    }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder order) override
    {
        write("eqDynamicsOrder", &Values::eqDynamicsOrder, int(order));
    }
    OrvennaCore::SoloMode soloMode() const override
    {
        return OrvennaCore::SoloMode(read("soloMode", &Values::soloMode));
    }
    // Setting SoloMode(1) on a default row leaves the value at 1, so the value alone can't show
    // that a write took place; the logged access can.
    void setSoloMode(OrvennaCore::SoloMode mode) override { write("soloMode", &Values::soloMode, int(mode)); }
    bool preFaderListenEnabled() const override
    {
        return read("preFaderListenEnabled", &Values::preFaderListenEnabled);
    }
    void setPreFaderListenEnabled(bool enabled) override
    {
        write("preFaderListenEnabled", &Values::preFaderListenEnabled, enabled);
    }
};

using EqualiserRepository =
    InMemoryRepository<OrvennaCore::IEqualiser, OrvennaCore::IEqualiserData, EqualiserRecord>;
using EqualiserBandRepository =
    InMemoryRepository<OrvennaCore::IEqualiserBand, Orvenna::Core::IEqualiserBandData, EqualiserBandRecord>;
using PanRepository = InMemoryRepository<Orvenna::Core::IPanner, OrvennaCore::IPanData, PanRecord>;
using ChannelBusSendRepository =
    InMemoryRepository<OrvennaCore::IChannelBusSend, OrvennaCore::IChannelBusSendData, ChannelBusSendRecord>;
using MultiBandDynamicsRepository =
    InMemoryRepository<OrvennaCore::IMultiBandDynamics, OrvennaCore::IMultiBandDynamicsData,
                       MultiBandDynamicsRecord>;
using KeyedDynamicsRepository =
    InMemoryRepository<OrvennaCore::IKeyedDynamics, OrvennaCore::IKeyedDynamicsData, KeyedDynamicsRecord>;
using AutomixerRepository =
    InMemoryRepository<Orvenna::Core::IAutomixer, Orvenna::Core::IAutomixerData, AutomixerRecord>;
using GraphicEqualiserRepository =
    InMemoryRepository<OrvennaCore::IGraphicEqualiser, OrvennaCore::IGraphicEqualiserData,
                       GraphicEqualiserRecord>;
using GraphicEqualiserBandRepository =
    InMemoryRepository<Orvenna::Core::IGraphicEqualiserBand, OrvennaCore::IGraphicEqualiserBandData,
                       GraphicEqualiserBandRecord>;
using SoloChannelRepository =
    InMemoryRepository<OrvennaCore::ISoloChannel, OrvennaCore::ISoloChannelData, SoloChannelRecord>;

} // namespace RecallTesting
