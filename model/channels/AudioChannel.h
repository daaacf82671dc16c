/*
 * Joins a channel with its processing blocks and runs the operations that span them: stereo mode
 * changes, copying from another channel and defaults. The constructor stores the block pointers
 * and gathers the copyable ones in m_copyableBlocks, the bundle that another channel's copyFrom
 * reads. A copy runs the base channel's part first, then the processing order, then block by block
 * through copyBlocks. A stereo change is stored by the channel before the blocks hear of it.
 */
#pragma once

#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/Channel.h"
#include "model/channels/IAudioChannel.h"

namespace OrvennaCore {

// A channel with processing blocks, held but not owned (any may be null for a kind).
template <typename I> class AudioChannel : public Channel<I>
{
public:
    // The block pointers are set here once and can't be swapped later. Whoever owns the blocks
    // must keep them alive for as long as the channel uses them.
    AudioChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                 IChannelLoadScope *loadScope, int dataScope, QObject *parent, IInput *input, IValvix *valvix,
                 IOutput *output, IInsert *preInsert, IInsert *postInsert, IEqualiser *equaliser,
                 IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                 Orvenna::Core::IPanner *panner)
        : Channel<I>(consoleState, addressNumber, channelNumber, loadScope, dataScope, parent),
          m_input(input), m_valvix(valvix), m_output(output), m_preInsert(preInsert),
          m_postInsert(postInsert), m_equaliser(equaliser), m_multiBandDynamics(multiBandDynamics),
          m_keyedDynamics(keyedDynamics), m_panner(panner)
    {
        // The output is left out of this bundle, and copyBlocks has no step for it.
        m_copyableBlocks.input = m_input;
        m_copyableBlocks.valvix = m_valvix;
        m_copyableBlocks.preInsert = m_preInsert;
        m_copyableBlocks.postInsert = m_postInsert;
        m_copyableBlocks.equaliser = m_equaliser;
        // filterBlock reads m_equaliser, which the initialiser list has already set. A channel
        // without an equaliser gets null filters here.
        m_copyableBlocks.filters = filterBlock();
        m_copyableBlocks.multiBandDynamics = m_multiBandDynamics;
        m_copyableBlocks.keyedDynamics = m_keyedDynamics;
        m_copyableBlocks.panner = m_panner;
    }

    IInput *input() const override { return m_input; }
    IValvix *valvix() const override { return m_valvix; }
    IOutput *output() const override { return m_output; }
    IInsert *preInsert() const override { return m_preInsert; }
    IInsert *postInsert() const override { return m_postInsert; }
    IEqualiser *equaliser() const override { return m_equaliser; }
    IMultiBandDynamics *multiBandDynamics() const override { return m_multiBandDynamics; }
    IKeyedDynamics *keyedDynamics() const override { return m_keyedDynamics; }
    Orvenna::Core::IPanner *panner() const override { return m_panner; }

    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override
    {
        return this->eqDynamicsOrderProperty.value();
    }

    // The bundle is returned by value, but the pointers in it lead to this channel's live blocks.
    Orvenna::Core::CopyableChannelBlocks copyableBlocks() const override { return m_copyableBlocks; }

    // A stereo change un-solos the channel first; the blocks follow the stored mode.
    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override
    {
        // Setting a soloed channel to the mode it already has leaves the solo alone, except while
        // the console applies its initial defaults; then the channel is un-soloed even without a
        // change.
        if ((mode != this->currentStereoMode() || this->consoleApplyingInitialDefaults()) && this->soloed())
            this->unsoloForStereoChange();
        const bool changed = this->storeStereoMode(mode);
        // The mode is read back instead of passing the argument on, so the blocks get what the
        // channel really holds. They are told even when changed is false, which brings a block
        // that differs back in step.
        handStereoModeToBlocks(this->currentStereoMode());
        return changed;
    }

    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override
    {
        if (!source || this->isOwnFace(source))
            return;
        Channel<I>::copyFrom(source, properties, reporter);
        // A solo channel takes the base channel's part of the copy but neither the processing
        // order nor the blocks.
        if (this->memberChannelType() == SoloChannelType)
            return;
        // A source that has no audio processing fails this cast, and the copy ends with the base
        // part already done.
        const auto *audioSource = dynamic_cast<const Orvenna::Core::ICopyableAudioChannel *>(source);
        if (!audioSource)
            return;
        // The last argument is the origin; 1 is the value that Valvix.cpp and BusChannel.cpp name
        // CopyOrigin.
        if (properties.eqDynamicsOrder)
            this->eqDynamicsOrderProperty.set(audioSource->eqDynamicsOrder(), false, 1);
        copyBlocks(audioSource->copyableBlocks(), properties, reporter);
    }

    void setDefaults() override
    {
        // This level adds the processing order to the base defaults and doesn't reset the blocks
        // itself.
        Channel<I>::setDefaults();
        this->eqDynamicsOrderProperty.set(Orvenna::Core::EqualiserFirst, false,
                                          Orvenna::Common::DefaultsOrigin);
    }

protected:
    // Reaches the input, the output and both inserts, skipping those that are null. The valvix,
    // equaliser, dynamics and panner are not told of the mode here.
    void handStereoModeToBlocks(Orvenna::Core::ChannelMode mode)
    {
        if (m_input)
            m_input->setStereoMode(mode);
        if (m_output)
            m_output->setStereoMode(mode);
        if (m_preInsert)
            m_preInsert->setStereoMode(mode);
        if (m_postInsert)
            m_postInsert->setStereoMode(mode);
    }

    // The equaliser hands out the channel's filter block.
    IPassband *filterBlock() const { return m_equaliser ? m_equaliser->passband() : nullptr; }

    // In copy order; a block is copied when its flags ask for it and both sides have it.
    void copyBlocks(const Orvenna::Core::CopyableChannelBlocks &source,
                    const Orvenna::Core::ChannelCopyProperties &properties,
                    Orvenna::Core::ICopyLimitReporter *reporter)
    {
        // The reporter goes on to the valvix, the equaliser and the multi-band dynamics; the other
        // blocks copy without one.
        if (properties.inputFlags.any() && source.input && m_input)
            m_input->copyFrom(source.input, properties.inputFlags);
        // If the flags ask for the valvix but the source has none, the step is skipped and this
        // channel's valvix keeps its settings. The other steps treat a missing block the same way.
        if (properties.valvixFlags.any() && source.valvix && m_valvix)
            m_valvix->copyFrom(source.valvix, properties.valvixFlags, reporter);
        if (properties.firstInsert.any() && source.preInsert && m_preInsert)
            m_preInsert->copyFrom(source.preInsert, properties.firstInsert);
        if (properties.secondInsert.any() && source.postInsert && m_postInsert)
            m_postInsert->copyFrom(source.postInsert, properties.secondInsert);
        if (properties.equaliser.any() && source.equaliser && m_equaliser)
            m_equaliser->copyFrom(source.equaliser, properties.equaliser, reporter);
        // The filters have flags of their own, so they can be copied while the equaliser step
        // above is skipped. Reaching them still needs an equaliser on this channel.
        IPassband *filters = filterBlock();
        if (properties.filters.any() && source.filters && filters)
            filters->copyFrom(source.filters, properties.filters);
        if (properties.multibandDynamics.any() && source.multiBandDynamics && m_multiBandDynamics)
            m_multiBandDynamics->copyFrom(source.multiBandDynamics, properties.multibandDynamics, reporter);
        if (properties.keyedDynamics.any() && source.keyedDynamics && m_keyedDynamics)
            m_keyedDynamics->copyFrom(source.keyedDynamics, properties.keyedDynamics);
        if (properties.pannerFlags.any() && source.panner && m_panner)
            m_panner->copyFrom(source.panner, properties.pannerFlags);
    }

private:
    IInput *const m_input;
    IValvix *const m_valvix;
    IOutput *const m_output;
    IInsert *const m_preInsert;
    IInsert *const m_postInsert;
    IEqualiser *const m_equaliser;
    IMultiBandDynamics *const m_multiBandDynamics;
    IKeyedDynamics *const m_keyedDynamics;
    Orvenna::Core::IPanner *const m_panner;
    // Filled in the constructor body and not changed afterwards, so it stays in line with the
    // const pointers above.
    Orvenna::Core::CopyableChannelBlocks m_copyableBlocks;
};

} // namespace OrvennaCore
